#!/usr/bin/env bash
# package.sh BUILD PACKAGE VERSION HARDENED QUORDA_ID BRISEL_ID: builds the
# Debian package from the build tree with cpack -G DEB into a fresh folder
# and checks it with dpkg-deb: its control fields, that its dependencies come
# from the programs' shared libraries plus fonts-liberation, that it holds
# exactly the installed files under /usr, owned by root with the usual modes,
# that its changelog starts at its version, that the programs carry the
# hardening when HARDENED is 1, and lintian's verdict: any error or warning
# fails. A missing tool makes the test skip (status 77) unless another check
# failed.
set -euo pipefail
build=$1 package=$2 version=$3 hardened=$4
shift 4
ids=("$@")
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/installedfiles.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
if [ -n "$(missing_tools dpkg-deb=dpkg)" ]; then
  echo "SKIP: dpkg-deb not found (package dpkg): no package can be made"
  exit 77
fi
mapfile -t missing < <(missing_tools dpkg-parsechangelog=dpkg-dev readelf=binutils lintian=lintian)

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made no single package" >&2
  exit 1
fi
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "${package}_${version}_${arch}.deb" ] || fail "package file is named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
maintainer_form='^[^<]+ <[^@>]+@[^>]+>$'
[[ "$(field Maintainer)" =~ $maintainer_form ]] || fail "Maintainer: $(field Maintainer)"
# A synopsis line and a longer description after it.
[ "$(field Description | wc -l)" -gt 2 ] || fail "Description has no long text"

# Depends: fonts-liberation and, from dpkg-shlibdeps, the C and C++ runtime
# and Qt's Core, Gui, Widgets, Svg and PrintSupport with versions; nothing
# the programs do not link (QtTest is for the tests only), no development
# package.
depends="$(field Depends)"
echo "Depends: $depends"
names="$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//')"
for wanted in fonts-liberation libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  grep -Fxq -e "$wanted" -e "${wanted}t64" <<< "$names" || fail "Depends lacks $wanted"
done
grep -Eq '^libqt6test|-dev$' <<< "$names" && fail "Depends holds a test or development package"
grep -Eq '^libc6 \(>= [0-9.]+\)$' <<< "$(tr ',' '\n' <<< "$depends" | sed 's/^ *//')" || fail "libc6 has no version: shlibdeps did not run"

# Contents: the installed files under /usr and nothing else.
dpkg-deb -c "$deb" > "$work/contents"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sed 's|^\./usr/||' | LC_ALL=C sort > "$work/found"
installed_files "$package" "${ids[@]}" > "$work/expected"
if ! diff -u "$work/expected" "$work/found" > "$work/diff"; then
  fail "package files differ from the expected list:"
  cat "$work/diff" >&2
fi
awk '{ print $6 }' "$work/contents" | grep -v '^\./usr/' | grep -v '^\./$' && fail "paths outside /usr"
awk '$2 != "root/root" { print }' "$work/contents" | grep . && fail "files not owned by root"
awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print }' "$work/contents" | grep . && fail "programs not 0755"
awk '$1 !~ /^d/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print }' "$work/contents" | grep . && fail "data files not 0644"

dpkg-deb -x "$deb" "$work/root"
doc="$work/root/usr/share/doc/$package"
if has dpkg-parsechangelog && [ -f "$doc/changelog.gz" ]; then
  zcat "$doc/changelog.gz" > "$work/changelog"
  top="$(dpkg-parsechangelog -l "$work/changelog" -S Version 2> "$work/parse")" || { cat "$work/parse" >&2; fail "changelog.gz does not parse"; }
  [ "$top" = "$version" ] || fail "changelog.gz starts at version $top, the package is $version"
fi

# Hardening: position-independent, relocations read-only and bound at
# start, stack protection compiled in.
[ "$hardened" = 1 ] || echo "hardening not checked: the tree is built without it"
for program in quorda brisel; do
  { [ "$hardened" = 1 ] && has readelf; } || break
  binary="$work/root/usr/bin/$program"
  [ -f "$binary" ] || continue
  readelf -hlW --dynamic --dyn-syms "$binary" > "$work/elf"
  grep -Eq 'Type: +DYN' "$work/elf" || fail "$program is not position-independent"
  grep -q GNU_RELRO "$work/elf" || fail "$program has no read-only relocations"
  grep -Eq 'BIND_NOW|Flags:.* NOW' "$work/elf" || fail "$program is not bound at start"
  grep -q __stack_chk_fail "$work/elf" || fail "$program has no stack protection"
done

if has lintian; then
  # Info and pedantic tags are shown; errors and warnings fail.
  lintian --fail-on error,warning --display-level '>=pedantic' "$deb" > "$work/lintian" 2>&1 || fail "lintian reports errors or warnings:"
  cat "$work/lintian"
fi

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
skip_if_missing
echo "package $(basename "$deb") OK"
