# shellcheck shell=bash
# installed_files PACKAGE QUORDA_ID BRISEL_ID: the files that an install
# must hold, relative to its prefix, sorted; nothing more may be installed.
# help_options: the option names that a program's --help (on standard input)
# lists, and page_names: the names of the windows' menu items and keys, both
# of which its manual page must name. Sourced by installtree.sh and
# package.sh.
installed_files() {
  local package=$1 id
  shift
  {
    echo bin/quorda
    echo bin/brisel
    echo "share/doc/$package/copyright"
    echo "share/doc/$package/changelog.gz"
    echo share/man/man1/quorda.1.gz
    echo share/man/man1/brisel.1.gz
    for id in "$@"; do
      echo "share/applications/$id.desktop"
      echo "share/metainfo/$id.metainfo.xml"
      echo "share/icons/hicolor/scalable/apps/$id.svg"
      for size in 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
      done
    done
  } | LC_ALL=C sort
}

# One name a line. A line of the options' list starts with at most ten
# spaces and a dash, as help2man reads it; its names, with any short form and
# value ("-e, --example <N>"), end at the two spaces before the description.
help_options() {
  sed -n 's/^ \{1,10\}\(-.*\)$/\1/p' | sed 's/  .*//; s/<[^>]*>//g; s/\[[^]]*\]//g; s/=[^ ,]*//g' \
    | grep -oE -- '(^|[ ,])--?[[:alnum:]][-[:alnum:]]*' | sed 's/^[ ,]*//'
}

# The items of the plots' and tables' menus and the keys that open the help
# and the menus.
page_names() {
  printf '%s\n' "Copy graph" "Copy data" "Keep this run" "Forget kept runs" "Save graph as" \
    "Save data as" "Print graph" "Help" "Select All" F1 Shift+F10
}

# missing_tools TOOL=PACKAGE...: the tools that are not on PATH, as given,
# for a test that skips (status 77) when it cannot run a validator. The
# caller keeps them in the array missing; has TOOL then says whether TOOL
# was found, and skip_if_missing ends the test as skipped, naming them.
missing_tools() {
  local pair
  for pair in "$@"; do
    command -v "${pair%%=*}" > /dev/null || echo "$pair"
  done
}
has() {
  local pair
  for pair in "${missing[@]}"; do
    [ "${pair%%=*}" != "$1" ] || return 1
  done
}
skip_if_missing() {
  [ ${#missing[@]} -gt 0 ] || return 0
  local pair names=()
  for pair in "${missing[@]}"; do
    names+=("${pair%%=*} (package ${pair#*=})")
  done
  echo "SKIP: not found: ${names[*]}; the other checks passed"
  exit 77
}
