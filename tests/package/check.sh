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
(cd "$work/tasmira" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
  tail -40 "$work/build.log"; echo "package build failed"; exit 1; }
deb="$(ls "$work"/tasmira_*_*.deb | grep -v dbgsym)"
echo "built $(basename "$deb")"

# lintian: no error (warnings are printed).
lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$work/lintian.txt" || true
if grep -q '^E:' "$work/lintian.txt"; then echo "lintian reports errors"; exit 1; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
for f in usr/bin/tasmira usr/lib/tasmira/tasmira usr/lib/tasmira/textos usr/lib/tasmira/tasmira-datc \
         usr/share/man/man1/tasmira.1.gz usr/share/icons/hicolor/scalable/apps/tasmira.svg \
         usr/share/icons/hicolor/128x128/apps/tasmira.png; do
  [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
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
[ ! -e "$root/usr/lib/tasmira/tasmira.cfg" ] || { echo "the program wrote beside itself"; exit 1; }
"$root/usr/bin/tasmira" --version
echo "package checks passed"
