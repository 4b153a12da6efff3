#!/usr/bin/env bash
# Reports how often a query of a query set (KIND <TAB> QUERY <TAB> ACCEPTABLE CODES) finds an
# acceptable code within the first 10 lines of buscacid-consulta's list or, when the list is
# empty, of the list that the first offer gives. A category among the acceptable codes accepts
# its subcategories too.
#
#   bench/findability/measure.sh [--misses] [--consulta PATH] [--queries FILE] DICTIONARY
#
# --consulta defaults to build/tools/buscacid-consulta; one without offers is measured on its list
# alone. --queries defaults to bench/findability/queries.tsv. --misses prints each query that
# failed, with the codes its 10 lines held, on standard error.
set -euf -o pipefail
cd "$(dirname "$0")/../.."
consulta=build/tools/buscacid-consulta
queries=bench/findability/queries.tsv
misses=
while [ $# -gt 1 ]; do
  case $1 in
    --misses) misses=yes; shift ;;
    --consulta) consulta=$2; shift 2 ;;
    --queries) queries=$2; shift 2 ;;
    *) break ;;
  esac
done
dic=${1:?usage: measure.sh [--misses] [--consulta PATH] [--queries FILE] DICTIONARY}
offers=()
"$consulta" --help | grep -q -- --ofertas && offers=(--ofertas)

# The codes of the first 10 lines that Query gives: its list, or the first offer's.
first_codes() {
  local output offered
  # shellcheck disable=SC2086 # the query's words are the arguments, as a shell user types them
  output=$("$consulta" --dic "$dic" "${offers[@]}" -- $1 2>/dev/null || true)
  offered=$(sed -n 's/^Você quis dizer: \(.*\) ([0-9]*)$/\1/p' <<<"$output" | sed -n 1p)
  if [ -n "$offered" ] && grep -qx 'Qtd: 0' <<<"$output"; then
    # shellcheck disable=SC2086
    output=$("$consulta" --dic "$dic" -- $offered 2>/dev/null || true)
  fi
  { grep -v '^Qtd: \|^Você quis dizer: ' <<<"$output" || true; } | head -n 10 | awk '{ print $1 }' |
    tr '\n' ' '
}

while IFS=$'\t' read -r kind query acceptable; do
  [ -z "$kind" ] && continue
  codes=$(first_codes "$query")
  found=no
  for code in $codes; do
    for wanted in $acceptable; do
      if [ "$code" = "$wanted" ] || { [ ${#wanted} -eq 3 ] && [ "${code:0:3}" = "$wanted" ]; }; then
        found=yes
      fi
    done
  done
  printf '%s\t%s\n' "$kind" "$found"
  if [ "$found" = no ] && [ -n "$misses" ]; then
    printf 'miss\t%s\t%s\t[%s]\n' "$kind" "$query" "$codes" >&2
  fi
done <"$queries" |
  awk -F'\t' '
    { total[$1]++; all++ } $2 == "yes" { hit[$1]++; hits++ }
    END {
      printf "| kind | queries | acceptable code in the first 10 lines |\n|---|---:|---:|\n"
      n = split("titulo popular sinonimo sigla erro extra codigo prefixo", order, " ")
      for (i = 1; i <= n; i++) if (order[i] in total)
        printf "| %s | %d | %d (%.0f %%) |\n", order[i], total[order[i]], hit[order[i]], 100 * hit[order[i]] / total[order[i]]
      printf "| all | %d | %d (%.0f %%) |\n", all, hits, 100 * hits / all
    }'
