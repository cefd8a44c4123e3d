#!/usr/bin/env bash
# The include check passes on the tree and names each include that goes
# against the layers in a copy with planted faults.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/tools/check-includes.sh"
"$check" "$root/src" >/dev/null

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/src" "$copy/"
echo '#include "screens/comparison_screen.h"' >>"$copy/src/calculate/calculate.cpp"
echo '#include "entry/entry.h"' >>"$copy/src/program/stages.cpp"
echo '#include "reports/none.h"' >>"$copy/src/screens/screen_init.cpp"
echo '#include <QString>' >>"$copy/src/engine/value.cpp"
if out=$("$check" "$copy/src"); then
    echo "planted includes passed the check"
    exit 1
fi
for expected in "calculate/ may not include screens/" "program/ may not include entry/" \
                "screens/ may not include reports/" "engine/value.cpp: only desktop/ and app/ include Qt"; do
    grep -qF "$expected" <<<"$out" || { echo "not reported: $expected"; exit 1; }
done
