#!/usr/bin/env bash
# Fails on any #include that goes up the layers. The table names, for each
# folder, the folders its files may include; a file belongs to the longest
# folder of the table its path begins with. Headers outside these folders
# (the system's, the generated build settings, a test's own neighbours) are
# not checked. Usage: check_layers.sh [source folder], default the tree
# this script is in.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

logic_platform="platform/core common"
declare -A may_include=(
    [platform/core]="platform/core"
    [platform/desktop]="platform"
    [common]="common platform/core"
    [pictures]="pictures"
    [saver/tunes]="saver/tunes"
    [saver/settings]="saver/settings $logic_platform"
    [saver/show]="saver/show saver/settings pictures $logic_platform"
    [saver/dialog_logic]="saver/dialog_logic saver/settings $logic_platform"
    [saver/startup]="saver/startup saver/settings platform"
    [saver/scene]="saver/scene saver/show saver/startup saver/settings pictures common platform"
    [saver/dialogs]="saver pictures platform"
    [catalogue/products]="catalogue/products $logic_platform"
    [catalogue/window]="catalogue/window catalogue/products pictures common platform"
    [catalogue]="catalogue pictures common platform"
    [programs]="programs saver pictures common platform"
    [tests]="tests saver catalogue pictures common platform"
    [bench]="bench saver catalogue pictures common platform"
)
checked_tops=" platform common pictures saver catalogue programs tests bench "

folder_of() {  # sets folder to the longest folder of the table that holds the path
    folder=""
    local candidate
    for candidate in "${!may_include[@]}"; do
        if [[ $1 == "$candidate"/* && ${#candidate} -gt ${#folder} ]]; then folder=$candidate; fi
    done
}

tops=()
for top in $checked_tops; do [ ! -d "$top" ] || tops+=("$top"); done
upward=0
includes=0
while IFS=: read -r file line text; do
    header=${text#*\"}
    header=${header%%\"*}
    [[ $checked_tops == *" ${header%%/*} "* ]] || continue
    folder_of "$file"
    [ -n "$folder" ] || continue
    includes=$((includes + 1))
    allowed=false
    for below in ${may_include[$folder]}; do
        if [[ $header == "$below"/* ]]; then allowed=true; fi
    done
    if ! $allowed; then
        echo "$file:$line: includes $header, above the layer of $folder"
        upward=$((upward + 1))
    fi
done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    "${tops[@]}")

echo "$includes includes checked, $upward going up the layers"
[ "$upward" -eq 0 ]
