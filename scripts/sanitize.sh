#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (or $SANITIZE_BUILD_DIR), with clang when it is installed
# (the fuzz drivers then also build as libFuzzer targets), else with gcc, and
# runs every test, the fuzz drivers' seeded runs among them. Any sanitizer
# report fails its test. With "build", only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh sanitize
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
compiler=(-DCMAKE_CXX_COMPILER=g++)
if command -v clang++ >/dev/null; then
    compiler=(-DCMAKE_CXX_COMPILER=clang++ -DENERGY_LIBFUZZER=ON)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENERGY_SANITIZE=ON \
      -DENERGY_BUILD_BENCHMARKS=OFF "${compiler[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
if [[ ${1:-} == build ]]; then
    exit 0
fi
export QT_QPA_PLATFORM=offscreen
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
