#!/bin/bash
# A new player answers the consent dialogue and fuses Optico with the mouse in a real window, then closes the game and finds the progress saved.
# Usage: xvfb-run first_fusion.sh TORVANE PLAYTEST
set -euo pipefail

torvane=$1 playtest=$2
patience=300 # Seconds for each step: only a broken game waits for them.

folder=$(mktemp -d)
"$torvane" --save-dir "$folder/save" --size 540x960 2>"$folder/errors" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    cat "$folder/errors"
    exit 1
}

# await DESCRIPTION COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Gave up waiting until $1."
        sleep 0.1
    done
}

has_ended() { ! kill -0 $game 2>/dev/null; }

has_reported() {
    has_ended && fail "The game ended by itself."
    grep -qs "$1" "$folder/save/events.jsonl"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.2; }

# A click that comes too early, or on an emptied pedestal, does nothing, so they can be repeated.
click_both_materials() {
    click 338 550 # The eyes.
    click 206 710 # The fire gem.
    has_reported '"data.UsedHero":"Optico"'
}

find_window() { window=$(xdotool search --name '^Torvane$'); }

# The first launch asks for consent over the loading screen.
click_allow() {
    click 372 630
    has_reported OnBoarding:Start
}

await "a window titled Torvane opens" find_window
await "the lab opens" click_allow
await "Optico goes into battle" click_both_materials

kill -TERM $game # It reaches the game as a request to close the window.
await "the game ends" has_ended
wait $game || fail "The game ended with status $?."

printf 'expect-saved Material_%sShown 1 0\n' eyes fire >"$folder/check.play"
"$playtest" script "$folder/check.play" --save-dir "$folder/save"
