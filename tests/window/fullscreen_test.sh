#!/usr/bin/env bash
# Filling a screen that is larger than the window's first size. With no window manager to grant it,
# the window never grows: the game has to go on in what it has, and lay its picture out for that.
# A window manager grants it, and the picture fills the screen.
screen_size=1600x900
source "$(dirname "$0")/library.sh"
install_game

echo "The picture fits the window that X really gives."
for size in 1280x800 1600x900; do
  "$prefix/bin/probed_drive" --scene Fixture --size $size >"$log" 2>&1 <<<"shot $work/$size.png"
done
start_game "$prefix/bin/probed_mahjong" --fullscreen --scene Fixture
# Moving the window would tell SDL its size.
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH == 1280 && HEIGHT == 800)) || fail "the window is ${WIDTH}x$HEIGHT, not its first size"
eventually shows "$work/1280x800.png" "$X" "$Y"
stop_game TERM

echo "It lives through frames that are drawn in part."
start_game "$prefix/bin/mahjong" --fullscreen --scene TitleScene
eventually logged "The first picture is up"
# The title's petals bring frames that are drawn in part.
sleep 3
xdotool mousemove 800 450 click 1
sleep 2
stop_game TERM

echo "Under a window manager, it fills the screen."
openbox >/dev/null 2>&1 &
manager_pid=$!
eventually xdotool get_num_desktops >/dev/null
start_game "$prefix/bin/probed_mahjong" --fullscreen --scene Fixture
eventually shows "$work/1600x900.png"
stop_game TERM
kill "$manager_pid"
