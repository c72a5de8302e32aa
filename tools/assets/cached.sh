#!/usr/bin/env bash
# Runs a renderer, unless the user's cache already has its result for the same inputs.
#
#   cached.sh VERSIONS RENDERER SOURCE OUTPUT [DEPENDENCY...]
#
# runs `RENDERER SOURCE OUTPUT`. VERSIONS is any text that changes with the tools that the renderer
# calls. The cache may be deleted at any time, and one that cannot be written is done without.
set -euo pipefail

readonly versions=$1 renderer=$2 source=$3 output=$4
readonly cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/mahjong-build
key=$({ echo "$versions" && cat "$renderer" "$source" "${@:5}"; } | sha256sum)
readonly entry=$cache/${key%% *}

mkdir -p "${output%/*}"
cp "$entry" "$output" 2>/dev/null && exit

"$renderer" "$source" "$output"
{ mkdir -p "$cache" && cp "$output" "$entry.$$" && mv "$entry.$$" "$entry"; } 2>/dev/null || true
