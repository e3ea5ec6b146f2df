// Universities and degrees: the degree lists and records, the cut-off marks,
// the double degrees, the degree pages and the other studies.
#include "estado.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace datc {

namespace {

// A mark as published, with a decimal comma or point and any number of
// decimals, in tenths rounded half up. False when it is no mark from 1.2 to 25.5.
bool Decimas(std::string s, int& decimas) {
    // Accepts a decimal comma by turning it into a point before parsing, so "6,75" and "6.75" read
    // the same.
    std::replace(s.begin(), s.end(), ',', '.');
    char* fin = nullptr;
    const double x = std::strtod(s.c_str(), &fin);
    // Fails on an empty string, on any text left after the number, and on values outside 1.2–25.5.
    // The negated range test also rejects NaN.
    if (s.empty() || !fin || *fin || !(x >= 1.2 && x <= 25.5)) return false;
    // Rounds half up to tenths. The small epsilon keeps a product that lands just under .5 from
    // rounding down. For example, "6,75" gives 67.5 + 0.5 = 68 tenths.
    decimas = static_cast<int>(std::floor(x * 10 + 0.5 + 1e-6));
    // At most 25.5 gives 255 tenths, so a valid mark always fits in one unsigned byte.
    return decimas <= 255;
}

}  // namespace

// Turns the fuente column into a one-char source mark. A row without a mark must leave fuente
// empty and gets kFuenteSinNota. A row with a mark must say oficial or ejemplo. On a bad value it
// reports the error and returns kFuenteEjemplo so compiling can go on.
char Compilador::Estado::MarcaFuente(const Tsv& t, const Fila& f, bool conNota, const std::string& regla) {
    const auto v = t.get(f, "fuente");
    if (!conNota) {
        if (!v.empty()) error(t.nombre, f.linea, regla, "a row without a mark leaves fuente empty");
        return registros::kFuenteSinNota;
    }
    if (v == "oficial") return registros::kFuenteOficial;
    if (v == "ejemplo") return registros::kFuenteEjemplo;
    error(t.nombre, f.linea, regla, v.empty() ? "a mark needs its fuente: oficial or ejemplo"
                                             : "fuente \"" + v + "\" must be oficial or ejemplo");
    return registros::kFuenteEjemplo;
}

// The order matters. materiasp must be compiled before grados() checks materias lines, and the
// groups must be loaded before grados() resolves grupo. lugar() fills universidades for notasCorte
// and dobles, and grados() fills gradoPorCodigo for notasCorte, dobles and textosGrados.
void Compilador::Estado::universidadesYGrados() {
    // Line files the degrees point into.
    compilarLineas({"materiasp.txt", "materiasp", true, 100, 23, 70, 0});
    // The number of materiasp lines is the upper bound grados() uses for each materias entry.
    lineasMateriasp = static_cast<int>(lineasFuente["materiasp"].size());

    // Maps group names to the numbers that grados() looks up for the grupo column.
    gruposGrados = lineasDeNombres("grupos_grados.tsv", "nombre", "CB-1", "G-6", 60, "carreranb");

    lugar();
    const Grados g = grados();
    const auto unis = notasCorte(g);
    const auto pares = dobles();
    rejillasUniversidades(g, unis, pares);
    textosGrados();
}

