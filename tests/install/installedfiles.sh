# shellcheck shell=bash
# installed_files PACKAGE QUORDA_ID BRISEL_ID: the files that an install
# must hold, relative to its prefix, sorted; nothing more may be installed.
# program_options PROGRAM: the command-line options of a program, which its
# manual page must describe. Sourced by installtree.sh and package.sh.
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

program_options() {
  echo -h --help -v --version --table --example
  case "$1" in
    quorda) echo --demes --frequencies --f --s-prime --mlc --s --generations ;;
    brisel) echo --wild-mortality --captive-mortality --t-genes --mutation-rate --length --curves --unit ;;
  esac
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
