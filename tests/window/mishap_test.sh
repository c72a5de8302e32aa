#!/usr/bin/env bash
# The game on a machine where things are amiss: it says what, and harms nothing that is stored.
source "$(dirname "$0")/library.sh"

prefix=$work/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
assets=$prefix/share/mahjong
preferences=$HOME/.local/share/mahjong/preferences.xml
install -D /dev/stdin "$preferences" <<END
<Preferences><String key="GDPR_npa" value="npa"/><Int key="precious" value="7"/></Preferences>
END
still_stored() { grep -q '"precious" value="7"' "$preferences" || fail "a stored value is lost"; }

echo "Without a sound device it plays in silence."
ALSOFT_DRIVERS=none start_game "$prefix/bin/mahjong"
eventually logged "Scene TitleScene"
stop_game TERM
logged "warning: No sound device was found" || fail "it did not say why it is silent"
still_stored

echo "Without a texture it names the file and goes on."
mv "$assets/art/ui/_atlas.texture" "$work/aside"
start_game "$prefix/bin/mahjong" --scene TitleScene
eventually logged "_atlas.texture is missing"
eventually logged "Play ui/slide"
kill -TERM "$game_pid"
wait "$game_pid" || fail "the game ended with status $?"
game_pid=
mv "$work/aside" "$assets/art/ui/_atlas.texture"
still_stored

echo "Without a part of its first screen it names the file and fails."
for asset in settings.xml fonts.xml sound/music/title_1.ogg prefabs/title/title_board.xml; do
  mv "$assets/$asset" "$work/aside"
  status=0
  timeout 60 "$prefix/bin/mahjong" >"$log" 2>&1 || status=$?
  ((status == 1)) && logged "$asset" || fail "without $asset, the status was $status"
  mv "$work/aside" "$assets/$asset"
  still_stored
done
