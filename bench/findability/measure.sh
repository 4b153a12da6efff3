#!/usr/bin/env bash
# Reports how often a query of a query set (KIND <TAB> QUERY <TAB> ACCEPTABLE CODES) finds an
# acceptable code on the first line, within the first 3 lines and within the first 10 lines of
# buscacid-consulta's list or, when the list is empty, of the list that the first offer gives. A
# category among the acceptable codes accepts its subcategories too. In relevance order the list
# of a search that found nothing holds the entries that hold part of the query, marked "(parcial)":
# they are the list.
#
#   bench/findability/measure.sh [--misses] [--consulta PATH] [--queries FILE]
#                                [--ordem codigo|relevancia] DICTIONARY
#
# --consulta defaults to build/tools/buscacid-consulta; one without offers is measured on its list
# alone. --queries defaults to bench/findability/queries.tsv; --ordem to codigo. --misses prints
# each query whose first line is not acceptable, with the codes of its first 10 lines, on standard
# error.
set -euf -o pipefail
cd "$(dirname "$0")/../.."
consulta=build/tools/buscacid-consulta
queries=bench/findability/queries.tsv
misses=
order=()
while [ $# -gt 1 ]; do
  case $1 in
    --misses) misses=yes; shift ;;
    --consulta) consulta=$2; shift 2 ;;
    --queries) queries=$2; shift 2 ;;
    --ordem) order=(--ordem "$2"); shift 2 ;;
    *) break ;;
  esac
done
dic=${1:?usage: measure.sh [--misses] [--consulta PATH] [--queries FILE] [--ordem ORDEM] DICTIONARY}
offers=()
"$consulta" --help | grep -q -- --ofertas && offers=(--ofertas)

# The codes of the first 10 lines that Query gives: its list, or the first offer's.
first_codes() {
  local output offered
  # shellcheck disable=SC2086 # the query's words are the arguments, as a shell user types them
  output=$("$consulta" --dic "$dic" "${order[@]}" "${offers[@]}" -- $1 2>/dev/null || true)
  offered=$(sed -n 's/^Você quis dizer: \(.*\) ([0-9]*)$/\1/p' <<<"$output" | sed -n 1p)
  lines=$({ grep -v '^Qtd: \|^Você quis dizer: ' <<<"$output" || true; } | head -n 10)
  if [ -z "$lines" ] && [ -n "$offered" ]; then
    # shellcheck disable=SC2086
    lines=$({ "$consulta" --dic "$dic" "${order[@]}" -- $offered 2>/dev/null || true; } |
      { grep -v '^Qtd: ' || true; } | head -n 10)
  fi
  awk '{ print $1 }' <<<"$lines" | tr '\n' ' '
}

# The first line (1-based) of Codes that Acceptable accepts, or 0.
first_acceptable() {
  local position=0 code wanted
  for code in $1; do
    position=$((position + 1))
    for wanted in $2; do
      if [ "$code" = "$wanted" ] || { [ ${#wanted} -eq 3 ] && [ "${code:0:3}" = "$wanted" ]; }; then
        echo "$position"
        return
      fi
    done
  done
  echo 0
}

while IFS=$'\t' read -r kind query acceptable; do
  [ -z "$kind" ] && continue
  codes=$(first_codes "$query")
  at=$(first_acceptable "$codes" "$acceptable")
  printf '%s\t%s\n' "$kind" "$at"
  if [ "$at" != 1 ] && [ -n "$misses" ]; then
    printf 'miss\t%s\t%s\t%s\t[%s]\t%s\n' "$kind" "$at" "$query" "$codes" "$acceptable" >&2
  fi
done <"$queries" |
  awk -F'\t' '
    function cell(n, d) { return sprintf("%d (%.0f %%)", n, 100 * n / d) }
    { total[$1]++; all++ }
    $2 == 1 { one[$1]++; ones++ }
    $2 >= 1 && $2 <= 3 { three[$1]++; threes++ }
    $2 >= 1 { ten[$1]++; tens++ }
    END {
      printf "| kind | queries | line 1 | lines 1-3 | lines 1-10 |\n|---|---:|---:|---:|---:|\n"
      n = split("titulo popular sinonimo sigla erro extra codigo prefixo frase", order, " ")
      for (i = 1; i <= n; i++) if (order[i] in total)
        printf "| %s | %d | %s | %s | %s |\n", order[i], total[order[i]], cell(one[order[i]], total[order[i]]),
          cell(three[order[i]], total[order[i]]), cell(ten[order[i]], total[order[i]])
      printf "| all | %d | %s | %s | %s |\n", all, cell(ones, all), cell(threes, all), cell(tens, all)
    }'
