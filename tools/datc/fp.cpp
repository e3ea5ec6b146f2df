// Vocational training: the GS and GM titles with their study pages, the
// family groups, the initial programmes, the certificates and the family
// statistics.
#include "estado.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace datc {

// Order matters: requisitosFp must be filled before the GS pass, because registrosFp resolves each
// GS title's requisitos column against it. familias() later looks up the headings in cabecerasSup
// and cabecerasMed, which this pass fills, and lugaresYTitulos resolves titles through fpSup and
// fpMed.
void Compilador::Estado::formacionProfesional() {
    requisitosFp = lineasDeNombres("requisitos_fp.tsv", "texto", "RQ-1", "RQ-1", 50, "reqfp");
    // GS runs before GM. The table read by registrosFp is handed to textosFp, so the numbering and
    // the texts come from the same rows.
    for (bool sup : {true, false}) {
        const Tsv t = registrosFp(sup);
        textosFp(sup, t);
    }
}

// datfps or datfpm, and the numbering of the titles and family headings.
Tsv Compilador::Estado::registrosFp(bool sup) {
    const std::string src = sup ? "fp_superior.tsv" : "fp_medio.tsv";
    const std::string regla = sup ? "FP-1" : "FM-1";
    Tsv t = tabla(src, {"clave", "nombre", "familia", "profesiones"});
    // Each level's table is checked against a capacity of 170 lines, under a different rule code
    // per level.
    capacidad(t, 170, sup ? "FP-2" : "FM-1", "lines");
    // These references pick the GS or GM copies of the shared maps, so one body serves both
    // levels. numerar maps each clave to its number, and lugares.tsv titles are later looked up in
    // this map.
    auto& mapa = sup ? fpSup : fpMed;
    auto& cabeceras = sup ? cabecerasSup : cabecerasMed;
    auto& cabLineas = sup ? cabecerasSupLineas : cabecerasMedLineas;
    mapa = numerar(t, "clave", regla);
    registros::DatFps fps;
    registros::DatFpm fpm;
    // Counts how many titles of this level cite each profession. The == 51 test reports a
    // profession once, on the row of its 51st citation, not on every later row.
    std::map<int, int> citas;
    // linea is the row's position in the table, headings included. It is not the source line
    // f.linea, and it is both the title's record row and the number that cabLineas stores.
    int linea = 0, familias = 0;
    for (const auto& f : t.filas) {
        ++linea;
        auto nombre = t.get(f, "nombre");
        // The blank test trims the name, but the heading test on the next line uses the untrimmed
        // name.
        if (Recortar(nombre).empty()) error(src, f.linea, "FP-5", "empty nombre: no blank lines");
        const bool cabecera = !nombre.empty() && nombre[0] == '-';
        if (linea == 1 && !cabecera) error(src, f.linea, regla, "the first row must be a family heading (-Name)");
        if (cabecera) {
            // Headings are numbered 1, 2, 3… in table order. Groups in familias() refer to a
            // family by this number, found through its clave.
            cabeceras[t.get(f, "clave")] = ++familias;
            // The row position of each heading is kept so that a place in lugares.tsv citing a
            // heading is rejected as not a title.
            cabLineas.insert(linea);
            for (const char* c : {"familia", "itinerarios", "requisitos", "profesiones"})
                if (!t.get(f, c).empty()) error(src, f.linea, "DS-1", std::string("a heading has no ") + c);
            continue;
        }
        // The GM count per family is taken before the kFilasFp cut, so rows past the record's
        // capacity are still counted.
        if (!sup) ++titulosPorFamiliaMed[familias];
        // Rows past kFilasFp are validated and numbered up to this point, but they get no slot in
        // datfps or datfpm.
        if (linea > registros::kFilasFp) continue;
        // Heading rows skip the writes below, so their record rows stay as the record starts.
        // Title rows use their table position as the row index.
        const auto fila = static_cast<std::size_t>(linea);
        int fam = 0;
        if (!t.get(f, "familia").empty()) {
            // A familia value that does not parse gives 0, the same value an empty column leaves
            // in the record.
            fam = NumeroFamilia(t.get(f, "familia"));
            if (!fam) error(src, f.linea, sup ? "DS-5" : "DM-2", "familia must be a family code 1-9, A-Q or empty");
        }
        // GS titles may cite up to 6 professions and GM titles up to 3.
        auto prof = refs(t, f, "profesiones", profesiones, sup ? 6 : 3, sup ? "DS-4" : "DM-2", "profesiones.tsv");
        for (int p : prof) {
            // The second index is 1 for GS and 2 for GM, so each profession keeps separate counts
            // per level.
            ++estudiosPorProfesion[p][sup ? 1 : 2];
            if (++citas[p] == 51) error(src, f.linea, "PR-3", "a profession may be cited by at most 50 titles");
        }
        if (sup) {
            auto its = Lista(t.get(f, "itinerarios"));
            if (its.size() > 4) error(src, f.linea, "DS-2", "at most 4 itinerarios");
            std::vector<int> vs;
            // Values that are invalid or repeated are reported and left out of vs, so later valid
            // values move up. For example, "3,3,7" stores 3 in column 1 and 7 in column 2.
            for (const auto& x : its) {
                int v = 0;
                if (!Entero(x, v) || v < 1 || v > 13) error(src, f.linea, "DS-2", "itinerario \"" + x + "\" must be 1-13");
                else if (std::find(vs.begin(), vs.end(), v) != vs.end()) error(src, f.linea, "DS-2", "itinerario repeated");
                else vs.push_back(v);
                // 11 and 12 share one node on the advice screen and get no GS list there.
                if (v == 11 || v == 12) aviso(src, f.linea, "DS-2", "itinerario " + x + ": the questionnaires show no GS titles for 11 and 12");
            }
            // The GS record row holds itinerarios in columns 1-4, requisitos in 5-16, professions
            // in 18-23 and the family code number in 24. Extra entries past each limit are dropped
            // after their error.
            for (std::size_t k = 0; k < vs.size() && k < 4; ++k) fps.r.poner(fila, 1 + k, vs[k]);
            auto req = refs(t, f, "requisitos", requisitosFp, 12, "DS-3", "requisitos_fp.tsv");
            for (std::size_t k = 0; k < req.size() && k < 12; ++k) fps.r.poner(fila, 5 + k, req[k]);
            for (std::size_t k = 0; k < prof.size() && k < 6; ++k) fps.r.poner(fila, 18 + k, prof[k]);
            fps.r.poner(fila, 24, fam);
        } else {
            // Grado medio rows must leave both GS-only columns empty.
            if (!t.get(f, "itinerarios").empty() || !t.get(f, "requisitos").empty())
                error(src, f.linea, "DM-2", "a grado medio title has no itinerarios or requisitos");
            // The GM record row holds professions in columns 1-3 and the family in column 4.
            for (std::size_t k = 0; k < prof.size() && k < 3; ++k) fpm.r.poner(fila, 1 + k, prof[k]);
            fpm.r.poner(fila, 4, fam);
        }
    }
    if (!sup) familiasMed = familias;
    // The count includes every heading row, which is why extras count toward the limit of 30.
    if (!sup && familias > 30) error(src, 0, "FM-3", "at most 30 families, extras included");
    // The catalogue links the arts family's row to the last line of the list.
    if (!t.filas.empty()) {
        const auto& u = t.filas.back();
        const std::string r = sup ? "FP-6" : "FM-4";
        // u.c is checked before reading nombre. A heading as the last row is an error, while a
        // familia on the last title is only a warning.
        if (!u.c.empty() && !t.get(u, "nombre").empty() && t.get(u, "nombre")[0] == '-')
            error(src, u.linea, r, "the last row must be the art-and-design title, not a heading");
        else if (!t.get(u, "familia").empty())
            aviso(src, u.linea, r, "the last row should be the art-and-design title, which has no familia");
    }
    (sup ? lineasFpSup : lineasFpMed) = linea;
    // The record is serialised to bytes and stored as a string under datfps or datfpm, with no
    // language.
    if (sup) poner("", "datfps", [&] { auto b = registros::Escribir(fps); return std::string(b.begin(), b.end()); }());
    else poner("", "datfpm", [&] { auto b = registros::Escribir(fpm); return std::string(b.begin(), b.end()); }());
    return t;
}

