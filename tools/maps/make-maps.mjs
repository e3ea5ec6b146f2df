// Draws the three choice maps (mapa, mapac, mapam) and their hit-test grid
// (puntos3) from the national boundaries of es-atlas. Picture and grid come
// from one pixel raster, so they cannot disagree.
//
// Convention shared with the program: the number at block x, integer y of a
// grid is the area under picture pixel (x, y) counted from 0 at the top-left
// corner, i.e. the mouse position. Pixel row and column 0 and the last ones
// are kept as sea, so the one-pixel difference between 0- and 1-based
// counting never lands on an area.
//
// Usage: node make-maps.mjs [outdir]   (default ../../data/pictures)

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { feature } from 'topojson-client';
import { geoConicConformal, geoCentroid } from 'd3-geo';
import { REGIONS, MARKERS, COMARCAS, ZONAS, DISTRITOS, ZONA_EXTRA } from './areas.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.resolve(process.argv[2] || path.join(here, '../../data/pictures'));
const tsvDir = path.join(here, 'out');
const atlasFile = path.join(here, 'node_modules/es-atlas/es/municipalities.json');
const es = JSON.parse(fs.readFileSync(atlasFile, 'utf8'));

const W = 281;
const H_MAPA = 196;
const H_SUB = 220;

// ---------------------------------------------------------------- raster ---

// Calls fn(x, y) for every pixel whose centre lies inside the (multi)polygon,
// even-odd rule over all rings. project maps [lon, lat] to [px, py].
function fillGeometry(geom, project, w, h, fn) {
  const polys = geom.type === 'Polygon' ? [geom.coordinates]
    : geom.type === 'MultiPolygon' ? geom.coordinates : [];
  const edges = [];
  for (const poly of polys) {
    for (const ring of poly) {
      const pts = ring.map(project);
      for (let i = 0; i + 1 < pts.length; i++) edges.push([pts[i], pts[i + 1]]);
    }
  }
  if (!edges.length) return;
  let ymin = Infinity, ymax = -Infinity;
  for (const [a, b] of edges) {
    ymin = Math.min(ymin, a[1], b[1]);
    ymax = Math.max(ymax, a[1], b[1]);
  }
  const y0 = Math.max(0, Math.floor(ymin)), y1 = Math.min(h - 1, Math.ceil(ymax));
  for (let y = y0; y <= y1; y++) {
    const yc = y + 0.5;
    const xs = [];
    for (const [a, b] of edges) {
      if ((a[1] <= yc) !== (b[1] <= yc)) {
        xs.push(a[0] + (yc - a[1]) * (b[0] - a[0]) / (b[1] - a[1]));
      }
    }
    xs.sort((p, q) => p - q);
    for (let i = 0; i + 1 < xs.length; i += 2) {
      const xa = Math.max(0, Math.ceil(xs[i] - 0.5));
      const xb = Math.min(w - 1, Math.ceil(xs[i + 1] - 0.5) - 1);
      for (let x = xa; x <= xb; x++) fn(x, y);
    }
  }
}

function makeGrid(w, h) {
  return { w, h, v: new Uint8Array(w * h) };
}
const at = (g, x, y) => (x < 0 || y < 0 || x >= g.w || y >= g.h ? 0 : g.v[y * g.w + x]);

function clearMargin(g) {
  for (let x = 0; x < g.w; x++) { g.v[x] = 0; g.v[(g.h - 1) * g.w + x] = 0; }
  for (let y = 0; y < g.h; y++) { g.v[y * g.w] = 0; g.v[y * g.w + g.w - 1] = 0; }
}

// ---------------------------------------------------------------- colours ---

const SEA = [214, 234, 244];
const INSET_LINE = [150, 170, 185];

function hsl(h, s, l) {
  const a = s * Math.min(l, 1 - l);
  const f = (n) => {
    const k = (n + h / 30) % 12;
    return Math.round(255 * (l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1))));
  };
  return [f(0), f(8), f(4)];
}

// Soft, distinct colours: hues spread by the golden angle so that numbers
// close together (often neighbours) differ clearly.
function palette(n) {
  const cols = [null];
  const seen = new Set();
  for (let i = 1; i <= n; i++) {
    const h = (i * 137.508) % 360;
    const l = [0.80, 0.74, 0.86][i % 3];
    const s = [0.55, 0.45, 0.60][(i >> 1) % 3];
    let c = hsl(h, s, l);
    while (seen.has(c.join())) c = [c[0], c[1], c[2] - 1];
    seen.add(c.join());
    cols.push(c);
  }
  return cols;
}

