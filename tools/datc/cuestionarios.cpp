// Activities, professions and the questionnaires: the sentences and
// professions the questionnaires cite, the questionnaire line files and
// their groups of lines.
#include "estado.h"

#include <algorithm>

namespace datc {

// The order matters. activida fills the set of activity codes that the next three steps check
// against, and fracortas numbers the short sentences that profesio maps each profession's sentence
// keys to.
void Compilador::Estado::actividadesYProfesiones() {
    activida();
    fracortas();
    fralargas();
    profesio();
}

// A cell naming an activity: a code of actividades.tsv, or blanks when it may be empty.
std::string Compilador::Estado::codigoActividad(const Tsv& t, const Fila& f, const std::string& c, bool obligatoria) {
    auto v = t.get(f, c);
    // An optional empty cell becomes four blanks, the width of a code, so the columns after it
    // stay in place. A required empty cell goes on to the code check.
    if (v.empty() && !obligatoria) return std::string(4, ' ');
    if (!actividades.count(v))
        error(t.nombre, f.linea, "PR-1", c + ": \"" + v + "\" is not a code of actividades.tsv");
    return v;
}

void Compilador::Estado::activida() {
    Tsv act = tabla("actividades.tsv", {"codigo", "nombre"});
    capacidad(act, 30, "AC-2", "activities");
    numerar(act, "codigo", "AC-1");
    for (const auto& f : act.filas) {
        auto c = act.get(f, "codigo");
        // Codes fill fixed four-column slots here and in fralargas, so any other length would
        // shift what follows.
        if (c.size() != 4) error(act.nombre, f.linea, "AC-1", "code \"" + c + "\" must have 4 characters");
        actividades.insert(c);
    }
    // The block runs once for each language: the codes come from one table, and only the names are
    // taken from each language's texts, with their own file and line kept in o for messages.
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto nombres = textos(act, lang, "codigo", "nombre", &o);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < act.filas.size(); ++i) {
            std::string l;
            PonerColumnas(l, col::actividadCodigo, act.get(act.filas[i], "codigo"));
            // The program reads the first 60 letters of each line: 55 of the name.
            ancho(o[i], nombres[i], 55, "AC-1", "name");
            PonerColumnas(l, col::actividadNombre, nombres[i]);
            out.push_back(l);
        }
        ponerLineas(lang, "activida", out);
    });
}

void Compilador::Estado::fracortas() {
    Tsv fc = tabla("frases_cortas.tsv", {"clave", "actividad1", "frase"});
    capacidad(fc, 44, "FC-2", "short sentences");
    // The key-to-number map is kept for profesio, which writes sentence numbers in place of keys
    // and warns about any number that no profession cites.
    frasesCortas = numerar(fc, "clave", "FC-1");
    std::vector<std::pair<std::string, std::string>> codigosFc;
    // Codes are resolved once, outside the language loop, so a bad code is reported once and every
    // language gets the same code columns.
    for (const auto& f : fc.filas)
        codigosFc.emplace_back(codigoActividad(fc, f, "actividad1", true), codigoActividad(fc, f, "actividad2", false));
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto fr = textos(fc, lang, "clave", "frase", &o);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fc.filas.size(); ++i) {
            ancho(o[i], fr[i], 60, "FC-1", "sentence");
            std::string l;
            PonerColumnas(l, col::fraseA, codigosFc[i].first);
            PonerColumnas(l, col::fraseB, codigosFc[i].second);
            PonerColumnas(l, col::fraseTexto, fr[i]);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas(lang, "fracortas", out);
    });
}

