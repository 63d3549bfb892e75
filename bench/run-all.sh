#!/usr/bin/env bash
# Runs every benchmark headless; figures go into the README by hand.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/../tests/headless-env.sh" "$build"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