// fp and asignafp, or fp2 and asignagm: the titles' names and their study pages.
void Compilador::Estado::textosFp(bool sup, const Tsv& t) {
    const std::string src = sup ? "fp_superior.tsv" : "fp_medio.tsv";
    const std::string blq = sup ? "fp_superior_asignaturas.txt" : "fp_medio_asignaturas.txt";
    // The lambda runs once per language. The empty language is the Castilian base, and only that
    // run reports missing files and checks cross-file keys.
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        // textos returns one name per table row, in row order, and fills o with where each text
        // came from, so the checks below point at the translation's own file.
        auto nombres = textos(t, lang, "clave", "nombre", &o);
        // rel differs from blq only when the language has its own block file. Otherwise bloquesDe
        // is expected to supply the Castilian blocks.
        const std::string rel = existe(lang + blq) ? lang + blq : blq;
        // porClave maps each clave to a pair: the line of its block header, and the block's text
        // lines.
        Bloques b = bloquesDe(lang, blq);
        if (!b.existe && lang.empty()) error(blq, 0, "G-4", "missing source file");
        std::vector<std::string> lineas, asig;
        for (std::size_t i = 0; i < t.filas.size(); ++i) {
            const auto& f = t.filas[i];
            auto nombre = nombres[i];
            // Every name is checked at 60 letters. GS headings get a tighter 56 because the screen
            // shows 55 letters after the '-'.
            ancho(o[i], nombre, 60, "G-6", "nombre");
            // A family heading shows its first 55 letters after the "-" on the GS screen.
            if (sup && !nombre.empty() && nombre[0] == '-') ancho(o[i], nombre, 56, "G-6", "family heading with its -");
            lineas.push_back(nombre);
            // A translation may start with '-' only when the Castilian row is a heading, so
            // translated rows keep the heading/title split of the table.
            if (!nombre.empty() && nombre[0] == '-' && !t.get(f, "nombre").empty() && t.get(f, "nombre")[0] != '-')
                error(o[i].fichero, o[i].linea, "G-3", "a title's translation must not start with -");
            asig.push_back(nombre);
            std::vector<std::string> v;
            auto it = b.porClave.find(t.get(f, "clave"));
            if (it != b.porClave.end()) {
                // An oversized block is reported, then cut to 25 lines by the resize below.
                if (it->second.second.size() > 25) error(b.nombre, it->second.first, sup ? "AF-1" : "AG-1", "at most 25 lines in a block");
                const std::string castellano = t.get(f, "nombre");
                // A language without its own block file reuses the Castilian one: checked once.
                if ((lang.empty() || rel != blq) && !(!castellano.empty() && castellano[0] == '-'))
                    formaBloque(b.nombre, it->second.first, it->second.second, sup);
                for (std::size_t k = 0; k < it->second.second.size(); ++k) {
                    // Block line k sits one line below the header plus k, and that source line is
                    // what L1 and ancho report.
                    auto s = L1(it->second.second[k], b.nombre, it->second.first + 1 + static_cast<int>(k));
                    ancho(b.nombre, it->second.first + 1 + static_cast<int>(k), s, 60, "G-6", "line");
                    v.push_back(s);
                }
            }
            // Pads a short or missing block with empty lines, or cuts a long one, so every row
            // keeps its 26-line stride.
            v.resize(25);
            for (auto& s : v) asig.push_back(s);
        }
        auto claves = Claves(t, "clave");
        // Reports every block whose key is not a row of the table, for each language that has the
        // file.
        for (const auto& [k, e] : b.porClave)
            if (!claves.count(k)) error(b.nombre, e.first, sup ? "AF-1" : "AG-1", "\"" + k + "\" is not a clave of " + src);
        // Runs only for Castilian. A missing file has already been reported as G-4, so this adds
        // no second error per title.
        if (lang.empty() && b.existe) bloquesDeTitulos(sup, t, b);
        ponerLineas(lang, sup ? "fp" : "fp2", lineas);
        ponerLineas(lang, sup ? "asignafp" : "asignagm", asig);
    });
}