void Compilador::Estado::fralargas() {
    Tsv fl = tabla("frases_largas.tsv", {"clave", "frase"});
    numerar(fl, "clave", "FL-1");
    // This is only a warning: every sentence is still written.
    if (fl.filas.size() > 15) aviso(fl.nombre, 0, "FL-2", "more than 15 long sentences: the later ones get no icon");
    std::vector<std::string> colas;
    for (const auto& f : fl.filas) {
        auto l = Lista(fl.get(f, "actividades"));
        // More than four codes is an error, but the loop below writes only the first four.
        if (l.size() > 4) error(fl.nombre, f.linea, "FL-1", "at most 4 activity codes");
        std::string cola;
        // There are always four slots, and missing ones are blanks. Slot k spans columns 1+5k to
        // 4+5k: 1-4, 6-9, 11-14, 16-19, with one blank between codes.
        for (std::size_t k = 0; k < 4; ++k) {
            std::string c = k < l.size() ? l[k] : std::string(4, ' ');
            if (k < l.size() && !actividades.count(c))
                error(fl.nombre, f.linea, "FL-1", "\"" + c + "\" is not a code of actividades.tsv");
            PonerColumnas(cola, {static_cast<int>(1 + 5 * k), static_cast<int>(4 + 5 * k)}, c);
        }
        colas.push_back(cola);
    }
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto fr = textos(fl, lang, "clave", "frase", &o);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fl.filas.size(); ++i) {
            ancho(o[i], fr[i], 115, "FL-1", "sentence");
            std::string l;
            PonerColumnas(l, col::fraseLarga, fr[i]);
            PonerColumnas(l, col::fraseLargaCola, colas[i]);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas(lang, "fralargas", out);
    });
}

void Compilador::Estado::profesio() {
    Tsv pr = tabla("profesiones.tsv", {"codigo", "actividad1", "nombre"});
    capacidad(pr, 250, "PR-2", "professions");
    profesiones = numerar(pr, "codigo", "PR-2");
    struct P { std::string a, b, n1, n2; };
    std::vector<P> ps;
    // This collects every short-sentence number cited by any profession, so unused sentences can
    // be warned about once all rows are read.
    std::set<int> citadas;
    for (const auto& f : pr.filas) {
        P p{codigoActividad(pr, f, "actividad1", true), codigoActividad(pr, f, "actividad2", false), "", ""};
        // frase1 and frase2 are handled alike. An empty cell leaves that number blank, and an
        // unknown key is an error that also leaves it blank.
        for (auto [c, dst] : {std::pair<const char*, std::string*>{"frase1", &p.n1}, {"frase2", &p.n2}}) {
            auto k = pr.get(f, c);
            if (k.empty()) continue;
            auto it = frasesCortas.find(k);
            if (it == frasesCortas.end())
                error(pr.nombre, f.linea, "PR-1", std::string(c) + ": \"" + k + "\" is not a key of frases_cortas.tsv");
            else {
                *dst = std::to_string(it->second);
                citadas.insert(it->second);
            }
        }
        ps.push_back(p);
    }
    for (const auto& [k, n] : frasesCortas)
        if (!citadas.count(n))
            aviso("frases_cortas.tsv", 0, "FC-3", "\"" + k + "\" is cited by no profession: it is never shown");
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> o;
        auto nombres = textos(pr, lang, "codigo", "nombre", &o);
        // vistos starts empty for each language, so a name may repeat across languages but not
        // within one. The error names the translation's own file and line.
        std::set<std::string> vistos;
        std::vector<std::string> out;
        for (std::size_t i = 0; i < pr.filas.size(); ++i) {
            ancho(o[i], nombres[i], 40, "PR-1", "name");
            if (!vistos.insert(nombres[i]).second)
                error(o[i].fichero, o[i].linea, "PR-4", "name repeated");
            std::string l;
            PonerColumnas(l, col::profesionA, ps[i].a);
            PonerColumnas(l, col::profesionB, ps[i].b);
            PonerColumnas(l, col::profesionNombre, nombres[i]);
            PonerColumnas(l, col::profesionFraseA, ps[i].n1, true);
            PonerColumnas(l, col::profesionFraseB, ps[i].n2, true);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas(lang, "profesio", out);
    });
}

