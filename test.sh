#!/usr/bin/env bash
# ./test.sh: set up, build, and run every test; fails when a test fails.
# ./test.sh sanitized: the same in build-sanitized/, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the
# test), then the seeded robustness tests again at further seeds.
# CTEST_PARALLEL_LEVEL, when set, limits the parallel tests (and
# CMAKE_BUILD_PARALLEL_LEVEL the build).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"
cxx_flags=""
cmake_options=""
case "${1:-}" in
  "") ;;
  sanitized)
    build="$here/build-sanitized"
    # float-cast-overflow is not part of "undefined" in GCC.
    cxx_flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
    # No hardening: fortified library calls would bypass AddressSanitizer's
    # checks of them, and this tree is never packaged.
    cmake_options="-DPOPBIOSIM_HARDENING=OFF"
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  *) echo "usage: ./test.sh [sanitized]" >&2; exit 2 ;;
esac
# pandas and R read the saved and written tables in the tests, as a
# researcher's script reads them.
extra_packages="python3-pandas r-base-core"
source "$here/scripts/setup.sh"
jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
if [ "${1:-}" = sanitized ]; then
  for seed in 1 2 3 4 5 6; do
    echo "robustness tests, seed $seed"
    ROBUSTNESS_SEED=$seed ctest --test-dir "$build" --output-on-failure --parallel "$jobs" -R '_robustness$'
  done
fi
