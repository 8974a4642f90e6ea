#!/usr/bin/env bash
# Runs the real program, beside a copy of the content, into what it must refuse and what it must do without.
# usage: bad_input.sh TORVANE CONTENT PLAYTEST
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$1" "$work/torvane"
cp -r "$2" "$work/content"
shipped=$(realpath "$2")
playtest=$(realpath "$3")
cd "$work"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
game=(./torvane --save-dir save --size 180x320)

fail() {
    echo "FAILED: $1" >&2
    cat errors >&2
    exit 1
}

# Seconds that a game may take to reach the lab, or to quit once it is asked to.
patience=60

# reaches_lab PID: the game reaches the lab, rather than ending first or taking longer than its patience.
reaches_lab() {
    local deadline=$((SECONDS + patience))
    until grep -qs OnBoarding:Start save/events.jsonl; do
        kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# quits PID: asked to, the game ends cleanly within its patience. One that does not is killed.
quits() {
    local deadline=$((SECONDS + patience))
    kill "$1"
    while kill -0 "$1" 2>/dev/null; do
        ((SECONDS < deadline)) || { kill -9 "$1"; wait "$1" 2>/dev/null; return 1; }
        sleep 0.2
    done
    wait "$1"
}

# refused PATTERN COMMAND...: it ends by itself, not by a signal, with a message that matches.
refused() {
    local pattern=$1 status=0
    shift
    timeout 300 "$@" 2>errors || status=$?
    ((status > 0 && status < 124)) || fail "$* gave exit status $status"
    grep -Pzq "(?s)$pattern" errors || fail "$* did not say: $pattern"
}

refused '--size' ./torvane --size wide
refused "torvane: '': cannot be the save folder" ./torvane --save-dir '' --size 180x320
refused 'torvane: .*(display|window)' env -u DISPLAY SDL_VIDEODRIVER=x11 "${game[@]}"

printf 'children:\n  Hall:\n    children:\n      Lamp: {components: {Light: {glow: 1}}}\n' >content/scenes/game.yaml
refused 'content/scenes/game.yaml:4: .*glow.*Hall/Lamp' "${game[@]}"
cp "$shipped/scenes/game.yaml" content/scenes

# The strings are first read inside a callback.
printf 'OK = Fine\nno equals sign\n' >content/strings.txt
refused 'torvane: content/strings.txt:2: ' "${game[@]}"
cp "$shipped/strings.txt" content

# Without a sound device it reaches the lab, keeps a second game out of its save, and quits when it is asked to.
# Nothing here can answer the consent dialogue of the first launch, so a player has answered it before.
rm -r save
printf 'tap ConsentAllow\nexpect-saved GDPRCompleted true\n' >consent.play
timeout 300 "$playtest" script consent.play --save-dir save >/dev/null 2>errors ||
    fail "the consent dialogue was not answered"
"${game[@]}" 2>first_errors &
reaches_lab $! || { mv first_errors errors; fail "it did not reach the lab without a sound device"; }
refused 'another running game' "${game[@]}"
quits $! || { mv first_errors errors; fail "it did not quit cleanly"; }

# With standard error closed, on a full device or a pipe that nobody reads, its messages are dropped and the game plays
# on.
for errors in closed /dev/full unread; do
    rm save/events.jsonl
    case $errors in
    closed) "${game[@]}" 2>&- & ;;
    unread) "${game[@]}" 2> >(:) & ;;
    *) "${game[@]}" 2>"$errors" & ;;
    esac
    reaches_lab $! || fail "with standard error $errors, it did not reach the lab"
    quits $! || fail "with standard error $errors, it did not quit cleanly"
done
