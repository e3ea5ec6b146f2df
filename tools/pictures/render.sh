#!/usr/bin/env bash
# Renders the SVG sources of src/ into the program's pictures in data/pictures:
# plain 24-bit BMP files for the shared pictures the program loads by name,
# PNG strips (frames side by side, with transparency) for the picture lists.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick; the outputs are
# committed, so building the program does not.
#   usage: tools/pictures/render.sh [outdir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$here/src
out=${1:-$here/../../data/pictures}
mkdir -p "$out"
# Debian's ImageMagick; a different "convert" may come first in PATH.
CONVERT=convert
[ -x /usr/bin/convert ] && CONVERT=/usr/bin/convert

bmp() {  # source, output name
  rsvg-convert "$src/$1.svg" |
    "$CONVERT" png:- -background white -alpha remove -alpha off -type TrueColor "BMP3:$out/$2"
}
png() {
  rsvg-convert "$src/$1.svg" -o "$out/$2"
}

bmp chica chica.bmp
bmp parte parte
bmp heli heli.bmp
bmp suelo suelo
bmp marcode marcode
bmp marcoiz marcoiz
bmp marcoar marcoar
bmp imagen imagen
bmp rotulon rotulon.bmp
png ImageListGuia ImageListGuia.png
png ImageListPuerta ImageListPuerta.png
png Bocadillo1 Bocadillo1.png
png ImageListIconos ImageListIconos.png
png ImageListRamas ImageListRamas.png
png ImageListVinetas ImageListVinetas.png
png BotonesLomce BotonesLomce.png
png ImageListFlechas ImageListFlechas.png
png muro muro.png
png BotonesItinerarios BotonesItinerarios.png
png ImageListPdf ImageListPdf.png
png ImageListEstad ImageListEstad.png
png BitImplanta BitImplanta.png
png BitRetro BitRetro.png
# The application's icon at the sizes desktops and docks ask for.
iconos=$here/../../packaging/icons/hicolor
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "$iconos/${s}x$s/apps"
  rsvg-convert -w "$s" -h "$s" "$iconos/scalable/apps/tasmira.svg" -o "$iconos/${s}x$s/apps/tasmira.png"
done
echo "pictures written to $out, icons to $iconos"
