#!/usr/bin/env bash
# installtree.sh BUILD SOURCE PACKAGE QUORDA_ID BRISEL_ID: installs the build
# tree into a fresh prefix with cmake --install and checks what landed: the
# exact file list, that each desktop file, icon and metainfo file agree on
# their program and application id, the icon sizes, the screenshots the
# metainfo points to, the validators' verdicts (any error or warning fails),
# that each desktop file's Exec line starts its program, and each manual
# page: compressed reproducibly, rendered without a warning, naming every
# option that the installed program's --help lists and every menu item and
# key of the windows, and holding no path of the build tree. Each id ends in
# its program's name. A validator that is missing
# makes the test skip (status 77) unless another check failed.
set -euo pipefail
build=$1 source=$2 package=$3
shift 3
ids=("$@")
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/installedfiles.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Validators that are missing: their checks are left out.
mapfile -t missing < <(missing_tools desktop-file-validate=desktop-file-utils appstreamcli=appstream groff=groff-base lexgrog=man-db)

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$work/found"
installed_files "$package" "${ids[@]}" > "$work/expected"
if ! diff -u "$work/expected" "$work/found" > "$work/diff"; then
  fail "installed files differ from the expected list:"
  cat "$work/diff" >&2
fi

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}
# The text of the first <ELEMENT ...>text</ELEMENT> in an XML file.
xml_text() {
  sed -n 's|.*<'"$2"'[^>]*>\([^<]*\)</'"$2"'>.*|\1|p' "$1" | head -n 1
}
# Width and height from a PNG's header, and its colour type (2 and 6 are
# truecolour; 3 is a palette).
png_header() {
  od -An -tu1 -j16 -N10 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8, $10 }'
}

runs=()
for id in "${ids[@]}"; do
  program="${id##*.}"
  desktop="$prefix/share/applications/$id.desktop"
  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  if [ ! -f "$desktop" ] || [ ! -f "$metainfo" ]; then continue; fi

  exec_line="$(desktop_value "$desktop" Exec)"
  [ "${exec_line%% *}" = "$program" ] || fail "$id.desktop: Exec starts '${exec_line%% *}', not $program"
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
  [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "$id.desktop: Icon is not $id"
  [ "$(xml_text "$metainfo" id)" = "$id" ] || fail "$id.metainfo.xml: id is not $id"
  [ "$(xml_text "$metainfo" launchable)" = "$id.desktop" ] || fail "$id.metainfo.xml: launchable is not $id.desktop"
  [ "$(xml_text "$metainfo" binary)" = "$program" ] || fail "$id.metainfo.xml: binary is not $program"

  for size in 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    read -r width height _ < <(png_header "$png")
    [ "$width $height" = "$size $size" ] || fail "$id.png in ${size}x${size} is ${width}x${height}"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "$id.svg holds no <svg>"

  # The screenshot URL ends in the README screenshot's path in the
  # repository; that file must be there, referenced by the README, in full
  # colour (a palette re-encoding shifts the windows' colours).
  url="$(xml_text "$metainfo" image)"
  case "$url" in https://*/docs/"$program".png) ;; *) fail "$id.metainfo.xml: screenshot URL $url" ;; esac
  shot="docs/$program.png"
  if [ -f "$source/$shot" ]; then
    read -r _ _ colour_type < <(png_header "$source/$shot")
    [ "$colour_type" = 2 ] || [ "$colour_type" = 6 ] || fail "$shot is not a truecolour PNG (colour type $colour_type)"
  else
    fail "$shot is missing"
  fi
  grep -qF "($shot)" "$source/README.md" || fail "README.md does not show $shot"

  # The Exec line must start the installed program, which then keeps
  # running until it is stopped; both run at once to keep the test short.
  read -ra exec_words <<< "$exec_line"
  PATH="$prefix/bin:$PATH" timeout 2 "${exec_words[@]}" > "$work/$program.out" 2>&1 &
  runs+=("$!:$program:$exec_line")
done
for run in "${runs[@]}"; do
  IFS=: read -r pid program exec_line <<< "$run"
  status=0
  wait "$pid" || status=$?
  [ "$status" = 124 ] || { fail "Exec=$exec_line ended by itself with status $status"; cat "$work/$program.out" >&2; }
done

# Manual pages. gzip -n leaves the name flag (8) out of the header's flag
# byte and zeros its time stamp, so that a rebuild gives the same bytes.
for id in "${ids[@]}"; do
  program="${id##*.}"
  page="$prefix/share/man/man1/$program.1.gz"
  [ -f "$page" ] || continue
  if ! gzip -t "$page" 2> /dev/null; then
    fail "$program.1.gz is not gzip-compressed"
    continue
  fi
  read -r _ _ _ flags t0 t1 t2 t3 < <(od -An -tu1 -N8 "$page")
  { [ $((flags & 8)) = 0 ] && [ "$t0$t1$t2$t3" = 0000 ]; } || fail "$program.1.gz holds a file name or time stamp (not gzip -n)"
  if has lexgrog; then
    lexgrog "$page" > "$work/whatis" || true
    grep -q "\"$program - " "$work/whatis" || fail "$program.1.gz: no whatis entry for $program"
  fi
  has groff || continue
  if ! zcat "$page" | groff -man -Tutf8 -ww -z > "$work/groff" 2>&1 || [ -s "$work/groff" ]; then
    fail "groff warns about $program.1.gz:"
    cat "$work/groff" >&2
  fi
  # One long line per paragraph and no hyphenation, so that no option is
  # broken across lines.
  zcat "$page" | groff -man -Tascii -P-cbou -rLL=2000n -rHY=0 2> /dev/null > "$work/$program.txt"
  "$prefix/bin/$program" --help > "$work/$program.help" || fail "$program --help ended with status $?"
  mapfile -t options < <(help_options < "$work/$program.help")
  [ ${#options[@]} -gt 0 ] || fail "$program --help lists no options"
  for option in "${options[@]}"; do
    grep -Eq -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|\$)" "$work/$program.txt" || fail "$program.1.gz does not name $option"
  done
  while read -r name; do
    grep -Fq -- "$name" "$work/$program.txt" || fail "$program.1.gz does not name $name"
  done < <(page_names)
  if zcat "$page" | grep -Fq -- "$build"; then
    fail "$program.1.gz names the build tree $build"
  fi
done

# Validators: a zero status is not enough, as desktop-file-validate says
# "warning:" and still returns 0. Its hints fail too: the one it gives for
# more than one main category means that menus list the program twice.
# AppStream's infos are shown but pass.
for desktop in "$prefix"/share/applications/*.desktop; do
  has desktop-file-validate || break
  if ! desktop-file-validate "$desktop" > "$work/validate" 2>&1 || grep -Eq ': (error|warning|hint):' "$work/validate"; then
    fail "desktop-file-validate $(basename "$desktop"):"
  fi
  cat "$work/validate" >&2
done
for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  has appstreamcli || break
  if ! appstreamcli validate --no-net "$metainfo" > "$work/validate" 2>&1 || grep -Eq '^ *[EW]: ' "$work/validate"; then
    fail "appstreamcli validate $(basename "$metainfo"):"
  fi
  cat "$work/validate" >&2
done
# The tree as a whole: each metainfo file with its desktop file.
if has appstreamcli; then
  if ! appstreamcli validate-tree --no-net "$prefix" > "$work/validate" 2>&1 || grep -Eq '^ *[EW]: ' "$work/validate"; then
    fail "appstreamcli validate-tree:"
  fi
  cat "$work/validate" >&2
fi

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
skip_if_missing
echo "install tree OK"