void Compilador::Estado::lugar() {
    Tsv un = tabla("universidades.tsv", {"codigo", "comunidad", "nombre", "web"});
    // Universities are limited to 255 because a university's number is stored as one char in the
    // per-degree university lists.
    capacidad(un, 255, "LU-2", "universities");
    // Maps each codigo to its university number; notasCorte and dobles look rows up through this
    // map.
    universidades = numerar(un, "codigo", "LU-1");
    {
        std::vector<std::string> out;
        int n = 0;
        for (const auto& f : un.filas) {
            ++n;
            int r = 0;
            // Checks that comunidad is a region number from 1 to 19.
            if (!Entero(un.get(f, "comunidad"), r) || r < 1 || r > 19)
                error(un.nombre, f.linea, "LU-1", "comunidad must be a region number 1-19");
            auto nombre = L1(un.get(f, "nombre"), un.nombre, f.linea);
            ancho(un.nombre, f.linea, nombre, 35, "LU-1", "name");
            auto web = L1(un.get(f, "web"), un.nombre, f.linea);
            // The address must be given without its scheme, so one starting with "http" is
            // refused.
            if (web.rfind("http", 0) == 0) error(un.nombre, f.linea, "LU-1", "web address without http://");
            ancho(un.nombre, f.linea, web, 60, "LU-1", "web address");
            std::string l;
            PonerColumnas(l, col::lugarRegion, DosCifras(r));
            PonerColumnas(l, col::lugarNombre, nombre);
            // The maps here are keyed by the row's 1-based position n.
            regionUniversidad[n] = r;
            // nota_tipo is not a required column; any value other than "pública" leaves the
            // university out of the public set that notasCorte uses for its warnings.
            if (un.get(f, "nota_tipo") == "pública") universidadesPublicas.insert(n);
            // Stores the name as it reads back from its column, before the web column is added to
            // the line; dobles uses this stored name for its headings.
            nombreUniversidad[n] = std::string(registros::TomarColumnas(l, col::lugarNombre));
            PonerColumnas(l, col::lugarWeb, web);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas("", "lugar", out);
    }
}

// carreran and datgrados.
Compilador::Estado::Grados Compilador::Estado::grados() {
    Grados res;
    Tsv& gr = res.tabla;
    gr = tabla("grados.tsv", {"codigo", "nombre", "rama", "grupo", "itinerario1", "familia"});
    capacidad(gr, registros::kGrados, "CN-1", "degrees");
    registros::DatGrados& dg = res.dg;
    std::map<int, int> citasProfesion;
    // rec is the 1-based record number of the current row. It counts every row, including rows
    // past the capacity.
    int& rec = res.registros;
    for (const auto& f : gr.filas) {
        ++rec;
        const std::string& fn = gr.nombre;
        // Reads an integer column. An empty value returns 0 when vacioCero is set. A non-number or
        // out-of-range value reports the rule and also returns 0.
        auto num = [&](const char* c, int lo, int hi, bool vacioCero, const std::string& regla) {
            auto s = gr.get(f, c);
            int v = 0;
            if (s.empty() && vacioCero) return 0;
            if (!Entero(s, v) || v < lo || v > hi) {
                error(fn, f.linea, regla, std::string(c) + " must be " + std::to_string(lo) + "-" + std::to_string(hi));
                return 0;
            }
            return v;
        };
        // A code of 0 means the code was invalid, so it is never entered in gradoPorCodigo.
        int codigo = num("codigo", 1, 999, false, "DG-6");
        // On a repeated code the first record keeps the code.
        if (codigo && gradoPorCodigo.count(codigo))
            error(fn, f.linea, "DG-6", "degree code " + std::to_string(codigo) + " repeated");
        else if (codigo)
            gradoPorCodigo[codigo] = rec;
        int rama = num("rama", 1, 5, false, "DG-1");
        int grupo = 0;
        auto g = gr.get(f, "grupo");
        if (!g.empty()) {
            auto it = gruposGrados.find(g);
            if (it == gruposGrados.end()) error(fn, f.linea, "DG-2", "grupo \"" + g + "\" is not in grupos_grados.tsv");
            else grupo = it->second;
        } else if (rama == 1 || rama == 3 || rama == 4) {
            error(fn, f.linea, "DG-2", "a degree of branch 1, 3 or 4 needs a grupo");
        }
        int it1 = num("itinerario1", 1, 12, false, "DG-3");
        // itinerario2 is optional: empty gives 0, and the value may match neither 0 nor
        // itinerario1.
        int it2 = num("itinerario2", 0, 12, true, "DG-3");
        if (it2 && it2 == it1) error(fn, f.linea, "DG-3", "itinerario2 equals itinerario1");
        auto prof = refs(gr, f, "profesiones", profesiones, 4, "DG-4", "profesiones.tsv");
        for (int p : prof) {
            ++estudiosPorProfesion[p][0];
            // Errors only on the 51st citation of a profession, so each over-cited profession is
            // reported once.
            if (++citasProfesion[p] == 51)
                error(fn, f.linea, "DG-4", "a profession may be cited by at most 50 degrees");
        }
        int fam = NumeroFamilia(gr.get(f, "familia"));
        if (!fam) error(fn, f.linea, "DG-5", "familia must be a family code 1-9, A-Q");
        // Weighting subjects: materiasp lines, '*' last for the fixed text.
        std::vector<int> mats;
        auto ml = Lista(gr.get(f, "materias"));
        if (ml.size() > 4) error(fn, f.linea, "DG-7", "at most 4 materias");
        // Only the first four entries are checked and kept, even when more are given.
        for (std::size_t k = 0; k < ml.size() && k < 4; ++k) {
            int v = 0;
            if (ml[k] == "*") {
                if (k + 1 != ml.size()) error(fn, f.linea, "DG-7", "\"*\" must be the last of materias");
                // "*" is kept as the finMaterias value rather than a line number.
                mats.push_back(registros::GradoCampo::finMaterias);
            } else if (!Entero(ml[k], v) || v < 1 || v > lineasMateriasp || v == 50) {
                error(fn, f.linea, "DG-7", "materias: \"" + ml[k] + "\" is not a line of materiasp.txt");
            } else if (std::find(mats.begin(), mats.end(), v) != mats.end()) {
                error(fn, f.linea, "DG-7", "materias: line " + ml[k] + " repeated");
            } else {
                mats.push_back(v);
            }
        }
        // Rows past kGrados are still checked above but get no record; capacity() reports them.
        if (rec > registros::kGrados) continue;
        auto put = [&](int c, int v) { dg.r.poner(static_cast<std::size_t>(rec), static_cast<std::size_t>(c), v); };
        // Record layout: 1 branch, 2 group, 3–4 itineraries, 5–8 professions, 9 family, 10 code,
        // 11–14 weighting subjects.
        put(1, rama);
        put(2, grupo);
        put(3, it1);
        put(4, it2);
        for (std::size_t k = 0; k < prof.size() && k < 4; ++k) put(5 + static_cast<int>(k), prof[k]);
        put(9, fam);
        put(10, codigo);
        for (std::size_t k = 0; k < mats.size() && k < 4; ++k) put(11 + static_cast<int>(k), mats[k]);
    }
    poner("", "datgrados", [&] { auto b = registros::Escribir(dg); return std::string(b.begin(), b.end()); }());
    // The "all branches" list: a row per group that has degrees and per degree of a group.
    {
        std::set<int> conGrados;
        // Counts one row per degree with a group plus one heading per distinct group. For example,
        // three degrees in group 2 and one in group 5 give 4 + 2 = 6 rows.
        int filas = 0;
        for (int g = 1; g <= rec && g <= registros::kGrados; ++g)
            if (int grupo = dg.r.en(static_cast<std::size_t>(g), 2)) {
                conGrados.insert(grupo);
                ++filas;
            }
        filas += static_cast<int>(conGrados.size());
        if (filas > 400) error(gr.nombre, 0, "CB-2", "the all-branches list would have " + std::to_string(filas) + " rows, at most 400");
    }
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        // o[i] holds the origin of v[i], so each width error points at its source row.
        auto v = textos(gr, lang, "codigo", "nombre", &o);
        // The degree grids and reports give a name 50 letters.
        for (std::size_t i = 0; i < v.size(); ++i) ancho(o[i], v[i], 50, "CN-3", "name");
        ponerLineas(lang, "carreran", v);
    });
    return res;
}

