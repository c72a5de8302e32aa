#!/usr/bin/env bash
# The window itself: its picture, its input, and how it starts and ends. The game runs from an
# installed copy, to which the fixture's scene and programs are added.
source "$(dirname "$0")/library.sh"

prefix=$work/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -z $(find "$prefix" -type l) ]] || fail "links were installed"
install -D -t "$prefix/share/mahjong/scenes" "$(dirname "$0")/fixture/fixture.xml"
install -t "$prefix/bin" "$build"/tests/window/probed_{mahjong,drive}
cd /

# refuses TEXT COMMAND...: it has to fail, saying one line with this text.
refuses() {
  ! "${@:2}" >"$log" 2>&1 || fail "$2 ran"
  logged "$1" && (($(wc -l <"$log") == 1)) || fail "expected one line with: $1"
}
refuses "cannot open a display" env -u DISPLAY "$prefix/bin/mahjong"
refuses "cannot start OpenGL" env SDL_VIDEODRIVER=dummy "$prefix/bin/mahjong"
# GLX tells of a driver that it cannot load by an X error, which must not end the game unexplained.
! env LIBGL_DRIVERS_PATH=/nowhere "$prefix/bin/mahjong" >"$log" 2>&1 || fail "it ran with no driver"
# The driver's own lines come first.
logged "error: cannot start OpenGL ES 3" && (($(grep -c "^error: " "$log") == 1)) ||
  fail "a missing driver went unexplained"
refuses 'no scene "Nowhere"' "$prefix/bin/mahjong" --scene Nowhere
refuses 'no application "chess"' "$prefix/bin/mahjong" --app chess

"$prefix/bin/probed_drive" --scene Fixture >"$log" 2>&1 <<END
shot $work/first.png
press Button
wait 2
shot $work/pressed.png
resize 700 700
wait 1
shot $work/narrow.png
END
! cmp -s "$work/first.png" "$work/pressed.png" || fail "the press changed nothing"

echo "The window shows what the driver does, and takes input."
start_game "$prefix/bin/probed_mahjong" --scene Fixture
[[ $(xdotool getwindowname "$window") == Mahjong ]] || fail "the title is wrong"
eventually shows "$work/first.png"
click 640 650
eventually shows "$work/pressed.png"
xdotool windowsize "$window" 700 700
eventually shows "$work/narrow.png"
xdotool mousemove --window "$window" 350 514 click --repeat 5 --delay 1 1
eventually logged "probe: pressed" 6
# Keys that came any faster would pass for the keyboard repeating itself.
xdotool key --delay 10 Escape Escape Escape 7
eventually logged "probe: back" 3
eventually logged "probe: typed 7"
# Buttons 4 and 5 are the wheel turned away and back.
xdotool click 4
eventually logged "probe: wheel 1"
xdotool click 5
eventually logged "probe: wheel -1"

echo "It draws its picture again when it comes back into view, or grows."
xdotool windowunmap --sync "$window"
eventually logged "probe: focus lost"
xdotool windowmap --sync "$window" windowmove "$window" 0 0
eventually shows "$work/narrow.png"
xdotool windowsize "$window" 1280 800
eventually shows "$work/pressed.png"
stop_game TERM
logged "probe: quit" || fail "the components heard nothing of the end"

echo "A still scene presents nothing."
start_game "$prefix/bin/probed_mahjong" --scene Fixture
eventually logged "probe: frame 100"
stop_game INT
presented=$(sed -n 's/^Ran .* frames and presented //p' "$log")
# The first frame, and the display's own requests as the window appears.
((presented >= 1 && presented <= 3)) || fail "a still scene was presented $presented times"
