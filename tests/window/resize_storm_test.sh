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

# spots APP SCENE PATH...: where the driver finds each object, once those before it are pressed.
spots() {
  local app=$1 scene=$2 path commands=()
  for path in "${@:3}"; do commands+=("where $path" "press $path" "wait 2"); done
  printf '%s\n' "${commands[@]}" | "$build/bin/drive" --app "$app" --scene "$scene" 2>>"$log" |
    grep -vx ok
}

# weathers NAME SIGN APP SCENE PATH...: the game, led into play by pressing each object in turn,
# which the log's SIGN shows, lives through the storm and ends well.
weathers() {
  local name=$1 sign=$2 app=$3 scene=$4 spot
  echo "$name"
  mapfile -t at < <(spots "$app" "$scene" "${@:5}")
  start_game "$build/bin/mahjong" --app "$app" --scene "$scene"
  eventually logged "The first picture is up"
  for spot in "${at[@]}"; do
    sleep 2
    click $spot
  done
  eventually logged "$sign"
  storm
  ! logged "X Error" || fail "$name: an X error ended the game"
  stop_game TERM
}

weathers "A board" "Scene GameScene" mahjong GameScene
weathers "A dots level" "Shape ID=1" dots level Canvas/WorldButton Canvas/Grid/Level-1
weathers "The court in play" "AdaptiveCamera ResizeCam" basketball ArcadeGameScene \
  Canvas/StartPanel/StartButton
