# shellcheck shell=bash
# installed_files PACKAGE QUORDA_ID BRISEL_ID: the files that an install
# must hold, relative to its prefix, sorted; nothing more may be installed.
# Sourced by installtree.sh and package.sh.
installed_files() {
  local package=$1 id
  shift
  {
    echo bin/quorda
    echo bin/brisel
    echo "share/doc/$package/copyright"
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
