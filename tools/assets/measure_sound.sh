#!/usr/bin/env bash
# Measures every rendered clip under a directory and prints a table. See docs/sound.md.
#
#   measure_sound.sh DIR
#
# Exits with 1 if a clip is too hot, silent or out of line with its kind, or a loop does not join.
set -euo pipefail
shopt -s globstar nullglob
export LC_ALL=C
unset SOX_OPTS

# Levels are in hundredths of a dB.
readonly MAX_PEAK=-100
readonly MIN_LOUDNESS=-4500
readonly MAX_FROM_MEDIAN=150
readonly JOIN_SAMPLES=256 # looked at on each side of a loop's join
readonly ENCODER_ERROR=64 # of 32768 (-54 dBFS); the two ends of a loop are encoded apart
readonly GAP_AMPLITUDE=8  # of 32768; a side of the join that stays below this is a gap

if (($# != 1)) || [[ ! -d $1 ]]; then
  echo "usage: ${0##*/} DIR" >&2
  exit 2
fi
cd "$1"

# figure LABEL FILE [EFFECT...]: prints one line of the statistics of FILE; silence is -99.99 dB.
figure() {
  local report pattern="$1 +(-?)([0-9]+)\.([0-9]{2})"
  report=$(sox "$2" -n "${@:3}" stats -w 0.05 2>&1) || true
  if [[ $report =~ $pattern ]]; then
    echo $((${BASH_REMATCH[1]}10#${BASH_REMATCH[2]}${BASH_REMATCH[3]}))
  else
    echo -9999
  fi
}

tag() {
  local pattern="$1=([a-z0-9]+)"
  if [[ $(soxi -a "$2") =~ $pattern ]]; then echo "${BASH_REMATCH[1]}"; fi
}

# samples FILE CHANNEL TRIM...
samples() { sox -D "$1" -t s16 - trim "${@:3}" remix "$2" | od -An -v -td2; }

# A step is how far a sample lies from the line through the two before it. Sets `step` to that of a
# loop's first sample and `allowed` to half as much again as the largest nearby, for the worse
# channel, and adds any fault to `found`.
measure_join() {
  local file=$1 channel channels last wave i change here nearby before after
  channels=$(soxi -c "$file")
  last=$(($(soxi -s "$file") - JOIN_SAMPLES))
  step=0 allowed=0
  for ((channel = 1; channel <= channels; ++channel)); do
    wave=($(samples "$file" $channel ${last}s) $(samples "$file" $channel 0 ${JOIN_SAMPLES}s))
    here=0 nearby=0 before=0 after=0
    for ((i = 2; i < ${#wave[@]}; ++i)); do
      change=$((wave[i] - 2 * wave[i - 1] + wave[i - 2]))
      change=${change#-}
      if ((i == JOIN_SAMPLES)); then
        here=$change
      elif ((i != JOIN_SAMPLES + 1 && change > nearby)); then
        nearby=$change
      fi
      if ((${wave[i]#-} >= GAP_AMPLITUDE)); then
        if ((i < JOIN_SAMPLES)); then before=1; else after=1; fi
      fi
    done
    nearby=$((nearby * 3 / 2 + ENCODER_ERROR))
    if ((channel == 1 || here * allowed > step * nearby)); then step=$here allowed=$nearby; fi
    ((before && after)) || found+=" gap"
  done
  ((step <= allowed)) || found+=" clicks"
}

# Prints KIND SECONDS PEAK LOUDNESS JOIN FAULT... for one clip.
measure() {
  local file=$1 kind seconds loop peak loudness step allowed join=- found=
  local weighting=(gain -6 highpass 60 treble 4 1500) # as in render_sound.sh
  seconds=$(soxi -D "$file")
  kind=$(tag KIND "$file")
  loop=$(tag LOOPLENGTH "$file")
  peak=$(figure "Pk lev dB" "$file")
  if [[ $loop ]]; then
    loudness=$(figure "RMS lev dB" "$file" "${weighting[@]}")
    measure_join "$file"
    join=$step/$allowed
    (($(soxi -s "$file") == loop)) || found+=" wrong-length"
  else
    loudness=$(figure "RMS Pk dB" "$file" "${weighting[@]}" pad 0.3 0.3)
  fi
  loudness=$((loudness + 600))
  [[ $kind ]] || found+=" no-kind"
  ((peak <= MAX_PEAK)) || found+=" clips"
  ((loudness >= MIN_LOUDNESS)) || found+=" silent"
  echo "${kind:-none} $seconds $peak $loudness $join$found"
}

files=(**/*.ogg)
if ((${#files[@]} == 0)); then
  echo "no clips under $1" >&2
  exit 1
fi

declare -A kinds lengths peaks loudnesses joins faults=() levels_of median_of
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
cores=$(nproc)
for i in "${!files[@]}"; do
  ((i < cores)) || wait -n || true # a job that fails leaves no result, which is caught below
  measure "${files[i]}" >"$results/$i" &
done
wait

for i in "${!files[@]}"; do
  file=${files[i]}
  read -r kind length peak loudness join found <"$results/$i" || {
    echo "$file: cannot be measured" >&2
    exit 1
  }
  kinds[$file]=$kind lengths[$file]=$length peaks[$file]=$peak loudnesses[$file]=$loudness joins[$file]=$join
  [[ -z $found ]] || faults[$file]=" $found"
  levels_of[$kind]+=$loudness$'\n'
done

for kind in "${!levels_of[@]}"; do
  levels=($(sort -n <<<"${levels_of[$kind]}"))
  median_of[$kind]=${levels[${#levels[@]} / 2]}
done

printf '%-30s %-9s %7s %7s %8s %13s\n' clip kind seconds peak loudness step/allowed
for file in "${files[@]}"; do
  offset=$((${loudnesses[$file]} - ${median_of[${kinds[$file]}]}))
  ((${offset#-} <= MAX_FROM_MEDIAN)) || faults[$file]+=" uneven"
  printf '%-30s %-9s %7.2f %7.1f %8.1f %13s%s\n' "${file%.ogg}" "${kinds[$file]}" "${lengths[$file]}" \
    "${peaks[$file]}e-2" "${loudnesses[$file]}e-2" "${joins[$file]}" "${faults[$file]:+  FAULT:${faults[$file]}}"
done
echo "${#files[@]} clips, ${#faults[@]} with faults"
((${#faults[@]} == 0))
