#!/usr/bin/env bash
# The whole suite on a busy machine: twelve processes that keep a core each
# busy run beside it (BURNERS), and the suite must pass three times in a
# row (RUNS). Stops at the first run that fails; the busy processes end
# with the script.
#   bash tests/loaded.sh [build folder]
set -uo pipefail
build=${1:-build}
burners=${BURNERS:-12}
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)

pids=()
stop_burners() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
}
trap stop_burners EXIT
for _ in $(seq "$burners"); do
  yes >/dev/null &
  pids+=($!)
done
echo "$burners busy processes started"

for run in $(seq "$runs"); do
  echo "== run $run of $runs, $(date +%T)"
  if ! bash "$here/run-all.sh" "$build"; then
    echo "run $run of $runs failed under load"
    exit 1
  fi
done
echo "the suite passed $runs times in a row with $burners busy processes"
