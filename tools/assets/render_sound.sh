#!/usr/bin/env bash
# Renders one sound recipe (.sox) or score (.abc) to Ogg Vorbis. See docs/sound.md.
#
#   render_sound.sh SOURCE OUTPUT.ogg
#
# The same source always gives the same bytes, and OUTPUT appears only once it is complete.
set -euo pipefail
export LC_ALL=C
unset SOX_OPTS

readonly RATE=44100
readonly SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
readonly QUALITY=8  # any lower and the encoder's error leaves a step at a loop's join
readonly HEADROOM_DB=24  # sox clips between effects, so everything is mixed this far down
readonly TAIL_SECONDS=4  # room for reverb and echoes to die away
readonly MAX_RING_SECONDS=10  # how long a loop's last notes may sound past its end

# Loudness of each kind in dBFS: the average of a loop, the loudest 50 ms of anything else.
declare -rA LEVEL_DB=([tick]=-34 [tap]=-26 [chime]=-21 [fanfare]=-18 [ambience]=-32 [music]=-23)

if (($# != 2)) || [[ $2 != *.ogg ]]; then
  echo "usage: ${0##*/} SOURCE OUTPUT.ogg" >&2
  exit 2
fi
readonly source=$1 output=$2

work=$(mktemp -d)
trap 'rm -rf "$work" "$output.$$"' EXIT

where=$source
kind=
loop=
master=()
voices=()

fail() {
  echo "$where: $*" >&2
  exit 1
}

# Runs a tool that says nothing when all is well, so that a warning (clipping, a short bar) is fatal.
strictly() {
  local said
  said=$("$@" 2>&1) && [[ -z $said ]] || fail "$1 failed: $said"
}

run_sox() { strictly sox -R -D "$@"; }

# figure LABEL FILE [EFFECT...]: prints one line of the statistics of FILE in hundredths of a dB.
figure() {
  local report pattern="$1 +(-?)([0-9]+)\.([0-9]{2})"
  report=$(sox "$2" -n "${@:3}" stats -w 0.05 2>&1)
  [[ $report =~ $pattern ]] || fail "is silent"
  echo $((${BASH_REMATCH[1]}10#${BASH_REMATCH[2]}${BASH_REMATCH[3]}))
}

setting() {
  case $1 in
    kind) kind=${2-} ;;
    loop) [[ ${2-} =~ ^[1-9][0-9]*$ ]] && loop=$2 || fail "loop needs a whole number" ;;
    master) master+=("${@:2}") ;;
    *) fail "unknown word '$1'" ;;
  esac
}