void Compilador::Estado::cuestionarios() {
    compilarLineas({"itinerar.txt", "itinerar", true, 1100, 52, 60, 0});
    compilarLineas({"cuestion.txt", "cuestion", true, 1100, 35, 50, 2});
    compilarLineas({"cualidad.txt", "cualidad", true, 1100, 6, 60, 0});
    compilarLineas({"interes.txt", "interes", true, 1100, 0, 60, 0});
    // Lines 1-11 are the first page's free text: only the items carry codes.
    compilarLineas({"cuesgm.txt", "cuesgm", true, 1100, 11, 75, 4, 11});
    compilarLineas({"materias.txt", "materias", true, 1100, 0, 60, 2});
    compilarLineas({"informa.txt", "informa", true, 1100, 0, 60, 2});
    compilarLineas({"fps.txt", "fps", true, 1100, 0, 50, 7});
    // The law's screen: the same codes in every language; the 53 uncoded
    // captions keep their two leading blanks.
    compilarLineas({"informa_l.txt", "informa_l", true, 1100, 53, 60, 2});
    compilarLineas({"materias_l.txt", "materias_l", true, 1100, 0, 60, 2});
    for (const char* a : {"artesplas", "musica", "danza", "dramatico"})
        compilarLineas({std::string(a) + ".txt", a, true, 1100, 0, 60, 0});
    // These counts come after the files are compiled. datgrub checks its line numbers against them
    // below.
    lineasCualidad = static_cast<int>(lineasFuente["cualidad"].size());
    lineasInteres = static_cast<int>(lineasFuente["interes"].size());
    lineasCuestion = static_cast<int>(lineasFuente["cuestion"].size());

    // cuestion: weight and scale codes.
    const auto& cu = lineasFuente["cuestion"];
    for (std::size_t i = 0; i < cu.size(); ++i) {
        // A line too short for a column reads it as a blank, which fails the check for that
        // column.
        char w = cu[i].size() > 0 ? cu[i][0] : ' ', s = cu[i].size() > 1 ? cu[i][1] : ' ';
        // Each bad line gets one message: the weight is checked first, the scale next, and the
        // pairing only when both are valid codes.
        if (std::string("234589").find(w) == std::string::npos) {
            error("cuestion.txt", static_cast<int>(i + 1), "CU-2", "column 1 must be a weight code 2, 3, 4, 5, 8 or 9");
            continue;
        }
        if (std::string("2345").find(s) == std::string::npos) {
            error("cuestion.txt", static_cast<int>(i + 1), "CU-3", "column 2 must be a scale code 2, 3, 4 or 5");
            continue;
        }
        // For example, weight 3 with scale 4 passes, weight 9 with scale 5 passes, and weight 8
        // with scale 3 fails CU-4.
        bool ok = (std::string("2345").find(w) != std::string::npos && std::string("234").find(s) != std::string::npos) ||
                  (std::string("89").find(w) != std::string::npos && std::string("25").find(s) != std::string::npos);
        if (!ok) error("cuestion.txt", static_cast<int>(i + 1), "CU-4", "weight/scale codes must be 2-5 with 2-4, or 8-9 with 2 or 5");
    }

    // datgrub
    Tsv t = tabla("grupos_cuestionarios.tsv", {"lista", "campo", "lineas"});
    registros::DatGrub g;
    std::set<std::pair<int, int>> vistos;
    for (const auto& f : t.filas) {
        auto lista = t.get(f, "lista");
        // b selects the list: 0 for cualidad, 1 for interes and 2 for cuestion. cuestion has
        // fields 1-19, the other two 1-12.
        int b = lista == "cualidad" ? 0 : lista == "interes" ? 1 : lista == "cuestion" ? 2 : -1;
        if (b < 0) {
            error(t.nombre, f.linea, "GR-1", "lista must be cualidad, interes or cuestion");
            continue;
        }
        int campo = 0, max = b == 2 ? 19 : 12;
        if (!Entero(t.get(f, "campo"), campo) || campo < 1 || campo > max) {
            error(t.nombre, f.linea, "GR-1", "campo must be 1-" + std::to_string(max));
            continue;
        }
        if (!vistos.insert({b, campo}).second) error(t.nombre, f.linea, "GR-1", "campo listed twice");
        // Each line number is stored as one byte, so 255 caps it, along with the size of the list
        // file: with 300 cualidad lines only 1-255 are accepted.
        int limite = std::min(255, b == 0 ? lineasCualidad : b == 1 ? lineasInteres : lineasCuestion);
        std::string bytes;
        for (const auto& x : Lista(t.get(f, "lineas"))) {
            int v = 0;
            if (!Entero(x, v) || v < 1 || v > limite) {
                error(t.nombre, f.linea, "GR-3", "\"" + x + "\" is not a line of " + lista + ".txt");
                continue;
            }
            // Since each line is one byte, finding that byte already in the list means a repeat.
            // The repeat is still appended after the error.
            if (bytes.find(static_cast<char>(v)) != std::string::npos)
                error(t.nombre, f.linea, "GR-1", "line " + x + " repeated");
            bytes.push_back(static_cast<char>(v));
        }
        if (bytes.size() > 50) error(t.nombre, f.linea, "GR-4", "at most 50 lines in a list");
        if (bytes.empty()) error(t.nombre, f.linea, "GR-1", "an empty list");
        // A field listed twice is reported above, and this later row replaces the earlier one in
        // the record.
        g.b[static_cast<std::size_t>(b)][static_cast<std::size_t>(campo)] = bytes;
    }
    for (int b = 0; b < 2; ++b)
        for (int c = 1; c <= 12; ++c)
            if (!vistos.count({b, c}))
                error(t.nombre, 0, "GR-1", std::string(b ? "interes" : "cualidad") + " campo " + std::to_string(c) + " missing");
    for (int c = 1; c <= 19; ++c)
        if (!vistos.count({2, c})) error(t.nombre, 0, "GR-3", "cuestion campo " + std::to_string(c) + " missing");
    // The record goes out under an empty language. The lambda turns the bytes from Escribir into a
    // string.
    poner("", "datgrub", [&] { auto b = registros::Escribir(g); return std::string(b.begin(), b.end()); }());
}


