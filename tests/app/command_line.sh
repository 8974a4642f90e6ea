#!/usr/bin/env bash
# Runs the game's and the tools' command lines as a user would: what they refuse, what their help says, where their
# files go and what a terminal shows of a long run.
# usage: command_line.sh CHECKOUT TORVANE PLAYTEST BENCH
set -euo pipefail

checkout=$(realpath "$1")
torvane=$(realpath "$2")
playtest=$(realpath "$3")
bench=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export TMPDIR=$work/temporary SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
mkdir "$TMPDIR" here

fail() {
    echo "FAILED: $1" >&2
    [[ -f out ]] && cat out >&2
    [[ -f errors ]] && cat errors >&2
    exit 1
}

# refused PATTERN COMMAND...: a usage error, which exits with 2 and says what was wrong on standard error.
refused() {
    local pattern=$1 status=0
    shift
    timeout 120 "$@" >out 2>errors || status=$?
    ((status == 2)) || fail "$* gave exit status $status, not 2"
    grep -Pq -- "$pattern" errors || fail "$* did not say: $pattern"
}

refused "'bogus' is not a subcommand; the subcommands are script, campaign, monkey, kill, mutate, faults" \
    "$playtest" bogus
refused 'a subcommand is needed: script, ' "$playtest"
refused '--frames: must be 1 or more, not -5' "$playtest" monkey --frames -5
refused '--frames: expected a whole number' "$playtest" monkey --frames lots
refused '--count: must be 1 or more, not 0' "$playtest" kill --count 0
refused '--count: must be 1 or more, not 0' "$playtest" mutate --count 0
refused '--battles: must be 1 or more, not 0' "$playtest" faults --count 1 --battles 0
refused '--seed: must be 0 or more, not -1' "$playtest" kill --count 1 --seed -1
refused '--seed: must be 0 or more, not -1' "$playtest" campaign --seed -1
refused "--until: .*not 'battles:-1'" "$playtest" campaign --until battles:-1
refused '--ads' "$playtest" campaign --ads sometimes
refused 'FILE is required' "$playtest" script
refused 'FILE: .*missing.play' "$playtest" script missing.play
refused '--size' "$playtest" campaign --size 5x5
refused '--bogus' "$torvane" --bogus
refused '--size' "$torvane" --size wide
refused '--benchmark_nothing' "$bench" --benchmark_nothing
refused 'matches none of the rows' "$bench" --benchmark_filter=NoSuch
# A folder that cannot be written, or a choice of files that holds none, is refused before the first frame.
refused "--shots: cannot make the folder '/proc/nope'" "$playtest" campaign --shots /proc/nope
refused "--shots: cannot make the folder '/dev/null/shots'" "$playtest" script "$checkout/tests/playtests/store.play" --shots /dev/null/shots
refused "--only: no file in content/ starts with 'nosuchdir'" "$playtest" mutate --count 1 --only nosuchdir
refused "--save-dir: cannot make the folder '/proc/nope'" "$playtest" monkey --frames 1 --save-dir /proc/nope
refused "'--fast' is not an option" "$checkout/check" --fast
JOBS=0 refused 'JOBS must be a whole number of 1 or more' "$checkout/check"
refused "'missing.cpp' does not exist" "$checkout/scripts/tidy" missing.cpp

# described COMMAND...: the help goes to standard output, exits 0, and gives every option and argument a description.
described() {
    "$@" >out 2>errors || fail "$* --help did not exit 0"
    [[ ! -s errors ]] || fail "$* wrote its help to standard error"
    # A description stands after the argument, or on the next line when the argument is long.
    awk '/^(Options|Positionals):/ { listing = 1; next } /^$/ { listing = 0 }
         listing && /^  [^ ]/ { if (pending) bare = 1; pending = !/^  [^ ].*[^ ]  +[^ ]/ }
         listing && /^    +[^ ]/ { pending = 0 } END { exit bare || pending }' out ||
        fail "$* lists an argument without a description"
}

described "$torvane" --help
described "$playtest" --help
for command in script campaign monkey kill mutate faults; do
    described "$playtest" "$command" --help
done
grep -q 'FILE PATH REQUIRED *The script to play' <("$playtest" script --help) ||
    fail "playtest script --help does not describe FILE as a path"

"$bench" --help >out 2>errors || fail "bench --help did not exit 0"
for row in BareLibraries CrowdedBattle SceneReload DrawnBattle BattleOpening docs/performance.md; do
    grep -q "$row" out || fail "bench --help does not speak of $row"
done
# The help of ./play and ./check installs and builds nothing: what they would run first fails here.
mkdir tripwires
for program in dpkg-query apt-get sudo cmake ctest; do
    printf '#!/bin/sh\necho "%s was run" >&2\nexit 97\n' "$program" >"tripwires/$program"
    chmod +x "tripwires/$program"
done
PATH=$work/tripwires:$PATH "$checkout/check" --help >out 2>errors || fail "./check --help did not exit 0"
grep -q -- '--all .*format' out && grep -q 'JOBS' out || fail "./check --help does not say what --all adds or JOBS"
PATH=$work/tripwires:$PATH "$checkout/play" --help >out 2>errors || fail "./play --help did not exit 0"
[[ ! -s errors ]] && grep -q 'usage: ./play' out || fail "./play --help did not print its help alone"
"$checkout/scripts/tidy" --help >out 2>errors && grep -q JOBS out || fail "scripts/tidy --help did not exit 0 with JOBS"

# A script's screenshots go to the folder that the tool names, never into the folder it is played from.
printf 'screenshot lab.png\n' >here.play
(cd here && "$playtest" script ../here.play >../out 2>../errors) || fail "the screenshot script failed"
[[ -z $(ls -A here) ]] || fail "the script left $(ls -A here) where it was played"
[[ -f $TMPDIR/playtest-shots/lab.png ]] || fail "the screenshot is not in \$TMPDIR/playtest-shots"
grep -q "$TMPDIR/playtest-shots/lab.png" out || fail "the screenshot's path was not printed"
"$playtest" script here.play --shots chosen >out 2>errors && [[ -f chosen/lab.png ]] ||
    fail "the screenshot did not go where --shots says"

# A long trial shows how far it has come on a terminal, and nothing of it elsewhere; its last line is still JSON.
script -qec "'$playtest' mutate --seed 1 --count 2" /dev/null >out </dev/null || fail "the trial failed on a terminal"
grep -aq 'mutate: 2 of 2' out || fail "a terminal was not shown the trial's progress"
"$playtest" mutate --seed 1 --count 2 >out 2>errors || fail "the trial failed"
! grep -aq ' of 2' errors || fail "the progress was shown to what is not a terminal"
tail -n 1 out | grep -q '^{"ok":true' || fail "the last line is not the JSON report"