// Without its block a title shows no jobs and no modules: an empty or stray
// block file would empty every study page.
void Compilador::Estado::bloquesDeTitulos(bool sup, const Tsv& t, const Bloques& b) {
    const std::string src = sup ? "fp_superior.tsv" : "fp_medio.tsv";
    const std::string regla = sup ? "AF-4" : "AG-3";
    const std::string forma = std::string("a block per title of ") + src + ": a line \"== KEY\", then " +
                              (sup ? "five explanation lines" : "its five jobs") + ", a \"-\" heading and its modules";
    std::vector<const Fila*> sinBloque;
    for (const auto& f : t.filas)
        if (t.get(f, "nombre").rfind('-', 0) != 0 && !b.porClave.count(t.get(f, "clave"))) sinBloque.push_back(&f);
    if (sinBloque.empty()) return;
    // A file with no blocks at all gets one error instead of one per title.
    if (b.porClave.empty()) {
        error(b.nombre, 0, regla, "holds no block: it needs " + forma);
        return;
    }
    for (const Fila* f : sinBloque)
        error(b.nombre, 0, regla, "no block for \"" + t.get(*f, "clave") + "\" (" + src + " line " +
                                      std::to_string(f->linea) + "): it needs " + forma);
}

void Compilador::Estado::formaBloque(const std::string& f, int cab, const std::vector<std::string>& v, bool sup) {
    // Lines are numbered from 1. A line past the end of the block reads as empty, so a short block
    // fails the same checks as blank lines.
    auto linea = [&](std::size_t k) { return k <= v.size() ? v[k - 1] : std::string(); };
    // Maps block line k to its source line: the header line plus k.
    auto fila = [&](std::size_t k) { return cab + static_cast<int>(k); };
    if (sup) {
        if (Recortar(linea(1)).empty()) error(f, fila(1), "AF-2", "line 1 of the explanation is empty: it is never shown");
        if (Recortar(linea(5)).empty()) error(f, fila(5), "AF-3", "line 5 must not be blank");
        if (linea(6).empty() || linea(6)[0] != '-') error(f, fila(6), "AF-3", "line 6 must be a - heading");
        for (std::size_t k = 7; k <= v.size(); ++k)
            if (!v[k - 1].empty() && v[k - 1][0] == ' ') error(f, fila(k), "AF-3", "a module line must not start with a blank");
    } else {
        // A GM block must have five non-blank job lines. Later lines are not checked here.
        for (std::size_t k = 1; k <= 5; ++k)
            if (Recortar(linea(k)).empty()) error(f, fila(k), "AG-2", "lines 1-5 (the jobs) must not be empty");
    }
}