const darker = (c) => c.map((v) => Math.round(v * 0.55));

// Picture of a grid: each area in its colour, its outermost pixels (those
// touching another area or the sea) in a darker shade of the same colour.
function paint(g, cols, extra) {
  const rgb = new Uint8Array(g.w * g.h * 3);
  for (let y = 0; y < g.h; y++) {
    for (let x = 0; x < g.w; x++) {
      const v = at(g, x, y);
      let c = SEA;
      if (v) {
        const edge = at(g, x - 1, y) !== v || at(g, x + 1, y) !== v
          || at(g, x, y - 1) !== v || at(g, x, y + 1) !== v;
        c = edge ? darker(cols[v]) : cols[v];
      } else if (extra) {
        c = extra(x, y) || SEA;
      }
      rgb.set(c, (y * g.w + x) * 3);
    }
  }
  return rgb;
}

// 24-bit uncompressed BMP, rows bottom-up and padded to 4 bytes.
function bmp(w, h, rgb) {
  const stride = (w * 3 + 3) & ~3;
  const size = 54 + stride * h;
  const b = Buffer.alloc(size);
  b.write('BM', 0, 'ascii');
  b.writeUInt32LE(size, 2);
  b.writeUInt32LE(54, 10);
  b.writeUInt32LE(40, 14);
  b.writeInt32LE(w, 18);
  b.writeInt32LE(h, 22);
  b.writeUInt16LE(1, 26);
  b.writeUInt16LE(24, 28);
  b.writeUInt32LE(stride * h, 34);
  b.writeInt32LE(2835, 38);
  b.writeInt32LE(2835, 42);
  for (let y = 0; y < h; y++) {
    const row = 54 + (h - 1 - y) * stride;
    for (let x = 0; x < w; x++) {
      const s = (y * w + x) * 3;
      b[row + x * 3] = rgb[s + 2];
      b[row + x * 3 + 1] = rgb[s + 1];
      b[row + x * 3 + 2] = rgb[s];
    }
  }
  return b;
}

// ------------------------------------------------------------ mapa (Spain) ---

function mapaGrid() {
  const g = makeGrid(W, H_MAPA);
  const regions = feature(es, es.objects.autonomous_regions).features;
  const numberOf = new Map(REGIONS.map(([n, ine]) => [ine, n]));

  // The peninsula: a plain longitude/latitude grid scaled to match the
  // marker points.
  const pen = ([lon, lat]) => [114.5 + 14.3 * (lon + 3.7), 89 - 16.6 * (lat - 40.4)];
  // The Balearic Islands are drawn a little larger around Mallorca's centre,
  // so that the small islands stay clickable; the Canaries go into an inset
  // at the lower right.
  const balCentre = [3.0, 39.62];
  const bal = ([lon, lat]) => {
    const [cx, cy] = pen(balCentre);
    const [x, y] = pen([lon, lat]);
    return [cx + 1.35 * (x - cx) + 4, cy + 1.35 * (y - cy)];
  };
  const can = ([lon, lat]) => [204 + 14.3 * 1.05 * (lon + 15.6), 162 - 16.6 * 1.05 * (lat - 27.95)];

  for (const f of regions) {
    const n = numberOf.get(f.id);
    if (!n || n >= 18) continue;
    const proj = n === 4 ? bal : n === 5 ? can : pen;
    fillGeometry(f.geometry, proj, W, H_MAPA, (x, y) => { g.v[y * W + x] = n; });
  }
  // Ceuta and Melilla: a few square kilometres each, drawn as round patches
  // large enough to click at their markers.
  for (const n of [18, 19]) {
    const [mx, my] = MARKERS[n - 1];
    for (let y = my - 3; y <= my + 3; y++) {
      for (let x = mx - 3; x <= mx + 3; x++) {
        if ((x - mx) ** 2 + (y - my) ** 2 <= 10) g.v[y * W + x] = n;
      }
    }
  }
  clearMargin(g);
  return g;
}

// The frame of the Canary Islands inset, drawn on the sea only.
function canaryInsetLine(x, y) {
  const x0 = 165, x1 = 246, y0 = 143, y1 = 184;
  const onH = (y === y0) && x >= x0 && x <= x1;
  const onV = (x === x0) && y >= y0 && y <= y1;
  return onH || onV ? INSET_LINE : null;
}