// datcarn and notasfuente: degree record -> its universities, as lugar lines.
std::map<int, std::string> Compilador::Estado::notasCorte(const Grados& grados) {
    const Tsv& gr = grados.tabla;
    const int rec = grados.registros;
    Tsv nc = tabla("notas_corte.tsv", {"grado", "universidad", "nota", "fuente"});
    registros::DatCarn dc;
    std::map<int, std::string> unis, notas, fuentes;
    for (const auto& f : nc.filas) {
        int codigo = 0;
        // A row is skipped unless grado is a code that grados() registered.
        if (!Entero(nc.get(f, "grado"), codigo) || !gradoPorCodigo.count(codigo)) {
            error(nc.nombre, f.linea, "DC-1", "grado \"" + nc.get(f, "grado") + "\" is not a degree code of grados.tsv");
            continue;
        }
        auto u = universidades.find(nc.get(f, "universidad"));
        if (u == universidades.end()) {
            error(nc.nombre, f.linea, "DC-1", "universidad \"" + nc.get(f, "universidad") + "\" is not in universidades.tsv");
            continue;
        }
        int g = gradoPorCodigo[codigo];
        if (g > registros::kGrados) continue;  // past the degree records: reported as CN-1
        auto& lista = unis[g];
        // lista holds one char per university number, so a repeated university shows up as a
        // repeated char.
        if (lista.find(static_cast<char>(u->second)) != std::string::npos) {
            error(nc.nombre, f.linea, "DC-1", "this university is already listed for this degree");
            continue;
        }
        if (lista.size() >= registros::kUniversidadesGrado) {
            error(nc.nombre, f.linea, "DC-1", "more than 100 universities for degree " + std::to_string(codigo));
            continue;
        }
        // sinNota is kept for both "-" and an empty nota; only other values go through Decimas.
        int decimas = registros::DatCarn::sinNota;
        const auto s = nc.get(f, "nota");
        if (!s.empty() && s != "-" && !Decimas(s, decimas)) {
            error(nc.nombre, f.linea, "DC-2", "nota \"" + s + "\" must be a mark from 1.2 to 25.5, or -");
            continue;
        }
        // Only a parsed mark counts as having a mark, so rows with "-" or an empty nota must leave
        // fuente empty.
        char marca = MarcaFuente(nc, f, decimas != registros::DatCarn::sinNota, "DC-5");
        // "-" is no cut-off at all; an empty mark is one nobody has found yet.
        const bool publica = universidadesPublicas.count(u->second) > 0;
        // An empty nota replaces the source mark with kFuenteSinDato. A private university is
        // warned because it should use "-" instead.
        if (s.empty()) {
            marca = registros::kFuenteSinDato;
            if (!publica)
                aviso(nc.nombre, f.linea, "DC-6", "an empty nota means an unknown mark; a private or distance university has none: -");
        } else if (s == "-" && publica) {
            aviso(nc.nombre, f.linea, "DC-6", "- means no cut-off; leave nota empty when a public university's mark is not known");
        }
        // The university, mark and source strings of a degree grow together, so position i in each
        // refers to the same row.
        lista.push_back(static_cast<char>(u->second));
        notas[g].push_back(static_cast<char>(decimas));
        fuentes[g].push_back(marca);
    }
    int conNotaAlta = 0;
    for (auto& [g, l] : unis) {
        dc.universidades[static_cast<std::size_t>(g)] = l;
        dc.notas[static_cast<std::size_t>(g)] = notas[g];
        // Counts marks of 60 tenths or more, that is 6.0 and up.
        int altas = static_cast<int>(std::count_if(notas[g].begin(), notas[g].end(), [](char c) {
            return static_cast<unsigned char>(c) >= 60;
        }));
        if (altas) ++conNotaAlta;
        if (altas > 80) error(nc.nombre, 0, "DC-3", "degree record " + std::to_string(g) + " has more than 80 marks of 6.0 or more");
    }
    if (conNotaAlta > 300) error(nc.nombre, 0, "DC-3", "more than 300 degrees have a mark of 6.0 or more");
    // Record g came from row g, so gr.filas[g - 1] gives the line to warn on.
    for (int g = 1; g <= rec && g <= registros::kGrados; ++g)
        if (!unis.count(g)) aviso(gr.nombre, gr.filas[static_cast<std::size_t>(g - 1)].linea, "DC-4", "degree taught at no university");
    poner("", "datcarn", [&] { auto b = registros::Escribir(dc); return std::string(b.begin(), b.end()); }());
    {
        // Line g: the source of each mark of degree record g, in datcarn's order.
        std::vector<std::string> lineas;
        // Writes one line per degree record. fuentes[g] is an empty string for a degree with no
        // universities, which keeps line numbers equal to record numbers.
        for (int g = 1; g <= rec && g <= registros::kGrados; ++g) lineas.push_back(fuentes[g]);
        ponerLineas("", registros::kFicheroNotasFuente, lineas);
    }
    return unis;
}

