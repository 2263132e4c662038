# Sourced by the scripts that run Windows programs: starts a virtual X display and a fresh Wine
# prefix of this run's own, and stops both when the sourcing script exits, by PID and by prefix,
# removing the prefix, so that a second run starts from the same state. An exit trap that the
# sourcing script set before keeps running, before this clean-up.

wine_scratch=$(mktemp -d /tmp/skarnel-wine.XXXXXX)
wine_xvfb_pid=
# Never fails: under the caller's set -e a failing command would end the exit trap early.
stop_wine_session() {
  if [ -d "$wine_scratch/prefix" ]; then WINEPREFIX=$wine_scratch/prefix wineserver -k 2>/dev/null || true; fi
  if [ -n "$wine_xvfb_pid" ]; then kill "$wine_xvfb_pid" 2>/dev/null && wait "$wine_xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$wine_scratch"
}

# The caller's exit trap runs first, so that it sees the exit status and a session still up.
wine_caller_exit_trap() { eval "set -- $1"; wine_caller_exit=${3-}; }  # `trap -- 'COMMAND' EXIT`
wine_caller_exit_trap "$(trap -p EXIT)"
trap "${wine_caller_exit:+$wine_caller_exit
}stop_wine_session" EXIT

# A display of our own: Xvfb picks a free number and reports it. Its screen starts black (-br):
# the default stipple would show Skarnel white "walls" wherever it looks.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$wine_scratch/display" >/dev/null 2>&1 &
wine_xvfb_pid=$!
for _ in $(seq 100); do [ -s "$wine_scratch/display" ] && break; sleep 0.1; done
[ -s "$wine_scratch/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$wine_scratch/display")"

export WINEPREFIX=$wine_scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
# Without a window manager every window shown or hidden stalls; unmanaged windows do not.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# One server for all the programs, instead of a new one for each; stopped on exit. The set-up's
# server may still be running, and then it answers so; either way a server is there.
wineserver -p 2>/dev/null || true
