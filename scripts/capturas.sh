#!/usr/bin/env bash
# The screenshots of the AppStream metadata (packaging/screenshots/), taken by
# the program itself on a 1024 x 768 virtual display, in Castilian.
#   scripts/capturas.sh [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TASMIRA_BUILD_DIR:-$here/build}"
out="$(realpath -m "${1:-$here/packaging/screenshots}")"
[ -x "$build/bin/tasmira" ] || bash "$here/scripts/build.sh"
mkdir -p "$out"

# TASMIRA_DISPLAY picks the virtual display's number; else the first free one.
n="${TASMIRA_DISPLAY:-}"
for d in $([ -n "$n" ] || seq 130 160); do
  [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] && continue
  n=$d; break
done
[ -n "$n" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
# The pointer starts in the middle of the screen, over a button with a hint.
DISPLAY=":$n" xdotool mousemove 1020 764 || true

work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
# A home of its own: the settings of whoever runs this do not show.
mkdir -p "$work/casa"
cat > "$work/guion" <<GUION
speed 4
wait 16000
snapshot screen $out/principal.png
click Tform0.LabelCarreras
wait 5000
click TForm1.menunuevo1
click TForm1.Listramas row 4
click TForm1.listgrados row 0
wait 1500
snapshot screen $out/grados.png
show Tform0
click Tform0.LabelFPM
wait 20000
click TForm3.botTit2
wait 8000
click TForm3.ListPreFam row 0
click TForm3.ListPreFam row 1
wait 3000
snapshot screen $out/fp.png
show Tform0
click Tform0.LabelCuesB
wait 15000
click TFormCon.Menucua
wait 2500
click TFormCon.ListCua row 2
click TFormCon.ListCua row 7
click TFormCon.VerResul
wait 2500
snapshot screen $out/cuestionario.png
GUION
(cd "$work" && env -u XDG_CONFIG_HOME HOME="$work/casa" DISPLAY=":$n" "$build/bin/tasmira" x x 0 --automate guion)
ls -l "$out"/*.png
