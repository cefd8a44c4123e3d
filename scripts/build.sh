#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): every target, or only
# the targets named.   scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
    cmake --build "$build_dir" -j "$(nproc)" --target "$@"
else
    cmake --build "$build_dir" -j "$(nproc)"
fi
