#!/usr/bin/env bash
# A window resized over and over, as a live resize does, on a board, a dots level and the court:
# however fast its size changes, the game goes on.
source "$(dirname "$0")/library.sh"

seconds=${storm_seconds:-20}

# storm: the window goes from short and wide to its first size and back, through the sizes that a
# drag of its corner passes, until the time is up.
storm() {
  local end=$((SECONDS + seconds)) step
  while ((SECONDS < end)); do
    xdotool windowsize "$window" 1000 200
    for step in 1 2 3 4; do
      xdotool windowsize "$window" $((1000 + 70 * step)) $((200 + 150 * step))
    done
    xdotool windowsize "$window" 1280 800
    for step in 3 2 1; do
      xdotool windowsize "$window" $((1000 + 70 * step)) $((200 + 150 * step))
    done
    kill -0 "$game_pid" 2>/dev/null || break
  done
}

# weathers NAME COMMAND...: the game lives through the storm, and ends well.
weathers() {
  echo "$1"
  start_game "${@:2}"
  eventually logged "The first picture is up"
  storm
  ! logged "X Error" || fail "$1: an X error ended the game"
  stop_game TERM
}

weathers "A board" "$build/bin/mahjong" --scene GameScene
weathers "A dots level" "$build/bin/mahjong" --app dots --scene level
weathers "The court" "$build/bin/mahjong" --app basketball --scene ArcadeGameScene
