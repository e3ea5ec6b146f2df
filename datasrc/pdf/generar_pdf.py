#!/usr/bin/env python3
"""Writes the documents of data/pdf/ from the sources of datasrc/:
one illustrative weighting table per public university that teaches
degrees, and the sports-studies document. Standard library only: a
minimal PDF (Helvetica, WinAnsi) that any viewer opens.

Usage: python3 datasrc/pdf/generar_pdf.py   (from the repository root)
"""
import csv, os, sys, unicodedata

RAIZ = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FUENTES = os.path.join(RAIZ, "datasrc")
SALIDA = os.path.join(RAIZ, "data", "pdf")


def tabla(nombre):
    with open(os.path.join(FUENTES, nombre), encoding="utf-8") as f:
        filas = [l for l in f if l.strip() and not l.startswith("#")]
    return list(csv.DictReader(filas, delimiter="\t"))


def pdf(lineas, ruta, titulo):
    """lineas: list of (estilo, texto); estilo 'h' bold 13, 'b' bold 10, 't' 10."""
    alto, ancho, margen = 842, 595, 50
    paginas, actual, y = [], [], alto - margen
    for estilo, texto in lineas:
        paso = 20 if estilo == "h" else 13
        if y - paso < margen:
            paginas.append(actual)
            actual, y = [], alto - margen
        y -= paso
        actual.append((estilo, texto, y))
    paginas.append(actual)

    def esc(s):
        b = s.encode("cp1252", errors="replace")
        return b.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")

    objetos = []
    def nuevo(contenido):
        objetos.append(contenido)
        return len(objetos)
    catalogo = nuevo(None)
    arbol = nuevo(None)
    f1 = nuevo(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    f2 = nuevo(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    hijos = []
    total = len(paginas)
    for n, pagina in enumerate(paginas, 1):
        flujo = b""
        for estilo, texto, y in pagina:
            fuente, tam = (b"/F2", 13) if estilo == "h" else ((b"/F2", 10) if estilo == "b" else (b"/F1", 10))
            flujo += b"BT %s %d Tf %d %d Td (%s) Tj ET\n" % (fuente, tam, margen, y, esc(texto))
        pie = "%s - página %d de %d" % (titulo, n, total)
        flujo += b"BT /F1 8 Tf %d %d Td (%s) Tj ET\n" % (margen, 25, esc(pie))
        c = nuevo(b"<< /Length %d >>\nstream\n" % len(flujo) + flujo + b"endstream")
        p = nuevo(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R "
                  b"/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> >>" % (arbol, ancho, alto, c, f1, f2))
        hijos.append(p)
    objetos[catalogo - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % arbol
    objetos[arbol - 1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % h for h in hijos), len(hijos))
    salida = b"%PDF-1.4\n"
    posiciones = []
    for i, o in enumerate(objetos, 1):
        posiciones.append(len(salida))
        salida += b"%d 0 obj\n" % i + o + b"\nendobj\n"
    xref = len(salida)
    salida += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objetos) + 1)
    for pos in posiciones:
        salida += b"%010d 00000 n \n" % pos
    salida += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objetos) + 1, catalogo, xref)
    tmp = ruta + ".tmp"
    with open(tmp, "wb") as f:
        f.write(salida)
    os.replace(tmp, ruta)


def texto_fuente(nombre):
    out = []
    with open(os.path.join(FUENTES, "pdf", nombre), encoding="utf-8") as f:
        for l in f:
            l = l.rstrip("\n")
            if l.startswith("#"):
                out.append(("h" if not out else "b", l[1:]))
            else:
                out.append(("t", l.rstrip() or " "))
    return out


def nombre_fichero(nombre):
    s = unicodedata.normalize("NFKD", nombre).encode("ascii", "ignore").decode()
    s = "".join(c if c.isalnum() else "_" for c in s)
    while "__" in s:
        s = s.replace("__", "_")
    return "Ponderaciones_" + s.strip("_") + ".pdf"


def main():
    os.makedirs(SALIDA, exist_ok=True)
    unis = tabla("universidades.tsv")
    grados = {g["codigo"]: g for g in tabla("grados.tsv")}
    with open(os.path.join(FUENTES, "materiasp.txt"), encoding="utf-8") as f:
        materias = [l.rstrip("\n") for l in f]
    imparte = {}
    for fila in tabla("notas_corte.tsv"):
        imparte.setdefault(fila["universidad"], []).append(fila["grado"])
    cabecera = texto_fuente("ponderaciones_nota.txt")
    escritos = []
    for u in unis:
        if u.get("nota_tipo") != "pública" or u["codigo"] not in imparte:
            continue
        lineas = [("h", u.get("nota_nombre_completo") or u["nombre"])] + cabecera + [("t", " ")]
        for codigo in imparte[u["codigo"]]:
            g = grados[codigo]
            nums = [x.strip() for x in g["materias"].split(",") if x.strip() not in ("", "*")]
            vistos = []
            for n in nums:
                m = materias[int(n) - 1]
                if m not in vistos:
                    vistos.append(m)
            lineas.append(("b", g["nombre"]))
            texto = "0,2: " + ", ".join(vistos) if vistos else "0,2: (consultar)"
            while len(texto) > 95:
                corte = texto.rfind(", ", 0, 95)
                lineas.append(("t", "    " + texto[:corte + 1]))
                texto = texto[corte + 2:]
            lineas.append(("t", "    " + texto))
            lineas.append(("t", "    0,1: otras materias de modalidad afines, según la universidad"))
        nombre = nombre_fichero(u.get("nota_nombre_completo") or u["nombre"])
        pdf(lineas, os.path.join(SALIDA, nombre), "Ponderaciones ilustrativas")
        escritos.append(nombre)
    pdf(texto_fuente("deportes_centros.txt"), os.path.join(SALIDA, "DeportesCentros.pdf"), "Enseñanzas deportivas")
    escritos.append("DeportesCentros.pdf")
    print("%d documentos en %s" % (len(escritos), SALIDA))


if __name__ == "__main__":
    sys.exit(main())
