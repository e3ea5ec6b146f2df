#!/usr/bin/env python3
"""Walks every view of every screen on the real display and checks each one
with the layout check (`lint`), or takes a picture of each (the contact sheet).

    recorrido.py --exe build/bin/tasmira --lang 0 [--areas hub,university]
    recorrido.py --exe build/bin/tasmira --lang 2 --snapshots DIR

The views are the scripts of vistas/ (one an area): each `lint FORM` line is
a view. Findings accepted on purpose are in excepciones.txt. Needs DISPLAY.
Exit status: 0 when no view has a finding.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
IDIOMAS = {0: "es", 1: "ca", 2: "gl", 3: "eu"}


def areas():
    return sorted(f[:-4] for f in os.listdir(os.path.join(AQUI, "vistas")) if f.endswith(".txt"))


def guion(area, idioma, fotos, velocidad):
    """The automation script of one area: the check's settings, then the
    area's views; with fotos, a picture of the form and of the screen after
    each view as well."""
    lineas = [
        f"speed {velocidad}",
        f'lint-allow "{os.path.join(AQUI, "excepciones.txt")}"',
        "lint-go-on",
    ]
    n = 0
    with open(os.path.join(AQUI, "vistas", area + ".txt"), encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            lineas.append(linea)
            m = re.match(r"\s*lint\s+(\S+)", linea)
            if m and fotos:
                n += 1
                base = os.path.join(fotos, f"{IDIOMAS[idioma]}-{area}-{n:02d}")
                lineas.append(f'snapshot screen "{base}.png"')
    return "\n".join(lineas) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--lang", type=int, default=0, choices=sorted(IDIOMAS))
    ap.add_argument("--areas", default="")
    ap.add_argument("--snapshots", default="")
    ap.add_argument("--speed", type=int, default=10)
    ap.add_argument("--timeout", type=int, default=300)
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("recorrido.py: no DISPLAY (run it under Xvfb)", file=sys.stderr)
        return 2
    elegidas = [x for x in a.areas.split(",") if x] or areas()
    if a.snapshots:
        os.makedirs(a.snapshots, exist_ok=True)
    fallos = 0
    for area in elegidas:
        with tempfile.NamedTemporaryFile("w", suffix=f"-{area}.txt", delete=False, encoding="utf-8") as s:
            s.write(guion(area, a.lang, a.snapshots, a.speed))
            nombre = s.name
        try:
            # The third positional argument is the language folder.
            r = subprocess.run([a.exe, "x", "x", str(a.lang), "--automate", nombre],
                               capture_output=True, text=True, timeout=a.timeout)
            salida = (r.stdout + r.stderr).replace(nombre, f"vistas/{area}.txt")
            # Script line numbers of the area's own file (three lines come first).
            salida = re.sub(r"vistas/%s\.txt:(\d+)" % re.escape(area),
                            lambda m: f"vistas/{area}.txt:{int(m.group(1)) - 3}", salida)
            hallazgos = [l for l in salida.splitlines() if l.strip()]
            estado = "ok" if r.returncode == 0 else f"FAILED ({r.returncode})"
            print(f"== {IDIOMAS[a.lang]} {area}: {estado}")
            if r.returncode != 0:
                fallos += 1
                for l in hallazgos:
                    if "Gtk-" in l or "GLib-" in l and "WARNING" not in l:
                        continue
                    print("  " + l)
        except subprocess.TimeoutExpired:
            print(f"== {IDIOMAS[a.lang]} {area}: TIMED OUT after {a.timeout}s")
            fallos += 1
        finally:
            os.unlink(nombre)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