// ------------------------------------------------------------- municipios ---

const municipalities = feature(es, es.objects.municipalities).features;
const byName = new Map();
for (const f of municipalities) {
  const k = f.id.slice(0, 2) + '|' + f.properties.name;
  byName.set(k, f);
}

function fitProjection(features, w, h, margin) {
  const fc = { type: 'FeatureCollection', features };
  return geoConicConformal().parallels([40, 43]).rotate([2, 0])
    .fitExtent([[margin, margin], [w - margin, h - margin]], fc);
}

// Rasterises municipalities into a grid of indices into `feats` (+1).
function municipalRaster(feats, proj, w, h) {
  const idx = new Int32Array(w * h);
  feats.forEach((f, i) => {
    fillGeometry(f.geometry, proj, w, h, (x, y) => { idx[y * w + x] = i + 1; });
  });
  return idx;
}

const CAT_PROV = { 5: '08', 6: '17', 7: '25', 8: '43', 9: '43' };

function mapacGrid(report) {
  const feats = municipalities.filter((f) => /^(08|17|25|43)/.test(f.id));
  const anchors = [];
  for (const [n, , code, towns] of COMARCAS) {
    for (const t of towns) {
      let f = null;
      for (const prov of ['08', '17', '25', '43']) f = f || byName.get(prov + '|' + t);
      if (!f) { report.missing.push(t); continue; }
      if (CAT_PROV[code] !== f.id.slice(0, 2) && n !== 14) report.crossProvince.push(t);
      anchors.push({ n, prov: f.id.slice(0, 2), c: geoCentroid(f), id: f.id });
    }
  }
  const byId = new Map(anchors.map((a) => [a.id, a.n]));
  const comarcaOf = feats.map((f) => {
    if (byId.has(f.id)) return byId.get(f.id);
    const c = geoCentroid(f);
    const k = Math.cos(c[1] * Math.PI / 180);
    let best = null, bd = Infinity;
    for (const a of anchors) {
      if (a.prov !== f.id.slice(0, 2)) continue;
      const d = ((a.c[0] - c[0]) * k) ** 2 + (a.c[1] - c[1]) ** 2;
      if (d < bd) { bd = d; best = a.n; }
    }
    return best;
  });
  const proj = fitProjection(feats, W, H_SUB, 4);
  const idx = municipalRaster(feats, proj, W, H_SUB);
  const g = makeGrid(W, H_SUB);
  for (let i = 0; i < idx.length; i++) if (idx[i]) g.v[i] = comarcaOf[idx[i] - 1];
  clearMargin(g);
  report.comarcaRows = feats.map((f, i) => [f.id, f.properties.name, comarcaOf[i]]);
  return g;
}

function mapamGrid(report) {
  const feats = municipalities.filter((f) => f.id.startsWith('28'));
  const anchors = [];
  const zoneOfName = new Map();
  for (const [n, , names] of ZONAS) {
    if (n <= 7) continue;
    for (const t of names) {
      const f = byName.get('28|' + t);
      if (!f) { report.missing.push(t); continue; }
      zoneOfName.set(t, n);
      anchors.push({ n, c: geoCentroid(f) });
    }
  }
  const zoneOf = feats.map((f) => {
    const name = f.properties.name;
    if (f.id === '28079') return 0; // the capital: split below
    if (ZONA_EXTRA[name]) return ZONA_EXTRA[name];
    if (zoneOfName.has(name)) return zoneOfName.get(name);
    const c = geoCentroid(f);
    let best = null, bd = Infinity;
    for (const a of anchors) {
      const d = ((a.c[0] - c[0]) * 0.76) ** 2 + (a.c[1] - c[1]) ** 2;
      if (d < bd) { bd = d; best = a.n; }
    }
    return best;
  });
  const proj = fitProjection(feats, W, H_SUB, 4);
  const idx = municipalRaster(feats, proj, W, H_SUB);
  const districts = [];
  for (const [n, , names] of ZONAS) {
    if (n > 7) continue;
    for (const d of names) districts.push({ n, p: proj(DISTRITOS[d]) });
  }
  const capital = feats.findIndex((f) => f.id === '28079');
  const g = makeGrid(W, H_SUB);
  for (let i = 0; i < idx.length; i++) {
    if (!idx[i]) continue;
    if (idx[i] - 1 === capital) {
      const x = (i % W) + 0.5, y = Math.floor(i / W) + 0.5;
      let best = 0, bd = Infinity;
      for (const d of districts) {
        const dd = (d.p[0] - x) ** 2 + (d.p[1] - y) ** 2;
        if (dd < bd) { bd = dd; best = d.n; }
      }
      g.v[i] = best;
    } else {
      g.v[i] = zoneOf[idx[i] - 1];
    }
  }
  clearMargin(g);
  report.zoneRows = feats.map((f, i) => [f.id, f.properties.name, f.id === '28079' ? '1-7' : zoneOf[i]]);
  return g;
}

