#!/usr/bin/env bash
# Runs AccessibilityTest.py in a private D-Bus session, where the AT-SPI bus starts on demand.
# Arguments: the window, buscacid-consulta, the data set. A missing tool skips the test (exit 77)
# on a developer's machine, saying what is missing; with CI=true it fails.
set -euo pipefail
python=/usr/bin/python3
missing=()
command -v Xvfb >/dev/null || missing+=("Xvfb (xvfb)")
command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (dbus-daemon)")
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing+=("the AT-SPI bus (at-spi2-core)")
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || missing+=("the AT-SPI client for $python (python3-gi gir1.2-atspi-2.0)")
if ((${#missing[@]})); then
  list=$(printf '%s, ' "${missing[@]}")
  echo "window_accessibility: missing ${list%, }; bash scripts/setup.sh installs them"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
# Under AddressSanitizer: the X keyboard library that the window's X platform loads copies with
# strndup a counted string that has no terminating NUL, which is legal but which the strict string
# checks report.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
# The accessibility bus of a desktop that this runs on is not the one to read.
unset AT_SPI_BUS_ADDRESS
exec dbus-run-session -- "$python" "$(dirname "$0")/AccessibilityTest.py" "$@"