// dobles and doblesfuente: grouped by university, in order of first
// appearance. Returns lugar line -> its pairs.
std::map<int, int> Compilador::Estado::dobles() {
    Tsv db = tabla("dobles.tsv", {"universidad", "grado1", "grado2", "fuente"});
    std::vector<int> orden;
    std::map<int, std::vector<std::string>> miembros;
    std::map<int, std::string> fuentesDobles;
    for (const auto& f : db.filas) {
        auto u = universidades.find(db.get(f, "universidad"));
        if (u == universidades.end()) {
            error(db.nombre, f.linea, "D-2", "universidad \"" + db.get(f, "universidad") + "\" is not in universidades.tsv");
            continue;
        }
        // Each pair line starts with four blanks before its columns.
        std::string l = "    ";
        for (auto [c, cols] : {std::pair<const char*, registros::Columnas>{"grado1", col::doblesGrado1}, {"grado2", col::doblesGrado2}}) {
            int v = 0;
            if (!Entero(db.get(f, c), v) || !gradoPorCodigo.count(v))
                error(db.nombre, f.linea, "D-3", std::string(c) + " \"" + db.get(f, c) + "\" is not a degree code of grados.tsv");
            // The degree column is written even after a D-3 error, holding the parsed number or 0.
            PonerColumnas(l, cols, std::to_string(v), true);
        }
        // Marks in tenths like the degrees', written back with one decimal.
        const auto s = db.get(f, "nota");
        int decimas = 0;
        std::string nota;
        // Both "-" and an empty nota leave the pair without a mark.
        if (!s.empty() && s != "-") {
            if (!Decimas(s, decimas))
                error(db.nombre, f.linea, "D-3", "nota \"" + s + "\" must be a mark from 1.2 to 25.5, or empty");
            else
                nota = std::to_string(decimas / 10) + "," + std::to_string(decimas % 10);
        }
        PonerColumnas(l, col::doblesNota, nota, true);
        // A pair needs a fuente only when it has a mark.
        const char marca = MarcaFuente(db, f, !nota.empty(), "D-7");
        // orden records each university once, when its first pair appears.
        if (!miembros.count(u->second)) orden.push_back(u->second);
        auto& m = miembros[u->second];
        m.push_back(QuitarFinal(l));
        fuentesDobles[u->second].push_back(marca);
        // Errors only at the 26th pair, so each university is reported once.
        if (m.size() == 26) error(db.nombre, f.linea, "D-4", "more than 25 double degrees at one university");
    }
    std::vector<std::string> out;
    // Output: a heading with the university's region and stored name, followed by that
    // university's pair lines.
    for (int u : orden) {
        std::string h;
        PonerColumnas(h, col::doblesCodigo, DosCifras(regionUniversidad[u]));
        PonerColumnas(h, col::doblesNombre, nombreUniversidad[u]);
        out.push_back(QuitarFinal(h));
        for (auto& m : miembros[u]) out.push_back(m);
    }
    ponerLineas("", "dobles", out);
    {
        // Line j: the source of each pair's mark of the j-th university of dobles.
        std::vector<std::string> lineas;
        // Source lines follow orden, so line j matches the j-th heading written to dobles.
        for (int u : orden) lineas.push_back(fuentesDobles[u]);
        ponerLineas("", registros::kFicheroDoblesFuente, lineas);
    }
    std::map<int, int> pares;
    // Returns the pair count for each university number.
    for (const auto& [u, m] : miembros) pares[u] = static_cast<int>(m.size());
    return pares;
}

