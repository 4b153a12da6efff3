#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and any further packages
# named as arguments (bash scripts/setup.sh xvfb xdotool), when any is missing.
# Safe to run again: with everything present it changes nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev
  # The sanitizer build of the tests and the fuzzers: the runtime of the clang Debian installs.
  clang libclang-rt-dev
  # CI checks the format of the sources (scripts/check-format.sh).
  clang-format git
  # The Debian package and its checks.
  dpkg-dev file desktop-file-utils man-db
  # The benchmarks, and the engines they are measured against.
  libbenchmark-dev libsqlite3-dev libxapian-dev sqlite3
  qt6-base-dev
  # The server: Debian's HTTP and JSON libraries; its page is tested in a headless browser, and its
  # load measured with a standard load generator.
  libcpp-httplib-dev nlohmann-json3-dev chromium chromium-driver wrk
  # "Arial" is served by Liberation Sans; DejaVu Sans draws the brace pieces that join across rows.
  fonts-liberation fonts-dejavu-core
  # The window read through the accessibility bus: an X server, a private session bus, the AT-SPI
  # bus and its client library for Python.
  xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
