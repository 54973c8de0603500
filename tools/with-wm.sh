#!/usr/bin/env bash
# Runs a command on the X display $DISPLAY with a window manager (openbox) running, as a user's
# desktop has one, so that the window tests see focus, stacking and dialogs as they are there.
# The manager ends with the command; the exit status is the command's.
set -uo pipefail
ready="$(mktemp -u)"
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  sleep 0.1
done
rm -f "$ready"
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
