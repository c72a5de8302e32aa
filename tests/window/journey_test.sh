#!/usr/bin/env bash
# The game itself, by mouse, from a first launch to a first match.
source "$(dirname "$0")/library.sh"

# The driver goes the same way first, to learn where things are.
"$build/bin/drive" 2>"$log" <<END | grep -vx ok >"$work/places"
wait 3
where GDPRDialog1/YesButton
press GDPRDialog1/YesButton
until scene TitleScene
wait 2
where PlayButton
load LevelSelectScene
where 1
load TileSelectScene
where ContinueButton
load GameScene
until dealt
wait 2
tiles
END
mapfile -t buttons < <(head -4 "$work/places")
# The pixels of the tiles that have nothing on top and a side open.
mapfile -t free < <(tail -n +5 "$work/places" | awk '
  { layer[NR] = $1; row[NR] = $2; column[NR] = $3; pixel[NR] = $4 " " $5 }
  END {
    for (a = 1; a <= NR; a++) {
      covered = left = right = 0
      for (b = 1; b <= NR; b++) {
        if ((row[b] - row[a]) ^ 2 > 1) continue
        across = column[b] - column[a]
        if (layer[b] > layer[a] && across ^ 2 <= 1) covered = 1
        if (layer[b] == layer[a] && across == -2) left = 1
        if (layer[b] == layer[a] && across == 2) right = 1
      }
      if (!covered && !(left && right)) print pixel[a]
    }
  }')

# leads_to "X Y" SCENE: a click that comes while a screen is still sliding in may miss.
leads_to() {
  logged "Scene $2" && return
  logged "Scene LoadingScene" $((hand_overs + 1)) || click $1
  sleep 0.5
  logged "Scene $2"
}

# The deal is random, so this tries every pair of free tiles.
finds_a_match() {
  for ((a = 0; a < ${#free[@]}; a++)); do
    for ((b = a + 1; b < ${#free[@]}; b++)); do
      click ${free[a]}
      click ${free[b]}
      sleep 0.1
      logged "Play board/match" && return
    done
  done
  return 1
}

start_game "$build/bin/mahjong"
scenes=(TitleScene LevelSelectScene TileSelectScene GameScene)
for step in "${!scenes[@]}"; do
  hand_overs=$(grep -cF "Scene LoadingScene" "$log" || true)
  eventually leads_to "${buttons[step]}" "${scenes[step]}"
done
eventually finds_a_match
stop_game TERM
grep -rqF GDPR_npa "$HOME/.local/share/mahjong" || fail "the consent was not stored"
