#!/usr/bin/env bash
# Runs every benchmark headless, each figure the median of five runs, and
# prints the rows of the README's table of speed and memory, dated, with
# the machine's load before and after: the table is one run's.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${TV_OWN_SHM:-}" ] || exec bash "$here/../tests/own-shm.sh" bash "$0" "$@"
source "$here/../tests/headless-env.sh" "$build"
out=$(mktemp -d /tmp/tavrino-bench-XXXXXX)
second_server=
finish() {
  [ -n "$second_server" ] && kill "$second_server" 2>/dev/null
  rm -rf "$out"
  stop_headless_services
}
trap finish EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# One benchmark program, its figures kept as run name.json.
bench() {
  local program=$1 run=$2
  shift 2
  echo "== $program ($run)"
  "$build/bench/bench_$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$run.json" --benchmark_out_format=json "$@"
}

# With the JACK server of the run (512 frames), and without any.
bench app app_jack
JACK_DEFAULT_SERVER=tavrino-bench-none-$$ bench app app_none --benchmark_filter=StartUp
bench draw_frame draw_frame
bench sample_loading sample_loading
bench settings_save settings_save
bench midi_latency midi512
# A second server with 128-frame periods.
short=tavrino-bench-128-$$
jackd --no-realtime -n "$short" -d dummy -r 48000 -p 128 >"$out/jackd-128.log" 2>&1 &
second_server=$!
for _ in $(seq 150); do
  jack_lsp -s "$short" >/dev/null 2>&1 && break
  sleep 0.1
done
JACK_DEFAULT_SERVER=$short bench midi_latency midi128
kill "$second_server"
wait "$second_server" 2>/dev/null || true
second_server=

# The whole program on a virtual display of its own: CPU and memory at rest
# and in an exercise, with and without a MIDI service, and its own memory
# over an exercise of BENCH_MINUTES minutes (0: none).
echo "== desktop"
bash "$here/desktop.sh" "$build" 5 10 "${BENCH_MINUTES:-20}" | tee "$out/desktop.txt"

echo
echo "The README's rows, measured $(date +%F) (load $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after, on $(nproc) cores):"
python3 "$here/rows.py" "$out"
sed -n '/^Rows for the README/,$p' "$out/desktop.txt" | tail -n +2
