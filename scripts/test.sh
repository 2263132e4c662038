#!/usr/bin/env bash
# Builds both configurations and runs every test: the portable logic's unit tests natively, and
# the Windows binaries under Wine on a virtual X display, in a Wine prefix of this run's own.
# Everything this script starts it stops again, by PID or by its own prefix, and it removes the
# prefix, so a second run starts from the same state.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || exit 1

jobs=$(nproc)
cmake --preset native >/dev/null && cmake --build --preset native -j "$jobs" || exit 1
cmake --preset windows >/dev/null && cmake --build --preset windows -j "$jobs" || exit 1

status=0
echo "== native tests"
ctest --preset native -j "$jobs" || status=1

scratch=$(mktemp -d /tmp/skarnel-test.XXXXXX)
xvfb_pid=
cleanup() {
  [ -d "$scratch/prefix" ] && WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and reports it. Its screen starts black (-br):
# the default stipple would show Skarnel white "walls" wherever it looks.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"

export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
# Without a window manager every window shown or hidden stalls; unmanaged windows do not.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# One server for all the tests, instead of a new one for every test program; stopped by cleanup.
wineserver -p

echo "== Windows tests under Wine"
ctest --preset windows || status=1
exit $status
