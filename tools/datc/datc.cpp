#include "datc.h"

#include "cargadores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "registros.h"

namespace fs = std::filesystem;
using registros::PonerColumnas;
namespace col = registros::col;

namespace datc {

std::string Diagnostico::str() const {
    std::ostringstream o;
    o << fichero;
    if (fila > 0) o << ':' << fila;
    o << ": [" << regla << "] " << texto;
    return o.str();
}

bool AUtf8Latin1(const std::string& s, std::string& out, std::string& malo) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        int n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
            malo = "byte no UTF-8";
            return false;
        }
        std::uint32_t cp = c & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
        for (int k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) {
                malo = "byte no UTF-8";
                return false;
            }
            cp = (cp << 6) | (d & 0x3Fu);
        }
        if (cp > 0xFF) {
            malo = s.substr(i, static_cast<std::size_t>(n));
            return false;
        }
        out.push_back(static_cast<char>(cp));
        i += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

const char* const kIdiomas[] = {"", "catVal/", "galego/", "euskera/"};
const std::string kCodigosFamilia = "123456789ABCDEFGHIJKLMNOPQ";

std::string Recortar(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

std::vector<std::string> Partir(const std::string& s, char sep) {
    std::vector<std::string> v;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            v.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    v.push_back(cur);
    return v;
}

std::vector<std::string> Lista(const std::string& s) {
    std::vector<std::string> v;
    for (auto& x : Partir(s, ',')) {
        auto t = Recortar(x);
        if (!t.empty()) v.push_back(t);
    }
    return v;
}

bool Entero(const std::string& s, int& v) {
    if (s.empty() || s.size() > 9) return false;
    std::size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    v = std::stoi(s);
    return true;
}

std::string DosCifras(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

std::string QuitarFinal(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Bytes a Latin-1 text takes once display-converted (raw-prefix files are cut by them).
std::size_t ConvertidoBytes(const std::string& latin1) {
    std::size_t n = 0;
    for (char c : latin1) n += static_cast<unsigned char>(c) >= 0x80 ? 2 : 1;
    return n;
}

int NumeroFamilia(const std::string& codigo) {
    if (codigo.size() != 1) return 0;
    auto p = kCodigosFamilia.find(codigo[0]);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// The program's built-in province keys: province n of comunida is key n,
// place table (1-4) then the code in column 1 of that table.
const char* const kClaveProvincia[64] = {
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
    "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
    "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
    "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};

struct Fila {
    int linea = 0;
    std::vector<std::string> c;
};

struct Tsv {
    std::string nombre;  // relative to the sources folder
    bool existe = false;
    std::map<std::string, std::size_t> col;
    std::vector<Fila> filas;
    bool tiene(const std::string& c) const { return col.count(c) > 0; }
    std::string get(const Fila& f, const std::string& c) const {
        auto it = col.find(c);
        if (it == col.end() || it->second >= f.c.size()) return {};
        return f.c[it->second];
    }
};

struct Bloques {
    std::string nombre;
    bool existe = false;
    std::map<std::string, std::pair<int, std::vector<std::string>>> porClave;  // key -> line, lines
};

}  // namespace

struct Compilador::Estado {
    fs::path fuentes;
    std::vector<Diagnostico>& errores;
    std::vector<Diagnostico>& avisos;
    std::map<std::string, std::string>& salida;

    // Cross-reference tables filled as the steps run (Castilian numbering).
    std::map<std::string, int> profesiones, frasesCortas, gruposGrados, universidades,
        requisitosFp, fpSup, fpMed, pcpi, cabecerasSup, cabecerasMed;
    std::set<std::string> actividades;
    std::map<int, int> gradoPorCodigo;         // degree code -> record
    std::map<int, int> regionUniversidad;      // lugar line -> region
    std::map<int, std::string> nombreUniversidad;  // lugar line -> 35-char Latin-1 name
    std::set<int> cabecerasSupLineas, cabecerasMedLineas, cabecerasPcpiLineas;
    int lineasMateriasp = 0, lineasCualidad = 0, lineasInteres = 0, lineasCuestion = 0;
    int lineasFpSup = 0, lineasFpMed = 0;
    std::map<std::string, std::vector<std::string>> lineasFuente;  // for alignment checks
    std::map<std::string, std::vector<std::string>> lineasIdioma;  // language + file -> lines, each language file read
    std::map<int, std::array<int, 3>> estudiosPorProfesion;  // degrees, GS, GM titles citing a profession
    std::map<int, int> titulosPorFamiliaMed;   // fp_medio family number -> its title lines
    int familiasMed = 0;

    void error(const std::string& f, int fila, const std::string& regla, const std::string& t) {
        errores.push_back({f, fila, regla, t});
    }
    void aviso(const std::string& f, int fila, const std::string& regla, const std::string& t) {
        avisos.push_back({f, fila, regla, t});
    }

    std::string L1(const std::string& utf8, const std::string& f, int fila) {
        std::string out, malo;
        if (!AUtf8Latin1(utf8, out, malo))
            error(f, fila, "G-1", "\"" + malo + "\" cannot be written in ISO-8859-1");
        return out;
    }

    bool existe(const std::string& rel) const { return fs::exists(fuentes / rel); }

    std::vector<std::string> leerLineas(const std::string& rel) {
        std::ifstream in(fuentes / rel, std::ios::binary);
        std::vector<std::string> v;
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            v.push_back(l);
        }
        if (!v.empty() && v.size() == 1 && v[0].empty()) v.clear();
        if (!v.empty() && v.front().rfind("\xEF\xBB\xBF", 0) == 0) v.front().erase(0, 3);
        return v;
    }

    Tsv leerTsv(const std::string& rel, const std::vector<std::string>& obligatorias) {
        Tsv t;
        t.nombre = rel;
        if (!existe(rel)) return t;
        t.existe = true;
        auto lineas = leerLineas(rel);
        bool cabecera = false;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const auto& l = lineas[i];
            if (Recortar(l).empty() || l[0] == '#') continue;
            auto celdas = Partir(l, '\t');
            for (auto& c : celdas) c = Recortar(c);
            if (!cabecera) {
                cabecera = true;
                for (std::size_t k = 0; k < celdas.size(); ++k) t.col[celdas[k]] = k;
                for (const auto& o : obligatorias)
                    if (!t.tiene(o)) error(rel, static_cast<int>(i + 1), "TSV", "missing column \"" + o + "\"");
                continue;
            }
            t.filas.push_back({static_cast<int>(i + 1), celdas});
        }
        return t;
    }

    Bloques leerBloques(const std::string& rel) {
        Bloques b;
        b.nombre = rel;
        if (!existe(rel)) return b;
        b.existe = true;
        auto lineas = leerLineas(rel);
        std::vector<std::string>* cur = nullptr;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const auto& l = lineas[i];
            if (l.rfind("==", 0) == 0) {
                auto clave = Recortar(l.substr(2));
                if (b.porClave.count(clave))
                    error(rel, static_cast<int>(i + 1), "BLQ", "block \"" + clave + "\" appears twice");
                auto& e = b.porClave[clave];
                e.first = static_cast<int>(i + 1);
                e.second.clear();
                cur = &e.second;
                continue;
            }
            if (!cur || (l.rfind("#", 0) == 0)) continue;
            cur->push_back(l);
        }
        for (auto& [k, e] : b.porClave)
            while (!e.second.empty() && Recortar(e.second.back()).empty()) e.second.pop_back();
        return b;
    }

    // Translation of a table: key column -> row, checked against the Castilian keys.
    std::map<std::string, std::pair<Tsv, std::map<std::string, std::size_t>>> trad;
    const std::string* traduccion(const std::string& idioma, const std::string& fich,
                                  const std::string& clave, const std::string& columna,
                                  const std::string& colClave, const std::set<std::string>& claves) {
        if (idioma.empty()) return nullptr;
        const std::string rel = idioma + fich;
        auto it = trad.find(rel);
        if (it == trad.end()) {
            Tsv t = leerTsv(rel, {colClave});
            std::map<std::string, std::size_t> idx;
            for (std::size_t i = 0; i < t.filas.size(); ++i) {
                auto k = t.get(t.filas[i], colClave);
                if (!claves.count(k))
                    error(rel, t.filas[i].linea, "G-3", "code \"" + k + "\" is not in " + fich);
                idx[k] = i;
            }
            if (!t.existe) aviso(rel, 0, "IDIOMA", "missing: the Castilian texts are used");
            it = trad.emplace(rel, std::make_pair(std::move(t), std::move(idx))).first;
        }
        auto& [t, idx] = it->second;
        if (!t.existe) return nullptr;
        auto f = idx.find(clave);
        if (f == idx.end()) {
            aviso(rel, 0, "IDIOMA", "no translation for \"" + clave + "\": the Castilian text is used");
            return nullptr;
        }
        auto c = t.col.find(columna);
        if (c == t.col.end() || c->second >= t.filas[f->second].c.size()) return nullptr;
        return &t.filas[f->second].c[c->second];
    }

    void poner(const std::string& idioma, const std::string& nombre, std::string bytes) {
        salida[idioma + nombre] = std::move(bytes);
    }
    static std::string Unir(const std::vector<std::string>& lineas) {
        std::string s;
        for (const auto& l : lineas) s += l + "\n";
        return s;
    }
    void ponerLineas(const std::string& idioma, const std::string& nombre,
                     const std::vector<std::string>& lineas) {
        poner(idioma, nombre, Unir(lineas));
    }

    void capacidad(const std::string& f, std::size_t n, std::size_t max, const std::string& regla,
                   const std::string& que) {
        if (n > max)
            error(f, 0, regla, std::to_string(n) + " " + que + ", at most " + std::to_string(max));
    }
    void ancho(const std::string& f, int fila, const std::string& latin1, std::size_t max,
               const std::string& regla, const std::string& que, bool grave = true) {
        if (latin1.size() > max) {
            const std::string t = que + " has " + std::to_string(latin1.size()) +
                                  " characters, at most " + std::to_string(max);
            grave ? error(f, fila, regla, t) : aviso(f, fila, regla, t);
        }
    }

    // ------------------------------------------------------------------
    // Line files: line N of the source is line N of the program's file.
    struct FicheroLineas {
        std::string fuente;
        std::string destino;
        bool idioma;
        std::size_t maxLineas;
        std::size_t minLineas;
        std::size_t maxAncho;   // characters of a line (0: no limit)
        std::size_t columnasCodigo;  // leading columns equal in every language
    };

    std::vector<std::string> lineasDe(const std::string& rel) {
        std::vector<std::string> out;
        auto lineas = leerLineas(rel);
        for (std::size_t i = 0; i < lineas.size(); ++i)
            out.push_back(L1(lineas[i], rel, static_cast<int>(i + 1)));
        return out;
    }

    void compilarLineas(const FicheroLineas& d) {
        std::vector<std::string> castellano;
        for (const char* idioma : kIdiomas) {
            const std::string lang = idioma;
            if (!d.idioma && !lang.empty()) break;
            std::string rel = lang + d.fuente;
            if (!existe(rel)) {
                if (lang.empty()) {
                    error(d.fuente, 0, "G-4", "missing source file");
                    return;
                }
                aviso(rel, 0, "IDIOMA", "missing: the Castilian file is used");
                ponerLineas(lang, d.destino, castellano);
                continue;
            }
            auto lineas = lineasDe(rel);
            capacidad(rel, lineas.size(), d.maxLineas, "G-5", "lines");
            if (lineas.size() < d.minLineas)
                error(rel, 0, "G-5", "needs at least " + std::to_string(d.minLineas) + " lines, has " +
                                         std::to_string(lineas.size()));
            for (std::size_t i = 0; i < lineas.size(); ++i) {
                if (d.maxAncho) ancho(rel, static_cast<int>(i + 1), lineas[i], d.maxAncho, "G-6", "line");
            }
            if (lang.empty()) {
                castellano = lineas;
            } else {
                if (lineas.size() != castellano.size())
                    error(rel, 0, "G-3",
                          "has " + std::to_string(lineas.size()) + " lines, the Castilian file has " +
                              std::to_string(castellano.size()));
                const std::size_t n = d.columnasCodigo;
                for (std::size_t i = 0; n && i < lineas.size() && i < castellano.size(); ++i) {
                    auto a = lineas[i].substr(0, std::min(n, lineas[i].size()));
                    auto b = castellano[i].substr(0, std::min(n, castellano[i].size()));
                    if (a != b) {
                        error(rel, static_cast<int>(i + 1), "G-3",
                              "code columns 1-" + std::to_string(n) + " differ from the Castilian line");
                        break;
                    }
                }
            }
            ponerLineas(lang, d.destino, lineas);
            if (lang.empty()) lineasFuente[d.destino] = lineas;
            lineasIdioma[lang + d.destino] = std::move(lineas);
        }
    }

    // Runs `paso(idioma)` for the four languages of a language-dependent table.
    void porIdioma(const std::function<void(const std::string&)>& paso) {
        for (const char* i : kIdiomas) paso(i);
    }
    static std::set<std::string> Claves(const Tsv& t, const std::string& c) {
        std::set<std::string> s;
        for (const auto& f : t.filas) s.insert(t.get(f, c));
        return s;
    }
    // Texts of column `c` of each row in a language, Latin-1.
    std::vector<std::string> textos(const Tsv& t, const std::string& idioma, const std::string& colClave,
                                    const std::string& c) {
        auto claves = Claves(t, colClave);
        std::vector<std::string> v;
        for (const auto& f : t.filas) {
            const std::string clave = t.get(f, colClave);
            const std::string* tr = traduccion(idioma, fs::path(t.nombre).filename().string(), clave, c,
                                               colClave, claves);
            v.push_back(tr ? L1(*tr, idioma + fs::path(t.nombre).filename().string(), 0)
                           : L1(t.get(f, c), t.nombre, f.linea));
        }
        return v;
    }
    // Unique keys, reported otherwise; returns key -> 1-based row number.
    std::map<std::string, int> numerar(const Tsv& t, const std::string& c, const std::string& regla) {
        std::map<std::string, int> m;
        int n = 0;
        for (const auto& f : t.filas) {
            ++n;
            auto k = t.get(f, c);
            if (k.empty()) error(t.nombre, f.linea, regla, "empty " + c);
            else if (m.count(k)) error(t.nombre, f.linea, regla, c + " \"" + k + "\" repeated");
            else m[k] = n;
        }
        return m;
    }
    Tsv tabla(const std::string& rel, const std::vector<std::string>& cols) {
        Tsv t = leerTsv(rel, cols);
        if (!t.existe) error(rel, 0, "G-4", "missing source file");
        return t;
    }
    // Resolves a list of codes against `m`: each must exist, no repeats, at most `max`.
    std::vector<int> refs(const Tsv& t, const Fila& f, const std::string& c,
                          const std::map<std::string, int>& m, std::size_t max, const std::string& regla,
                          const std::string& destino) {
        std::vector<int> v;
        auto l = Lista(t.get(f, c));
        if (l.size() > max)
            error(t.nombre, f.linea, regla, c + ": " + std::to_string(l.size()) + " items, at most " +
                                                std::to_string(max));
        for (const auto& x : l) {
            auto it = m.find(x);
            if (it == m.end()) {
                error(t.nombre, f.linea, regla, c + ": \"" + x + "\" is not a code of " + destino);
                continue;
            }
            if (std::find(v.begin(), v.end(), it->second) != v.end())
                error(t.nombre, f.linea, regla, c + ": \"" + x + "\" repeated");
            v.push_back(it->second);
        }
        return v;
    }

    void todo();
    void textosInterfaz();
    void actividadesYProfesiones();
    void universidadesYGrados();
    void otros();
    void cuestionarios();
    void formacionProfesional();
    void familias();
    void pcpi_();
    void certificados();
    void estadistica();
    void geografia();
    void contenidoLineas();
    struct Lugar {
        int lista;
        char codigo, zona;
        std::string localidad;  // Latin-1
        int linea;
    };
    std::vector<Lugar> lugares;
    void bloquesLugares(const std::set<std::string>& comarcas, const std::set<std::string>& zonas);
    // The study page of a title: explanation lines 1-5, a "-" heading on 6, modules after.
    void formaBloque(const std::string& f, int cab, const std::vector<std::string>& v, bool sup) {
        auto linea = [&](std::size_t k) { return k <= v.size() ? v[k - 1] : std::string(); };
        auto fila = [&](std::size_t k) { return cab + static_cast<int>(k); };
        if (sup) {
            if (Recortar(linea(1)).empty()) error(f, fila(1), "AF-2", "line 1 of the explanation is empty: it is never shown");
            if (Recortar(linea(5)).empty()) error(f, fila(5), "AF-3", "line 5 must not be blank");
            if (linea(6).empty() || linea(6)[0] != '-') error(f, fila(6), "AF-3", "line 6 must be a - heading");
            for (std::size_t k = 7; k <= v.size(); ++k)
                if (!v[k - 1].empty() && v[k - 1][0] == ' ') error(f, fila(k), "AF-3", "a module line must not start with a blank");
        } else {
            for (std::size_t k = 1; k <= 5; ++k)
                if (Recortar(linea(k)).empty()) error(f, fila(k), "AG-2", "lines 1-5 (the jobs) must not be empty");
        }
    }
    void codigosCuesgm();
};

void Compilador::Estado::textosInterfaz() {
    if (!existe("textos.txt")) {
        aviso("textos.txt", 0, "G-4", "missing: a placeholder textos is written");
        std::vector<std::string> v;
        for (int i = 1; i <= 749; ++i) v.push_back("texto " + std::to_string(i));
        for (const char* i : kIdiomas) ponerLineas(i, "textos", v);
        return;
    }
    compilarLineas({"textos.txt", "textos", true, 1100, 0, 0, 0});
}

void Compilador::Estado::actividadesYProfesiones() {
    // activida
    Tsv act = tabla("actividades.tsv", {"codigo", "nombre"});
    capacidad(act.nombre, act.filas.size(), 30, "AC-2", "activities");
    numerar(act, "codigo", "AC-1");
    for (const auto& f : act.filas) {
        auto c = act.get(f, "codigo");
        if (c.size() != 4) error(act.nombre, f.linea, "AC-1", "code \"" + c + "\" must have 4 characters");
        actividades.insert(c);
    }
    auto actividad = [&](const Tsv& t, const Fila& f, const std::string& c, bool obligatoria) {
        auto v = t.get(f, c);
        if (v.empty() && !obligatoria) return std::string(4, ' ');
        if (!actividades.count(v))
            error(t.nombre, f.linea, "PR-1", c + ": \"" + v + "\" is not a code of actividades.tsv");
        return v;
    };
    porIdioma([&](const std::string& lang) {
        auto nombres = textos(act, lang, "codigo", "nombre");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < act.filas.size(); ++i) {
            std::string l;
            PonerColumnas(l, col::actividadCodigo, act.get(act.filas[i], "codigo"));
            ancho(lang + act.nombre, act.filas[i].linea, nombres[i], 55, "AC-1", "name", false);
            PonerColumnas(l, col::actividadNombre, nombres[i]);
            out.push_back(l);
        }
        ponerLineas(lang, "activida", out);
    });

    // fracortas
    Tsv fc = tabla("frases_cortas.tsv", {"clave", "actividad1", "frase"});
    capacidad(fc.nombre, fc.filas.size(), 44, "FC-2", "short sentences");
    frasesCortas = numerar(fc, "clave", "FC-1");
    std::vector<std::pair<std::string, std::string>> codigosFc;
    for (const auto& f : fc.filas)
        codigosFc.emplace_back(actividad(fc, f, "actividad1", true), actividad(fc, f, "actividad2", false));
    porIdioma([&](const std::string& lang) {
        auto fr = textos(fc, lang, "clave", "frase");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fc.filas.size(); ++i) {
            ancho(lang + fc.nombre, fc.filas[i].linea, fr[i], 60, "FC-1", "sentence");
            std::string l;
            PonerColumnas(l, col::fraseA, codigosFc[i].first);
            PonerColumnas(l, col::fraseB, codigosFc[i].second);
            PonerColumnas(l, col::fraseTexto, fr[i]);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas(lang, "fracortas", out);
    });

    // fralargas
    Tsv fl = tabla("frases_largas.tsv", {"clave", "frase"});
    numerar(fl, "clave", "FL-1");
    if (fl.filas.size() > 15) aviso(fl.nombre, 0, "FL-2", "more than 15 long sentences: the later ones get no icon");
    std::vector<std::string> colas;
    for (const auto& f : fl.filas) {
        auto l = Lista(fl.get(f, "actividades"));
        if (l.size() > 4) error(fl.nombre, f.linea, "FL-1", "at most 4 activity codes");
        std::string cola;
        for (std::size_t k = 0; k < 4; ++k) {
            std::string c = k < l.size() ? l[k] : std::string(4, ' ');
            if (k < l.size() && !actividades.count(c))
                error(fl.nombre, f.linea, "FL-1", "\"" + c + "\" is not a code of actividades.tsv");
            PonerColumnas(cola, {static_cast<int>(1 + 5 * k), static_cast<int>(4 + 5 * k)}, c);
        }
        colas.push_back(cola);
    }
    porIdioma([&](const std::string& lang) {
        auto fr = textos(fl, lang, "clave", "frase");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fl.filas.size(); ++i) {
            ancho(lang + fl.nombre, fl.filas[i].linea, fr[i], 115, "FL-1", "sentence");
            std::string l;
            PonerColumnas(l, col::fraseLarga, fr[i]);
            PonerColumnas(l, col::fraseLargaCola, colas[i]);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas(lang, "fralargas", out);
    });

    // profesio
    Tsv pr = tabla("profesiones.tsv", {"codigo", "actividad1", "nombre"});
    capacidad(pr.nombre, pr.filas.size(), 250, "PR-2", "professions");
    profesiones = numerar(pr, "codigo", "PR-2");
    struct P { std::string a, b, n1, n2; };
    std::vector<P> ps;
    std::set<int> citadas;
    for (const auto& f : pr.filas) {
        P p{actividad(pr, f, "actividad1", true), actividad(pr, f, "actividad2", false), "", ""};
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
        auto nombres = textos(pr, lang, "codigo", "nombre");
        std::set<std::string> vistos;
        std::vector<std::string> out;
        for (std::size_t i = 0; i < pr.filas.size(); ++i) {
            ancho(lang + pr.nombre, pr.filas[i].linea, nombres[i], 40, "PR-1", "name");
            if (!vistos.insert(nombres[i]).second)
                error(lang + pr.nombre, pr.filas[i].linea, "PR-4", "name repeated");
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

void Compilador::Estado::universidadesYGrados() {
    // Line files the degrees point into.
    compilarLineas({"materiasp.txt", "materiasp", true, 100, 23, 70, 0});
    lineasMateriasp = static_cast<int>(lineasFuente["materiasp"].size());

    Tsv gg = tabla("grupos_grados.tsv", {"codigo", "nombre"});
    gruposGrados = numerar(gg, "codigo", "CB-1");
    porIdioma([&](const std::string& lang) {
        auto v = textos(gg, lang, "codigo", "nombre");
        for (std::size_t i = 0; i < v.size(); ++i) ancho(lang + gg.nombre, gg.filas[i].linea, v[i], 60, "G-6", "name");
        ponerLineas(lang, "carreranb", v);
    });

    // lugar
    Tsv un = tabla("universidades.tsv", {"codigo", "comunidad", "nombre", "web"});
    capacidad(un.nombre, un.filas.size(), 255, "LU-2", "universities");
    universidades = numerar(un, "codigo", "LU-1");
    {
        std::vector<std::string> out;
        int n = 0;
        for (const auto& f : un.filas) {
            ++n;
            int r = 0;
            if (!Entero(un.get(f, "comunidad"), r) || r < 1 || r > 19)
                error(un.nombre, f.linea, "LU-1", "comunidad must be a region number 1-19");
            auto nombre = L1(un.get(f, "nombre"), un.nombre, f.linea);
            ancho(un.nombre, f.linea, nombre, 35, "LU-1", "name");
            auto web = L1(un.get(f, "web"), un.nombre, f.linea);
            if (web.rfind("http", 0) == 0) error(un.nombre, f.linea, "LU-1", "web address without http://");
            ancho(un.nombre, f.linea, web, 60, "LU-1", "web address");
            std::string l;
            PonerColumnas(l, col::lugarRegion, DosCifras(r));
            PonerColumnas(l, col::lugarNombre, nombre);
            regionUniversidad[n] = r;
            nombreUniversidad[n] = std::string(registros::TomarColumnas(l, col::lugarNombre));
            PonerColumnas(l, col::lugarWeb, web);
            out.push_back(QuitarFinal(l));
        }
        ponerLineas("", "lugar", out);
    }

    // carreran + datgrados
    Tsv gr = tabla("grados.tsv", {"codigo", "nombre", "rama", "grupo", "itinerario1", "familia"});
    capacidad(gr.nombre, gr.filas.size(), registros::kGrados, "CN-1", "degrees");
    registros::DatGrados dg;
    std::map<int, int> citasProfesion;
    int rec = 0;
    for (const auto& f : gr.filas) {
        ++rec;
        const std::string& fn = gr.nombre;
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
        int codigo = num("codigo", 1, 999, false, "DG-6");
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
        int it2 = num("itinerario2", 0, 12, true, "DG-3");
        if (it2 && it2 == it1) error(fn, f.linea, "DG-3", "itinerario2 equals itinerario1");
        auto prof = refs(gr, f, "profesiones", profesiones, 4, "DG-4", "profesiones.tsv");
        for (int p : prof) {
            ++estudiosPorProfesion[p][0];
            if (++citasProfesion[p] == 51)
                error(fn, f.linea, "DG-4", "a profession may be cited by at most 50 degrees");
        }
        int fam = NumeroFamilia(gr.get(f, "familia"));
        if (!fam) error(fn, f.linea, "DG-5", "familia must be a family code 1-9, A-Q");
        // Weighting subjects: materiasp lines, '*' last for the fixed text.
        std::vector<int> mats;
        auto ml = Lista(gr.get(f, "materias"));
        if (ml.size() > 4) error(fn, f.linea, "DG-7", "at most 4 materias");
        for (std::size_t k = 0; k < ml.size() && k < 4; ++k) {
            int v = 0;
            if (ml[k] == "*") {
                if (k + 1 != ml.size()) error(fn, f.linea, "DG-7", "\"*\" must be the last of materias");
                mats.push_back(registros::GradoCampo::finMaterias);
            } else if (!Entero(ml[k], v) || v < 1 || v > lineasMateriasp || v == 50) {
                error(fn, f.linea, "DG-7", "materias: \"" + ml[k] + "\" is not a line of materiasp.txt");
            } else if (std::find(mats.begin(), mats.end(), v) != mats.end()) {
                error(fn, f.linea, "DG-7", "materias: line " + ml[k] + " repeated");
            } else {
                mats.push_back(v);
            }
        }
        if (rec > registros::kGrados) continue;
        auto put = [&](int c, int v) { dg.r.poner(static_cast<std::size_t>(rec), static_cast<std::size_t>(c), v); };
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
        auto v = textos(gr, lang, "codigo", "nombre");
        for (std::size_t i = 0; i < v.size(); ++i) ancho(lang + gr.nombre, gr.filas[i].linea, v[i], 50, "CN-3", "name", false);
        ponerLineas(lang, "carreran", v);
    });

    // datcarn
    Tsv nc = tabla("notas_corte.tsv", {"grado", "universidad", "nota"});
    registros::DatCarn dc;
    std::map<int, std::string> unis, notas;
    for (const auto& f : nc.filas) {
        int codigo = 0;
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
        auto& lista = unis[g];
        if (lista.find(static_cast<char>(u->second)) != std::string::npos) {
            error(nc.nombre, f.linea, "DC-1", "this university is already listed for this degree");
            continue;
        }
        if (lista.size() >= registros::kUniversidadesGrado) {
            error(nc.nombre, f.linea, "DC-1", "more than 100 universities for degree " + std::to_string(codigo));
            continue;
        }
        int decimas = registros::DatCarn::sinNota;
        auto s = nc.get(f, "nota");
        if (!s.empty() && s != "-") {
            std::replace(s.begin(), s.end(), ',', '.');
            char* fin = nullptr;
            double x = std::strtod(s.c_str(), &fin);
            if (!fin || *fin || x < 1.2 || x > 25.5) {
                error(nc.nombre, f.linea, "DC-2", "nota \"" + nc.get(f, "nota") + "\" must be a mark from 1.2 to 25.5, or -");
                continue;
            }
            decimas = static_cast<int>(std::floor(x * 10 + 1e-6));
        }
        lista.push_back(static_cast<char>(u->second));
        notas[g].push_back(static_cast<char>(decimas));
    }
    int conNotaAlta = 0;
    for (auto& [g, l] : unis) {
        dc.universidades[static_cast<std::size_t>(g)] = l;
        dc.notas[static_cast<std::size_t>(g)] = notas[g];
        int altas = static_cast<int>(std::count_if(notas[g].begin(), notas[g].end(), [](char c) {
            return static_cast<unsigned char>(c) >= 60;
        }));
        if (altas) ++conNotaAlta;
        if (altas > 80) error(nc.nombre, 0, "DC-3", "degree record " + std::to_string(g) + " has more than 80 marks of 6.0 or more");
    }
    if (conNotaAlta > 300) error(nc.nombre, 0, "DC-3", "more than 300 degrees have a mark of 6.0 or more");
    for (int g = 1; g <= rec && g <= registros::kGrados; ++g)
        if (!unis.count(g)) aviso(gr.nombre, gr.filas[static_cast<std::size_t>(g - 1)].linea, "DC-4", "degree taught at no university");
    poner("", "datcarn", [&] { auto b = registros::Escribir(dc); return std::string(b.begin(), b.end()); }());

    // dobles: grouped by university, in order of first appearance.
    Tsv db = tabla("dobles.tsv", {"universidad", "grado1", "grado2"});
    std::vector<int> orden;
    std::map<int, std::vector<std::string>> miembros;
    for (const auto& f : db.filas) {
        auto u = universidades.find(db.get(f, "universidad"));
        if (u == universidades.end()) {
            error(db.nombre, f.linea, "D-2", "universidad \"" + db.get(f, "universidad") + "\" is not in universidades.tsv");
            continue;
        }
        std::string l = "    ";
        for (auto [c, cols] : {std::pair<const char*, registros::Columnas>{"grado1", col::doblesGrado1}, {"grado2", col::doblesGrado2}}) {
            int v = 0;
            if (!Entero(db.get(f, c), v) || !gradoPorCodigo.count(v))
                error(db.nombre, f.linea, "D-3", std::string(c) + " \"" + db.get(f, c) + "\" is not a degree code of grados.tsv");
            PonerColumnas(l, cols, std::to_string(v), true);
        }
        auto nota = L1(db.get(f, "nota"), db.nombre, f.linea);
        ancho(db.nombre, f.linea, nota, 4, "D-3", "nota");
        PonerColumnas(l, col::doblesNota, nota, true);
        if (!miembros.count(u->second)) orden.push_back(u->second);
        auto& m = miembros[u->second];
        m.push_back(QuitarFinal(l));
        if (m.size() == 26) error(db.nombre, f.linea, "D-4", "more than 25 double degrees at one university");
    }
    std::vector<std::string> out;
    for (int u : orden) {
        std::string h;
        PonerColumnas(h, col::doblesCodigo, DosCifras(regionUniversidad[u]));
        PonerColumnas(h, col::doblesNombre, nombreUniversidad[u]);
        out.push_back(QuitarFinal(h));
        for (auto& m : miembros[u]) out.push_back(m);
    }
    ponerLineas("", "dobles", out);
    // A university's degree grid: its degrees, a heading per branch, and the double degrees.
    {
        std::map<int, int> grados;
        std::map<int, std::set<int>> ramas;
        for (const auto& [g, l] : unis)
            for (char c : l) {
                const int u = static_cast<unsigned char>(c);
                ++grados[u];
                ramas[u].insert(dg.r.en(static_cast<std::size_t>(g), 1));
            }
        for (const auto& [nombre, u] : universidades) {
            const int pares = miembros.count(u) ? static_cast<int>(miembros[u].size()) : 0;
            const int filas = grados[u] + static_cast<int>(ramas[u].size()) + (pares ? 2 + 3 * pares : 0);
            if (filas > 350)
                error(nc.nombre, 0, "D-6", "the degree grid of " + nombre + " would have " + std::to_string(filas) + " rows, at most 350");
        }
    }

    // grados.txt: every key names a degree; closing line present.
    compilarLineas({"grados.txt", "grados.txt", true, 100000, 0, 0, 0});
    for (const char* idioma : kIdiomas) {
        auto it = salida.find(std::string(idioma) + "grados.txt");
        if (it == salida.end()) continue;
        std::istringstream in(it->second);
        std::string l;
        int n = 0, ultimaClave = 0;
        const std::string rel = std::string(idioma) + "grados.txt";
        while (std::getline(in, l)) {
            ++n;
            auto p = l.find("<<");
            if (p == std::string::npos) {
                if (l.size() > 65) aviso(rel, n, "GT-3", "line longer than 65 characters is cut when printed");
                continue;
            }
            ultimaClave = n;
            auto clave = l.substr(p + 2, 3);
            int v = 0;
            if (clave.size() == 3 && clave != "FIN" && Entero(Recortar(clave), v)) {
                if (clave[0] == '0' && v >= 1) error(rel, n, "GT-1", "the code is right-aligned with blanks, not zeros");
                else if (!gradoPorCodigo.count(v)) error(rel, n, "GT-1", "no degree has code " + std::to_string(v));
            }
        }
        if (n && (ultimaClave == 0 || salida[rel].find("<<FIN") == std::string::npos))
            error(rel, 0, "GT-2", "the file must end with a line <<FIN");
    }
    compilarLineas({"master.txt", "master.txt", true, 1500, 0, 65, 0});
}

void Compilador::Estado::otros() {
    Tsv ot = tabla("otros.tsv", {"clave", "nombre"});
    capacidad(ot.nombre, ot.filas.size(), 49, "OT-5", "rows");
    numerar(ot, "clave", "OT-3");
    porIdioma([&](const std::string& lang) {
        auto nombres = textos(ot, lang, "clave", "nombre");
        const std::string rel = lang + "otros_asignaturas.txt";
        Bloques b = leerBloques(existe(rel) ? rel : "otros_asignaturas.txt");
        if (!b.existe && lang.empty()) error("otros_asignaturas.txt", 0, "G-4", "missing source file");
        std::vector<std::string> asig;
        for (std::size_t i = 0; i < ot.filas.size(); ++i) {
            ancho(lang + ot.nombre, ot.filas[i].linea, nombres[i], 50, "OT-3", "name");
            asig.push_back(nombres[i]);
            auto it = b.porClave.find(ot.get(ot.filas[i], "clave"));
            std::vector<std::string> v;
            if (it != b.porClave.end()) {
                if (it->second.second.size() > 50)
                    error(b.nombre, it->second.first, "OT-4", "at most 50 subjects");
                for (std::size_t k = 0; k < it->second.second.size(); ++k) {
                    auto s = L1(it->second.second[k], b.nombre, it->second.first + 1 + static_cast<int>(k));
                    if (Recortar(s).empty()) error(b.nombre, it->second.first + 1 + static_cast<int>(k), "OT-4", "no empty line between subjects");
                    v.push_back(s);
                }
            }
            v.resize(50);
            for (auto& s : v) asig.push_back(s);
        }
        for (const auto& [k, e] : b.porClave)
            if (!Claves(ot, "clave").count(k)) error(b.nombre, e.first, "OT-3", "\"" + k + "\" is not a clave of otros.tsv");
        ponerLineas(lang, "otros", nombres);
        ponerLineas(lang, "asignaot", asig);
    });
}

void Compilador::Estado::cuestionarios() {
    compilarLineas({"itinerar.txt", "itinerar", true, 1100, 52, 60, 0});
    compilarLineas({"cuestion.txt", "cuestion", true, 1100, 35, 50, 2});
    compilarLineas({"cualidad.txt", "cualidad", true, 1100, 6, 60, 0});
    compilarLineas({"interes.txt", "interes", true, 1100, 0, 60, 0});
    compilarLineas({"cuesgm.txt", "cuesgm", true, 1100, 11, 75, 4});
    compilarLineas({"materias.txt", "materias", true, 1100, 0, 60, 2});
    compilarLineas({"informa.txt", "informa", true, 1100, 0, 60, 2});
    compilarLineas({"fps.txt", "fps", true, 1100, 0, 50, 7});
    compilarLineas({"informa_l.txt", "informa_l", false, 1100, 53, 0, 0});
    compilarLineas({"materias_l.txt", "materias_l", false, 1100, 0, 0, 0});
    for (const char* a : {"artesplas", "musica", "danza", "dramatico"})
        compilarLineas({std::string(a) + ".txt", a, true, 1100, 0, 60, 0});
    lineasCualidad = static_cast<int>(lineasFuente["cualidad"].size());
    lineasInteres = static_cast<int>(lineasFuente["interes"].size());
    lineasCuestion = static_cast<int>(lineasFuente["cuestion"].size());

    // cuestion: weight and scale codes.
    const auto& cu = lineasFuente["cuestion"];
    for (std::size_t i = 0; i < cu.size(); ++i) {
        char w = cu[i].size() > 0 ? cu[i][0] : ' ', s = cu[i].size() > 1 ? cu[i][1] : ' ';
        if (std::string("234589").find(w) == std::string::npos) {
            error("cuestion.txt", static_cast<int>(i + 1), "CU-2", "column 1 must be a weight code 2, 3, 4, 5, 8 or 9");
            continue;
        }
        if (std::string("2345").find(s) == std::string::npos) {
            error("cuestion.txt", static_cast<int>(i + 1), "CU-3", "column 2 must be a scale code 2, 3, 4 or 5");
            continue;
        }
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
        int limite = std::min(255, b == 0 ? lineasCualidad : b == 1 ? lineasInteres : lineasCuestion);
        std::string bytes;
        for (const auto& x : Lista(t.get(f, "lineas"))) {
            int v = 0;
            if (!Entero(x, v) || v < 1 || v > limite) {
                error(t.nombre, f.linea, "GR-3", "\"" + x + "\" is not a line of " + lista + ".txt");
                continue;
            }
            if (bytes.find(static_cast<char>(v)) != std::string::npos)
                error(t.nombre, f.linea, "GR-1", "line " + x + " repeated");
            bytes.push_back(static_cast<char>(v));
        }
        if (bytes.size() > 50) error(t.nombre, f.linea, "GR-4", "at most 50 lines in a list");
        if (bytes.empty()) error(t.nombre, f.linea, "GR-1", "an empty list");
        g.b[static_cast<std::size_t>(b)][static_cast<std::size_t>(campo)] = bytes;
    }
    for (int b = 0; b < 2; ++b)
        for (int c = 1; c <= 12; ++c)
            if (!vistos.count({b, c}))
                error(t.nombre, 0, "GR-1", std::string(b ? "interes" : "cualidad") + " campo " + std::to_string(c) + " missing");
    for (int c = 1; c <= 19; ++c)
        if (!vistos.count({2, c})) error(t.nombre, 0, "GR-3", "cuestion campo " + std::to_string(c) + " missing");
    poner("", "datgrub", [&] { auto b = registros::Escribir(g); return std::string(b.begin(), b.end()); }());
}


void Compilador::Estado::formacionProfesional() {
    Tsv rq = tabla("requisitos_fp.tsv", {"codigo", "texto"});
    requisitosFp = numerar(rq, "codigo", "RQ-1");
    porIdioma([&](const std::string& lang) {
        auto v = textos(rq, lang, "codigo", "texto");
        for (std::size_t i = 0; i < v.size(); ++i) ancho(lang + rq.nombre, rq.filas[i].linea, v[i], 50, "RQ-1", "text");
        ponerLineas(lang, "reqfp", v);
    });

    for (bool sup : {true, false}) {
        const std::string src = sup ? "fp_superior.tsv" : "fp_medio.tsv";
        const std::string blq = sup ? "fp_superior_asignaturas.txt" : "fp_medio_asignaturas.txt";
        const std::string regla = sup ? "FP-1" : "FM-1";
        Tsv t = tabla(src, {"clave", "nombre", "familia", "profesiones"});
        capacidad(src, t.filas.size(), 170, sup ? "FP-2" : "FM-1", "lines");
        auto& mapa = sup ? fpSup : fpMed;
        auto& cabeceras = sup ? cabecerasSup : cabecerasMed;
        auto& cabLineas = sup ? cabecerasSupLineas : cabecerasMedLineas;
        mapa = numerar(t, "clave", regla);
        registros::DatFps fps;
        registros::DatFpm fpm;
        std::map<int, int> citas;
        int linea = 0, familias = 0;
        for (const auto& f : t.filas) {
            ++linea;
            auto nombre = t.get(f, "nombre");
            if (Recortar(nombre).empty()) error(src, f.linea, "FP-5", "empty nombre: no blank lines");
            const bool cabecera = !nombre.empty() && nombre[0] == '-';
            if (linea == 1 && !cabecera) error(src, f.linea, regla, "the first row must be a family heading (-Name)");
            if (cabecera) {
                cabeceras[t.get(f, "clave")] = ++familias;
                cabLineas.insert(linea);
                for (const char* c : {"familia", "itinerarios", "requisitos", "profesiones"})
                    if (!t.get(f, c).empty()) error(src, f.linea, "DS-1", std::string("a heading has no ") + c);
                continue;
            }
            if (!sup) ++titulosPorFamiliaMed[familias];
            if (linea > registros::kFilasFp) continue;
            const auto fila = static_cast<std::size_t>(linea);
            int fam = 0;
            if (!t.get(f, "familia").empty()) {
                fam = NumeroFamilia(t.get(f, "familia"));
                if (!fam) error(src, f.linea, sup ? "DS-5" : "DM-2", "familia must be a family code 1-9, A-Q or empty");
            }
            auto prof = refs(t, f, "profesiones", profesiones, sup ? 6 : 3, sup ? "DS-4" : "DM-2", "profesiones.tsv");
            for (int p : prof) {
                ++estudiosPorProfesion[p][sup ? 1 : 2];
                if (++citas[p] == 51) error(src, f.linea, "PR-3", "a profession may be cited by at most 50 titles");
            }
            if (sup) {
                auto its = Lista(t.get(f, "itinerarios"));
                if (its.size() > 4) error(src, f.linea, "DS-2", "at most 4 itinerarios");
                std::vector<int> vs;
                for (const auto& x : its) {
                    int v = 0;
                    if (!Entero(x, v) || v < 1 || v > 13) error(src, f.linea, "DS-2", "itinerario \"" + x + "\" must be 1-13");
                    else if (std::find(vs.begin(), vs.end(), v) != vs.end()) error(src, f.linea, "DS-2", "itinerario repeated");
                    else vs.push_back(v);
                    // 11 and 12 share one node on the advice screen and get no GS list there.
                    if (v == 11 || v == 12) aviso(src, f.linea, "DS-2", "itinerario " + x + ": the questionnaires show no GS titles for 11 and 12");
                }
                for (std::size_t k = 0; k < vs.size() && k < 4; ++k) fps.r.poner(fila, 1 + k, vs[k]);
                auto req = refs(t, f, "requisitos", requisitosFp, 12, "DS-3", "requisitos_fp.tsv");
                for (std::size_t k = 0; k < req.size() && k < 12; ++k) fps.r.poner(fila, 5 + k, req[k]);
                for (std::size_t k = 0; k < prof.size() && k < 6; ++k) fps.r.poner(fila, 18 + k, prof[k]);
                fps.r.poner(fila, 24, fam);
            } else {
                if (!t.get(f, "itinerarios").empty() || !t.get(f, "requisitos").empty())
                    error(src, f.linea, "DM-2", "a grado medio title has no itinerarios or requisitos");
                for (std::size_t k = 0; k < prof.size() && k < 3; ++k) fpm.r.poner(fila, 1 + k, prof[k]);
                fpm.r.poner(fila, 4, fam);
            }
        }
        if (!sup) familiasMed = familias;
        if (!sup && familias > 30) error(src, 0, "FM-3", "at most 30 families, extras included");
        // The catalogue links the arts family's row to the last line of the list.
        if (!t.filas.empty()) {
            const auto& u = t.filas.back();
            const std::string r = sup ? "FP-6" : "FM-4";
            if (!u.c.empty() && !t.get(u, "nombre").empty() && t.get(u, "nombre")[0] == '-')
                error(src, u.linea, r, "the last row must be the art-and-design title, not a heading");
            else if (!t.get(u, "familia").empty())
                aviso(src, u.linea, r, "the last row should be the art-and-design title, which has no familia");
        }
        (sup ? lineasFpSup : lineasFpMed) = linea;
        if (sup) poner("", "datfps", [&] { auto b = registros::Escribir(fps); return std::string(b.begin(), b.end()); }());
        else poner("", "datfpm", [&] { auto b = registros::Escribir(fpm); return std::string(b.begin(), b.end()); }());

        porIdioma([&](const std::string& lang) {
            auto nombres = textos(t, lang, "clave", "nombre");
            const std::string rel = existe(lang + blq) ? lang + blq : blq;
            if (!lang.empty() && rel == blq) aviso(lang + blq, 0, "IDIOMA", "missing: the Castilian file is used");
            Bloques b = leerBloques(rel);
            if (!b.existe && lang.empty()) error(blq, 0, "G-4", "missing source file");
            std::vector<std::string> lineas, asig;
            for (std::size_t i = 0; i < t.filas.size(); ++i) {
                const auto& f = t.filas[i];
                auto nombre = nombres[i];
                ancho(lang + src, f.linea, nombre, 60, "G-6", "nombre");
                lineas.push_back(nombre);
                if (!nombre.empty() && nombre[0] == '-' && !t.get(f, "nombre").empty() && t.get(f, "nombre")[0] != '-')
                    error(lang + src, f.linea, "G-3", "a title's translation must not start with -");
                asig.push_back(nombre);
                std::vector<std::string> v;
                auto it = b.porClave.find(t.get(f, "clave"));
                if (it != b.porClave.end()) {
                    if (it->second.second.size() > 25) error(b.nombre, it->second.first, sup ? "AF-1" : "AG-1", "at most 25 lines in a block");
                    const std::string castellano = t.get(f, "nombre");
                    // A language without its own block file reuses the Castilian one: checked once.
                    if ((lang.empty() || rel != blq) && !(!castellano.empty() && castellano[0] == '-'))
                        formaBloque(b.nombre, it->second.first, it->second.second, sup);
                    for (std::size_t k = 0; k < it->second.second.size(); ++k) {
                        auto s = L1(it->second.second[k], b.nombre, it->second.first + 1 + static_cast<int>(k));
                        ancho(b.nombre, it->second.first + 1 + static_cast<int>(k), s, 60, "G-6", "line");
                        v.push_back(s);
                    }
                }
                v.resize(25);
                for (auto& s : v) asig.push_back(s);
            }
            auto claves = Claves(t, "clave");
            for (const auto& [k, e] : b.porClave)
                if (!claves.count(k)) error(b.nombre, e.first, sup ? "AF-1" : "AG-1", "\"" + k + "\" is not a clave of " + src);
            ponerLineas(lang, sup ? "fp" : "fp2", lineas);
            ponerLineas(lang, sup ? "asignafp" : "asignagm", asig);
        });
    }
}

void Compilador::Estado::familias() {
    Tsv fa = tabla("familias.tsv", {"codigo", "nombre"});
    if (fa.filas.size() != 26) error(fa.nombre, 0, "FA-1", "exactly 26 families, found " + std::to_string(fa.filas.size()));
    for (std::size_t i = 0; i < fa.filas.size() && i < 26; ++i)
        if (fa.get(fa.filas[i], "codigo") != std::string(1, kCodigosFamilia[i]))
            error(fa.nombre, fa.filas[i].linea, "FA-1", std::string("family ") + std::to_string(i + 1) + " must have code " + kCodigosFamilia[i]);
    Tsv gf = tabla("grupos_familias.tsv", {"clave", "nivel", "familias", "nombre"});
    numerar(gf, "clave", "FA-5");
    std::vector<std::size_t> gm, gs;
    std::set<int> cubiertasGm, cubiertasGs;
    std::vector<std::string> numeros(gf.filas.size());
    for (std::size_t i = 0; i < gf.filas.size(); ++i) {
        const auto& f = gf.filas[i];
        const auto nivel = gf.get(f, "nivel");
        const bool esGs = nivel == "GS";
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
                    if (!(esGs ? cubiertasGs : cubiertasGm).insert(v).second)
                        error(gf.nombre, f.linea, "FA-7", "\"" + l[k] + "\" is already in another group");
                }
            }
            n += DosCifras(v);
        }
        const std::size_t grupo = (esGs ? gs : gm).size();
        if (grupo == 6 && l.size() != (esGs ? 3u : 2u))
            error(gf.nombre, f.linea, esGs ? "FA-6" : "FA-5",
                  std::string("group 6 must have exactly ") + (esGs ? "3" : "2") + " familias");
        numeros[i] = n;
    }
    if (gm.size() != 9) error(gf.nombre, 0, "FA-5", "exactly 9 GM groups, found " + std::to_string(gm.size()));
    if (gs.size() != 9) error(gf.nombre, 0, "FA-6", "exactly 9 GS groups, found " + std::to_string(gs.size()));
    porIdioma([&](const std::string& lang) {
        auto nf = textos(fa, lang, "codigo", "nombre");
        auto ng = textos(gf, lang, "clave", "nombre");
        std::vector<std::string> out(registros::kLineasFamilias);
        for (std::size_t i = 0; i < nf.size() && i < 26; ++i) {
            out[i] = fa.get(fa.filas[i], "codigo") + nf[i];
            if (ConvertidoBytes(out[i]) > 56)
                aviso(lang + fa.nombre, fa.filas[i].linea, "FA-3", "name longer than 55 characters (accents count double) is cut");
        }
        auto ponerGrupos = [&](const std::vector<std::size_t>& idx, std::size_t base) {
            for (std::size_t k = 0; k < idx.size() && k < 9; ++k) {
                out[base + k] = numeros[idx[k]] + ng[idx[k]];
                if (ConvertidoBytes(out[base + k]) > 60)
                    aviso(lang + gf.nombre, gf.filas[idx[k]].linea, "G-2", "group name is cut (60 bytes)");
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
    if (t.filas.size() > 9 + 110) error(t.nombre, 0, "IP-4", "at most 110 heading and programme rows after the 9 areas");
    std::set<char> enAreas, usados;
    std::vector<std::string> codigos;  // columns before the name, per row
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& f = t.filas[i];
        auto tipo = t.get(f, "tipo");
        auto fams = t.get(f, "familias");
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
            c.resize(4, ' ');
            codigos.push_back(c);
            continue;
        }
        if (tipo != "cabecera" && tipo != "programa") error(t.nombre, f.linea, "IP-2", "tipo must be cabecera or programa");
        if (!NumeroFamilia(fams)) error(t.nombre, f.linea, "IP-2", "familias must be one family code");
        else usados.insert(fams[0]);
        const int n = static_cast<int>(i) - 8;
        if (tipo == "cabecera") {
            cabecerasPcpiLineas.insert(n);
            codigos.push_back(fams.substr(0, 1) + "-");
        } else {
            pcpi[t.get(f, "clave")] = n;
            auto nombre = t.get(f, "nombre");
            if (!nombre.empty() && nombre[0] == '-') error(t.nombre, f.linea, "IP-2", "a programme name must not start with -");
            codigos.push_back(fams.substr(0, 1));
        }
    }
    for (char c : usados)
        if (!enAreas.count(c)) error(t.nombre, 0, "IP-3", std::string("family code ") + c + " is in no area");
    porIdioma([&](const std::string& lang) {
        auto nombres = textos(t, lang, "clave", "nombre");
        const std::string blq = "pcpi_modulos.txt";
        const std::string rel = existe(lang + blq) ? lang + blq : blq;
        Bloques b = leerBloques(rel);
        if (!b.existe && lang.empty()) error(blq, 0, "G-4", "missing source file");
        std::vector<std::string> lineas, mods;
        for (std::size_t i = 0; i < t.filas.size(); ++i) {
            auto l = codigos[i] + nombres[i];
            ancho(lang + t.nombre, t.filas[i].linea, l, 60, "G-6", "line");
            lineas.push_back(l);
            if (i < 9) continue;
            std::vector<std::string> v;
            auto it = b.porClave.find(t.get(t.filas[i], "clave"));
            if (it != b.porClave.end()) {
                if (it->second.second.size() > 10) error(b.nombre, it->second.first, "IM-1", "at most 10 lines in a block");
                for (std::size_t k = 0; k < it->second.second.size(); ++k)
                    v.push_back(L1(it->second.second[k], b.nombre, it->second.first + 1 + static_cast<int>(k)));
            }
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
    capacidad(t.nombre, 9 + resto.size(), 250, "CE-5", "lines");
    std::map<char, int> areaDe;
    std::set<char> codigosReq, conCertificados;
    for (std::size_t k = 0; k < reqs.size(); ++k) {
        const auto& f = t.filas[reqs[k]];
        auto c = t.get(f, "codigo");
        if (c.size() != 1) error(t.nombre, f.linea, "CH-1", "codigo must be one character");
        else if (!codigosReq.insert(c[0]).second) error(t.nombre, f.linea, "CH-1", "codigo repeated");
    }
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
        if (!cabeceras.count(fam[0])) error(t.nombre, f.linea, "CE-3", "the family heading must come before its certificates");
        conCertificados.insert(fam[0]);
        auto rq = Lista(t.get(f, "requisitos"));
        if (rq.size() > 2) error(t.nombre, f.linea, "CH-2", "at most 2 requisitos");
        for (const auto& r : rq)
            if (r.size() != 1 || !codigosReq.count(r[0]) || (!reqs.empty() && r == t.get(t.filas[reqs[0]], "codigo")))
                error(t.nombre, f.linea, "CH-2", "\"" + r + "\" is not a requirement code of rows 2-9");
        int h = 0;
        if (!t.get(f, "horas").empty() && (!Entero(t.get(f, "horas"), h) || h < 0 || h > 999))
            error(t.nombre, f.linea, "CH-2", "horas must be 0-999");
    }
    for (char c : conCertificados)
        if (!areaDe.count(c)) error(t.nombre, 0, "CE-4", std::string("family ") + c + " has certificates but is in no area");
    porIdioma([&](const std::string& lang) {
        auto nombres = textos(t, lang, "clave", "nombre");
        auto desc = textos(t, lang, "clave", "descripcion");
        std::vector<std::string> cert, certh;
        for (std::size_t k = 0; k < 9; ++k) {
            std::string a, r;
            if (k < areas.size()) {
                std::string cods;
                for (const auto& x : Lista(t.get(t.filas[areas[k]], "familias"))) cods += x;
                PonerColumnas(a, col::certAreaCodigos, cods);
                PonerColumnas(a, col::certAreaNombre, nombres[areas[k]]);
            }
            if (k < reqs.size()) {
                PonerColumnas(r, col::certhCodigo, t.get(t.filas[reqs[k]], "codigo"));
                ancho(lang + t.nombre, t.filas[reqs[k]].linea, nombres[reqs[k]], 28, "CH-1", "nombre");
                PonerColumnas(r, col::certhNombre, nombres[reqs[k]]);
            }
            cert.push_back(QuitarFinal(a));
            certh.push_back(QuitarFinal(r));
        }
        for (auto i : resto) {
            const auto& f = t.filas[i];
            const std::string fam = t.get(f, "familias").substr(0, 1);
            std::string h;
            if (t.get(f, "tipo") == "cabecera") {
                cert.push_back(fam + "-" + nombres[i]);
                certh.push_back("");
            } else {
                cert.push_back(fam + " " + nombres[i]);
                std::string rq;
                for (const auto& r : Lista(t.get(f, "requisitos"))) rq += r;
                PonerColumnas(h, col::certhRequisitos, rq);
                PonerColumnas(h, col::certhHoras, t.get(f, "horas"), true);
                if (ConvertidoBytes(desc[i]) > 83)
                    aviso(lang + t.nombre, f.linea, "G-2", "descripcion longer than 83 bytes (accents count double) is cut");
                PonerColumnas(h, col::certhDescripcion, desc[i]);
                certh.push_back(QuitarFinal(h));
            }
            ancho(lang + t.nombre, f.linea, cert.back(), 60, "G-6", "nombre");
        }
        ponerLineas(lang, "certifica", cert);
        ponerLineas(lang, "certificah", certh);
    });
}

void Compilador::Estado::estadistica() {
    Tsv t = tabla("estadistica_familias.tsv", {"familia", "estudios", "empleo"});
    if (t.filas.size() != 26) error(t.nombre, 0, "FE-1", "exactly 26 rows, one per family");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& f = t.filas[i];
        if (i < 26 && t.get(f, "familia") != std::string(1, kCodigosFamilia[i]))
            error(t.nombre, f.linea, "FE-1", std::string("row ") + std::to_string(i + 1) + " must be family " + kCodigosFamilia[i]);
        std::string l;
        for (auto [c, cols, w] : {std::tuple<const char*, registros::Columnas, std::size_t>{"estudios", col::estadEstudios, 4},
                                  {"empleo", col::estadEmpleo, 5}}) {
            auto v = t.get(f, c);
            char* fin = nullptr;
            double x = std::strtod(v.c_str(), &fin);
            if (v.empty() || !fin || *fin || v.size() > w || x < 0)
                error(t.nombre, f.linea, "FE-2", std::string(c) + " must be a decimal with . of at most " + std::to_string(w) + " characters");
            else if (x > 24.7)
                aviso(t.nombre, f.linea, "FE-4", std::string(c) + " above 24.7 overflows the comparison chart");
            PonerColumnas(l, cols, v);
        }
        out.push_back(QuitarFinal(l));
    }
    ponerLineas("", "fami_estad.txt", out);
}

void Compilador::Estado::geografia() {
    Tsv co = tabla("comunidades.tsv", {"numero", "nombre", "web_fp"});
    Tsv pv = tabla("provincias.tsv", {"numero", "comunidad", "nombre"});
    if (co.filas.size() != 19) error(co.nombre, 0, "GE-1", "exactly 19 regions");
    if (pv.filas.size() != 64) error(pv.nombre, 0, "GE-3", "exactly 64 provinces");
    std::vector<int> primera(20, 0);
    int anterior = 0;
    for (std::size_t i = 0; i < pv.filas.size(); ++i) {
        const auto& f = pv.filas[i];
        int n = 0, r = 0;
        if (!Entero(pv.get(f, "numero"), n) || n != static_cast<int>(i) + 1)
            error(pv.nombre, f.linea, "GE-3", "numero must be " + std::to_string(i + 1) + " (rows in key order)");
        if (!Entero(pv.get(f, "comunidad"), r) || r < 1 || r > 19) {
            error(pv.nombre, f.linea, "GE-2", "comunidad must be 1-19");
            continue;
        }
        if (r < anterior || (r > anterior + 1))
            error(pv.nombre, f.linea, "GE-4", "provinces go region by region in region order (1, 2, ... 19)");
        if (!primera[static_cast<std::size_t>(r)]) primera[static_cast<std::size_t>(r)] = static_cast<int>(i) + 1;
        anterior = r;
        ancho(pv.nombre, f.linea, L1(pv.get(f, "nombre"), pv.nombre, f.linea), 35, "GE-2", "nombre");
    }
    if (!pv.filas.empty() && anterior != 19) error(pv.nombre, 0, "GE-4", "the last province belongs to region 19");
    // A region's places are searched in the table of its first province's key.
    std::set<std::string> clavesLugar;
    for (std::size_t i = 0; i < pv.filas.size() && i < 64; ++i) {
        const auto& f = pv.filas[i];
        clavesLugar.insert(kClaveProvincia[i]);
        int r = 0;
        if (!Entero(pv.get(f, "comunidad"), r) || r < 1 || r > 19) continue;
        const int pr = primera[static_cast<std::size_t>(r)];
        if (pr >= 1 && pr <= 64 && kClaveProvincia[pr - 1][0] != kClaveProvincia[i][0])
            error(pv.nombre, f.linea, "GE-6", std::string("province ") + std::to_string(i + 1) + " has key " + kClaveProvincia[i] +
                                                  " (place list " + kClaveProvincia[i][0] + "), the region's first province list " +
                                                  kClaveProvincia[pr - 1][0]);
        // The comarca map opens for region 9 and the zone map for region 13, on lists 4 and 2.
        if ((r == 9 && kClaveProvincia[i][0] != '4') || (r == 13 && kClaveProvincia[i][0] != '2'))
            error(pv.nombre, f.linea, "GE-5", std::string("region ") + std::to_string(r) + (r == 9 ? " (Cataluña)" : " (Madrid)") +
                                                  " cannot hold province key " + kClaveProvincia[i]);
    }
    std::vector<std::string> comunida, comuint;
    for (std::size_t i = 0; i < co.filas.size(); ++i) {
        const auto& f = co.filas[i];
        int n = 0;
        if (!Entero(co.get(f, "numero"), n) || n != static_cast<int>(i) + 1)
            error(co.nombre, f.linea, "GE-1", "numero must be " + std::to_string(i + 1));
        auto nombre = L1(co.get(f, "nombre"), co.nombre, f.linea);
        ancho(co.nombre, f.linea, nombre, 45, "GE-1", "nombre", false);
        std::string l;
        PonerColumnas(l, col::comunidaNumero, DosCifras(i < 19 ? primera[i + 1] : 0));
        PonerColumnas(l, col::comunidaNombre, nombre);
        comunida.push_back(l);
        auto web = L1(co.get(f, "web_fp"), co.nombre, f.linea);
        if (web.rfind("http", 0) == 0) error(co.nombre, f.linea, "CI-1", "web address without http://");
        ancho(co.nombre, f.linea, web, 60, "CI-1", "web address");
        std::string w;
        PonerColumnas(w, col::comuintNombre, nombre);
        PonerColumnas(w, col::comuintWeb, web);
        comuint.push_back(QuitarFinal(w));
    }
    for (const auto& f : pv.filas) {
        std::string l;
        int r = 0;
        Entero(pv.get(f, "comunidad"), r);
        PonerColumnas(l, col::comunidaNumero, DosCifras(r));
        PonerColumnas(l, col::comunidaNombre, L1(pv.get(f, "nombre"), pv.nombre, f.linea));
        comunida.push_back(l);
    }
    ponerLineas("", "comunida", comunida);
    ponerLineas("", "comuint", comuint);

    // Places and the title matrices.
    Tsv lu = tabla("lugares.tsv", {"lista", "codigo", "centro", "telefono"});
    registros::DatLug gs, gm, ip;
    std::array<std::vector<std::string>, 4> listas;
    std::map<std::string, std::set<int>> ensenados;  // column -> titles taught somewhere
    for (const auto& f : lu.filas) {
        int k = 0;
        if (!Entero(lu.get(f, "lista"), k) || k < 1 || k > 4) {
            error(lu.nombre, f.linea, "PL-1", "lista must be 1-4");
            continue;
        }
        auto& v = listas[static_cast<std::size_t>(k - 1)];
        const int p = static_cast<int>(v.size()) + 1;
        if (p == registros::kLugares + 1) error(lu.nombre, f.linea, "DL-1", "more than 1,100 places in list " + std::to_string(k));
        auto codigo = lu.get(f, "codigo");
        if (codigo.size() != 1) error(lu.nombre, f.linea, "PL-1", "codigo must be one character");
        auto zona = lu.get(f, "zona");
        if (zona.size() > 1) error(lu.nombre, f.linea, "PL-3", "zona is one letter");
        auto loc = L1(lu.get(f, "localidad"), lu.nombre, f.linea);
        auto centro = L1(lu.get(f, "centro"), lu.nombre, f.linea);
        if (codigo.size() == 1) {
            lugares.push_back({k, codigo[0], zona.size() == 1 ? zona[0] : ' ', loc, f.linea});
            if (!clavesLugar.count(std::to_string(k) + codigo))
                error(lu.nombre, f.linea, "GE-6", "list " + std::to_string(k) + ", codigo " + codigo + " is the key of no province: never listed");
        }
        std::string nombre;
        if (!loc.empty()) {
            ancho(lu.nombre, f.linea, loc, 17, "PL-2", "localidad", false);
            PonerColumnas(nombre, {1, 17}, loc);
        }
        nombre += centro;
        ancho(lu.nombre, f.linea, nombre, zona.empty() ? 44 : 43, "PL-1", "localidad + centro", false);
        auto tel = lu.get(f, "telefono");
        if (tel.size() > 9 || tel.find_first_not_of("0123456789 ") != std::string::npos)
            error(lu.nombre, f.linea, "PL-1", "telefono: at most 9 digits");
        std::string l;
        PonerColumnas(l, col::luCodigo, codigo);
        PonerColumnas(l, zona.empty() ? col::luNombre : registros::Columnas{2, 44}, nombre);
        if (!zona.empty()) PonerColumnas(l, col::luZona, zona);
        PonerColumnas(l, col::luTelefono, tel);
        v.push_back(QuitarFinal(l));
        auto fila = [&](registros::DatLug& d, const char* c, const std::map<std::string, int>& m,
                        const std::set<int>& cabeceras, const char* fuente) {
            std::vector<int> ns;
            for (const auto& x : Lista(lu.get(f, c))) {
                auto it = m.find(x);
                if (it == m.end() || cabeceras.count(it->second)) {
                    error(lu.nombre, f.linea, "DL-2", std::string(c) + ": \"" + x + "\" is not a title of " + fuente);
                    continue;
                }
                if (std::find(ns.begin(), ns.end(), it->second) != ns.end()) {
                    error(lu.nombre, f.linea, "DL-2", std::string(c) + ": \"" + x + "\" repeated");
                    continue;
                }
                ns.push_back(it->second);
                ensenados[c].insert(it->second);
            }
            if (ns.size() > registros::kTitulosLugar) {
                error(lu.nombre, f.linea, "DL-2", std::string(c) + ": at most 25 titles per place");
                ns.resize(registros::kTitulosLugar);
            }
            auto& r = d.r[static_cast<std::size_t>(k - 1)];
            r.poner(static_cast<std::size_t>(p), 1, static_cast<int>(ns.size()));
            for (std::size_t j = 0; j < ns.size(); ++j) r.poner(static_cast<std::size_t>(p), 2 + j, ns[j]);
        };
        fila(gs, "gs", fpSup, cabecerasSupLineas, "fp_superior.tsv");
        fila(gm, "gm", fpMed, cabecerasMedLineas, "fp_medio.tsv");
        fila(ip, "pcpi", pcpi, cabecerasPcpiLineas, "pcpi.tsv");
    }
    for (std::size_t k = 0; k < 4; ++k) ponerLineas("", "lu" + std::to_string(k + 1), listas[k]);
    for (auto [c, m, cab, fuente] : {std::tuple<const char*, const std::map<std::string, int>*, const std::set<int>*, const char*>{
                                         "gs", &fpSup, &cabecerasSupLineas, "fp_superior.tsv"},
                                     {"gm", &fpMed, &cabecerasMedLineas, "fp_medio.tsv"}})
        for (const auto& [k, n] : *m)
            if (!cab->count(n) && !ensenados[c].count(n))
                aviso(fuente, 0, "DL-4", "\"" + k + "\" is taught at no place of lugares.tsv");
    for (auto [d, n] : {std::pair<registros::DatLug*, const char*>{&gs, "datluggs"}, {&gm, "datluggm"}, {&ip, "datlugip"}}) {
        auto b = registros::Escribir(*d);
        poner("", n, std::string(b.begin(), b.end()));
    }

    // comarcas: the 41 comarcas, then the Barcelona sub-areas.
    Tsv cm = tabla("comarcas.tsv", {"clave", "numero", "nombre"});
    numerar(cm, "clave", "CM-4");
    std::set<int> numeros;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < cm.filas.size(); ++i) {
        const auto& f = cm.filas[i];
        std::string l;
        auto clave = cm.get(f, "clave");
        if (clave.size() != 2) error(cm.nombre, f.linea, "CM-4", "clave must have 2 characters");
        PonerColumnas(l, col::comarcaClave, clave);
        auto nombre = L1(cm.get(f, "nombre"), cm.nombre, f.linea);
        if (i < 41) {
            int n = 0;
            if (!Entero(cm.get(f, "numero"), n) || n < 1 || n > 41) error(cm.nombre, f.linea, "CM-1", "the first 41 rows need numero 1-41");
            else if (!numeros.insert(n).second) error(cm.nombre, f.linea, "CM-1", "numero repeated");
            PonerColumnas(l, col::comarcaNumero, DosCifras(n));
            PonerColumnas(l, col::comarcaNombre, nombre);
        } else {
            if (!cm.get(f, "numero").empty()) error(cm.nombre, f.linea, "CM-3", "Barcelona sub-areas (rows after 41) have no numero");
            PonerColumnas(l, col::subareaNombre, nombre);
        }
        out.push_back(l);
    }
    if (cm.filas.size() < 41) error(cm.nombre, 0, "CM-1", "the 41 comarcas are needed");
    // The map opens the Barcelona sub-areas from comarca 37; the fifth one stands for the rest of it.
    for (const auto& f : cm.filas)
        if (cm.get(f, "numero") == "37" && cm.get(f, "nombre") != "Barcelon\u00e8s")
            error(cm.nombre, f.linea, "CM-2", "comarca 37 must be the Barcelonès: its click opens the Barcelona list");
    if (cm.filas.size() >= 41 && cm.filas.size() < 46) error(cm.nombre, 0, "CM-2", "the Barcelona list needs at least 5 sub-areas (the fifth is the rest of the Barcelonès)");
    ponerLineas("", "comarcas", out);

    Tsv zm = tabla("zonas_madrid.tsv", {"clave", "zona", "nombre"});
    std::map<int, int> porZona;
    out.clear();
    for (const auto& f : zm.filas) {
        int z = 0;
        if (!Entero(zm.get(f, "zona"), z) || z < 1 || z > 28) error(zm.nombre, f.linea, "CZ-1", "zona must be 1-28");
        else if (++porZona[z] == 4) error(zm.nombre, f.linea, "CZ-1", "at most 3 rows per zone");
        if (zm.get(f, "clave").size() != 2) error(zm.nombre, f.linea, "CZ-2", "clave must have 2 characters");
        std::string l;
        PonerColumnas(l, col::comarcaClave, zm.get(f, "clave"));
        PonerColumnas(l, col::comarcaNumero, DosCifras(z));
        PonerColumnas(l, col::comarcaNombre, L1(zm.get(f, "nombre"), zm.nombre, f.linea));
        out.push_back(l);
    }
    for (int z = 1; z <= 28; ++z)
        if (!porZona.count(z)) aviso(zm.nombre, 0, "CZ-1", "zone " + std::to_string(z) + " has no row");
    ponerLineas("", "comarcasm", out);

    // Zone keys are those of each zone's first row.
    std::set<std::string> clavesZona, clavesComarca = Claves(cm, "clave");
    {
        std::set<int> vistas;
        for (const auto& f : zm.filas) {
            int z = 0;
            if (Entero(zm.get(f, "zona"), z) && vistas.insert(z).second) clavesZona.insert(zm.get(f, "clave"));
        }
    }
    bloquesLugares(clavesComarca, clavesZona);
}

void Compilador::Estado::bloquesLugares(const std::set<std::string>& comarcas, const std::set<std::string>& zonas) {
    const std::string fn = "lugares.tsv";
    auto madrid = [](char c) { return std::string("8H9ABC").find(c) != std::string::npos; };
    auto catalan = [](char c) { return std::string("5A6789").find(c) != std::string::npos; };
    // lu2: the Madrid lines from the first 8 line up to the line before the first D line.
    {
        int estado = 0;  // 0 before the block, 1 inside, 2 after it
        bool hayD = false;
        for (const auto& l : lugares) {
            if (l.lista != 2) continue;
            if (madrid(l.codigo)) {
                if (estado == 0 && l.codigo != '8') error(fn, l.linea, "PL-3", "the Madrid block of list 2 must start with a codigo 8 line");
                if (estado == 2) error(fn, l.linea, "PL-3", "a Madrid line outside the Madrid block (codes 8, H, 9, A, B, C together)");
                estado = std::max(estado, 1);
                if (l.zona == ' ') error(fn, l.linea, "PL-3", "a Madrid place needs its zona letter");
                else if (!zonas.count(std::string(1, l.zona) + (l.codigo == 'H' ? '8' : l.codigo)))
                    error(fn, l.linea, "PL-5", std::string("key ") + l.zona + (l.codigo == 'H' ? '8' : l.codigo) + " is no zone key of zonas_madrid.tsv");
            } else {
                if (estado == 1) estado = 2;
                if (l.codigo == 'D') {
                    if (estado == 0) error(fn, l.linea, "PL-3", "a codigo D line before the Madrid block ends it early");
                    hayD = true;
                }
            }
        }
        if (estado && !hayD) error(fn, 0, "PL-3", "list 2 needs a codigo D line after the Madrid block");
    }
    // lu4: Valencian lines first, then from the first 5 or A line the Catalan ones.
    {
        bool cat = false;
        for (const auto& l : lugares) {
            if (l.lista != 4) continue;
            if (catalan(l.codigo)) {
                if (!cat && l.codigo != '5' && l.codigo != 'A') error(fn, l.linea, "PL-4", "the first Catalan line of list 4 must have codigo 5 or A");
                cat = true;
                const char c = l.codigo == 'A' ? '5' : l.codigo;
                if (l.zona == ' ') error(fn, l.linea, "PL-4", "a Catalan place needs its comarca letter in zona");
                else if (!comarcas.count(std::string(1, l.zona) + c))
                    error(fn, l.linea, "PL-5", std::string("key ") + l.zona + c + " is no comarca key of comarcas.tsv");
            } else if (cat) {
                error(fn, l.linea, "PL-4", "a Valencian line after the first Catalan line");
            }
        }
    }
    // The town list of a province skips a label equal to the one before it only.
    std::map<std::pair<int, char>, std::pair<std::string, std::set<std::string>>> pueblos;
    for (const auto& l : lugares) {
        if (l.localidad.empty()) continue;
        auto& [ultimo, vistos] = pueblos[{l.lista, l.codigo}];
        const std::string etiqueta = l.localidad.substr(0, std::min<std::size_t>(17, l.localidad.size()));
        if (etiqueta != ultimo && !vistos.insert(etiqueta).second)
            aviso(fn, l.linea, "PL-2", "the lines of " + l.localidad + " are not together: the town is listed twice");
        ultimo = etiqueta;
    }
}

void Compilador::Estado::todo() {
    textosInterfaz();
    actividadesYProfesiones();
    universidadesYGrados();
    otros();
    cuestionarios();
    formacionProfesional();
    contenidoLineas();
    codigosCuesgm();
    // A profession's detail lists its degrees, GS and GM titles under a heading each, 30 lines in all.
    for (const auto& [codigo, p] : profesiones) {
        auto it = estudiosPorProfesion.find(p);
        if (it == estudiosPorProfesion.end()) continue;
        int n = 0;
        for (int k : it->second) n += k ? k + 1 : 0;
        if (n > 30)
            error("profesiones.tsv", 0, "PR-3", "\"" + codigo + "\" has " + std::to_string(n) + " detail lines (studies and headings), at most 30");
    }
    familias();
    pcpi_();
    certificados();
    estadistica();
    geografia();
}

// The columns of the plain line files that the screens read as codes.
void Compilador::Estado::contenidoLineas() {
    auto de = [&](const std::string& destino) -> const std::vector<std::string>& { return lineasFuente[destino]; };
    auto cols = [](const std::string& l, std::size_t a, std::size_t n) { return a - 1 < l.size() ? l.substr(a - 1, n) : std::string(); };
    auto digito = [](char c) { return c >= '0' && c <= '9'; };

    // materias: each (course, kind) pair the chart selects needs lines.
    {
        std::set<std::string> pares;
        for (const auto& l : de("materias")) pares.insert(cols(l, 1, 2));
        for (const char* p : {"11", "12", "13", "14", "15", "16", "17", "20", "21", "23", "24", "25", "26", "27", "30", "33",
                              "34", "35", "36", "38", "40", "43", "44", "45", "46", "48", "50", "51", "52"})
            if (!pares.count(p)) error("materias.txt", 0, "MA-2", std::string("no line with course and kind ") + p + ": its list would be empty");
    }
    // informa: every topic a screen opens needs lines.
    {
        std::set<int> temas;
        const auto& v = de("informa");
        for (std::size_t i = 0; i < v.size(); ++i) {
            auto c = cols(v[i], 1, 2);
            if (c.size() == 2 && digito(c[0]) && digito(c[1])) temas.insert(std::stoi(c));
            else aviso("informa.txt", static_cast<int>(i + 1), "IN-1", "columns 1-2 are not a two-digit topic: the line is never shown");
        }
        for (int t : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 34, 35, 36, 37, 38,
                      39, 41, 42, 43, 44, 45, 46})
            if (!temas.count(t)) error("informa.txt", 0, "IN-2", "topic " + std::to_string(t) + " has no lines: its list would be empty");
    }
    // fps: branch digits k in column k or blanks, column 7 blank.
    {
        const auto& v = de("fps");
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string l = v[i] + std::string(7, ' ');
            bool ok = l[6] == ' ';
            for (int k = 0; k < 6; ++k) ok = ok && (l[static_cast<std::size_t>(k)] == ' ' || l[static_cast<std::size_t>(k)] == '1' + k);
            if (!ok) error("fps.txt", static_cast<int>(i + 1), "FS-1", "columns 1-6 hold digit k in column k or a blank, column 7 a blank");
        }
    }
    // artistic files: titles, "f1", specialties, "f2", places.
    for (const char* idioma : kIdiomas)
        for (const char* a : {"artesplas", "musica", "danza", "dramatico"}) {
            const std::string rel = std::string(idioma) + a + ".txt";
            auto it = lineasIdioma.find(std::string(idioma) + a);
            if (it == lineasIdioma.end()) continue;
            const auto& v = it->second;
            std::size_t f1 = 0, f2 = 0;
            for (std::size_t i = 0; i < v.size(); ++i) {
                const bool m1 = v[i].rfind("f1", 0) == 0, m2 = v[i].rfind("f2", 0) == 0;
                if ((m1 || m2) && v[i].size() != 2) error(rel, static_cast<int>(i + 1), "AR-1", "only the section markers begin with f1 or f2");
                else if (m1 && (f1 || f2)) error(rel, static_cast<int>(i + 1), "AR-1", "a second f1 line");
                else if (m2 && f2) error(rel, static_cast<int>(i + 1), "AR-1", "a second f2 line");
                else if (m1) f1 = i + 1;
                else if (m2) f2 = i + 1;
            }
            if (!f1 || !f2 || f2 < f1) {
                error(rel, 0, "AR-1", "needs a line f1 and, after it, a line f2");
                continue;
            }
            if (std::string(a) != "artesplas") continue;
            if (f2 - f1 != 17) error(rel, static_cast<int>(f2), "AR-2", "the specialties section has " + std::to_string(f2 - f1 - 1) + " lines, exactly 16 are needed");
            for (std::size_t k = 1; k < f2 - f1 && k <= 16; ++k)
                if (cols(v[f1 + k - 1], 1, 2) != DosCifras(static_cast<int>(k)))
                    error(rel, static_cast<int>(f1 + k), "AR-2", "specialty line " + std::to_string(k) + " must start with " + DosCifras(static_cast<int>(k)));
            for (std::size_t i = f2; i < v.size(); ++i) {
                const int fila = static_cast<int>(i + 1);
                const std::string& l = v[i];
                int region = 0;
                if (!Entero(cols(l, 1, 2), region) || region < 1 || region > 19) {
                    error(rel, fila, "AR-3", "columns 1-2 must be a region number 1-19");
                    continue;
                }
                if (region > 17) aviso(rel, fila, "AR-3", "regions 18 and 19 are listed under region 1 on the map");
                auto tel = cols(l, 25, 9);
                if (tel.size() != 9 || !std::all_of(tel.begin(), tel.end(), digito))
                    aviso(rel, fila, "AR-3", "columns 25-33 should hold the 9-digit telephone");
                if (l.size() > 33 && l[33] != ' ') error(rel, fila, "AR-3", "column 34 must be blank (is the name longer than 22 characters?)");
                auto esp = l.size() > 34 ? Recortar(l.substr(34)) : std::string();
                if (esp.size() % 2 || esp.size() > 10) {
                    error(rel, fila, "AR-3", "from column 35: up to five two-digit specialty numbers");
                    continue;
                }
                for (std::size_t k = 0; k < esp.size(); k += 2) {
                    int n = 0;
                    if (!Entero(esp.substr(k, 2), n) || n < 1 || n > 16)
                        error(rel, fila, "AR-3", "\"" + esp.substr(k, 2) + "\" is not a specialty 01-16");
                }
            }
        }
    // informa_l: lines 1-53 uncoded; coded lines right-aligned from 54; every button's code present.
    {
        const auto& v = de("informa_l");
        std::set<int> codigos;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int fila = static_cast<int>(i + 1);
            auto c = cols(v[i], 1, 3);
            if (i < 53) {
                if (Recortar(c).size()) error("informa_l.txt", fila, i < 40 ? "IL-1" : "IL-2", "lines 1-53 have blanks in columns 1-3 (a code there is found by the searches)");
                else if (i >= 40 && Recortar(v[i]).empty()) aviso("informa_l.txt", fila, "IL-2", "an empty caption");
                continue;
            }
            c = cols(v[i], 1, 2);
            int n = 0;
            if (c.size() != 2 || c[1] == ' ' || (c[0] != ' ' && !digito(c[0])) || c[0] == '0' || !Entero(Recortar(c), n))
                error("informa_l.txt", fila, "IL-3", "columns 1-2 must be a code right-aligned with a blank (\" 5\", \"34\")");
            else codigos.insert(n);
        }
        for (int k = 5; k <= 59; ++k)
            if ((k <= 21 || k == 34 || (k >= 41 && k <= 46) || k >= 50) && !codigos.count(k))
                error("informa_l.txt", 0, "IL-3", "no line with code " + std::to_string(k) + ": its panel would be empty");
        for (int k = 70; k <= 95; ++k)
            if (!codigos.count(k))
                aviso("informa_l.txt", 0, "IL-3", "no line with calendar code " + std::to_string(k) + ": its cell stays empty");
    }
    {
        std::set<std::string> codigos;
        for (const auto& l : de("materias_l")) codigos.insert(cols(l, 1, 2));
        for (const char* c : {" 1", " 2", " 3", " 4", "30", "10", "11", "12", "13", "14", "20", "21", "22", "23", "24"})
            if (!codigos.count(c)) error("materias_l.txt", 0, "ML-1", std::string("no line with code \"") + c + "\": its list would show only the heading");
    }
    // itinerar: widths the screens cut at.
    for (const char* idioma : kIdiomas) {
        auto it = lineasIdioma.find(std::string(idioma) + "itinerar");
        if (it == lineasIdioma.end()) continue;
        const std::string rel = std::string(idioma) + "itinerar.txt";
        const auto& v = it->second;
        auto tr = [&](std::size_t n) { return n <= v.size() ? Recortar(v[n - 1]) : std::string(); };
        std::map<std::string, std::size_t> prefijos;
        for (std::size_t n = 1; n <= 13 && n <= v.size(); ++n) {
            ancho(rel, static_cast<int>(n), v[n - 1], 45, "IT-1", "itinerary name", false);
            auto p = v[n - 1].substr(0, std::min<std::size_t>(20, v[n - 1].size()));
            if (!prefijos.emplace(p, n).second)
                error(rel, static_cast<int>(n), "IT-1", "the first 20 characters equal those of line " + std::to_string(prefijos[p]));
        }
        for (std::size_t n = 22; n <= 27 && n <= v.size(); ++n) ancho(rel, static_cast<int>(n), v[n - 1], 35, "IT-4", "study label", false);
        {
            auto tx = lineasIdioma.find(std::string(idioma) + "textos");
            if (tx == lineasIdioma.end()) tx = lineasIdioma.find("textos");
            const std::string slot = tx != lineasIdioma.end() && tx->second.size() >= 123 ? Recortar(tx->second[122]) : std::string();
            for (std::size_t n = 22; n <= 27 && n <= v.size(); ++n)
                if (slot.size() + 1 + tr(n).size() > 54)
                    aviso(rel, static_cast<int>(n), "IT-4", "text slot 123, a blank and this label exceed 54 characters");
        }
        if ((tr(27) + tr(26)).size() > 51) aviso(rel, 27, "IT-4", "lines 27 and 26 together exceed 51 characters: the results line is cut");
        if ((tr(24) + tr(23)).size() > 51) aviso(rel, 24, "IT-4", "lines 24 and 23 together exceed 51 characters: the results line is cut");
        for (std::size_t n = 30; n <= v.size(); ++n) ancho(rel, static_cast<int>(n), v[n - 1], 54, "IT-6", "advice line", false);
        if (tr(33).size() + 9 + tr(32).size() > 60) aviso(rel, 32, "IT-6", "advice 4, nine blanks and advice 3 exceed 60 characters");
    }
}