// A university's degree grid: its degrees, a heading per branch, and the double degrees.
void Compilador::Estado::rejillasUniversidades(const Grados& g, const std::map<int, std::string>& unis,
                                               const std::map<int, int>& pares) {
    std::map<int, int> grados;
    std::map<int, std::set<int>> ramas;
    // For each degree record, every university char in its list adds one degree to that university
    // and records the degree's branch from column 1.
    for (const auto& [r, l] : unis)
        for (char c : l) {
            const int u = static_cast<unsigned char>(c);
            ++grados[u];
            ramas[u].insert(g.dg.r.en(static_cast<std::size_t>(r), 1));
        }
    // Every university is checked, including those with no degrees, for which the counts default
    // to 0.
    for (const auto& [nombre, u] : universidades) {
        const auto p = pares.find(u);
        const int n = p == pares.end() ? 0 : p->second;
        // Rows are degrees plus one heading per branch, plus 2 + 3n when there are n pairs. For
        // example, 10 degrees in 3 branches with 2 pairs give 10 + 3 + 8 = 21 rows.
        const int filas = grados[u] + static_cast<int>(ramas[u].size()) + (n ? 2 + 3 * n : 0);
        if (filas > 350)
            error("notas_corte.tsv", 0, "D-6", "the degree grid of " + nombre + " would have " + std::to_string(filas) + " rows, at most 350");
    }
}

