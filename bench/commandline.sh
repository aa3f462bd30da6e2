#!/usr/bin/env bash
# The command line's costs, side by side in one run: QUORDA's largest table
# against the process's own start (--version), and a sweep of 100 of the
# largest runs in one process (one thread, every core) against 100 processes
# started by GNU parallel. Needs hyperfine; GNU parallel for the last figure.
#
#   bench/commandline.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
quorda=$build/diffusion/quorda
if [[ ! -x $quorda ]]; then
    echo "no $quorda: build first (./test.sh or ./run.sh quorda)" >&2
    exit 1
fi
if ! command -v hyperfine >/dev/null; then
    echo "hyperfine is missing: sudo apt-get install hyperfine parallel" >&2
    exit 1
fi

largest=(--example 2 --generations 5000)
cores=$(nproc)

echo "== the largest QUORDA table against the process's start"
hyperfine -N --warmup 10 --runs 100 --output=null \
    -n "quorda --version" "$quorda --version" \
    -n "quorda --table ${largest[*]}" "$quorda --table ${largest[*]}"

echo
echo "== 100 of the largest runs, --summary, sweep f=0.001:0.1:0.001 ($cores cores)"
commands=(
    -n "one process, --jobs 1" "$quorda --summary ${largest[*]} --sweep f=0.001:0.1:0.001 --jobs 1"
    -n "one process, every core" "$quorda --summary ${largest[*]} --sweep f=0.001:0.1:0.001"
)
if command -v parallel >/dev/null; then
    # The same 100 values of f, each run a process of its own.
    values=$(LC_ALL=C seq -f %.3f 0.001 0.001 0.1 | tr '\n' ' ')
    commands+=(-n "100 processes, GNU parallel -j $cores" "parallel -j $cores $quorda --summary ${largest[*]} --f {} ::: $values")
else
    echo "(GNU parallel is missing: the comparison with 100 processes is left out)"
fi
hyperfine --warmup 2 --runs 10 --output=null "${commands[@]}"
