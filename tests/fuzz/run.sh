#!/usr/bin/env bash
# make fuzz: runs each libFuzzer target of a TV_FUZZ build for a while,
# seeded from data/, the target's seeds in tests/fuzz/seeds/<target>/ and
# its kept regressions. A crash, or any report of AddressSanitizer or
# UBSan, leaves its input in build-fuzz/crashes/ (keep it in
# tests/fuzz/regressions/<target>/ once fixed) and fails the run.
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
src=$(cd "$(dirname "$0")/../.." && pwd)
export QT_QPA_PLATFORM=offscreen
# The build already stops at the first report of undefined behaviour;
# this makes sure of it for any library built another way.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1}
# Caches the libraries underneath keep for the life of the process are no
# leaks of ours (the same list as make test-sanitize).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$src/tests/sanitize/lsan.supp:print_suppressions=0}
mkdir -p "$build/crashes"
status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target" | sed 's/^fuzz_//')
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$src/tests/fuzz/seeds/$name" ] && seeds+=("$src/tests/fuzz/seeds/$name")
  # An input that takes longer than this is a hang. The language target's
  # inputs resolve a fixed number of tokens, each within the engine's
  # bounds, but a bound's worth of expansions of token names a thousand
  # characters long takes many seconds under the sanitizers.
  timeout=10
  [ "$name" = language ] && timeout=120
  echo "== fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/crashes/$name-" -print_final_stats=1 \
      "$corpus" "$src/data" "${seeds[@]}" "$src/tests/fuzz/regressions/$name" 2>"$build/fuzz-$name.log"; then
    echo "fuzz target $name failed:"
    tail -40 "$build/fuzz-$name.log"
    status=1
  elif grep -q "runtime error:\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$build/fuzz-$name.log"; then
    echo "fuzz target $name reported an error:"
    grep -m1 -A20 "runtime error:\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$build/fuzz-$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$build/fuzz-$name.log" | tail -2
  fi
done
exit $status
