#!/usr/bin/env bash
# The contact sheet: a picture of every view of the layout walk, in the four
# languages, at each screen size given (default 1366x768 and 1024x600), and
# a page of thumbnails per language and size, to look at the whole program
# in a minute.
#   scripts/hoja-contactos.sh [OUT_DIR] [WxH ...]
# Writes OUT_DIR/WxH/<lang>-<area>-NN.png and OUT_DIR/hoja-<lang>-WxH-PP.png,
# pages of 72 views.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TASMIRA_BUILD_DIR:-$here/build}"
out="${1:-$here/build/hoja-contactos}"
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1366x768 1024x600)
[ -x "$build/bin/tasmira" ] || bash "$here/scripts/build.sh"
mkdir -p "$out"

for size in "${sizes[@]}"; do
  n=""
  for d in $(seq 130 160); do
    [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] && continue
    n=$d; break
  done
  [ -n "$n" ] || { echo "no free X display number" >&2; exit 1; }
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  rm -rf "${out:?}/$size"
  mkdir -p "$out/$size"
  for lang in 0 1 2 3; do
    DISPLAY=":$n" python3 "$here/tests/layout/recorrido.py" --exe "$build/bin/tasmira" \
      --lang "$lang" --snapshots "$out/$size" >/dev/null || true
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  for code in es ca gl eu; do
    shopt -s nullglob
    pics=("$out/$size/$code"-*.png)
    shopt -u nullglob
    [ ${#pics[@]} -eq 0 ] && continue
    # Pages of 72 views, each shrunk as it is read: hundreds at full size
    # exhaust ImageMagick's pixel cache, and one sheet of them its height limit.
    rm -f "$out/hoja-$code-$size"*.png
    for ((i = 0; i < ${#pics[@]}; i += 72)); do
      pagina=$(printf '%02d' $((i / 72 + 1)))
      trozo=("${pics[@]:i:72}")
      montage -font DejaVu-Sans -label '%t' -pointsize 11 "${trozo[@]/%/[300x220]}" -tile 6x -geometry 300x220+4+4 \
        -title "Tasmira $code $size ($pagina)" "$out/hoja-$code-$size-$pagina.png"
    done
    echo "$out/hoja-$code-$size-*.png (${#pics[@]} views)"
  done
done
