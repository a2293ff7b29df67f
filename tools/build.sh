#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
[[ -t 1 ]] && quiet=() || quiet=(-- --quiet)
cmake --build "build/$preset" --target "${@:-all}" "${quiet[@]}"
