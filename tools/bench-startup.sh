#!/usr/bin/env bash
# Start-up benchmark (not a test): the program's time from start to its first
# painted screen and its resident memory then, against a bare Qt window,
# under Xvfb. Target: within 1.2 times the bare window's time and 1.3 times
# its memory.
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

# The two programs start in turn, so a change in the machine's load meets
# both alike; one warm-up start each, then the medians of the runs.
program="$build_dir/energy-comparison"
bare="$build_dir/bare_window"
measure "$program" >/dev/null
measure "$bare" >/dev/null
program_runs=()
bare_runs=()
for ((i = 0; i < runs; i++)); do
    program_runs+=("$(measure "$program")")
    bare_runs+=("$(measure "$bare")")
done

# Prints "<median ms> <median kB>" of lines "<ms> <kB>".
medians() {
    local lines
    lines=$(cat)
    printf '%s ' "$(awk '{ print $1 }' <<<"$lines" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')"
    awk '{ print $2 }' <<<"$lines" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
read -r program_ms program_kb < <(printf '%s\n' "${program_runs[@]}" | medians)
read -r bare_ms bare_kb < <(printf '%s\n' "${bare_runs[@]}" | medians)

awk -v pm="$program_ms" -v pk="$program_kb" -v bm="$bare_ms" -v bk="$bare_kb" -v runs="$runs" '
BEGIN {
    tr = pm / bm; mr = pk / bk
    printf "start to first paint (median of %d): program %.1f ms, bare window %.1f ms, ratio %.2f\n", runs, pm, bm, tr
    printf "resident memory at first paint:     program %d kB, bare window %d kB, ratio %.2f\n", pk, bk, mr
    ok = tr <= 1.2 && mr <= 1.3
    print ok ? "within the 1.2x time and 1.3x memory targets" : "OUTSIDE the 1.2x time or 1.3x memory target"
    exit ok ? 0 : 1
}'
