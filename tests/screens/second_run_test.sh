#!/usr/bin/env bash
# Two processes on one data folder: the first wins a board, and the second remembers it.
set -euo pipefail

drive=${1:?usage: second_run_test.sh DRIVE}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# ask COMMAND...: gives the first process each command, and leaves the last one's lines in $answer.
ask() {
  local command line
  for command; do
    echo "$command" >&"${first[1]}"
    answer=
    while read -r line <&"${first[0]}" || fail "no answer to: $command"; [[ $line != ok ]]; do
      [[ $line != error:* ]] || fail "$command: $line"
      answer+=$line$'\n'
    done
  done
}

coproc first { "$drive" --data-dir "$data" 2>/dev/null; }
first_pid=$first_PID
ask 'wait 3' 'press GDPRDialog1/YesButton' 'until scene TitleScene' 'wait 1' 'press PlayButton' \
  'until scene LevelSelectScene' 'wait 1' 'press 2' 'until scene TileSelectScene' \
  'press TileStyleButton3' 'press TileSetButton2' 'press BackgroundButton4' \
  'press ContinueButton' 'until scene GameScene' 'until dealt' solution
for place in $(awk 'NF { print $1 "." $2 "." $3, $4 "." $5 "." $6 }' <<<"$answer"); do
  ask 'wait 0.3' tiles
  ask "$(awk -v place="$place" '$1 "." $2 "." $3 == place { print "tap", $4, $5 }' <<<"$answer")"
done
ask 'wait 6' 'text EndLevelDialog/TimeText'
time=${answer%$'\n'}
[[ $time != 00:00 ]] || fail "the win took no time"
exec {first[1]}>&-
wait "$first_pid" || fail "the first process logged an error"

# No consent is asked for this time, or the title would never come.
shown=$(printf '%s\n' 'until scene TitleScene' 'wait 1' 'press PlayButton' \
  'until scene LevelSelectScene' 'wait 1' 'text 2/TimeText' 'press 3' \
  'until scene TileSelectScene' tree | "$drive" --data-dir "$data" 2>/dev/null) ||
  fail "the second process did not reach the tile choice"
grep -qx "$time" <<<"$shown" || fail "the best time $time is not shown"
chosen=$(grep -oP '\w+(?=/SelectedState:)' <<<"$shown" | xargs)
[[ $chosen == 'TileStyleButton3 TileSetButton2 BackgroundButton4' ]] || fail "chosen: $chosen"
