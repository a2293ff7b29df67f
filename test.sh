#!/usr/bin/env bash
# Builds with the sanitizers and runs every test, with no display and no sound device. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install.sh
tools/build.sh check
# The leak check at a program's exit misreads the thread-local block of a library loaded at run time (the graphics
# driver's) when the loader has placed it in the spare static room, and comes down: the loader is told to keep none.
env -u DISPLAY -u WAYLAND_DISPLAY GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0 \
    ctest --test-dir build/check -j"$(nproc)" --output-on-failure --no-tests=error "$@"