void Compilador::Estado::familias() {
    Tsv fa = tabla("familias.tsv", {"codigo", "nombre"});
    // The families must be exactly 26, and row i must carry the i-th code of kCodigosFamilia, so
    // the order is fixed.
    if (fa.filas.size() != 26) error(fa.nombre, 0, "FA-1", "exactly 26 families, found " + std::to_string(fa.filas.size()));
    for (std::size_t i = 0; i < fa.filas.size() && i < 26; ++i)
        if (fa.get(fa.filas[i], "codigo") != std::string(1, kCodigosFamilia[i]))
            error(fa.nombre, fa.filas[i].linea, "FA-1", std::string("family ") + std::to_string(i + 1) + " must have code " + kCodigosFamilia[i]);
    Tsv gf = tabla("grupos_familias.tsv", {"clave", "nivel", "familias", "nombre"});
    numerar(gf, "clave", "FA-5");
    std::vector<std::size_t> gm, gs;
    std::set<int> cubiertasGm, cubiertasGs;
    // Each group's number string is three DosCifras pieces, one per listed family heading number.
    // A missing or unresolved family gives DosCifras(0), so the string always has three pieces.
    std::vector<std::string> numeros(gf.filas.size());
    for (std::size_t i = 0; i < gf.filas.size(); ++i) {
        const auto& f = gf.filas[i];
        const auto nivel = gf.get(f, "nivel");
        const bool esGs = nivel == "GS";
        // Rows with a bad nivel are skipped. They join neither list, so they also count toward
        // neither 9-group total.
        if (nivel != "GM" && nivel != "GS") {
            error(gf.nombre, f.linea, "FA-5", "nivel must be GM or GS");
            continue;
        }
        (esGs ? gs : gm).push_back(i);
        const auto& cab = esGs ? cabecerasSup : cabecerasMed;
        auto l = Lista(gf.get(f, "familias"));
        if (l.empty() || l.size() > 3) error(gf.nombre, f.linea, esGs ? "FA-6" : "FA-5", "1 to 3 familias");
        std::string n;
        for (std::size_t k = 0; k < 3; ++k) {
            int v = 0;
            if (k < l.size()) {
                auto it = cab.find(l[k]);
                if (it == cab.end())
                    error(gf.nombre, f.linea, esGs ? "FA-6" : "FA-5",
                          "\"" + l[k] + "\" is not a family heading of " + (esGs ? "fp_superior.tsv" : "fp_medio.tsv"));
                else {
                    v = it->second;
                    // Each heading of a level may belong to only one group of that level. The GM
                    // and GS sets are separate.
                    if (!(esGs ? cubiertasGs : cubiertasGm).insert(v).second)
                        error(gf.nombre, f.linea, "FA-7", "\"" + l[k] + "\" is already in another group");
                }
            }
            n += DosCifras(v);
        }
        // grupo is the row's 1-based position among its level's valid rows. The sixth GS group
        // needs 3 families and the sixth GM group needs 2.
        const std::size_t grupo = (esGs ? gs : gm).size();
        if (grupo == 6 && l.size() != (esGs ? 3u : 2u))
            error(gf.nombre, f.linea, esGs ? "FA-6" : "FA-5",
                  std::string("group 6 must have exactly ") + (esGs ? "3" : "2") + " familias");
        numeros[i] = n;
    }
    if (gm.size() != 9) error(gf.nombre, 0, "FA-5", "exactly 9 GM groups, found " + std::to_string(gm.size()));
    if (gs.size() != 9) error(gf.nombre, 0, "FA-6", "exactly 9 GS groups, found " + std::to_string(gs.size()));
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> of, og;
        auto nf = textos(fa, lang, "codigo", "nombre", &of);
        auto ng = textos(gf, lang, "clave", "nombre", &og);
        // The familias file uses fixed positions. Indexes 0-25 hold the families, 29-37 the GM
        // groups and 39-47 the GS groups; lines not set stay empty.
        std::vector<std::string> out(registros::kLineasFamilias);
        // The program reads the first 60 letters of each line; the statistics
        // and the catalogue show a family's first 55.
        for (std::size_t i = 0; i < nf.size() && i < 26; ++i) {
            // The one-character code is written directly before the name.
            out[i] = fa.get(fa.filas[i], "codigo") + nf[i];
            ancho(of[i], nf[i], 55, "FA-3", "name");
        }
        auto ponerGrupos = [&](const std::vector<std::size_t>& idx, std::size_t base) {
            for (std::size_t k = 0; k < idx.size() && k < 9; ++k) {
                out[base + k] = numeros[idx[k]] + ng[idx[k]];
                // The name limit is 54 because the six group digits come before it on a 60-letter
                // line.
                ancho(og[idx[k]], ng[idx[k]], 54, "G-2", "group name (after its six digits)");
            }
        };
        ponerGrupos(gm, 29);
        ponerGrupos(gs, 39);
        ponerLineas(lang, "familias", out);
    });
}

