#!/usr/bin/env bash
# Two users, alice and bob, each at a host program with the Ostrelle plug-in, on one temporary
# shared folder. Prints each step, the alerts and the lock file's contents. Ends with a non-zero
# status when a host program does not end cleanly or a step leaves a lock file other than the one
# it shows.
set -euo pipefail

build=${1:-build/release}
hostsim="$build/hostsim"
plugin="$build/Ostrelle.so"
[ -x "$hostsim" ] && [ -f "$plugin" ] || { echo "demo: build hostsim and Ostrelle first ($build)" >&2; exit 1; }

work=$(mktemp -d /tmp/ostrelle-demo-XXXXXX)
pids=()
failures=()
fail() { echo "  FAILED: $*"; failures+=("$*"); }
# Each user's host process and the descriptor of its command pipe.
declare -A host_pid=() host_fd=()
cleanup() {
    local n
    for n in "${host_fd[@]}"; do exec {n}>&- 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# A host that ended leaves its pipe without a reader: the write fails and is told, not a SIGPIPE.
trap '' PIPE
mkdir -p "$work/shared" "$work/alice" "$work/bob"
printf 'the plan\n' > "$work/shared/plan.ai"

start() {
    local who=$1
    mkfifo "$work/$who.in"
    : > "$work/$who.out"
    # --quiet leaves the plug-in's own debug lines out: the host's lines and the alerts are shown.
    "$hostsim" --quiet --plugin "$plugin" --user "$who" --prefs "$work/$who" < "$work/$who.in" > "$work/$who.out" 2>&1 &
    pids+=($!)
    host_pid[$who]=$!
    local n
    exec {n}> "$work/$who.in"
    host_fd[$who]=$n
    show "$who" 0
}

prompts() { grep -c '^hostsim> $' "$work/$1.out" || true; }

# Waits for the prompt after the command (or for the host to end, after quit), then prints what
# came before it.
show() {
    local who=$1 before=$2 tries=0
    while [ "$(prompts "$who")" -le "$before" ] && kill -0 "${host_pid[$who]}" 2>/dev/null && [ $tries -lt 600 ]; do
        sleep 0.05; tries=$((tries + 1))
    done
    awk -v n="$before" '/^hostsim> $/ { seen++; next } seen == n' "$work/$who.out" | sed 's/^/      /' || true
}

say() {
    local who=$1; shift
    local before; before=$(prompts "$who")
    echo "  [$who] $*"
    local n=${host_fd[$who]}
    if ! echo "$*" >&"$n" 2>/dev/null; then
        fail "$who's host had ended before \"$*\""
        [ "$1" = quit ] || return 0
    fi
    if [ "$1" = quit ]; then
        # quit prints no prompt: wait for the host to end, then show what it printed last.
        local status=0
        exec {n}>&-
        unset "host_fd[$who]"
        wait "${host_pid[$who]}" || status=$?
        show "$who" "$before"
        if [ "$status" -gt 128 ]; then fail "$who's host ended on signal $((status - 128))";
        elif [ "$status" -ne 0 ]; then fail "$who's host ended with status $status"; fi
        return
    fi
    show "$who" "$before"
    kill -0 "${host_pid[$who]}" 2>/dev/null || fail "$who's host ended after \"$*\" without being told to quit"
}

# Shows the lock file of a document and checks whose it is: lock DOCUMENT USER, or lock DOCUMENT none.
lock() {
    local f="$work/shared/$1.ailk" owner=$2
    if [ -e "$f" ]; then
        echo "  lock file $1.ailk: \"$(sed 's/\t/<TAB>/g' "$f")\" (no line break)"
        if [ "$owner" = none ]; then fail "$1 should have no lock file";
        elif [ "$(cut -f1 "$f")" != "$owner" ]; then fail "$1's lock should be $owner's"; fi
    else
        echo "  no lock file for $1"
        [ "$owner" = none ] || fail "$1 should be locked by $owner"
    fi
}

echo "Shared folder: $work/shared"
echo
echo "1. alice starts the host and opens plan.ai"
start alice
say alice open "$work/shared/plan.ai"
lock plan.ai alice
echo
echo "2. bob starts the host and opens plan.ai: he is told who has it and chooses \"View Only\""
start bob
say bob answer '"View Only"'
say bob open "$work/shared/plan.ai"
say bob wait 50
say bob docs
lock plan.ai alice
echo
echo "3. bob edits: a View Only document stays unmodified"
say bob edit
say bob docs
echo
echo "4. bob closes: he is told his changes will not be saved; alice's lock stays"
say bob close
say bob wait 50
lock plan.ai alice
say bob quit
echo
echo "5. alice saves plan.ai under a new name: the lock follows"
say alice edit
say alice save-as "$work/shared/plan-final.ai"
say alice wait 50
lock plan.ai none
lock plan-final.ai alice
echo
echo "6. alice closes: her lock is gone"
say alice close
lock plan-final.ai none
say alice quit
echo
if [ ${#failures[@]} -gt 0 ]; then
    echo "The demonstration failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "The demonstration ended as shown."
