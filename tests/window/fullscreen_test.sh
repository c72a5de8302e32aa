#!/usr/bin/env bash
# Filling a screen that is larger than the window's first size. With no window manager to grant it,
# the window never grows: the game has to go on in what it has, and lay its picture out for that.
screen_size=1600x900
source "$(dirname "$0")/library.sh"
install_game

echo "The picture fits the window that X really gives."
"$prefix/bin/probed_drive" --scene Fixture --size 1280x800 >"$log" 2>&1 <<END
shot $work/first.png
END
start_game "$prefix/bin/probed_mahjong" --fullscreen --scene Fixture
# Moving the window would tell SDL its size.
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH == 1280 && HEIGHT == 800)) || fail "the window is ${WIDTH}x$HEIGHT, not its first size"
eventually shows "$work/first.png" "$X" "$Y"
stop_game TERM

echo "It lives through frames that are drawn in part."
start_game "$prefix/bin/mahjong" --fullscreen --scene TitleScene
eventually logged "The first picture is up"
# The title's petals bring frames that are drawn in part.
sleep 3
xdotool mousemove 800 450 click 1
sleep 2
stop_game TERM
