#!/usr/bin/env bash
# Builds both configurations and runs every test: the portable logic's unit tests natively, and
# the Windows binaries under Wine on a virtual X display, in a Wine prefix of this run's own.
# Everything this script starts it stops again, so a second run starts from the same state.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || exit 1

jobs=$(nproc)
cmake --preset native >/dev/null && cmake --build --preset native -j "$jobs" || exit 1
cmake --preset windows >/dev/null && cmake --build --preset windows -j "$jobs" || exit 1

status=0
echo "== native tests"
ctest --preset native -j "$jobs" || status=1

source scripts/wine-session.sh
echo "== Windows tests under Wine"
ctest --preset windows || status=1
exit $status
