#!/usr/bin/env python3
"""Runs three student profiles through the scoring rules of the four
questionnaires, reading the sources of datasrc/ directly, so that a change in
the statements, the groups or the professions can be checked by eye.

    python3 tools/cuestionarios/puntua.py [datasrc]

The rules are those the screens apply: the school questionnaire (points by
weight and scale, mark over the first 35 statements, ratings A and B, check
groups below 6), the advice questionnaire (share of each itinerary's items
ticked, forced ticks of the graded qualities), the professions questionnaire
(long sentences -> codes -> short sentences -> activity scores) and the GM
interest questionnaire (statements -> items -> proposed titles)."""
import math
import os
import sys

SRC = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'datasrc')


def lineas(nombre):
    with open(os.path.join(SRC, nombre), encoding='utf-8') as f:
        return f.read().split('\n')[:-1]


def tabla(nombre):
    filas = [l for l in lineas(nombre) if l.strip() and not l.startswith('#')]
    cab = filas[0].split('\t')
    out = []
    for l in filas[1:]:
        c = l.split('\t') + [''] * len(cab)
        out.append({k: c[i].strip() for i, k in enumerate(cab)})
    return out


def lista(s):
    return [x.strip() for x in s.split(',') if x.strip()]


ITIN = lineas('itinerar.txt')
GRUPOS = {}
for f in tabla('grupos_cuestionarios.tsv'):
    GRUPOS[(f['lista'], int(f['campo']))] = [int(x) for x in lista(f['lineas'])]

# ---------------------------------------------------------------- school
PUNTOS = {2: ([0, 3], [0, 1, 2, 3, 0], 3), 3: ([0, 5], [0, 1, 3, 5, 0], 5), 4: ([0, 7], [0, 2, 5, 7, 0], 7),
          5: ([0, 10], [0, 4, 7, 10, 0], 10), 8: ([0, 20], [0, 5, 10, 15, 20], 20), 9: ([0, 30], [0, 8, 16, 23, 30], 30)}
ESTADOS = {2: 2, 3: 4, 4: 4, 5: 5}


def puntos(w, k, s):
    if w not in PUNTOS:
        return 0, 7
    si, otras, mx = PUNTOS[w]
    tabla_ = si if k == 2 else otras
    return (tabla_[s - 1] if 1 <= s <= len(tabla_) else 0), mx


def escolar(perfil):
    cues = [(int(l[0]), int(l[1]), l[2:]) for l in lineas('cuestion.txt')]
    est = [perfil['responde'](i + 1, w, k, t) for i, (w, k, t) in enumerate(cues)]
    pts, mxs = [], []
    for (w, k, _), s in zip(cues, est):
        p, m = puntos(w, k, s)
        pts.append(p)
        mxs.append(m)
    nota = sum(pts[:35]) * 10 / (0.01 + sum(mxs[:35]))
    ra, rb = {}, {}
    for g in range(1, 20):
        sa, ma, sb, mb = 0, 0.05, 0, 0.05
        for q in GRUPOS[('cuestion', g)]:
            sa += pts[q - 1]; ma += mxs[q - 1]
            if q > 35:
                sb += pts[q - 1]; mb += mxs[q - 1]
        ra[g], rb[g] = sa * 10 / ma, sb * 10 / mb
    orden = burbuja(list(range(1, 14)), ra)
    ordenb = burbuja(list(range(1, 14)), rb)
    primero = orden[0]
    segundo = max(g for g in range(1, 14) if ITIN[g - 1][:20] == ITIN[ordenb[0] - 1][:20])
    consejos = [g for g in range(14, 20) if ra[g] < 6]
    print(f"  nota (primeros 35): {nota:4.1f} -> " + ('segunda parte' if nota >= 5 else 'cuestionario de FP de grado medio')
          + " si solo hace la primera parte")
    print("  itinerarios (valoración A):", ', '.join(f"{g} {ITIN[g-1]} {ra[g]:.1f}" for g in orden[:6]))
    print("  según la segunda parte (B):", ', '.join(f"{g} {ITIN[g-1]} {rb[g]:.1f}" for g in ordenb[:2]))
    r1, r2 = recomendacion(primero), recomendacion(segundo)
    if primero in (1, 10) or r1 in r2 or r2 in r1:
        r2 = '(ninguna)'
    print(f"  recomendación: {r1} (itinerario {primero}); otra opción: {r2}")
    print("  grupos de control por debajo de 6:", ', '.join(f"{g} ({ra[g]:.1f})" for g in consejos) or 'ninguno')
    return nota


