#!/usr/bin/env bash
# Start-up of the installed program to its task menu, on the X display of the caller (run it
# under xvfb-run): wall and CPU time (user + sys of the program and its child processes) of each
# run and their medians, each run from a fresh copy of the install tree with an empty HOME. Two
# points are timed: the main window "Velmora 2012" shown (what bench_startup times; the menu is
# not read yet then) and the menu done (the program's last use of CPU before its main loop idles
# for a second). Then the program is ended.
#
#   bench/startup_profile.sh <build dir> [runs]      (default 7 runs; build a Release tree)
#   PROFILE=callgrind bench/startup_profile.sh <build dir>
#       one run under callgrind instead: the instructions spent up to the menu, per function
#       with what it calls (callgrind_annotate --inclusive), into <build dir>/startup.callgrind,
#       beside those of `velmora --help` (the floor) and their ratio, and those of the smallest
#       program of the toolkit (<build dir>/bench/toolkit_floor, when built) with its resident memory
#   PROFILE=files bench/startup_profile.sh <build dir>
#       one run under strace: every file the program opens before the menu, with its time
#   VELMORA_ARGS="-o <file>" ...
#       the program started with these arguments (the start with a pre-filled file), in every mode
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
runs=${2:-7}
[[ -n "${DISPLAY:-}" ]] || { echo "no X display (run under xvfb-run)" >&2; exit 1; }

work=$(mktemp -d /tmp/velmora-startup-XXXXXX)
keeper=""
trap '[[ -z "$keeper" ]] || end_program "$keeper"; rm -rf "${work:?}"' EXIT
cp -r "$build/install" "$work/install"
exe="$work/install/bin/velmora"
ticks=$(getconf CLK_TCK)

menu_shown() {
    xwininfo -root -tree 2>/dev/null | grep -q '"Velmora 2012'
}

# Whether the process runs (a process that ended but was not reaped yet has ended).
running() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 1
    [[ "$state" != Z ]]
}

# Ends a program of a run and waits until it has ended: asked with SIGTERM (or the signal $2),
# killed when it is still there after a minute. The programs are started in the subshell of
# start_to_menu, not as children of this shell, so `wait` cannot wait for them: it returned at
# once, and a program under callgrind went on ending (its profile written, its windows closed,
# its connection to the X server dropped) while the next one started.
end_program() {
    local pid=$1 signal=${2:-TERM}
    kill "-$signal" "$pid" 2>/dev/null || return 0
    local limit=$((SECONDS + 60))
    while running "$pid"; do
        if ((SECONDS > limit)); then
            kill -KILL "$pid" 2>/dev/null || true
            limit=$((SECONDS + 60))
        fi
        sleep 0.02
    done
}

# One client of the script's own stays connected to the X server while the script runs. A server
# started as xvfb-run starts it (no window manager) resets itself whenever its last client
# leaves: after every ended program and after every display query of the polls below, which run
# while the next program starts. A program under callgrind, slow to start, then met a reset and
# stopped with "Unable to initialize GTK+, is DISPLAY set properly?" (2 runs of 10 in a row).
xprop -root -spy >/dev/null 2>&1 &
keeper=$!
until ls -l "/proc/$keeper/fd" 2>/dev/null | grep -q socket; do
    running "$keeper" || { echo "cannot connect to the X display $DISPLAY" >&2; exit 1; }
    sleep 0.02
done

# Starts the command with a fresh HOME and waits (up to $2 seconds) for the main window; prints
# the program's pid and the wall milliseconds, or fails.
start_to_menu() {
    local limit=$2
    # The window of the run before must be gone first.
    while menu_shown; do sleep 0.05; done
    rm -rf "${work:?}/home" && mkdir -p "$work/home"
    local start end
    start=$(date +%s%N)
    HOME="$work/home" $1 >/dev/null 2>"$work/err" &
    local pid=$!
    local deadline=$((start + limit * 1000000000))
    until menu_shown; do
        if (($(date +%s%N) > deadline)) || ! kill -0 "$pid" 2>/dev/null; then
            kill -9 "$pid" 2>/dev/null || true
            echo "the main window did not appear" >&2
            cat "$work/err" >&2
            return 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    echo "$pid $(((end - start) / 1000000)) $start"
}

cpu_ms() {
    local stat
    read -r -a stat <"/proc/$1/stat" || return 1
    # user and sys of the program and of the child processes it has waited for (utime, stime,
    # cutime, cstime: fields 14 to 17)
    echo $(((stat[13] + stat[14] + stat[15] + stat[16]) * 1000 / ticks))
}

