#!/usr/bin/env bash
# Runs every command and script that README.md and docs/ show, as a reader would from the checkout, so that a page
# cannot drift from the game. A fenced block names its kind: each line of an `sh` block is run from the checkout's
# root, and a `play` block is given to `playtest script`. Every other kind (yaml, cpp, text and so on) is only shown.
# usage: documented_commands.sh CHECKOUT BIN
set -euo pipefail

checkout=$(realpath "$1")
bin=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout of its own whose build/release/bin holds the programs under test, and whose files are the real ones, so
# that what the commands write stays here.
root=$work/checkout
mkdir -p "$root/build/release" "$work/home" "$work/temporary"
for entry in "$checkout"/* "$checkout"/.clang-*; do
    [[ $(basename "$entry") == build ]] || ln -s "$entry" "$root/"
done
ln -s "$bin" "$root/build/release/bin"
export HOME=$work/home TMPDIR=$work/temporary SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none

# Seconds that one command may take.
patience=600
failures=0 ran=0

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 "$work/output" >&2
    failures=$((failures + 1))
}

# run PLACE COMMAND: runs one line of a page from the checkout's root.
run() {
    ran=$((ran + 1))
    echo "$1: $2"
    (cd "$root" && timeout "$patience" bash -euo pipefail -c "$2") >"$work/output" 2>&1 || fail "$1: $2"
}

for page in "$checkout/README.md" "$checkout"/docs/*.md; do
    name=${page#"$checkout/"}
    kind="" number=0 start=0 script=""
    while IFS= read -r line || [[ -n $line ]]; do
        number=$((number + 1))
        if [[ -z $kind && $line =~ ^\`\`\`(.*)$ ]]; then
            kind=${BASH_REMATCH[1]:-unnamed} start=$number script=""
            if [[ $kind == unnamed ]]; then
                echo "FAILED: $name:$number: a fenced block must name its kind" >&2
                failures=$((failures + 1))
            fi
        elif [[ -n $kind && $line == '```' ]]; then
            if [[ $kind == play ]]; then
                printf '%s' "$script" >"$work/page.play"
                run "$name:$start" "build/release/bin/playtest script '$work/page.play'"
            fi
            kind=""
        elif [[ $kind == sh && $line =~ [^[:space:]] && ! $line =~ ^[[:space:]]*# ]]; then
            run "$name:$number" "$line"
        elif [[ -n $kind ]]; then
            script+=$line$'\n'
        fi
    done <"$page"
    if [[ -n $kind ]]; then
        echo "FAILED: $name:$start: the block is not closed" >&2
        failures=$((failures + 1))
    fi
done

((ran > 0)) || { echo "FAILED: the pages show no command" >&2 && exit 1; }
((failures == 0)) || { echo "$failures of the pages' commands failed" >&2 && exit 1; }
