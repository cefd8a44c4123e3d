#!/usr/bin/env bash
# Start-up benchmark (not a test): the program's time from start to its first
# painted screen and its resident memory then, against a bare Qt window,
# under Xvfb. Target: within 1.5 times the bare window on both.
#   tools/bench-startup.sh [runs]      (BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
runs=${1:-9}

if [[ -z "${BENCH_UNDER_XVFB:-}" ]]; then
    cmake --build "$build_dir" --target energy-comparison bare_window -j "$(nproc)" >/dev/null
    BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb ENERGY_FIRST_PAINT_PROBE=1

# One start: prints "<milliseconds to first paint> <resident kB>".
measure() {
    local start out
    start=$(date +%s%N)
    out=$("$1" 2>/dev/null)
    awk -v start="$start" '/^first-paint-ns/ { printf "%.1f %d\n", ($2 - start) / 1e6, $4 }' \
        <<<"$out"
}

# Median of the runs after one warm-up start.
median_of() {
    local program=$1 times=() rss=()
    measure "$program" >/dev/null
    for ((i = 0; i < runs; i++)); do
        read -r t r < <(measure "$program")
        times+=("$t")
        rss+=("$r")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%s ", a[int((NR + 1) / 2)] }'
    printf '%s\n' "${rss[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

read -r program_ms program_kb < <(median_of "$build_dir/energy-comparison")
read -r bare_ms bare_kb < <(median_of "$build_dir/bare_window")

awk -v pm="$program_ms" -v pk="$program_kb" -v bm="$bare_ms" -v bk="$bare_kb" -v runs="$runs" '
BEGIN {
    tr = pm / bm; mr = pk / bk
    printf "start to first paint (median of %d): program %.1f ms, bare window %.1f ms, ratio %.2f\n", runs, pm, bm, tr
    printf "resident memory at first paint:     program %d kB, bare window %d kB, ratio %.2f\n", pk, bk, mr
    ok = tr <= 1.5 && mr <= 1.5
    print ok ? "within the 1.5x target" : "OUTSIDE the 1.5x target"
    exit ok ? 0 : 1
}'
