#!/usr/bin/env bash
# Renders one picture at its data-density. See docs/art.md.
#
#   render_art.sh SOURCE.svg OUTPUT.png
set -euo pipefail

density=2
if [[ $(<"$1") =~ data-density=\"([0-9.]+)\" ]]; then density=${BASH_REMATCH[1]}; fi
rsvg-convert --zoom "$density" --output "$2" "$1"
