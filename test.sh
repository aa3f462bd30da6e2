#!/usr/bin/env bash
# ./test.sh: set up, build, and run every test; fails when a test fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/setup.sh"
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)"
