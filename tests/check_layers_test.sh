#!/usr/bin/env bash
# Runs check_layers.sh on small trees under the tree's own table: one whose
# includes keep to the layers in every spelling must pass; one with an upward
# include planted in every spelling must fail and name each plant; and a
# table whose row leaves out what its folders may include must be refused.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
table=$(dirname "$check")/../cmake/include_layers.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

make_tree() {  # the headers both trees hold
    local tree=$1 header
    for header in saver/show/flake_field.h saver/settings/settings.h saver/scene/scene_view.h \
        saver/tunes/generator/notation.h catalogue/window/frm_tarnixproducts.h \
        catalogue/products/product_file.h; do
        mkdir -p "$tree/${header%/*}"
        touch "$tree/$header"
    done
}

clean=$work/clean
make_tree "$clean"
mkdir -p "$clean/tests/tunes"
cat > "$clean/saver/show/kept.cpp" << 'EOF'
#include "flake_field.h"
#include "saver/show/flake_field.h"
#include <saver/settings/settings.h>
#include "../settings/settings.h"
#  include  "./flake_field.h"
#include "saver//settings/./settings.h"
#include <vector>
#include "corvala_build_settings.h"
#include "scene_view.h"
EOF
printf '#include "window/frm_tarnixproducts.h"\n' > "$clean/catalogue/main.cpp"
printf '#include "notation.h"\n' > "$clean/tests/tunes/notation_test.cpp"
if ! output=$(bash "$check" "$clean" 2>&1); then
    echo "FAIL: the clean tree was refused:"
    echo "$output"
    failed=1
fi

planted=$work/planted
make_tree "$planted"
ln -s ../scene/scene_view.h "$planted/saver/show/linked_view.h"
# Each spelling of an upward include from saver/show, one or two lines each.
plants=(
    '#include "saver/scene/scene_view.h"'
    '#include <saver/scene/scene_view.h>'
    '#include "../scene/scene_view.h"'
    '#include "./../scene/scene_view.h"'
    '#include "saver//scene/./scene_view.h"'
    '#  include   "saver/scene/scene_view.h"'
    $'\t #include<saver/scene/scene_view.h>'
    '#include /* a comment */ "saver/scene/scene_view.h"'
    $'#include \\\n    "saver/scene/scene_view.h"'
    '#include_next <saver/scene/scene_view.h>'
    "#include \"$planted/saver/scene/scene_view.h\""
    '#include "notation.h"'
    '#include "linked_view.h"'
    '#include SCENE_VIEW'
)
expected=()
line=1
for plant in "${plants[@]}"; do
    printf '%s\n' "$plant" >> "$planted/saver/show/planted.cpp"
    expected+=("saver/show/planted.cpp:$line: includes ")
    line=$((line + $(printf '%s\n' "$plant" | wc -l)))
done
printf '#include "../window/frm_tarnixproducts.h"\n' > "$planted/catalogue/products/planted.cpp"
expected+=("catalogue/products/planted.cpp:1: includes ")
printf '#include "show/flake_field.h"\n' > "$planted/saver/stray.cpp"
expected+=("saver/stray.cpp: in no layer")

if output=$(bash "$check" "$planted" 2>&1); then
    echo "FAIL: the planted tree passed"
    failed=1
fi
for mark in "${expected[@]}"; do
    if ! grep -qF -- "$mark" <<< "$output"; then
        echo "FAIL: not named: $mark"
        failed=1
    fi
done

sed 's|^layer saver/startup: .*|layer saver/startup: saver/startup saver/settings platform|' \
    "$table" > "$work/open_table.txt"
if output=$(bash "$check" "$clean" "$work/open_table.txt" 2>&1) ||
    ! grep -qF "layer saver/startup names saver/settings, whose files may include common" <<< "$output"; then
    echo "FAIL: a row that leaves out common was not refused:"
    echo "$output"
    failed=1
fi

if [ "$failed" -ne 0 ]; then
    echo "Output of the planted tree:"
    bash "$check" "$planted" || true
fi
exit "$failed"
