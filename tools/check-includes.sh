#!/usr/bin/env bash
# Fails when a source file includes a folder that its layer may not use:
# layers only call downward, the three window folders never meet, and only
# desktop/ and app/ include Qt. Usage: check-includes.sh [src-folder]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

declare -A allowed=(
    [catalogue]="catalogue"
    [forms]="forms"
    [engine]="engine"
    [program]="program engine forms catalogue"
    [calculate]="calculate program engine forms catalogue"
    [entry]="entry calculate program engine forms catalogue"
    [screens]="screens entry calculate program engine forms catalogue"
    [reports]="reports program engine forms catalogue"
    [shell]="shell program engine forms catalogue"
    [desktop]="desktop screens reports shell entry calculate program engine forms catalogue"
    [app]="app desktop screens reports shell entry calculate program engine forms catalogue"
)
qt_allowed=" desktop app "

status=0
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    layer=${rel%%/*}
    if [[ -z ${allowed[$layer]+x} ]]; then
        echo "$rel: folder '$layer' has no place in the layers"
        status=1
        continue
    fi
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
            target=${BASH_REMATCH[1]}
            if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
                echo "$rel: $layer/ may not include $target/: $line"
                status=1
            fi
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<Q ]] &&
             [[ $qt_allowed != *" $layer "* ]]; then
            echo "$rel: only desktop/ and app/ include Qt: $line"
            status=1
        fi
    done <"$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
