#!/usr/bin/env bash
# A long fuzz run: builds the sanitizer build, then runs the fuzz drivers side
# by side for the given seconds each (default 600) from the given seed
# (default: a new one, printed).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
seed=${2:-$RANDOM}
scripts/sanitize.sh build >/dev/null
fuzz_dir=${SANITIZE_BUILD_DIR:-build-sanitize}/tests/fuzz
export UBSAN_OPTIONS=print_stacktrace=1
echo "fuzzing for ${seconds} s from seed ${seed}"
pids=()
for driver in numbers calculate clicks; do
    "$fuzz_dir/fuzz_$driver" --seed "$seed" --runs 0 --seconds "$seconds" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit "$status"
