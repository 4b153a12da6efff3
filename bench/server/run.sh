#!/usr/bin/env bash
# The server under load: requests per second and p50/p99 latency for a one-word, a prefix and a "*"
# query at 1, 10 and 100 connections, beside a fixed reply from the same HTTP library (through the
# server's own connections, and through the library's own loop), then the server's memory over a
# 60-second run of varied queries. The load generator (wrk) runs on the same machine and takes its
# share of the processors. Prints Markdown tables; about four minutes.
#
# bash bench/server/run.sh [BUILD_DIR]   (BUILD_DIR configured with -DBUSCACID_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
seconds=${BENCH_SECONDS:-10}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/tools/buscacid-indexar" --datasus "${BUSCACID_DATASUS_DIR:-../shared/datasus}" \
  -o "$work/cid10n4a.dic" >/dev/null

# Starts a server on a free port and prints the port it says it answers on.
start() {
  local log=$work/log.$RANDOM
  "$@" >"$log" 2>&1 &
  for _ in $(seq 100); do
    if grep -q 'atendendo em' "$log" 2>/dev/null; then
      sed -n 's/.*atendendo em http:\/\/[^:]*:\([0-9]*\)\/.*/\1/p' "$log"
      return
    fi
    sleep 0.05
  done
  echo "the server did not start: $(cat "$log")" >&2
  exit 1
}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# One row: what, connections, then wrk's figures.
measure() {
  local what=$1 connections=$2 url=$3 threads=2
  ((connections >= 2)) || threads=1
  wrk -t$threads -c"$connections" -d"${seconds}s" --latency "$url" >"$work/wrk.txt"
  local rate p50 p99 errors
  rate=$(awk '/Requests\/sec/ {printf "%.0f", $2}' "$work/wrk.txt")
  p50=$(awk '$1 == "50%" {print $2}' "$work/wrk.txt")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk.txt")
  errors=$(awk '/Non-2xx|Socket errors/ {printf "%s ", $0}' "$work/wrk.txt")
  echo "| $what | $connections | $rate | $p50 | $p99 | ${errors:-none} |"
}

server=$(start "$build/server/buscacid-servidor" --dic "$work/cid10n4a.dic" --porta 0)
hub_port=$(free_port)
"$build/bench/buscacid-servidor-piso" --hub "$hub_port" &
library_port=$(free_port)
"$build/bench/buscacid-servidor-piso" --biblioteca "$library_port" &
sleep 0.3

echo "| query | connections | requests/s | p50 | p99 | errors |"
echo "|---|---|---|---|---|---|"
for connections in 1 10 100; do
  measure "one word: febre" "$connections" "http://127.0.0.1:$server/api/pesquisa?q=febre"
  measure "prefix: pneumo*" "$connections" "http://127.0.0.1:$server/api/pesquisa?q=pneumo*"
  measure "every entry: * (max=50)" "$connections" "http://127.0.0.1:$server/api/pesquisa?q=*&max=50"
  measure "every entry: * (all 14,233)" "$connections" "http://127.0.0.1:$server/api/pesquisa?q=*"
  measure "floor: fixed reply, server's connections" "$connections" "http://127.0.0.1:$hub_port/piso"
  measure "floor: fixed reply, library's own loop" "$connections" "http://127.0.0.1:$library_port/piso"
done

# Memory over a minute of varied queries (words, prefixes, codes, misspellings with offers, entries).
pid=$(pgrep -f -- "--dic $work/cid10n4a.dic" | head -1)
rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
echo
echo "| second | server's resident memory (KiB) |"
echo "|---|---|"
echo "| 0 | $(rss) |"
wrk -t2 -c100 -d60s -s bench/server/varied-queries.lua "http://127.0.0.1:$server" >"$work/mix.txt" &
load=$!
for second in 10 20 30 40 50 60; do
  sleep 10
  echo "| $second | $(rss) |"
done
wait "$load"
echo
echo "varied queries: $(awk '/Requests\/sec/ {printf "%.0f requests/s", $2}' "$work/mix.txt")"
