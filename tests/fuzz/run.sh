#!/usr/bin/env bash
# make fuzz: runs each libFuzzer target of a TV_FUZZ build for a while,
# seeded from data/ and the kept regressions. A crash leaves its input in
# build-fuzz/crashes/ (keep it in tests/fuzz/regressions/<target>/ once
# fixed) and fails the run.
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
src=$(cd "$(dirname "$0")/../.." && pwd)
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/crashes"
status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target" | sed 's/^fuzz_//')
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/crashes/$name-" -print_final_stats=1 \
      "$corpus" "$src/data" "$src/tests/fuzz/regressions/$name" 2>"$build/fuzz-$name.log"; then
    echo "fuzz target $name failed:"
    tail -40 "$build/fuzz-$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$build/fuzz-$name.log" | tail -2
  fi
done
exit $status
