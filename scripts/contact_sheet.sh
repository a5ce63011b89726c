#!/usr/bin/env bash
# Writes two contact sheets of the generated pictures and icons into the build
# folder given as the argument: contact_sheet.png shows every picture and icon
# at its real size, contact_sheet_1080p.png the ten scenes stretched to
# 1920 x 1080 as a show paints them (one tile per scene, reduced to fit).
# Beside them, scenes_1080p/ holds each scene stretched to 1920 x 1080 at
# full size, and flakes_over_*.png the flake strip ORed onto the dusk sky,
# the dawn sky and snow, as the show draws it, magnified six times.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -d "$1/pictures" ]; then
  echo "usage: $0 build-folder (after building the saver_pictures target)" >&2
  exit 2
fi
pictures="$1/pictures"
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pictures at real size, the flake strip also magnified so its frames show.
convert "$pictures/flakes.bmp" -filter point -resize 400% "$work/flakes_x4.png"
montage -font "$font" -label '%f' "$pictures"/scene_*.bmp "$pictures/title.bmp" "$pictures/preview.bmp" \
  "$pictures/flakes.bmp" "$work/flakes_x4.png" \
  -tile 4x -geometry '+6+6' -background '#404040' -fill white "$work/pictures.png"
montage -font "$font" -label '%f' "$pictures"/*_32.png "$pictures"/*_16.png \
  -tile 7x -geometry '64x64>+8+8' -background '#c0c0c0' "$work/icons_real.png"
montage -font "$font" -label '%f' "$pictures"/*_32.png "$pictures"/*_16.png \
  -filter point -resize 128x128 -tile 7x -geometry '+8+8' -background '#c0c0c0' \
  "$work/icons_magnified.png"
convert "$work/pictures.png" "$work/icons_real.png" "$work/icons_magnified.png" \
  -background '#404040' -gravity center -append "$1/contact_sheet.png"

# Scenes stretched to 1920 x 1080 with a smooth filter, as on a wide screen.
for scene in "$pictures"/scene_*.bmp; do
  convert "$scene" -filter Triangle -resize '1920x1080!' "$work/$(basename "$scene" .bmp)_1080p.png"
done
montage "$work"/scene_*_1080p.png -tile 2x -geometry '960x540+4+4' -background '#202020' \
  "$1/contact_sheet_1080p.png"
mkdir -p "$1/scenes_1080p"
for scene in "$work"/scene_*_1080p.png; do
  cp "$scene" "$1/scenes_1080p/$(basename "$scene" _1080p.png).png"
done

# The strip ORed onto a strip-sized piece of a scene, bit by bit per channel.
flakes_over() {  # build folder, scene file, left, top, name
  convert "$2" -crop "283x20+$3+$4" +repage "$pictures/flakes.bmp" \
    -fx '(round(u*255)|round(v*255))/255' -depth 8 -filter point -resize 600% \
    "$1/flakes_over_$5.png"
}
flakes_over "$1" "$pictures/scene_02.bmp" 300 110 dusk_sky
flakes_over "$1" "$pictures/scene_09.bmp" 100 120 dawn_sky
flakes_over "$1" "$pictures/scene_08.bmp" 150 440 snow

echo "$1/contact_sheet.png"
echo "$1/contact_sheet_1080p.png"
echo "$1/scenes_1080p/"
ls "$1"/flakes_over_*.png