void Compilador::Estado::pcpi_() {
    Tsv t = tabla("pcpi.tsv", {"clave", "tipo", "familias", "nombre"});
    numerar(t, "clave", "IP-1");
    // The first 9 rows are areas, so index 9+110 is the first row past the limit. The size test
    // keeps that index inside the table.
    if (t.filas.size() > 9 + 110)
        error(t.nombre, t.filas[9 + 110].linea, "IP-4", "at most 110 heading and programme rows after the 9 areas: this row is the first too many");
    std::set<char> enAreas, usados;
    std::vector<std::string> codigos;  // columns before the name, per row
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& f = t.filas[i];
        auto tipo = t.get(f, "tipo");
        auto fams = t.get(f, "familias");
        // Area rows list 1-3 family codes, or a single "0". Their codes are kept so that each
        // programme's family can be checked against some area.
        if (i < 9) {
            if (tipo != "area") error(t.nombre, f.linea, "IP-1", "the first 9 rows are areas (tipo area)");
            auto l = Lista(fams);
            std::string c;
            if (l.size() == 1 && l[0] == "0") c = "0";
            else {
                if (l.empty() || l.size() > 3) error(t.nombre, f.linea, "IP-1", "an area lists 1 to 3 family codes, or 0");
                for (const auto& x : l) {
                    if (!NumeroFamilia(x)) error(t.nombre, f.linea, "IP-1", "\"" + x + "\" is not a family code");
                    else if (c.find(x[0]) != std::string::npos) error(t.nombre, f.linea, "IP-1", "family code repeated");
                    else { c += x; enAreas.insert(x[0]); }
                }
            }
            // The area prefix is padded to 4 columns. For example, families "2,B" give "2B  "
            // before the name.
            c.resize(4, ' ');
            codigos.push_back(c);
            continue;
        }
        if (tipo != "cabecera" && tipo != "programa") error(t.nombre, f.linea, "IP-2", "tipo must be cabecera or programa");
        if (!NumeroFamilia(fams)) error(t.nombre, f.linea, "IP-2", "familias must be one family code");
        else usados.insert(fams[0]);
        // Headings and programmes share one sequence: row index 9 gets 1, row 10 gets 2, and so
        // on. lugares.tsv refers to programmes by this number.
        const int n = static_cast<int>(i) - 8;
        if (tipo == "cabecera") {
            // Heading numbers are kept so that a place citing a heading is rejected as not a
            // programme.
            cabecerasPcpiLineas.insert(n);
            // The line prefix is the family code followed by '-' for a heading, and the bare code
            // for a programme.
            codigos.push_back(fams.substr(0, 1) + "-");
        } else {
            pcpi[t.get(f, "clave")] = n;
            auto nombre = t.get(f, "nombre");
            if (!nombre.empty() && nombre[0] == '-') error(t.nombre, f.linea, "IP-2", "a programme name must not start with -");
            codigos.push_back(fams.substr(0, 1));
        }
    }
    // Each family used by a heading or programme must appear in some area row.
    for (char c : usados)
        if (!enAreas.count(c)) error(t.nombre, 0, "IP-3", std::string("family code ") + c + " is in no area");
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto nombres = textos(t, lang, "clave", "nombre", &o);
        const std::string blq = "pcpi_modulos.txt";
        Bloques b = bloquesDe(lang, blq);
        if (!b.existe && lang.empty()) error(blq, 0, "G-4", "missing source file");
        std::vector<std::string> lineas, mods;
        for (std::size_t i = 0; i < t.filas.size(); ++i) {
            auto l = codigos[i] + nombres[i];
            ancho(o[i], l, 60, "G-6", "line (codes and name)");
            lineas.push_back(l);
            if (i < 9) continue;
            std::vector<std::string> v;
            auto it = b.porClave.find(t.get(t.filas[i], "clave"));
            if (it != b.porClave.end()) {
                if (it->second.second.size() > 10) error(b.nombre, it->second.first, "IM-1", "at most 10 lines in a block");
                for (std::size_t k = 0; k < it->second.second.size(); ++k) {
                    const int fila = it->second.first + 1 + static_cast<int>(k);
                    v.push_back(L1(it->second.second[k], b.nombre, fila));
                    ancho(b.nombre, fila, v.back(), 60, "IM-1", "line");
                }
            }
            // Pads or cuts each block to 10 lines, which keeps the 10-line stride.
            v.resize(10);
            for (auto& s : v) mods.push_back(s);
        }
        ponerLineas(lang, "fpip", lineas);
        ponerLineas(lang, "ipmodulos", mods);
    });
}

