#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, checks it with
# lintian, desktop-file-validate and appstreamcli, unpacks it into a scratch
# root and runs the installed program headless from there.
set -euo pipefail
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/tasmira"
# The tracked and new files of the tree, never a build folder.
if git -C "$src" rev-parse >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard | grep -v -E '^(build|obj-)' | tar -cf - -T -) | tar -xf - -C "$work/tasmira"
else
  (cd "$src" && tar --exclude='./build*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$work/tasmira"
fi
# The source package too, so that lintian sees both.
(cd "$work/tasmira" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) || {
  tail -40 "$work/build.log"; echo "package build failed"; exit 1; }
deb="$(ls "$work"/tasmira_*_*.deb | grep -v dbgsym)"
dsc="$(ls "$work"/tasmira_*.dsc)"
echo "built $(basename "$deb") and $(basename "$dsc")"

# lintian, pedantic: no error and no warning (the rest is printed).
lintian -I -E --pedantic --tag-display-limit 0 "$dsc" "$deb" 2>/dev/null | tee "$work/lintian.txt" || true
if grep -q '^[EW]:' "$work/lintian.txt"; then echo "lintian reports errors or warnings"; exit 1; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
for f in usr/bin/tasmira usr/lib/tasmira/tasmira usr/lib/tasmira/tasmira-datc usr/share/tasmira/textos \
         usr/share/tasmira/manifiesto.txt usr/share/tasmira/datos-fuente/grados.tsv \
         usr/share/man/man1/tasmira.1.gz usr/share/icons/hicolor/scalable/apps/tasmira.svg \
         usr/share/applications/es.tasmira.tasmira.desktop usr/share/metainfo/es.tasmira.tasmira.metainfo.xml; do
  [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
for n in 16 22 24 32 48 64 128 256; do
  [ -e "$root/usr/share/icons/hicolor/${n}x$n/apps/tasmira.png" ] || { echo "missing from the package: the ${n}-pixel icon"; exit 1; }
done

# The installed program from its launcher, headless, with a home of its own:
# it opens a screen, saves the settings in the user's folder, not beside it.
home="$work/home"; mkdir -p "$home"
cat > "$work/guion" <<'GUION'
click Tform0.LabelCarreras
wait 4000
expect TForm1.visible = true
show Tform0
click Tform0.LabelConfig
click Tform0.gal
click Tform0.ButtonGrabar
GUION
(cd "$work" && env -u XDG_CONFIG_HOME HOME="$home" "$root/usr/bin/tasmira" --headless --automate guion)
grep -q '^idioma=2' "$home/.config/tasmira/tasmira.cfg" || { echo "the settings did not reach the user's folder"; exit 1; }
for d in usr/lib/tasmira usr/share/tasmira; do
  [ ! -e "$root/$d/tasmira.cfg" ] || { echo "the program wrote into $d"; exit 1; }
done
# Programs and data apart: nothing but the two programs beside the executable.
[ "$(ls "$root/usr/lib/tasmira" | tr '\n' ' ')" = "tasmira tasmira-datc " ] || { echo "more than the programs in usr/lib/tasmira"; exit 1; }

# A technician's defaults beside the program reach a user who never saved.
printf 'idioma=0\ncentro=IES Valle del Jerte\n' > "$root/usr/lib/tasmira/tasmira.cfg"
mkdir -p "$work/otra"
echo 'expect Tform0.LabelCentro.caption = "IES Valle del Jerte"' > "$work/guion-centro"
(cd "$work" && env -u XDG_CONFIG_HOME HOME="$work/otra" "$root/usr/bin/tasmira" --headless --automate guion-centro)
rm "$root/usr/lib/tasmira/tasmira.cfg"

# The installed data compiler compiles the installed sources.
"$root/usr/lib/tasmira/tasmira-datc" "$root/usr/share/tasmira/datos-fuente" "$work/compilados" 2>/dev/null
[ -s "$work/compilados/manifiesto.txt" ] || { echo "the data compiler wrote no data set"; exit 1; }

"$root/usr/bin/tasmira" --version
echo "package checks passed"
