#!/usr/bin/env bash
# The window itself: its picture, its input, and how it starts and ends. The game runs from an
# installed copy, to which the fixture's scene and programs are added.
source "$(dirname "$0")/library.sh"

install_game
[[ -z $(find "$prefix" -type l) ]] || fail "links were installed"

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

# shows_frames_by WAY [VARIABLE=VALUE...]: in that environment the game shows frames that way, and
# the window shows what the driver does there, also after a resize that SDL has yet to hear of.
shows_frames_by() {
  echo "By $1${2:+, with ${*:2}}, the window shows what the driver does."
  env "${@:2}" "$prefix/bin/probed_drive" --scene Fixture >"$log" 2>&1 <<END
shot $work/first.png
press Button
wait 2
shot $work/pressed.png
resize 700 700
wait 1
shot $work/narrow.png
END
  ! cmp -s "$work/first.png" "$work/pressed.png" || fail "the press changed nothing"
  env "${@:2}" "$prefix/bin/unheard_resize" >"$log" 2>&1 || fail "a resize left the picture black"
  start_game env "${@:2}" "$prefix/bin/probed_mahjong" --scene Fixture
  logged "shows frames by $1" || fail "frames are not shown by $1"
  eventually shows "$work/first.png"
  click 640 650
  eventually shows "$work/pressed.png"
  xdotool windowsize "$window" 700 700
  eventually shows "$work/narrow.png"
  # It draws its picture again when it comes back into view, or grows.
  xdotool windowunmap --sync "$window"
  eventually logged "probe: focus lost"
  xdotool windowmap --sync "$window" windowmove "$window" 0 0
  eventually shows "$work/narrow.png"
  xdotool windowsize "$window" 1280 800
  eventually shows "$work/pressed.png"
  stop_game TERM
}
areas="copying the areas that change"
framebuffer="swaps from a framebuffer of the game's own"
shows_frames_by "$areas"
shows_frames_by "$framebuffer" MAHJONG_PRESENTATION=swap
# Where a whole frame costs little, the game swaps, and waits for the screen. The driver keeps the
# name that it is given for good, which a leak check would count against the game.
hardware=("force_gl_renderer=A graphics card" ASAN_OPTIONS=detect_leaks=0)
shows_frames_by "$framebuffer" "${hardware[@]}"
shows_frames_by "$areas" "${hardware[@]}" MAHJONG_PRESENTATION=copy
shows_frames_by "swaps that keep the back buffer" SDL_VIDEO_X11_FORCE_EGL=1

echo "The window takes input."
start_game "$prefix/bin/probed_mahjong" --scene Fixture
[[ $(xdotool getwindowname "$window") == Mahjong ]] || fail "the title is wrong"
xdotool mousemove --window "$window" 640 650 click --repeat 6 --delay 1 1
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
stop_game TERM
logged "probe: quit" || fail "the components heard nothing of the end"

echo "A still scene presents nothing."
start_game "$prefix/bin/probed_mahjong" --scene Fixture
eventually logged "probe: frame 100"
stop_game INT
presented=$(sed -n 's/^Ran .* frames and presented //p' "$log")
# The first frame, and the display's own requests as the window appears.
((presented >= 1 && presented <= 3)) || fail "a still scene was presented $presented times"
