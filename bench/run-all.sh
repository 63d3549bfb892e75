#!/usr/bin/env bash
# Runs every benchmark headless; figures go into the README by hand.
set -euo pipefail
build=${1:-build}
[ -n "${TV_OWN_SHM:-}" ] || exec bash "$(dirname "$0")/../tests/own-shm.sh" bash "$0" "$@"
source "$(dirname "$0")/../tests/headless-env.sh" "$build"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
# The whole program on a virtual display of its own: CPU and memory at rest
# and in an exercise.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  echo "== desktop"
  bash "$(dirname "$0")/desktop.sh" "$build" 3 10
fi
