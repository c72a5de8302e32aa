#!/usr/bin/env bash
# The game under a limit on the size of the files it writes (ulimit -f): a write beyond it fails as
# on a full disk, and the game plays on.
source "$(dirname "$0")/library.sh"

echo "Its log reaches the limit, and the game goes on to the title."
start_game bash -c 'ulimit -f 1 && exec "$@"' limited "$build/bin/mahjong" --scene TitleScene
log_is_full() { (($(stat -c %s "$log") == 1024)); }
eventually log_is_full
eventually logged "Scene TitleScene"
stop_game TERM
