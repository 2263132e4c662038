#!/usr/bin/env bash
# Builds the configurations and runs every test: the portable logic's unit tests natively, then
# under ASan and UBSan with each fuzz target run for FUZZ_SECONDS (default 60), then the Windows
# binaries under Wine on a virtual X display, in a Wine prefix of this run's own. Everything this
# script starts it stops again, so a second run starts from the same state.
#   scripts/test.sh [FUZZ_SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || exit 1

jobs=$(nproc)
cmake --preset native >/dev/null && cmake --build --preset native -j "$jobs" || exit 1
cmake --preset windows >/dev/null && cmake --build --preset windows -j "$jobs" || exit 1

status=0
echo "== native tests"
ctest --preset native -j "$jobs" || status=1

echo "== sanitizers and fuzzing"
scripts/fuzz.sh "${1:-60}" || status=1

source scripts/wine-session.sh
echo "== Windows tests under Wine"
ctest --preset windows || status=1
exit $status
