#!/usr/bin/env python3
"""Damaged data, file by file: every data file the program reads is removed,
cut to half and replaced by random bytes of its size (a fixed seed), every
picture also given a header stating an enormous size, and the
program walks every screen once on that copy of its folder, headless.

Each run must end in order: a message naming the file, or the program going
on as it does with that file; never a crash (a signal, a sanitizer's report),
never a hang (a time limit per run), never a file written in the data folder
or anywhere the run can see but the settings store. The summary counts each
outcome; the exit status is 1 when any run crashed, hung or wrote elsewhere.

Standard library only. Copies share the data through hard links; a damaged
file is a new file in the copy, never a write through a link.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

IDIOMAS = {"catVal": "1", "galego": "2", "euskera": "3"}
PROGRAMAS = {"tasmira", "tasmira-datc"}
DANOS = ("quitado", "mitad", "azar")
# Pictures also get a header that states 65535 x 65535 pixels over their own data.
CABECERA = "cabecera"
# Not the program's to read: the sources, the settings, the documents it
# hands to the desktop.
FUERA = re.compile(r"^(datos-fuente/|tasmira\.cfg|ajustes-de-usuario$|pdf/)")
SANEADOR = re.compile(r"(ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                      r"ThreadSanitizer|MemorySanitizer)")


def copiar_datos(origen, destino, con_manifiesto):
    for raiz, dirs, ficheros in os.walk(origen):
        rel = os.path.relpath(raiz, origen)
        if rel == "datos-fuente" or rel.startswith("datos-fuente" + os.sep):
            dirs[:] = []
            continue
        os.makedirs(os.path.join(destino, rel), exist_ok=True)
        for f in ficheros:
            r = os.path.normpath(os.path.join(rel, f))
            p = os.path.join(raiz, f)
            if r in PROGRAMAS or r.startswith("tasmira.cfg") or os.access(p, os.X_OK):
                continue
            if r == "manifiesto.txt" and not con_manifiesto:
                continue
            shutil.copy2(p, os.path.join(destino, r))


def ficheros_de(carpeta):
    out = []
    for raiz, _, ficheros in os.walk(carpeta):
        for f in ficheros:
            out.append(os.path.relpath(os.path.join(raiz, f), carpeta).replace(os.sep, "/"))
    return sorted(out)


def foto(carpeta):
    """Every entry under `carpeta`: what a write would change."""
    estado = {}
    for raiz, dirs, ficheros in os.walk(carpeta):
        for n in dirs + ficheros:
            p = os.path.join(raiz, n)
            st = os.lstat(p)
            estado[os.path.relpath(p, carpeta)] = (st.st_mode, st.st_size, st.st_mtime_ns, st.st_ino)
    return estado


def enlazar(maestro, destino):
    for raiz, dirs, ficheros in os.walk(maestro):
        rel = os.path.relpath(raiz, maestro)
        for d in dirs:
            os.mkdir(os.path.join(destino, rel, d))
        for f in ficheros:
            os.link(os.path.join(raiz, f), os.path.join(destino, rel, f))


def danar(datos, rel, dano, maestro):
    p = os.path.join(datos, rel)
    original = open(os.path.join(maestro, rel), "rb").read()
    os.unlink(p)  # the link goes; the master's file stays as it is
    if dano == "mitad":
        open(p, "wb").write(original[: len(original) // 2])
    elif dano == "azar":
        open(p, "wb").write(random.Random(f"{rel}:{dano}").randbytes(len(original)))
    elif dano == CABECERA:
        b = bytearray(original)
        if b.startswith(b"\x89PNG"):
            b[16:24] = (65535).to_bytes(4, "big") * 2
        else:
            b[18:26] = (65535).to_bytes(4, "little") * 2
        open(p, "wb").write(bytes(b))


def es_dibujo(ruta):
    with open(ruta, "rb") as f:
        inicio = f.read(8)
    return inicio.startswith(b"\x89PNG") or inicio.startswith(b"BM")


def nombrado(salida, rel):
    limite = r"(?<![\w./-])" + re.escape(rel) + r"(?![\w.-])"
    for linea in salida.splitlines():
        if ("Faltan ficheros" in linea or "El fichero" in linea) and re.search(limite, linea):
            return True
    return False


def correr(caso, args, maestro, trabajo):
    rel, dano = caso
    dir_caso = tempfile.mkdtemp(dir=trabajo)
    datos, casa = os.path.join(dir_caso, "datos"), os.path.join(dir_caso, "casa")
    os.mkdir(datos)
    os.mkdir(casa)
    try:
        enlazar(maestro, datos)
        danar(datos, rel, dano, maestro)
        antes_datos, antes_casa = foto(datos), foto(casa)
        orden = [args.tasmira, "--headless", "--data-dir", datos, "--automate", args.guion]
        idioma = IDIOMAS.get(rel.split("/")[0]) if "/" in rel else None
        if idioma:
            orden += ["x", "x", idioma]
        entorno = dict(os.environ, HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, ".config"))
        entorno.pop("DISPLAY", None)
        try:
            r = subprocess.run(orden, cwd=casa, env=entorno, capture_output=True, timeout=args.limite)
        except subprocess.TimeoutExpired:
            return caso, "colgado", ""
        salida = (r.stdout + r.stderr).decode("utf-8", "replace")
        if r.returncode < 0 or r.returncode >= 128 or SANEADOR.search(salida):
            return caso, "fallo", salida
        # The settings store is the one thing the program may write.
        def propio(k):
            return k.startswith("tasmira.cfg") or k.startswith(".config")
        cambios = []
        for antes, despues in ((antes_datos, foto(datos)), (antes_casa, foto(casa))):
            cambios += [k for k in set(antes) | set(despues) if not propio(k) and antes.get(k) != despues.get(k)]
        if cambios:
            return caso, "escrito", "wrote: " + ", ".join(sorted(cambios))
        return caso, ("nombrado" if nombrado(salida, rel) else "ordenado"), salida
    finally:
        shutil.rmtree(dir_caso, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tasmira", required=True)
    ap.add_argument("--datos", required=True, help="the program's data folder (build/bin)")
    ap.add_argument("--guion", required=True, help="the walk through every screen")
    ap.add_argument("--trabajos", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--limite", type=float, default=60, help="seconds per run")
    ap.add_argument("--sin-manifiesto", action="store_true",
                    help="leave the manifest out of the copy (how damage went before it)")
    ap.add_argument("--solo", default="", help="only the files matching this expression")
    ap.add_argument("--detalle", action="store_true", help="list every run that named nothing")
    args = ap.parse_args()
    args.tasmira = os.path.abspath(args.tasmira)
    args.guion = os.path.abspath(args.guion)

    if not os.path.isfile(os.path.join(args.datos, "textos")):
        print(f"{args.datos}: no data set built there", file=sys.stderr)
        return 2
    # Stopped from outside (a test timeout): the copies still go.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    trabajo = tempfile.mkdtemp(prefix="tasmira-matriz-")
    try:
        maestro = os.path.join(trabajo, "maestro")
        copiar_datos(args.datos, maestro, not args.sin_manifiesto)
        foto_maestro = foto(maestro)
        leidos = [f for f in ficheros_de(maestro) if not FUERA.match(f) and re.search(args.solo, f)]
        casos = [(f, d) for f in leidos for d in DANOS]
        casos += [(f, CABECERA) for f in leidos if es_dibujo(os.path.join(maestro, f))]
        # Intact first: the walk itself must pass on the shipped data.
        inicio = time.monotonic()
        entorno = dict(os.environ)
        entorno.pop("DISPLAY", None)
        r = subprocess.run([args.tasmira, "--headless", "--data-dir", maestro, "--automate", args.guion],
                           cwd=trabajo, env=entorno, capture_output=True, timeout=args.limite)
        if r.returncode != 0 or r.stderr.strip():
            print("the walk fails on the intact data:\n" + (r.stdout + r.stderr).decode("utf-8", "replace"))
            return 1

        resultados = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.trabajos) as ex:
            for caso, que, salida in ex.map(lambda c: correr(c, args, maestro, trabajo), casos):
                resultados.append((caso, que, salida))
        if foto(maestro) != foto_maestro:
            resultados.append((("maestro", "-"), "escrito", "a shared data file was written through a link"))
        duracion = time.monotonic() - inicio

        cuenta = {k: 0 for k in ("nombrado", "ordenado", "fallo", "colgado", "escrito")}
        for _, que, _ in resultados:
            cuenta[que] += 1
        print(f"{len(leidos)} files x {len(DANOS)} damages (and lying picture headers) = {len(casos)} runs"
              f" in {duracion:.0f} s"
              f" ({args.trabajos} at a time){' without the manifest' if args.sin_manifiesto else ''}")
        print("named message: {nombrado}, orderly: {ordenado}, crash: {fallo}, hang: {colgado}, "
              "wrote-outside: {escrito}".format(**cuenta))
        malos = [x for x in resultados if x[1] in ("fallo", "colgado", "escrito")]
        for (rel, dano), que, salida in malos:
            print(f"--- {que}: {rel} ({dano})\n{salida[-3000:]}")
        silenciosos = [f"{rel} ({dano})" for (rel, dano), que, _ in resultados
                       if que == "ordenado" and dano != "quitado"]
        if silenciosos:
            print(f"damaged but named nowhere ({len(silenciosos)}):" +
                  ("\n  " + "\n  ".join(silenciosos) if args.detalle else " " + ", ".join(silenciosos[:40])))
        return 1 if malos else 0
    finally:
        shutil.rmtree(trabajo, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
