#!/usr/bin/env bash
# What the whole program costs while it sits open: starts the built
# trainer on a virtual X display of its own (no MIDI server, OpenAL's null
# output, a fresh per-user folder), and reports its CPU use and its memory
# (PSS) at rest and during a scrolling exercise answered from the keyboard,
# at the default window size and at 3840 by 2100. Each figure is the median
# of several runs.
#
# Given minutes, it also runs one exercise that long and reports the
# memory at its start and end.
#
#   bash bench/desktop.sh [build] [runs] [seconds per measurement] [minutes]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
span=${3:-10}
minutes=${4:-0}
program=$(realpath "$build/TavrinoVasto")
work=$(mktemp -d /tmp/tavrino-desktop-XXXXXX)
xvfb_pid=
app_pid=

stop() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  app_pid= xvfb_pid=
}
trap 'stop; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

export ALSOFT_DRIVERS=null
unset QT_QPA_PLATFORM JACK_DEFAULT_SERVER

# CPU ticks (user + system) of a process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Percent of one core that the process used over the measuring span, while
# the command given runs alongside.
cpu_percent() {
  local pid=$1 hz t0 t1 start end
  shift
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid")
  start=$(date +%s.%N)
  "$@"
  sleep "$span"
  t1=$(ticks "$pid")
  wait
  end=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$start" -v e="$end" -v hz="$hz" \
    'BEGIN { printf "%.1f", (b - a) / hz / (e - s) * 100 }'
}

pss_mb() { awk '/^Pss:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
# The process's own heap and buffers: unlike the whole PSS, this does not
# swing with how many other processes share the libraries.
anon_mb() { awk '/^Pss_Anon:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }

# Starts a display of the given screen size and the program on it; waits
# until the name input is shown.
start() {
  local screen=$1 fifo=$work/display
  rm -f "$fifo" && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r display <"$fifo"
  export DISPLAY=:$display
  rm -rf "$work/home" && mkdir -p "$work/home"
  HOME=$work/home "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 100); do
    xdotool search --name "Input Name" >/dev/null 2>&1 && break
    sleep 0.1
  done
  main=$(xdotool search --name "TAVRINO VASTO" | head -1)
}

# Gives a name, so that the main window rests with nothing in front.
enter_name() {
  local w
  w=$(xdotool search --name "Input Name" | head -1)
  xdotool windowfocus "$w"
  xdotool type --delay 20 "Bench"
  xdotool key Return
  sleep 1
}

# Chooses scrolling notes from the Method menu.
start_scrolling() {
  xdotool windowfocus "$main"
  xdotool mousemove --window "$main" 86 8 click 1
  sleep 0.5
  xdotool key Down Down Return
  sleep 1
  xdotool mousemove --window "$main" 5 200
}

# Answers a note from the keyboard twice a second for the span.
answer_notes() {
  (
    for _ in $(seq $((span * 2))); do
      xdotool key --delay 0 c
      sleep 0.5
    done
  ) >/dev/null 2>&1 &
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A figures
measure() {
  local size=$1 screen=$2 resize=$3
  start "$screen"
  enter_name
  if [ -n "$resize" ]; then
    xdotool windowsize "$main" ${resize/x/ }
    sleep 2
  fi
  sleep 2
  figures["$size rest cpu"]+="$(cpu_percent "$app_pid" true) "
  figures["$size rest pss"]+="$(pss_mb "$app_pid") "
  figures["$size rest xvfb"]+="$(cpu_percent "$xvfb_pid" true) "
  start_scrolling
  figures["$size exercise cpu"]+="$(cpu_percent "$app_pid" answer_notes) "
  figures["$size exercise pss"]+="$(pss_mb "$app_pid") "
  stop
}

# Memory at the start and the end of a long exercise.
growth() {
  local before after
  start 1920x1080
  enter_name
  start_scrolling
  sleep 5
  before=$(anon_mb "$app_pid")
  for _ in $(seq $((minutes * 60))); do
    xdotool key --delay 0 c
    sleep 1
  done
  after=$(anon_mb "$app_pid")
  stop
  printf '%-36s %s MB anonymous PSS at its start, %s MB at its end\n' "a $minutes-minute exercise" "$before" "$after"
}

[ "$minutes" -gt 0 ] && growth

for run in $(seq "$runs"); do
  echo "run $run of $runs" >&2
  measure default 1920x1080 ""
  measure 3840x2100 3840x2100 3840x2100
done

[ "$runs" -gt 0 ] || exit 0
printf '%-36s %s\n' "figure (median of $runs runs)" value
for size in default 3840x2100; do
  for what in "rest cpu" "rest xvfb" "rest pss" "exercise cpu" "exercise pss"; do
    unit="% of a core"
    [[ $what == *pss ]] && unit="MB PSS"
    [[ $what == *xvfb ]] && unit="% of a core (the X server)"
    value=$(tr ' ' '\n' <<<"${figures["$size $what"]}" | grep . | median)
    printf '%-36s %s %s\n' "$size, $what" "$value" "$unit"
  done
done
