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

echo "With nowhere to keep progress it says so, once."
start_game env -u HOME -u XDG_DATA_HOME "$prefix/bin/mahjong"
eventually logged "The first picture is up"
stop_game TERM
(($(grep -cF "progress will not be kept" "$log") == 1)) || fail "it did not say once that nothing is kept"

echo "A preference file that is a FIFO is refused and set aside, and the game starts."
fifo_home=$work/fifo
mkdir -p "$fifo_home/mahjong"
mkfifo "$fifo_home/mahjong/preferences.xml"
XDG_DATA_HOME=$fifo_home start_game "$prefix/bin/mahjong"
eventually logged "The first picture is up"
stop_game TERM
logged "preferences.xml: not a regular file" || fail "it did not say why it starts afresh"
[[ -p $fifo_home/mahjong/preferences.xml.unreadable-1 && -f $fifo_home/mahjong/preferences.xml ]] ||
  fail "the FIFO was not set aside"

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
