// Writes datasrc/municipios.tsv: the code and name of every municipality in
// es-atlas (IGN boundaries), which the data compiler checks the towns of the
// place lists against.
//
// Usage: node municipios.mjs [out]   (default ../../datasrc/municipios.tsv)

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(process.argv[2] || path.join(here, '../../datasrc/municipios.tsv'));
const es = JSON.parse(fs.readFileSync(path.join(here, 'node_modules/es-atlas/es/municipalities.json'), 'utf8'));

const filas = es.objects.municipalities.geometries
  .map((g) => [String(g.id).padStart(5, '0'), g.properties.name])
  .sort((a, b) => a[0].localeCompare(b[0]));
const cabecera = [
  '# Municipios con su código del INE, tal como los nombra es-atlas (límites del',
  '# Instituto Geográfico Nacional, CC BY 4.0: "© Instituto Geográfico Nacional de España").',
  '# Generado por tools/maps/municipios.mjs; no se edita a mano.',
  'ine\tnombre',
];
fs.writeFileSync(out, cabecera.concat(filas.map((f) => f.join('\t'))).join('\n') + '\n');
console.log(`${filas.length} municipalities -> ${out}`);