# Waits until the program has used no CPU for $2 seconds (the menu is laid out and painted, the
# main loop idles); prints the wall milliseconds since $3 (ns) at its last use of CPU and its CPU
# milliseconds by then.
await_idle() {
    local pid=$1 quiet=$(($2 * 1000000000)) start=$3
    local last now used
    last=$(cpu_ms "$pid")
    local changed
    changed=$(date +%s%N)
    while true; do
        sleep 0.02
        now=$(date +%s%N)
        used=$(cpu_ms "$pid") || break
        if ((used != last)); then
            last=$used
            changed=$now
        elif ((now - changed > quiet)); then
            break
        fi
    done
    echo "$(((changed - start) / 1000000)) $last"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

case "${PROFILE:-}" in
callgrind)
    out="$build/startup.callgrind"
    rm -f "$out" "$out".*
    # Runs the command under callgrind into the file $2 and dumps its profile when its main loop
    # idles ("$2.1"; what follows until the end is left out), then ends it; sets wall and idle.
    # The window is shown before the menu is read and laid out: the dump waits for the idle loop.
    callgrind_to_idle() {
        read -r pid wall start < <(start_to_menu "valgrind --tool=callgrind --callgrind-out-file=$2 $1" 600)
        read -r idle cpu < <(await_idle "$pid" 3 "$start")
        callgrind_control -d "$pid" >/dev/null
        sleep 1
        end_program "$pid"
    }
    callgrind_to_idle "$exe ${VELMORA_ARGS:-}" "$out"
    echo "under callgrind: window after $wall ms, idle after $idle ms; profile: $out.1"
    # The floor beside it: the instructions of `velmora --help` (loading the program and its
    # libraries, the static initialisers, the toolkit's base, the help text).
    HOME="$work/home" valgrind --tool=callgrind --callgrind-out-file="$out.help" "$exe" --help \
        >/dev/null 2>&1 || true
    total() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
    start_ir=$(total "$out.1")
    help_ir=$(total "$out.help")
    echo "instructions to the idle menu: $start_ir; velmora --help (the floor): $help_ir;" \
        "ratio $(awk -v a="$start_ir" -v b="$help_ir" 'BEGIN { printf "%.2f", a / b }')"
    # What the toolkit alone costs before anyone can type (bench/toolkit_floor.cpp: one window,
    # a label, a text field with the focus): its instructions to its idle loop, counted the same
    # way, and its resident memory there.
    floor_exe="$build/bench/toolkit_floor"
    if [[ -x "$floor_exe" ]]; then
        callgrind_to_idle "$floor_exe" "$out.toolkit"
        toolkit_ir=$(total "$out.toolkit.1")
        read -r pid wall start < <(start_to_menu "$floor_exe" 60)
        read -r idle cpu < <(await_idle "$pid" 1 "$start")
        rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
        end_program "$pid"
        echo "the smallest program of the toolkit to its idle loop: $toolkit_ir instructions," \
            "ratio $(awk -v a="$toolkit_ir" -v b="$help_ir" 'BEGIN { printf "%.2f", a / b }') to the floor;" \
            "resident there $rss MB"
        echo "the program to its idle menu against the toolkit's smallest program:" \
            "ratio $(awk -v a="$start_ir" -v b="$toolkit_ir" 'BEGIN { printf "%.2f", a / b }')"
    fi
    # The head of the profile, read from a file: a pipe into head ended the script with the
    # status of the profile's reader stopped by SIGPIPE (141) after it had done its work.
    callgrind_annotate --inclusive=yes "$out.1" >"$work/annotated"
    head -n 80 "$work/annotated"
    ;;
files)
    read -r pid wall start < <(start_to_menu "strace -f -tt -e trace=openat -o $work/strace $exe ${VELMORA_ARGS:-}" 120)
    end_program "$pid" KILL
    echo "wall under strace: $wall ms"
    grep -v ENOENT "$work/strace" | grep -v '/proc/\|/sys/\|/dev/' | awk '{ $1 = ""; print }'
    ;;
*)
    walls=() cpus=() idles=() idlecpus=()
    for ((i = 1; i <= runs; i++)); do
        read -r pid wall start < <(start_to_menu "$exe ${VELMORA_ARGS:-}" 60)
        cpu=$(cpu_ms "$pid")
        read -r idle idlecpu < <(await_idle "$pid" 1 "$start")
        end_program "$pid" KILL
        echo "run $i: window shown: wall $wall ms, cpu $cpu ms; menu done (idle): wall $idle ms, cpu $idlecpu ms"
        walls+=("$wall")
        cpus+=("$cpu")
        idles+=("$idle")
        idlecpus+=("$idlecpu")
    done
    echo "median of $runs: window shown: wall $(printf '%s\n' "${walls[@]}" | median) ms, cpu $(printf '%s\n' "${cpus[@]}" | median) ms;" \
        "menu done (idle): wall $(printf '%s\n' "${idles[@]}" | median) ms, cpu $(printf '%s\n' "${idlecpus[@]}" | median) ms"
    ;;
esac
