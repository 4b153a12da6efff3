#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window on the demo data set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here to open the window on; search in the terminal instead: $build_dir/tools/buscacid-consulta --dic $build_dir/demo/cid10n4a.dic febre"
  exit 1
fi
exec "$build_dir/window/buscacid" "$build_dir/demo/cid10n4a.dic"
