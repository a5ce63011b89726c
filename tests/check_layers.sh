#!/usr/bin/env bash
# Fails on any include that goes up the layers of cmake/include_layers.txt,
# whatever its spelling. Each include is resolved to a file as the compiler
# resolves it: a quoted name first beside the including file, then in the
# include roots (the top of the tree and the table's roots); a name in angle
# brackets only in the roots. The resolved file must lie in a folder that the
# includer's row names. Headers that are no file of the tree (the system's,
# the generated build settings) are not checked. Also fails on an include it
# cannot follow (a macro), on a C++ file that belongs to no layer, and on a
# row that leaves out what the folders it names may include.
# Usage: check_layers.sh [source folder [table]], by default the tree this
# script is in and that tree's table.
set -euo pipefail
tree_of_script=$(cd "$(dirname "$0")/.." && pwd)
table=$(realpath "${2:-$tree_of_script/cmake/include_layers.txt}")
cd "${1:-$tree_of_script}"

declare -A may_include=()
roots=(.)
while read -r keyword rest; do
    case $keyword in
        '' | '#'*) ;;
        layer) may_include[${rest%%:*}]=${rest#*:} ;;
        root) roots+=("$rest") ;;
        *)
            echo "$table: not a layer or root line: $keyword $rest" >&2
            exit 2
            ;;
    esac
done < "$table"

covers() {  # true when the path $2 is one of the folders $1 or lies in one
    local folder
    for folder in $1; do
        if [[ $2 == "$folder" || $2 == "$folder"/* ]]; then return 0; fi
    done
    return 1
}

layer_of() {  # sets layer to the longest folder of the table that holds the path
    layer=""
    local candidate
    for candidate in "${!may_include[@]}"; do
        if [[ $1 == "$candidate"/* && ${#candidate} -gt ${#layer} ]]; then layer=$candidate; fi
    done
}

failures=0
for row in "${!may_include[@]}"; do
    for named in ${may_include[$row]}; do
        layer_of "$named/"
        for other in "${!may_include[@]}"; do
            # the layers that files of the named folder belong to
            [[ $other == "$layer" ]] || covers "$named" "$other" || continue
            for needed in ${may_include[$other]}; do
                if ! covers "${may_include[$row]}" "$needed"; then
                    echo "$table: layer $row names $named, whose files may include $needed: name it too"
                    failures=$((failures + 1))
                fi
            done
        done
    done
done

tops=()
for row in "${!may_include[@]}"; do
    top=${row%%/*}
    if [ -d "$top" ] && [[ " ${tops[*]} " != *" $top "* ]]; then tops+=("$top"); fi
done
files=()
[ ${#tops[@]} -eq 0 ] || mapfile -t files < <(find "${tops[@]}" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' \
    -o -name '*.c' -o -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' \
    -o -name '*.inl' -o -name '*.ipp' \) | sort)
for file in "${files[@]}"; do
    layer_of "$file"
    if [ -z "$layer" ]; then
        echo "$file: in no layer of the table"
        failures=$((failures + 1))
    fi
done

# Every directive with what follows its keyword, one per line as
# "file<TAB>line<TAB>rest": continued lines are joined and comments inside the
# line removed, so neither hides a directive.
list_directives() {
    awk '
        FNR == 1 { pending = "" }
        {
            text = pending $0
            if (pending == "") start = FNR
            if (text ~ /\\$/) { pending = substr(text, 1, length(text) - 1); next }
            pending = ""
            while (match(text, /\/\*([^*]|\*+[^*\/])*\*+\//))
                text = substr(text, 1, RSTART - 1) " " substr(text, RSTART + RLENGTH)
            if (text !~ /^[ \t]*#[ \t]*(include|include_next|import)([^A-Za-z0-9_]|$)/) next
            sub(/^[ \t]*#[ \t]*(include_next|include|import)[ \t]*/, "", text)
            print FILENAME "\t" start "\t" text
        }' "$@"
}

resolve() {  # sets found to the file the compiler takes for name $3 in file $1, form $2
    found=""
    local candidates=() root candidate
    if [[ $3 == /* ]]; then
        candidates=("$3")
    else
        if [ "$2" = quote ]; then candidates+=("${1%/*}/$3"); fi
        for root in "${roots[@]}"; do candidates+=("$root/$3"); done
    fi
    for candidate in "${candidates[@]}"; do
        if [ -f "$candidate" ]; then
            found=$candidate
            return
        fi
    done
}

includers=()
spellings=()
found_files=()
while IFS=$'\t' read -r file line rest; do
    case $rest in
        \"*\"*) name=${rest#\"} name=${name%%\"*} form=quote ;;
        \<*\>*) name=${rest#<} name=${name%%>*} form=angle ;;
        *)
            echo "$file:$line: includes $rest, which this check cannot follow"
            failures=$((failures + 1))
            continue
            ;;
    esac
    resolve "$file" "$form" "$name"
    if [ -z "$found" ]; then continue; fi
    includers+=("$file:$line")
    spellings+=("${rest%"${rest#?"$name"?}"}")
    found_files+=("$found")
done < <([ ${#files[@]} -eq 0 ] || list_directives "${files[@]}")

# Resolved once more by the file system, so that "..", "." and links count as
# they do for the compiler.
here=$(pwd -P)
resolved=()
if [ ${#found_files[@]} -gt 0 ]; then mapfile -t resolved < <(realpath -m -- "${found_files[@]}"); fi
includes=0
upward=0
for i in "${!resolved[@]}"; do
    [[ ${resolved[$i]} == "$here"/* ]] || continue
    header=${resolved[$i]#"$here"/}
    layer_of "$header"
    [ -n "$layer" ] || continue
    layer_of "${includers[$i]%%:*}"
    [ -n "$layer" ] || continue
    includes=$((includes + 1))
    if ! covers "${may_include[$layer]}" "$header"; then
        echo "${includers[$i]}: includes ${spellings[$i]} ($header), above the layer of $layer"
        upward=$((upward + 1))
    fi
done

echo "$includes includes checked, $upward going up the layers"
[ $((upward + failures)) -eq 0 ]
