#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the toolkit-free
# suites, the Qt suites on the offscreen platform and the real-window test
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
