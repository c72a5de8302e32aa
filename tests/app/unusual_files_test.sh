#!/usr/bin/env bash
# The driver, installed with the game's assets, given files that block, never end or are broken, and
# a limit on the size of what it writes: it names each file and ends, or goes on, and never waits.
set -euo pipefail

build=${1:?usage: unusual_files_test.sh BUILD_FOLDER DRIVE}
drive=${2:?usage: unusual_files_test.sh BUILD_FOLDER DRIVE}
work=$(mktemp -d)
driver_pid=
finish() {
  [[ -z $driver_pid ]] || kill -KILL "$driver_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || tail -20 "$work/log" >&2
  exit 1
}

# The driver finds the assets beside its own folder.
prefix=$work/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
install "$drive" "$prefix/bin/drive"
assets=$prefix/share/mahjong
fifo=$work/fifo
mkfifo "$fifo"

# run COMMANDS [OPTION...]: runs the driver on those commands, and sets $status and $answers. A
# driver that still runs after a minute is waiting on something, and is stopped.
run() {
  local commands=$1
  shift
  status=0
  answers=$(printf '%s\n' "$commands" |
    timeout --signal=KILL 60 "$prefix/bin/drive" "$@" 2>"$work/log") || status=$?
  ((status != 137)) || fail "the driver waited for ever, given $*"
}

# refuses WHAT [OPTION...]: the driver has to end with status 1, having named WHAT, and the game
# has to have ended by itself within five seconds rather than wait for a player who cannot go on.
refuses() {
  local what=$1
  shift
  run $'wait 5\nscene' "$@"
  ((status == 1)) || fail "given $*, the status was $status"
  grep -qF -- "$what" "$work/log" || fail "given $*, it did not name $what"
  [[ -z $answers || ${answers##*$'\n'} == "error: the game has quit" ]] ||
    fail "given $*, the game went on: $answers"
}

# aside ASSET REPLACEMENT: puts the asset aside and a copy of REPLACEMENT in its place, or a FIFO for
# "fifo"; back_again restores it.
aside() {
  asset=$assets/$1
  mv "$asset" "$work/aside"
  if [[ $2 == fifo ]]; then mkfifo "$asset"; else cp "$2" "$asset"; fi
}
back_again() {
  rm -f "$asset"
  mv "$work/aside" "$asset"
}

data=$work/data
mkdir -p "$data"
echo '<Preferences><String key="GDPR_npa" value="npa"/></Preferences>' >"$data/preferences.xml"
to_the_title='until scene TitleScene'

echo "A log on a file beyond the file size limit is cut short, and the driver goes on."
status=0
answers=$(ulimit -f 1 && printf '%s\n' "$to_the_title" 'scene' |
  "$prefix/bin/drive" --data-dir "$data" 2>"$work/log") || status=$?
((status != 128 + $(kill -l XFSZ))) || fail "the file size limit ended the driver"
grep -qx TitleScene <<<"$answers" || fail "it did not reach the title: $answers"
(($(stat -c %s "$work/log") == 1024)) || fail "the log did not reach the limit"

echo "A settings file that is a FIFO, a device or a folder is refused at once."
for file in "$fifo" /dev/zero /dev/stdin "$work"; do
  refuses "$file: not a regular file" --settings "$file"
done
echo "So is a board."
refuses "$fifo: not a regular file" --board "$fifo"
echo "And a board layout far too long for one."
head -c 300000 /dev/zero | tr '\0' 1 >"$work/long.xml"
refuses "long.xml: larger than the 256 KiB that a board layout may hold" --board "$work/long.xml"

echo "A scene, a font, the board list or a board that is a FIFO, or broken, is named at the start."
printf '<Boards>\n  <Board name="Bridge"\n' >"$work/broken_index.xml"
head -c 5000 /dev/urandom >"$work/noise"
for case in "scenes/mahjong/title.xml fifo" "boards/index.xml fifo" "boards/heart.xml fifo" \
  "boards/index.xml $work/broken_index.xml"; do
  read -r file replacement <<<"$case"
  aside "$file" "$replacement"
  refuses "$file" --data-dir "$data"
  back_again
done
font=$(grep -oP '(?<=file=")[^"]+(?=")' "$assets/fonts.xml" | head -1)
for replacement in "$fifo" "$work/noise" "$work/nowhere.ttf"; do
  sed -i "s#$font#$replacement#" "$assets/fonts.xml"
  refuses "the font $replacement"
  sed -i "s#$replacement#$font#" "$assets/fonts.xml"
done

echo "A texture or a sound that is a FIFO is named, and the game goes on without it."
for file in art/ui/_atlas.texture sound/music/title_1.ogg; do
  aside "$file" fifo
  run "$to_the_title"$'\n'"shot $work/title.png" --data-dir "$data"
  ((status == 1)) && grep -qF "$file" "$work/log" && [[ -s $work/title.png ]] ||
    fail "a FIFO as $file: status $status"
  back_again
done

echo "The driver ends when it is told to."
coproc driver { "$prefix/bin/drive" 2>/dev/null; }
driver_pid=$driver_PID
echo scene >&"${driver[1]}"
read -r line <&"${driver[0]}" && [[ $line == BootScene ]] || fail "the driver did not answer"
kill -TERM "$driver_pid"
status=0
timeout --signal=KILL 60 tail --pid="$driver_pid" -f /dev/null || fail "SIGTERM was ignored"
driver_pid=