// ------------------------------------------------------------------ output ---

function puntos3(ga, gc, gm) {
  const b = Buffer.alloc(W * 636 * 4);
  for (let x = 1; x <= W; x++) {
    const base = (x - 1) * 636;
    for (let y = 1; y <= 196; y++) b.writeInt32LE(at(ga, x, y), (base + y - 1) * 4);
    for (let y = 1; y <= 220; y++) b.writeInt32LE(at(gc, x, y), (base + 196 + y - 1) * 4);
    for (let y = 1; y <= 220; y++) b.writeInt32LE(at(gm, x, y), (base + 416 + y - 1) * 4);
  }
  return b;
}

function check(name, g, count) {
  const seen = new Set(g.v);
  const problems = [];
  for (let n = 1; n <= count; n++) if (!seen.has(n)) problems.push(`${name}: area ${n} has no pixel`);
  for (const v of seen) if (v > count) problems.push(`${name}: value ${v} out of range`);
  return problems;
}

const report = { missing: [], crossProvince: [] };
const ga = mapaGrid();
const gc = mapacGrid(report);
const gm = mapamGrid(report);

const problems = [...check('mapa', ga, 19), ...check('mapac', gc, 41), ...check('mapam', gm, 28)];
MARKERS.forEach(([x, y], i) => {
  if (at(ga, x, y) !== i + 1) problems.push(`marker ${i + 1} at (${x}, ${y}) lies on ${at(ga, x, y)}`);
});
if (report.missing.length) problems.push('towns not found: ' + report.missing.join(', '));
if (report.crossProvince.length) console.warn('towns outside their comarca\'s province: ' + report.crossProvince.join(', '));

fs.mkdirSync(outDir, { recursive: true });
fs.mkdirSync(tsvDir, { recursive: true });
fs.writeFileSync(path.join(outDir, 'mapa'), bmp(W, H_MAPA, paint(ga, palette(19), canaryInsetLine)));
fs.writeFileSync(path.join(outDir, 'mapac'), bmp(W, H_SUB, paint(gc, palette(41))));
fs.writeFileSync(path.join(outDir, 'mapam'), bmp(W, H_SUB, paint(gm, palette(28))));
fs.writeFileSync(path.join(outDir, 'puntos3'), puntos3(ga, gc, gm));

const tsv = (rows) => rows.map((r) => r.join('\t')).join('\n') + '\n';
fs.writeFileSync(path.join(tsvDir, 'regiones.tsv'), tsv([['numero', 'ine', 'nombre', 'x', 'y'],
  ...REGIONS.map(([n, ine, name]) => [n, ine, name, ...MARKERS[n - 1]])]));
fs.writeFileSync(path.join(tsvDir, 'comarcas.tsv'), tsv([['numero', 'codigo_provincia', 'nombre', 'capital'],
  ...COMARCAS.map(([n, name, code, towns]) => [n, code, name, towns[0]])]));
fs.writeFileSync(path.join(tsvDir, 'zonas_madrid.tsv'), tsv([['numero', 'codigo_area', 'localidad1', 'localidad2', 'localidad3'],
  ...ZONAS.map(([n, code, names]) => [n, code, ...names, ...Array(3 - names.length).fill('')])]));
fs.writeFileSync(path.join(tsvDir, 'municipios_comarca.tsv'), tsv([['ine', 'municipio', 'comarca'],
  ...report.comarcaRows.sort((a, b) => a[0].localeCompare(b[0]))]));
fs.writeFileSync(path.join(tsvDir, 'municipios_zona.tsv'), tsv([['ine', 'municipio', 'zona'],
  ...report.zoneRows.sort((a, b) => a[0].localeCompare(b[0]))]));

if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log(`wrote mapa, mapac, mapam and puntos3 to ${outDir}`);
