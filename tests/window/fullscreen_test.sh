#!/usr/bin/env bash
# Filling a screen that is larger than the window's first size. With no window manager to grant it,
# the window never grows: the game has to go on in what it has.
screen_size=1600x900
source "$(dirname "$0")/library.sh"

start_game "$build/bin/mahjong" --fullscreen --scene TitleScene
eventually logged "The first picture is up"
# The title's petals bring frames that are drawn in part.
sleep 3
xdotool mousemove 800 450 click 1
sleep 2
stop_game TERM
