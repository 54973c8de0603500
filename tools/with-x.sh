#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb, 1280x1024x24, on a display number it picks
# free itself) with a window manager on it (tools/with-wm.sh), then stops both. Every window test
# runs this way (velmora_test's XVFB, VELMORA_WITH_X in cmake/Velmora.cmake), so that window
# tests no longer share one display and CTest runs them side by side. The exit status is the
# command's; 125 when the X server does not start.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
xvfb=""
stop() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# The server writes its display number to the pipe once it accepts clients; if it fails first,
# the pipe closes empty.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r -t 30 display <"$dir/display"
if [ -z "$display" ]; then
    echo "with-x.sh: the X server did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 125
fi
# The session's own X authority file (if any) has no entry for this server, which takes local
# clients without one.
unset XAUTHORITY
DISPLAY=":$display" bash "$here/with-wm.sh" "$@"
