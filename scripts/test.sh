#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short run of every fuzzer, and the checks of
# the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
bash scripts/sanitize.sh
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
bash scripts/package.sh