def recomendacion(g):
    t = lambda n: ITIN[n - 1].rstrip()
    return {1: t(27) + ' o ' + t(26), 2: t(22), 3: t(26), 4: t(27), 10: t(24) + ' o ' + t(23)}.get(
        g, t(24) if g in (5, 6, 7) else t(23) if g in (8, 9) else t(25))


def burbuja(orden, puntos_):
    v = [puntos_[g] for g in orden]
    n = len(orden)
    for i in range(n - 1):
        for j in range(n - 1, i, -1):
            if v[j - 1] < v[j]:
                v[j - 1], v[j] = v[j], v[j - 1]
                orden[j - 1], orden[j] = orden[j], orden[j - 1]
    return orden


# ---------------------------------------------------------------- advice
def consejo(perfil):
    res = {}
    for nombre in ('cualidad', 'interes'):
        items = lineas(nombre + '.txt')
        marcas = set()
        for i in perfil[nombre]:
            marcas.add(i)
            if nombre == 'cualidad':  # graded qualities force the lower levels
                if i == 3: marcas |= {1, 2}
                if i == 2: marcas.add(1)
                if i == 6: marcas |= {4, 5}
                if i == 5: marcas.add(4)
        assert all(1 <= i <= len(items) for i in marcas)
        res[nombre] = {g: 10 * (sum(1 for c in GRUPOS[(nombre, g)] if c in marcas) + 0.01) / len(GRUPOS[(nombre, g)])
                       for g in range(1, 13)}
    media = {g: (res['cualidad'][g] + res['interes'][g]) / 2 for g in range(1, 13)}
    for nombre, p in (('cualidades', res['cualidad']), ('intereses', res['interes']), ('media', media)):
        o = burbuja(list(range(1, 13)), p)
        print(f"  {nombre}:", ', '.join(f"{g} {ITIN[g-1]} {p[g]:.1f}" for g in o[:3]))


# ---------------------------------------------------------------- professions
def profesiones(perfil):
    act = tabla('actividades.tsv')
    fc = tabla('frases_cortas.tsv')
    fl = tabla('frases_largas.tsv')
    pr = tabla('profesiones.tsv')
    nfc = {f['clave']: i + 1 for i, f in enumerate(fc)}
    si = [f for f in fl if f['clave'] in perfil['largas']]
    assert 1 <= len(si) <= 3
    codigos = []
    for f in si:
        for c in lista(f['actividades']):
            if c not in codigos:
                codigos.append(c)
    cand = []
    for campo_cod, campo_num in (('actividad1', 'frase1'), ('actividad1', 'frase2'), ('actividad2', 'frase1'), ('actividad2', 'frase2')):
        for p in pr:
            for c in codigos:
                if p[campo_cod] == c and p[campo_num] and nfc[p[campo_num]] not in cand:
                    cand.append(nfc[p[campo_num]])
    k = len(cand)
    paginas, por = math.ceil(k / 4), 4
    if paginas > 4:
        paginas, por = 4, math.ceil(k / 4)
    reparto = [[] for _ in range(paginas)]
    it = iter(cand)
    for s in range(por):
        for g in range(paginas):
            x = next(it, None)
            if x is not None:
                reparto[g].append(x)
    print(f"  {len(codigos)} actividades, {k} frases cortas candidatas en {paginas} páginas")
    finales = []
    for pag in reparto:
        elegidas = [x for x in pag if fc[x - 1]['clave'] in perfil['cortas']][:2]
        finales += elegidas
    mejor = next(x for x in finales if fc[x - 1]['clave'] == perfil['mejor'])
    puntos_ = {}
    for a in act:
        s = 0.0
        for x in finales:
            f = fc[x - 1]
            if f['actividad1'] == a['codigo']:
                s += 1 + (1.5 if x == mejor else 0)
            if f['actividad2'] and f['actividad2'] == a['codigo']:
                s += 0.5 + (0.75 if x == mejor else 0)
        if s > 0:
            puntos_[a['codigo']] = s
    orden = sorted(puntos_, key=lambda c: -puntos_[c])  # stable: ties keep file order
    nombre = {a['codigo']: a['nombre'] for a in act}
    print("  frases elegidas:", '; '.join(fc[x - 1]['frase'] for x in finales))
    print("  la que mejor encaja:", fc[mejor - 1]['frase'])
    print("  actividades:", ', '.join(f"{nombre[c]} {puntos_[c]}" for c in orden[:2]))
    profs = []
    for p in pr:
        if (p['frase1'] and nfc[p['frase1']] == mejor) or (p['frase2'] and nfc[p['frase2']] == mejor):
            if p['nombre'] not in profs:
                profs.append(p['nombre'])
    print("  profesiones:", ', '.join(profs))