// cuesgm items: family and title of fp_medio.tsv, then the two statement keys.
void Compilador::Estado::codigosCuesgm() {
    const auto& v = lineasFuente["cuesgm"];
    const int familias = familiasMed;
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 11; i < v.size(); ++i) {
        const int fila = static_cast<int>(i + 1);
        const std::string l = v[i] + "    ";
        const char f = l[0], t = l[1];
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
        const int hace = t == 'T' ? 1 : t == 'Z' ? 2 : t - '0';
        if (n < hace)
            error("cuesgm.txt", fila, "CG-4", std::string("family ") + f + " has " + std::to_string(n) + " titles, " + t + " needs " + std::to_string(hace));
    }
}

Compilador::Compilador(fs::path fuentes) : fuentes_(std::move(fuentes)) {}

bool Compilador::compilar() {
    errores_.clear();
    avisos_.clear();
    salida_.clear();
    if (!fs::is_directory(fuentes_)) {
        errores_.push_back({fuentes_.string(), 0, "G-4", "the sources folder does not exist"});
        return false;
    }
    Estado e{fuentes_, errores_, avisos_, salida_};
    e.todo();
    // A source shared by several languages reports its faults once.
    auto unicos = [](std::vector<Diagnostico>& v) {
        std::set<std::string> vistos;
        std::erase_if(v, [&](const Diagnostico& d) { return !vistos.insert(d.str()).second; });
    };
    unicos(errores_);
    unicos(avisos_);
    return errores_.empty();
}

bool Compilador::escribir(const fs::path& destino) const {
    for (const auto& [rel, bytes] : salida_) {
        const fs::path p = destino / rel;
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        // Unchanged files are left alone so their times do not move.
        if (const auto viejo = globales::LeerFicheroEntero(p.string()); viejo && *viejo == bytes) continue;
        if (!registros::GrabarFichero(p.string(), std::string_view(bytes))) return false;
    }
    return true;
}

}  // namespace datc
