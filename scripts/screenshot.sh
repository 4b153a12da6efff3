#!/usr/bin/env bash
# Remakes docs/screenshot.png and docs/offers.png: the real window under Xvfb, on the demo data set,
# showing an entry with braces and an exclusion section, and the offers of a search that found
# nothing. Installs Xvfb, xdotool and ImageMagick when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
missing=()
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}

# The screen is the window's own layout size, so that the window without a window manager fills it.
display=:91
Xvfb "$display" -screen 0 808x575x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
# Opens the window on the demo data set with the keyboard focus in it, types Query and presses
# Return.
open_and_search() {
  "$build_dir/window/buscacid" "$build_dir/demo/cid10n4a.dic" &
  window=$!
  trap 'kill "$window" "$xvfb" 2>/dev/null || true' EXIT
  sleep 2
  xdotool windowfocus --sync "$(xdotool search --sync --pid "$window" | tail -n 1)"
  xdotool type --delay 30 "$1"
  xdotool key Return
  sleep 0.5
}

mkdir -p docs
open_and_search "bronquite aguda"
xdotool key Down
sleep 0.5
import -window root docs/screenshot.png
kill "$window"
wait "$window" 2>/dev/null || true

# A search that finds nothing, with the first offer reached by Tab.
open_and_search "pneumunia grave"
xdotool key Tab
sleep 0.5
import -window root docs/offers.png
echo "docs/screenshot.png docs/offers.png"