# ---------------------------------------------------------------- GM questionnaire
def grado_medio(perfil):
    ls = lineas('cuesgm.txt')
    pag1, items = ls[:11], ls[11:]
    fp2 = tabla('fp_medio.tsv')
    fams = []
    for f in fp2:
        if f['nombre'].startswith('-'):
            fams.append((f['nombre'][1:], []))
        else:
            fams[-1][1].append(f['nombre'])
    resp = [r % 10 for r in perfil['gm']]
    mostrados = []
    for it in items:
        k1, k2 = int(it[2]), int(it[3])
        if k1 in resp or (k2 != 0 and k2 in resp):
            mostrados.append(it)
    marcados = [it for it in mostrados if perfil['gm_items'](it[4:])]
    flags = {}
    for it in marcados:
        f = int(it[0]) if it[0].isdigit() else ord(it[0]) - ord('A') + 10
        t = flags.setdefault(f, set())
        n = len(fams[f - 1][1])
        t |= set(range(1, n + 1)) if it[1] == 'T' else {1, 2} if it[1] == 'Z' else {int(it[1])}
    print("  afirmaciones:", '; '.join(pag1[r - 1] for r in perfil['gm']))
    print(f"  {len(mostrados)} propuestas en la página 2, marcadas {len(marcados)}")
    for f in sorted(flags):
        print(f"  - {fams[f-1][0]}: " + ', '.join(fams[f - 1][1][n - 1] for n in sorted(flags[f]) if n <= len(fams[f - 1][1])))


# ---------------------------------------------------------------- profiles
def respuestas(habitos, itinerarios, flojos=()):
    """habitos 0..1 for the first part; itinerarios liked (1-13) for the second;
    flojos: first-part statements answered at the bottom."""
    gustan = set()
    for g in itinerarios:
        gustan |= set(GRUPOS[('cuestion', g)])

    def r(i, w, k, t):
        top = ESTADOS.get(k, 1)
        if i <= 35:
            if i in flojos:
                return 1
            return max(1, min(top, 1 + round(habitos * (top - 1))))
        return top if i in gustan else (2 if k in (3, 4) and i % 3 == 0 else 1)
    return r


PERFILES = [
    ('Lucía, 4.º ESO: buena estudiante, quiere ser médica', {
        'responde': respuestas(0.9, [3]),
        'cualidad': [3, 7, 8, 10, 18, 19, 28, 29],
        'interes': [1, 3, 4, 9, 18, 34],
        'largas': ['L_AYUDAR', 'L_CIENCIA'],
        'cortas': ['S_CURAR', 'S_CUIDAR', 'S_LAB', 'S_INVEST', 'S_AYUDAR'],
        'mejor': 'S_CURAR',
        'gm': [3, 10],
        'gm_items': lambda t: 'pacientes' in t or 'urgencias' in t or 'laboratorio' in t,
    }),
    ('Marcos, 4.º ESO: práctico, le gustan los motores, suspende a menudo', {
        'responde': respuestas(0.5, [4], flojos=(7, 10, 15, 16, 17, 18, 29, 30, 31)),
        'cualidad': [1, 4, 9, 26, 27, 20],
        'interes': [5, 6, 7, 32],
        'largas': ['L_MANOS', 'L_MOVER', 'L_TECNO'],
        'cortas': ['S_ARREGLAR', 'S_MAQUINA', 'S_CONDUCIR', 'S_ELECTR'],
        'mejor': 'S_ARREGLAR',
        'gm': [1, 9, 2],
        'gm_items': lambda t: 'coches' in t or t.startswith('Reparar tractores') or 'eléctrica' in t,
    }),
    ('Sara, 4.º ESO: creativa, le gustan el dibujo, la fotografía y el cine', {
        'responde': respuestas(0.65, [11, 6], flojos=(16, 17)),
        'cualidad': [1, 2, 11, 14, 15, 27, 35, 24],
        'interes': [10, 16, 26, 27, 28, 31],
        'largas': ['L_CREAR', 'L_ESCENA'],
        'cortas': ['S_DIBUJAR', 'S_IMAGEN', 'S_ACTUAR', 'S_MODA'],
        'mejor': 'S_DIBUJAR',
        'gm': [7],
        'gm_items': lambda t: 'fotograf' in t or 'Escuela de Arte' in t or 'cerámica' in t,
    }),
]

if __name__ == '__main__':
    for nombre, p in PERFILES:
        print('=' * 72)
        print(nombre)
        print('Cuestionario escolar:')
        escolar(p)
        print('Cuestionario de consejo:')
        consejo(p)
        print('Cuestionario de profesiones:')
        profesiones(p)
        print('Cuestionario de FP de grado medio:')
        grado_medio(p)
