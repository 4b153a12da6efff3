#!/usr/bin/env bash
# Builds the Debian package and checks what it installs: the terminal tool on the demo data set,
# the desktop entry, the manual pages. With CI=true the package is installed on this machine with
# its dependencies; otherwise it is unpacked into a temporary folder and checked there.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
# Packages of earlier builds are removed first, so that the one package left is the one this run
# built: a choice by modification time could still pick an older package whose time was kept when
# it was copied, or that the clock puts later.
rm -f "$build_dir"/buscacid_*.deb
# cpack is quiet when it succeeds; when it fails, what it printed is shown.
if ! cpack_output=$(cd "$build_dir" && cpack -G DEB 2>&1); then
  printf '%s\n' "$cpack_output" >&2
  echo "cpack failed in $build_dir" >&2
  exit 1
fi
packages=("$build_dir"/buscacid_*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  printf '%s\n' "$cpack_output" >&2
  echo "cpack did not leave exactly one buscacid_*.deb in $build_dir" >&2
  exit 1
fi
package=$(realpath "${packages[0]}")
echo "built $package"
echo "depends: $(dpkg-deb --field "$package" Depends)"

if [ "${CI:-}" = true ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --reinstall --no-install-recommends "$package" >/dev/null
  root=
else
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$package" "$root"
fi

desktop-file-validate "$root/usr/share/applications/buscacid.desktop"
for page in buscacid buscacid-consulta buscacid-indexar buscacid-servidor; do
  rendered=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1" 2>&1)
  grep -q "SINOPSE" <<<"$rendered" || { echo "man -l $page.1 did not render:"; echo "$rendered"; exit 1; }
done
found=$("$root/usr/bin/buscacid-consulta" --dic "$root/usr/share/buscacid/demo/cid10n4a.dic" --show 1 tifoide)
grep -q '^Febres tif' <<<"$found" || { echo "installed buscacid-consulta answered:"; echo "$found"; exit 1; }
grep -q "^Exec=/usr/share/buscacid/abrir-buscacid$" "$root/usr/share/applications/buscacid.desktop" ||
  { echo "the desktop entry does not start the installed launcher"; exit 1; }
unit="$root/usr/lib/systemd/system/buscacid-servidor.service"
grep -q "^ExecStart=/usr/bin/buscacid-servidor " "$unit" || { echo "no service unit for the server"; exit 1; }
# The installed server answers on the installed demo.
log=$(mktemp)
"$root/usr/bin/buscacid-servidor" --dic "$root/usr/share/buscacid/demo/cid10n4a.dic" --porta 0 2>"$log" &
server=$!
for _ in $(seq 100); do grep -q 'atendendo em' "$log" && break; sleep 0.05; done
port=$(sed -n 's/.*atendendo em http:\/\/[^:]*:\([0-9]*\)\/.*/\1/p' "$log")
answer=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).read().decode())' \
  "http://127.0.0.1:$port/api/pesquisa?q=tifoide")
kill "$server"
rm -f "$log"
grep -q '"titulo":"Febres tif' <<<"$answer" || { echo "installed buscacid-servidor answered:"; echo "$answer"; exit 1; }
[ -z "$root" ] && man -w buscacid >/dev/null
echo "package checks passed: consulta and servidor on the installed demo, desktop entry, service unit, manual pages"
