#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures (once) and builds a tree. Sourced by run.sh and test.sh.
# The caller sets
#   build      the build folder (build/ when unset)
#   extra_packages  further Debian packages that only the tests need
#   cxx_flags  extra compiler and linker flags (the sanitized tree)
#   cmake_options  further -D options for the first configure (the same)
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the build's parallel jobs.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${build:-$root/build}"
cxx_flags="${cxx_flags:-}"
cmake_options="${cmake_options:-}"
# desktop-file-utils and appstream validate the installed desktop data, man-db
# (lexgrog, with groff) the manual pages and lintian the Debian package;
# dpkg-dev (dpkg-shlibdeps) and file let CPack find the package's dependencies.
# qt6-svg-dev draws graphs into SVG; poppler-utils (pdfinfo) lets the tests
# count the pages of the PDF documents. help2man makes the manual pages from
# the built programs' --help and --version.
packages=(cmake make g++ qt6-base-dev qt6-svg-dev fonts-liberation desktop-file-utils appstream man-db lintian dpkg-dev file poppler-utils help2man)
# shellcheck disable=SC2206 # extra_packages holds separate words
packages+=(${extra_packages:-})

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086 # cmake_options holds separate words
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$cxx_flags" $cmake_options
fi
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
