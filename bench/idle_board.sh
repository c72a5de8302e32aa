#!/usr/bin/env bash
# Prints the percentage of a core that the game takes in a real window, on a 144-tile board that is
# left alone with its clock running.
source "$(dirname "$0")/../tests/window/library.sh"

seconds=10
mapfile -t buttons < <("$build/bin/drive" --scene LevelSelectScene 2>"$log" <<END | grep -vx ok
where 8
load TileSelectScene
where ContinueButton
END
)

start_game "$build/bin/mahjong" --scene LevelSelectScene
for button in "${buttons[@]}"; do
  sleep 2
  click $button
done
eventually logged "Scene GameScene"
# Until the deal is done and the music has faded.
sleep 20

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep $seconds
awk "BEGIN { print 100 * ($(ticks) - $before) / $(getconf CLK_TCK) / $seconds }"
stop_game TERM