// cuesgm items: family and title of fp_medio.tsv, then the two statement keys.
void Compilador::Estado::codigosCuesgm() {
    const auto& v = lineasFuente["cuesgm"];
    const int familias = familiasMed;
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 11; i < v.size(); ++i) {
        const int fila = static_cast<int>(i + 1);
        // The four blanks of padding let l[0] to l[3] be read on any line. A short line then fails
        // as blanks rather than reading past its end.
        const std::string l = v[i] + "    ";
        const char f = l[0], t = l[1];
        // Digits 1-9 are families 1-9 and letters A-U are 10-30, so 'C' is 12. Anything else gives
        // 0 and is rejected.
        int fam = f >= '1' && f <= '9' ? f - '0' : f >= 'A' && f <= 'U' ? f - 'A' + 10 : 0;
        if (!fam || !(t == 'T' || t == 'Z' || (t >= '1' && t <= '9'))) {
            error("cuesgm.txt", fila, "CG-2", "columns 1-2: a family 1-9/A-U and a title 1-9, T or Z");
            continue;
        }
        if (!digito(l[2]) || !digito(l[3])) error("cuesgm.txt", fila, "CG-3", "columns 3-4 must be two statement digits");
        if (fam > familias) {
            error("cuesgm.txt", fila, "CG-4", std::string("family ") + f + ": fp_medio.tsv has " + std::to_string(familias) + " families");
            continue;
        }
        const int n = titulosPorFamiliaMed.count(fam) ? titulosPorFamiliaMed.at(fam) : 0;
        // T needs one title, Z needs two and a digit needs its own value: a family with 2 titles
        // accepts 1, 2, T and Z but not 3.
        const int hace = t == 'T' ? 1 : t == 'Z' ? 2 : t - '0';
        if (n < hace)
            error("cuesgm.txt", fila, "CG-4", std::string("family ") + f + " has " + std::to_string(n) + " titles, " + t + " needs " + std::to_string(hace));
    }
}

// A profession's detail lists its degrees, GS and GM titles under a heading each, 30 lines in all.
void Compilador::Estado::detallesProfesiones() {
// Professions that no study cites have no entry and no detail lines to check.
for (const auto& [codigo, p] : profesiones) {
    auto it = estudiosPorProfesion.find(p);
    if (it == estudiosPorProfesion.end()) continue;
    int n = 0;
    // Each non-zero count k adds its k studies plus one heading, and an empty group adds nothing:
    // counts 5, 0 and 3 give 6 + 0 + 4 = 10 lines.
    for (int k : it->second) n += k ? k + 1 : 0;
    if (n > 30)
        error("profesiones.tsv", 0, "PR-3", "\"" + codigo + "\" has " + std::to_string(n) + " detail lines (studies and headings), at most 30");
}
}

}  // namespace datc