// grados.txt and master.txt: every key names a degree; closing line present.
void Compilador::Estado::textosGrados() {
    compilarLineas({"grados.txt", "grados.txt", true, 100000, 0, 0, 0});
    for (const char* idioma : kIdiomas) {
        // Checks the compiled text of each language, skipping languages that produced none.
        auto it = salida.find(std::string(idioma) + "grados.txt");
        if (it == salida.end()) continue;
        std::istringstream in(it->second);
        std::string l;
        int n = 0, ultimaClave = 0;
        const std::string rel = std::string(idioma) + "grados.txt";
        while (std::getline(in, l)) {
            ++n;
            auto p = l.find("<<");
            if (p == std::string::npos) continue;  // a long line wraps, on screen and on paper
            ultimaClave = n;
            // The key is the three characters after "<<".
            auto clave = l.substr(p + 2, 3);
            int v = 0;
            // Recortar strips blanks, so a right-aligned "  7" reads as 7. "FIN" and non-numeric
            // keys are not checked against the degrees.
            if (clave.size() == 3 && clave != "FIN" && Entero(Recortar(clave), v)) {
                // "007" is refused for its leading zero. "000" passes this test but then fails
                // below, since no degree has code 0.
                if (clave[0] == '0' && v >= 1) error(rel, n, "GT-1", "the code is right-aligned with blanks, not zeros");
                else if (!gradoPorCodigo.count(v)) error(rel, n, "GT-1", "no degree has code " + std::to_string(v));
            }
        }
        // The test searches the whole text for "<<FIN", and only applies when the file has at
        // least one line.
        if (n && (ultimaClave == 0 || salida[rel].find("<<FIN") == std::string::npos))
            error(rel, 0, "GT-2", "the file must end with a line <<FIN");
    }
    compilarLineas({"master.txt", "master.txt", true, 1500, 0, 65, 0});
}

void Compilador::Estado::otros() {
    Tsv ot = tabla("otros.tsv", {"clave", "nombre"});
    // Limits the table to 49 rows.
    capacidad(ot, 49, "OT-5", "rows");
    // The numbering result is discarded; the call is kept for its OT-3 checks on clave.
    numerar(ot, "clave", "OT-3");
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto nombres = textos(ot, lang, "clave", "nombre", &o);
        Bloques b = bloquesDe(lang, "otros_asignaturas.txt");
        // A missing subjects file is an error only for the default language.
        if (!b.existe && lang.empty()) error("otros_asignaturas.txt", 0, "G-4", "missing source file");
        std::vector<std::string> asig;
        // Each row adds its name followed by exactly 50 subject lines to asignaot, so every row
        // takes 51 lines there.
        for (std::size_t i = 0; i < ot.filas.size(); ++i) {
            ancho(o[i], nombres[i], 50, "OT-3", "name");
            asig.push_back(nombres[i]);
            auto it = b.porClave.find(ot.get(ot.filas[i], "clave"));
            std::vector<std::string> v;
            if (it != b.porClave.end()) {
                // A block longer than 50 lines is reported; resize below keeps only its first 50.
                if (it->second.second.size() > 50)
                    error(b.nombre, it->second.first, "OT-4", "at most 50 subjects");
                for (std::size_t k = 0; k < it->second.second.size(); ++k) {
                    // Subject k sits on the line k + 1 after the block's key line, so errors point
                    // at that source line.
                    auto s = L1(it->second.second[k], b.nombre, it->second.first + 1 + static_cast<int>(k));
                    ancho(b.nombre, it->second.first + 1 + static_cast<int>(k), s, 60, "OT-4", "line");
                    if (Recortar(s).empty()) error(b.nombre, it->second.first + 1 + static_cast<int>(k), "OT-4", "no empty line between subjects");
                    v.push_back(s);
                }
            }
            // Pads with empty lines or truncates to exactly 50.
            v.resize(50);
            for (auto& s : v) asig.push_back(s);
        }
        // Reports blocks whose key has no row in otros.tsv.
        for (const auto& [k, e] : b.porClave)
            if (!Claves(ot, "clave").count(k)) error(b.nombre, e.first, "OT-3", "\"" + k + "\" is not a clave of otros.tsv");
        ponerLineas(lang, "otros", nombres);
        ponerLineas(lang, "asignaot", asig);
    });
}

}  // namespace datc
