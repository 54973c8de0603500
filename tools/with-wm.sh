#!/usr/bin/env bash
# Runs a command on the X display $DISPLAY with a window manager (openbox) running, as a user's
# desktop has one, so that the window tests see focus, stacking and dialogs as they are there.
# The manager ends with the command; the exit status is the command's. When the command fails,
# what the manager wrote goes to stderr, and whether it ended before the command did: a window
# that never showed may be one that the manager never took in.
set -uo pipefail
# The manager's start-up command writes a line to a pipe once it manages the screen (opened read
# and write here, so that the wait is bounded even when the manager never starts).
ready="$(mktemp -u)"
log="$(mktemp)"
mkfifo "$ready"
exec 4<>"$ready"
openbox --sm-disable --startup "sh -c 'echo >$ready'" >"$log" 2>&1 &
wm=$!
read -r -t 10 -u 4 _ || echo "with-wm.sh: the window manager did not report its start" >&2
exec 4<&-
rm -f "$ready"
"$@"
status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$wm" 2>/dev/null || echo "with-wm.sh: the window manager had ended" >&2
    if [ -s "$log" ]; then
        echo "with-wm.sh: the window manager wrote:" >&2
        cat "$log" >&2
    fi
fi
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -f "$log"
exit "$status"