void Compilador::Estado::certificados() {
    Tsv t = tabla("certificados.tsv", {"clave", "tipo", "nombre"});
    numerar(t, "clave", "CE-1");
    // Rows are sorted by tipo into three lists. resto keeps headings and certificates in table
    // order, and that order is the output order after the 9 area lines.
    std::vector<std::size_t> areas, reqs, resto;
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        auto tipo = t.get(t.filas[i], "tipo");
        if (tipo == "area") areas.push_back(i);
        else if (tipo == "requisito") reqs.push_back(i);
        else if (tipo == "cabecera" || tipo == "certificado") resto.push_back(i);
        else error(t.nombre, t.filas[i].linea, "CE-1", "tipo must be area, requisito, cabecera or certificado");
    }
    if (areas.size() != 9) error(t.nombre, 0, "CE-1", "exactly 9 area rows");
    if (reqs.size() != 9) error(t.nombre, 0, "CH-1", "exactly 9 requisito rows");
    if (9 + resto.size() > 250)
        error(t.nombre, t.filas[resto[241]].linea, "CE-5",
              std::to_string(9 + resto.size()) + " lines, at most 250: this row is the first too many");
    std::map<char, int> areaDe;
    std::set<char> codigosReq, conCertificados;
    // Requirement codes must be single characters and unique. They are collected before the
    // certificates are checked against them.
    for (std::size_t k = 0; k < reqs.size(); ++k) {
        const auto& f = t.filas[reqs[k]];
        auto c = t.get(f, "codigo");
        if (c.size() != 1) error(t.nombre, f.linea, "CH-1", "codigo must be one character");
        else if (!codigosReq.insert(c[0]).second) error(t.nombre, f.linea, "CH-1", "codigo repeated");
    }
    // areaDe maps each family code to the index of its area, so a family placed in a second area
    // is caught.
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const auto& f = t.filas[areas[k]];
        auto l = Lista(t.get(f, "familias"));
        if (l.size() > 7) error(t.nombre, f.linea, "CE-1", "at most 7 family codes");
        for (const auto& x : l) {
            if (!NumeroFamilia(x)) error(t.nombre, f.linea, "CE-2", "\"" + x + "\" is not a family code");
            else if (areaDe.count(x[0])) error(t.nombre, f.linea, "CE-4", "family " + x + " is in two areas");
            else areaDe[x[0]] = static_cast<int>(k);
        }
    }
    std::set<char> cabeceras;
    for (auto i : resto) {
        const auto& f = t.filas[i];
        auto fam = t.get(f, "familias");
        if (!NumeroFamilia(fam)) {
            error(t.nombre, f.linea, "CE-2", "familias must be one family code");
            continue;
        }
        if (t.get(f, "tipo") == "cabecera") {
            if (!cabeceras.insert(fam[0]).second) error(t.nombre, f.linea, "CE-3", "one heading per family");
            continue;
        }
        // Headings are seen in table order, so a certificate must come after the heading of its
        // own family.
        if (!cabeceras.count(fam[0])) error(t.nombre, f.linea, "CE-3", "the family heading must come before its certificates");
        conCertificados.insert(fam[0]);
        auto rq = Lista(t.get(f, "requisitos"));
        if (rq.size() > 2) error(t.nombre, f.linea, "CH-2", "at most 2 requisitos");
        for (const auto& r : rq)
            if (r.size() != 1 || !codigosReq.count(r[0]) || (!reqs.empty() && r == t.get(t.filas[reqs[0]], "codigo")))
                error(t.nombre, f.linea, "CH-2", "\"" + r + "\" is not a requirement code of rows 2-9");
        int h = 0;
        // horas is optional. When present it must be an integer from 0 to 999.
        if (!t.get(f, "horas").empty() && (!Entero(t.get(f, "horas"), h) || h < 0 || h > 999))
            error(t.nombre, f.linea, "CH-2", "horas must be 0-999");
    }
    for (char c : conCertificados)
        if (!areaDe.count(c)) error(t.nombre, 0, "CE-4", std::string("family ") + c + " has certificates but is in no area");
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o, od;
        auto nombres = textos(t, lang, "clave", "nombre", &o);
        auto desc = textos(t, lang, "clave", "descripcion", &od);
        std::vector<std::string> cert, certh;
        // certifica and certificah open with 9 paired lines. Line k combines area k and requisito
        // k. A missing area or requisito leaves its line empty.
        for (std::size_t k = 0; k < 9; ++k) {
            std::string a, r;
            if (k < areas.size()) {
                std::string cods;
                for (const auto& x : Lista(t.get(t.filas[areas[k]], "familias"))) cods += x;
                PonerColumnas(a, col::certAreaCodigos, cods);
                PonerColumnas(a, col::certAreaNombre, nombres[areas[k]]);
                ancho(o[areas[k]], a, 60, "G-6", "area line (codes and name)");
            }
            if (k < reqs.size()) {
                PonerColumnas(r, col::certhCodigo, t.get(t.filas[reqs[k]], "codigo"));
                ancho(o[reqs[k]], nombres[reqs[k]], 28, "CH-1", "nombre");
                PonerColumnas(r, col::certhNombre, nombres[reqs[k]]);
            }
            // QuitarFinal is applied to each assembled line before it is stored.
            cert.push_back(QuitarFinal(a));
            certh.push_back(QuitarFinal(r));
        }
        for (auto i : resto) {
            const auto& f = t.filas[i];
            const std::string fam = t.get(f, "familias").substr(0, 1);
            std::string h;
            // Each resto row adds one line to both files, so line n of certifica matches line n of
            // certificah. A heading has an empty companion line.
            if (t.get(f, "tipo") == "cabecera") {
                cert.push_back(fam + "-" + nombres[i]);
                certh.push_back("");
            } else {
                cert.push_back(fam + " " + nombres[i]);
                std::string rq;
                for (const auto& r : Lista(t.get(f, "requisitos"))) rq += r;
                PonerColumnas(h, col::certhRequisitos, rq);
                PonerColumnas(h, col::certhHoras, t.get(f, "horas"), true);
                ancho(od[i], desc[i], 83, "G-2", "descripcion");
                PonerColumnas(h, col::certhDescripcion, desc[i]);
                certh.push_back(QuitarFinal(h));
            }
            // The width check applies to the full line, including the family code and the '-' or
            // space.
            ancho(o[i], cert.back(), 60, "G-6", "line (code and nombre)");
        }
        ponerLineas(lang, "certifica", cert);
        ponerLineas(lang, "certificah", certh);
    });
}

