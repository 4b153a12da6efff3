#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark five times, reporting the median and
# the spread of each (several minutes: it builds data sets of 10 and 100 times the classification).
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=query.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B "${BUILD_DIR:-build}" -G Ninja -DBUSCACID_BENCH=ON
bash scripts/build.sh
exec "${BUILD_DIR:-build}/bench/buscacid_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
