#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing:
# the font face the program ships (fonts-liberation2), a window manager for
# the real-window tests (openbox), a private print scheduler and a PDF
# renderer for the print tests (cups, poppler-utils).
# With "sanitize", also clang, its sanitizer and fuzzer runtimes and llvm's
# symbolizer for the sanitizer build.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev libgtest-dev
          libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-liberation2
          libcups2-dev cups cups-client poppler-utils openbox)
if [[ ${1:-} == sanitize ]]; then
    packages+=(clang libclang-rt-14-dev llvm)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
