#!/usr/bin/env bash
# Builds with the sanitizers and runs every test, with no display and no sound device. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install.sh
tools/build.sh check
env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir build/check -j"$(nproc)" --output-on-failure --no-tests=error "$@"
