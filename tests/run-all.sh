#!/usr/bin/env bash
# Runs every test headless; see headless-env.sh for what is started.
set -uo pipefail
build=${1:-build}
source "$(dirname "$0")/headless-env.sh" "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