# voice START GAIN SECONDS WAVE... [: EFFECT...]
voice() {
  (($# >= 4)) || fail "voice needs START GAIN SECONDS WAVE"
  local start=$1 gain=$2 file=$work/${#voices[@]}.sox synth=()
  shift 2
  while (($#)) && [[ $1 != : ]]; do
    synth+=("$1")
    shift
  done
  run_sox -r $RATE -c 1 -n "$file" synth "${synth[@]}" gain -$HEADROOM_DB "${@:2}" \
    gain -n -$HEADROOM_DB gain "$gain" pad "$start"
  voices+=(-v 1 "$file")
}

# struck START GAIN SECONDS WAVE... : EFFECT...: a voice that starts at once and dies away.
struck() { voice "$@" fade l 0 "$3" "$3" fade h 0.001; }

# bell START GAIN SECONDS PITCH: speeding a tone up gives an overtone that also dies sooner.
bell() {
  local partial
  for partial in 1:0 2:-13 4:-19; do
    voice "$1" $(($2 + ${partial#*:})) "$3" sine "$4" : fade l 0 "$3" "$3" \
      speed "${partial%:*}" rate $RATE fade h 0.003
  done
}

play_recipe() {
  local line number=0 word
  while IFS= read -r line || [[ -n $line ]]; do
    where=$source:$((++number))
    line=" $line"
    read -ra word <<<"${line%% #*}"
    case ${word[0]-}/${#word[@]} in
      /0) ;;
      voice/*) voice "${word[@]:1}" ;;
      tone/5) struck "${word[@]:1:3}" sine "${word[4]}" : ;;
      noise/5) struck "${word[@]:1:3}" whitenoise : bandpass "${word[4]}" 1.5q ;;
      bell/5) bell "${word[@]:1}" ;;
      tone/* | noise/* | bell/*) fail "${word[0]} needs START GAIN SECONDS PITCH" ;;
      *) setting "${word[@]}" ;;
    esac
  done <"$source"
  where=$source
  ((${#voices[@]})) || fail "has no voices"
  # sox will not mix fewer than two files.
  run_sox -m "${voices[@]}" -v 0 "$work/0.sox" "$work/dry.sox"
  loop_samples=$((loop * RATE))
}

play_score() {
  local word tempo=
  while read -ra word; do
    case ${word[0]-} in
      %%sound) setting "${word[@]:1}" ;;
      Q:*=*) tempo=${word[0]#*=} ;;
    esac
  done <"$source"
  [[ $tempo ]] || fail "needs a tempo such as Q:1/4=72"
  loop_samples=$((loop * 60 * RATE / tempo))

  local said
  said=$(abc2midi "$source" -o "$work/score.mid" 2>&1) || fail "$said"
  [[ $said != *Error* && $said != *Warning* ]] || fail "$said"
  [[ -r $SOUND_FONT ]] || fail "no sound font at $SOUND_FONT (package timgm6mb-soundfont)"
  strictly fluidsynth -niq -f /dev/null -R 0 -C 0 -g 0.2 -r $RATE -O s32 -T wav \
    -F "$work/score.wav" "$SOUND_FONT" "$work/score.mid"
  run_sox "$work/score.wav" "$work/dry.sox" channels "$([[ $kind == music ]] && echo 2 || echo 1)"
}

# Lays whatever rings on past the end of the loop over its start.
fold_loop() {
  local length
  length=$(soxi -s "$work/dry.sox")
  ((length >= loop_samples && length <= loop_samples + MAX_RING_SECONDS * RATE)) ||
    fail "plays for $((length / RATE)) s but loops after $((loop_samples / RATE)) s"
  run_sox "$work/wet.sox" "$work/tail.sox" trim "${loop_samples}s"
  run_sox -m -v 1 "$work/wet.sox" -v 1 "$work/tail.sox" "$work/clip.sox" trim 0 "${loop_samples}s"
}

trim_silent_end() {
  run_sox "$work/wet.sox" "$work/clip.sox" gain -n -6 \
    reverse silence 1 1s -60d fade h 0.01 reverse pad 0 0.01
}

[[ -r $source ]] || fail "cannot be read"
case $source in
  *.sox) play_recipe ;;
  *.abc) play_score ;;
  *) fail "is neither a .sox recipe nor an .abc score" ;;
esac
[[ $kind && ${LEVEL_DB[$kind]-} ]] || fail "needs a kind, one of: ${!LEVEL_DB[*]}"

# A loop joins just before its first beat, where the encoder has no attack to smear across the cut.
lead_in=0
[[ -z $loop ]] || lead_in=0.04
run_sox "$work/dry.sox" "$work/padded.sox" pad $lead_in $TAIL_SECONDS
run_sox "$work/padded.sox" "$work/wet.sox" highpass 35 "${master[@]}"

# The filters weigh the sound roughly as the ear does. The meter ignores its first quarter second.
weighting=(gain -6 highpass 60 treble 4 1500)
tags=(--comment "KIND=$kind")
if [[ $loop ]]; then
  fold_loop
  loudness=$(figure "RMS lev dB" "$work/clip.sox" "${weighting[@]}")
  tags+=(--add-comment "LOOPLENGTH=$loop_samples")
else
  trim_silent_end
  loudness=$(figure "RMS Pk dB" "$work/clip.sox" "${weighting[@]}" pad 0.3 0.3)
fi
gain=$((LEVEL_DB[$kind] * 100 - loudness - 600))

mkdir -p "$(dirname "$output")"
run_sox "$work/clip.sox" -t ogg -C $QUALITY "${tags[@]}" "$output.$$" gain "${gain}e-2"
mv "$output.$$" "$output"
