#!/usr/bin/env bash
# Installs what is missing, builds the program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "energy-comparison needs a display: start it in a desktop session, or set QT_QPA_PLATFORM=offscreen to run it without one." >&2
    exit 1
fi
scripts/deps.sh
scripts/build.sh energy-comparison
exec "${BUILD_DIR:-build}/energy-comparison" "$@"
