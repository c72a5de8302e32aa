# What the tests of the real window share. A test is a script in this folder, named *_test.sh, that
# begins by sourcing this file and is given the build folder.
#
# It gets a display of its own, of $screen_size (1280x800 unless set before), $work for its files,
# and an empty home.
set -euo pipefail

build=${1:?usage: NAME_test.sh BUILD_FOLDER}
work=$(mktemp -d)
log=$work/game.log
game_pid=
display_pid=

finish() {
  local status=$?
  ((status == 0)) || cat "$log" >&2 || true
  [[ -z $game_pid ]] || kill -KILL "$game_pid" || true
  [[ -z $display_pid ]] || kill "$display_pid" || true
  wait
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually COMMAND...: tries until the command succeeds, for half a minute at most.
eventually() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.1
  done
}

# logged TEXT [TIMES]: whether the game has logged so many lines (1 unless given) with the text.
logged() { (($(grep -cF -- "$1" "$log") >= ${2:-1})); }

# start_game PROGRAM [OPTION...]: starts it and waits for its window, which fills the display.
start_game() {
  # A shell has its background jobs ignore SIGINT.
  env --default-signal=INT "$@" --verbose >"$log" 2>&1 &
  game_pid=$!
  eventually find_window
  xdotool windowfocus --sync "$window"
}

find_window() {
  kill -0 "$game_pid" || fail "the game has ended"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null)
}

# stop_game SIGNAL: the game has to end well, having logged no error.
stop_game() {
  kill "-$1" "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
  ! logged "error: " || fail "the game logged an error"
}

# install_game: installs the game in $prefix, with the fixture's scene and the programs that know its
# behaviour, and goes to /, so that the game runs as an installed copy.
prefix=$work/installed
install_game() {
  cmake --install "$build" --prefix "$prefix" >/dev/null
  install -D -t "$prefix/share/mahjong/scenes" "$(dirname "${BASH_SOURCE[0]}")/fixture/fixture.xml"
  install -t "$prefix/bin" "$build"/tests/window/probed_{mahjong,drive} "$build/bin/unheard_resize"
  cd /
}

# click X Y, in pixels from the window's top left.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# shows PNG [X Y]: whether the display holds this picture at its top left corner, or with its top left
# at that pixel.
shows() { "$build/tests/window/same_picture" "$work/Xvfb_screen0" "$@"; }

unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CONFIG_HOME XDG_DATA_HOME
export HOME=$work/home ALSOFT_DRIVERS=null
Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x800}x24" -fbdir "$work" -nocursor -nolisten tcp -noreset \
  3>"$work/display" 2>/dev/null &
display_pid=$!
eventually test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
