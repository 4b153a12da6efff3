#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (or $FUZZ_DIR) and runs each for SECONDS (default 20)
# from a seed corpus made of the demo data set. A crash fails the run and leaves its input in
# build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=${FUZZ_DIR:-build-fuzz}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUSCACID_BENCH=OFF -DBUSCACID_STATIC_CONSULTA=OFF \
  -DBUILD_TESTING=OFF -DBUSCACID_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" --target fuzzers demo_dataset

corpus=$build_dir/corpus
demo=$build_dir/demo/cid10n4a
rm -rf "$corpus/seed"
mkdir -p "$corpus/seed" "$build_dir/crashes"
seed() { mkdir -p "$corpus/seed/$1"; cat > "$corpus/seed/$1/$2"; }

seed fuzz_dictionary demo < "$demo.dic"
# The same words in descending order, the order that costs most to load.
{ head -n 1 "$demo.dic"; tail -n +2 "$demo.dic" | sort -r; } | seed fuzz_dictionary descending
# A value holding an escape sequence that sets a terminal's title and clears its screen.
printf '1 1\r\nFEBRE,\033]0;PWNED\007\033[2J\r\n' | seed fuzz_dictionary escape
{ cat "$demo.dic"; printf '\n@@INV@@\n'; cat "$demo.inv"; } | seed fuzz_postings demo
# A list out of order and one with a repeat, which must be refused as damaged.
printf '2 0\r\nA,0\r\nB,12\r\n\n@@INV@@\n\002\0\0\0\020\0\0\0\0\0\0\0\002\0\0\0\0\0\0\0\0\0\0\0' |
  seed fuzz_postings disordered
awk -v dir="$corpus/seed/fuzz_render" 'BEGIN { RS = "\r\n"; system("mkdir -p " dir) }
  NF { file = sprintf("%s/r%04d", dir, NR); printf "%c%s", 4, $0 > file; close(file) }' "$demo.txt"
# awk reads every word and keeps 400: a head that stopped reading would break the pipe.
tail -n +2 "$demo.dic" | cut -d, -f1 | awk -v dir="$corpus/seed/fuzz_search" \
  'BEGIN { system("mkdir -p " dir) } NR <= 400 { file = sprintf("%s/w%04d", dir, NR); printf "%s", tolower($0) > file; close(file) }'
seed fuzz_record_source demo < demo/cid10-demo.fonte
# The public tables, where the build reads them.
tables=$(sed -n 's/^BUSCACID_DATASUS_DIR:PATH=//p' "$build_dir/CMakeCache.txt")
index=0
for table in CID-10-CAPITULOS CID-10-GRUPOS CID-10-CATEGORIAS CID-10-SUBCATEGORIAS; do
  if [ -f "$tables/$table.CSV" ]; then
    { printf "\\$(printf '%03o' "$index")"; head -n 60 "$tables/$table.CSV"; } | seed fuzz_csv "$table"
  fi
  index=$((index + 1))
done
{ printf '\004'; cat indexer/acrescimos.csv; } | seed fuzz_csv acrescimos
[ -d "$corpus/seed/fuzz_csv" ] || printf '\003SUBCAT;CLASSIF;RESTRSEXO;CAUSAOBITO;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\nA001;;;;x;x;;;\n' | seed fuzz_csv minimal
# Titles of the subcategory table, one in every 25, for the variant pass; a title of forms and
# terms when the tables are missing.
if [ -f "$tables/CID-10-SUBCATEGORIAS.CSV" ]; then
  awk -F';' -v dir="$corpus/seed/fuzz_variants" 'BEGIN { system("mkdir -p " dir) }
    NR > 1 && NR % 25 == 0 { file = sprintf("%s/t%05d", dir, NR); printf "%s", $5 > file; close(file) }' \
    "$tables/CID-10-SUBCATEGORIAS.CSV"
fi
[ -d "$corpus/seed/fuzz_variants" ] || printf 'Infec\xe7\xf5es agudas das vias a\xe9reas superiores (IVAS)' |
  seed fuzz_variants ivas

failed=0
# The variant pass gets titles only: the longest of the tables has 264 bytes.
declare -A target_options=([fuzz_variants]=-max_len=300)
for target in fuzz_csv fuzz_variants fuzz_dictionary fuzz_postings fuzz_record_source fuzz_render fuzz_search; do
  mkdir -p "$corpus/run/$target"
  echo "== $target: $seconds s"
  # shellcheck disable=SC2086 # the options are words of their own
  if ! "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 ${target_options[$target]:-} \
      -print_final_stats=1 -artifact_prefix="$build_dir/crashes/$target-" \
      "$corpus/run/$target" "$corpus/seed/$target" 2>"$build_dir/$target.log"; then
    grep -E -A 25 'ERROR|runtime error|deadly signal' "$build_dir/$target.log" | head -n 60 || true
    failed=1
  fi
  grep -E '^(stat::number_of_executed_units|Done)' "$build_dir/$target.log" || true
done
exit $failed
