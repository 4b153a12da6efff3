#!/usr/bin/env bash
# Remakes docs/screenshot.png, docs/offers.png, docs/relevance.png and docs/browsing.png: the real
# window under Xvfb, on the demo data set, started clean (--sem-config), showing an entry with
# braces and an exclusion section, the offers of a search that found nothing, the relevance order's
# partial matches of a chart phrase, and a list made taller with the matched words coloured. Installs Xvfb, xdotool, xdpyinfo and ImageMagick when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool x11-utils imagemagick
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}

fail() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

# Runs Command until it succeeds, every tenth of a second; fails with Message after Seconds.
wait_for() {
  local seconds=$1 message=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "$message (waited ${seconds}s)"
    sleep 0.1
  done
}

# The screen is the window's own layout size, so that the window without a window manager fills it.
display=:91
xdpyinfo -display "$display" >/dev/null 2>&1 && fail "another X server already answers on $display"
Xvfb "$display" -screen 0 808x575x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
display_answers() {
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb exited before answering on $display"
  xdpyinfo >/dev/null 2>&1
}
wait_for 10 "Xvfb did not answer on $display" display_answers

# The part of the screen below the search box, where the window answers a key: the search box is
# left out, because its caret blinks while it has the focus.
answers() { import -silent -window root -crop 808x535+0+40 rgb:- | cksum; }
# Presses Key and waits until the answers have changed and then stayed the same for 0.3 s.
press() {
  local before last now still_since
  before=$(answers)
  xdotool key "$1"
  local deadline=$((SECONDS + 10))
  last=$before
  still_since=${EPOCHREALTIME//[!0-9]/}
  while ((SECONDS < deadline)); do
    sleep 0.1
    now=$(answers)
    if [ "$now" != "$last" ]; then
      last=$now
      still_since=${EPOCHREALTIME//[!0-9]/}
    elif [ "$now" != "$before" ] && ((${EPOCHREALTIME//[!0-9]/} - still_since > 300000)); then
      return
    fi
  done
  fail "the window showed no new answer to the key $1 (waited 10s)"
}

window_shown() {
  kill -0 "$window" 2>/dev/null || fail "buscacid exited before showing its window"
  xdotool search --onlyvisible --pid "$window" >/dev/null 2>&1
}
# Opens the window on the demo data set with the keyboard focus in it, types Query and presses
# Return.
open_and_search() {
  "$build_dir/window/buscacid" --sem-config "$build_dir/demo/cid10n4a.dic" &
  window=$!
  trap 'kill "$window" "$xvfb" 2>/dev/null || true' EXIT
  wait_for 30 "buscacid showed no window" window_shown
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$window" | tail -n 1)"
  xdotool type --delay 30 "$1"
  press Return
}

mkdir -p docs
open_and_search "bronquite aguda"
press Down
import -window root docs/screenshot.png
kill "$window"
wait "$window" 2>/dev/null || true

# A search that finds nothing, with the first offer reached by Tab.
open_and_search "pneumunia grave"
press Tab
import -window root docs/offers.png
kill "$window"
wait "$window" 2>/dev/null || true

# The relevance order chosen with Alt+O and Down, which lists the search again: a chart phrase
# that no entry holds whole, with the first partial match chosen.
open_and_search "dor de garganta ha tres dias"
# Alt+O only moves the focus to the order, above the part of the screen watched.
xdotool key alt+o
press Down
press Down
import -window root docs/relevance.png
kill "$window"
wait "$window" 2>/dev/null || true

# The line between the list and "Descrição:" dragged down, then an entry chosen: the words of the
# search and their other forms coloured in the list and in the entry.
open_and_search "infeccao aguda"
xdotool mousemove 400 167 mousedown 1 mousemove 400 250 mousemove 400 330 mouseup 1
press Down
press Down
import -window root docs/browsing.png
echo "docs/screenshot.png docs/offers.png docs/relevance.png docs/browsing.png"