void Compilador::Estado::estadistica() {
    Tsv t = tabla("estadistica_familias.tsv", {"familia", "estudios", "empleo", "fuente"});
    // Exactly 26 rows are expected, one per family, in kCodigosFamilia order.
    if (t.filas.size() != 26) error(t.nombre, 0, "FE-1", "exactly 26 rows, one per family");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& f = t.filas[i];
        if (i < 26 && t.get(f, "familia") != std::string(1, kCodigosFamilia[i]))
            error(t.nombre, f.linea, "FE-1", std::string("row ") + std::to_string(i + 1) + " must be family " + kCodigosFamilia[i]);
        if (const auto fuente = t.get(f, "fuente"); fuente != "oficial" && fuente != "ejemplo")
            error(t.nombre, f.linea, "FE-5", "fuente must be oficial or ejemplo");
        std::string l;
        // Each value must be a decimal that strtod reads to its end, within the given width. For
        // example, "12.5" fits estudios (4), while "12.55" fits only empleo (5).
        for (auto [c, cols, w] : {std::tuple<const char*, registros::Columnas, std::size_t>{"estudios", col::estadEstudios, 4},
                                  {"empleo", col::estadEmpleo, 5}}) {
            auto v = t.get(f, c);
            char* fin = nullptr;
            double x = std::strtod(v.c_str(), &fin);
            if (v.empty() || !fin || *fin || v.size() > w || x < 0)
                error(t.nombre, f.linea, "FE-2", std::string(c) + " must be a decimal with . of at most " + std::to_string(w) + " characters");
            else if (x > 24.7)
                aviso(t.nombre, f.linea, "FE-4", std::string(c) + " above 24.7 overflows the comparison chart");
            // The text is written as typed, even after an error has been reported for it.
            PonerColumnas(l, cols, v);
        }
        // The fuente column becomes one character: kFuenteOficial for "oficial", kFuenteEjemplo
        // otherwise.
        PonerColumnas(l, col::estadFuente,
                      std::string(1, t.get(f, "fuente") == "oficial" ? registros::kFuenteOficial
                                                                     : registros::kFuenteEjemplo));
        out.push_back(QuitarFinal(l));
    }
    ponerLineas("", "fami_estad.txt", out);
}

}  // namespace datc
