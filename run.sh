#!/usr/bin/env bash
# ./run.sh quorda | brisel: set up, build, and start that program.
set -euo pipefail
case "${1:-}" in
  quorda) program=diffusion/quorda ;;
  brisel) program=lifetable/brisel ;;
  *) echo "usage: ./run.sh quorda|brisel" >&2; exit 2 ;;
esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"
cxx_flags=""
source "$here/scripts/setup.sh"
exec "$here/build/$program"
