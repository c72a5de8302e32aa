#!/usr/bin/env bash
# idle_window.sh BUILD_FOLDER SCENE: prints the percentage of a core that the game takes in a real
# window, left alone on the title ("TitleScene") or on a 144-tile board with its clock running
# ("GameScene"); or, for "Bare", a bare window that clears itself once a second. Then, on the same
# line, its resident memory at the end, in megabytes.
source "$(dirname "$0")/../tests/window/library.sh"
scene=${2:?usage: idle_window.sh BUILD_FOLDER TitleScene, GameScene or Bare}

seconds=20
if [[ $scene == GameScene ]]; then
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
elif [[ $scene == Bare ]]; then
  start_game "$build/bin/bare_window"
else
  start_game "$build/bin/mahjong" --scene "$scene"
fi
[[ $scene == Bare ]] || eventually logged "Scene $scene"
# Until the deal is done, the music has faded and each digit of the clock has been shown.
sleep 20

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep $seconds
percent=$(awk "BEGIN { print 100 * ($(ticks) - $before) / $(getconf CLK_TCK) / $seconds }")
echo "$percent $(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$game_pid/status")"
stop_game TERM
