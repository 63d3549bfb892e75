#!/usr/bin/env bash
# Runs every test headless; see headless-env.sh for what is started.
set -uo pipefail
build=${1:-build}
[ -n "${TV_OWN_SHM:-}" ] || exec bash "$(dirname "$0")/own-shm.sh" bash "$0" "$@"
source "$(dirname "$0")/headless-env.sh" "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
