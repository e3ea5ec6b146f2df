// The compiler's state and readers: sources read as tables, keyed blocks and
// line files, their translations, and the text helpers the steps share.
#include "estado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace datc {

// Decodes one UTF-8 sequence at a time and keeps it only when its code point fits in one byte. For
// example "é" (C3 A9) gives (0x03 << 6) | 0x29 = 0xE9, while "€" (E2 82 AC) gives 0x20AC, so its
// three bytes go to `malo`. A truncated sequence or a bad continuation byte gives "byte no UTF-8"
// instead.
bool AUtf8Latin1(const std::string& s, std::string& out, std::string& malo) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The length comes from the lead byte: 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4. A
        // stray continuation byte (10xxxxxx) or F8-FF gives 0 and is rejected.
        int n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
            malo = "byte no UTF-8";
            return false;
        }
        // The mask keeps only the payload bits of the lead byte, and each continuation byte then
        // adds six more bits.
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

// Every separator closes a piece, so n separators give n+1 pieces, empty ones kept: "a,,b" gives
// {"a","","b"} and "" gives {""}.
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

// For example " a , ,b " gives {"a","b"}, and an empty or all-blank cell gives an empty list.
std::vector<std::string> Lista(const std::string& s) {
    std::vector<std::string> v;
    for (auto& x : Partir(s, ',')) {
        auto t = Recortar(x);
        if (!t.empty()) v.push_back(t);
    }
    return v;
}

// At most nine characters, so std::stoi cannot overflow (999999999 fits in an int). An optional
// leading '-' and then digits only are accepted: "+5", "1.0" and "-" are refused, and `v` is left
// untouched on false.
bool Entero(const std::string& s, int& v) {
    if (s.empty() || s.size() > 9) return false;
    std::size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    v = std::stoi(s);
    return true;
}

// Pads only to two characters: 7 gives "07" and 123 stays "123".
std::string DosCifras(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// Drops trailing spaces only; tabs and line ends stay.
std::string QuitarFinal(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The position in kCodigosFamilia plus one: "1" gives 1, "A" gives 10, "Q" gives 26. Longer codes
// and unknown letters give 0.
int NumeroFamilia(const std::string& codigo) {
    if (codigo.size() != 1) return 0;
    auto p = kCodigosFamilia.find(codigo[0]);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// A character with no Latin-1 form is reported as G-1 at the given file and row, and compilation
// goes on with what came back. The error alone is enough for compilar() to return false.
std::string Compilador::Estado::L1(const std::string& utf8, const std::string& f, int fila) {
    std::string out, malo;
    if (!AUtf8Latin1(utf8, out, malo))
        error(f, fila, "G-1", "\"" + malo + "\" cannot be written in ISO-8859-1");
    return out;
}

// The error_code overload keeps a broken path from throwing.
bool Compilador::Estado::existe(const std::string& rel) const {
    // A link is there even when it leads nowhere or round in a loop: reading it says so.
    std::error_code ec;
    return fs::exists(fs::symlink_status(fuentes / rel, ec));
}

bool Compilador::Estado::leerFuente(const std::string& rel, std::string& todo) {
    todo.clear();
    const fs::path p = fuentes / rel;
    // O_NONBLOCK: a named pipe is refused below instead of holding the compiler at open().
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before error() runs, since building the message can change it.
        const int e = errno;
        error(rel, 0, "G-4", std::string("cannot be read: ") +
                                 (e == ELOOP ? "its links go round in a loop"
                                  : e == ENOENT ? "it is a link to a file that does not exist"
                                  : e == EACCES ? "no permission to read it"
                                                : std::strerror(e)));
        return false;
    }
    struct stat st {};
    // fstat on the open descriptor checks the very file that will be read, not the path again.
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        error(rel, 0, "G-4", "is not a plain file (a folder, a named pipe or a device): a source must be a text file");
        ok = false;
    } else if (ok && static_cast<std::size_t>(st.st_size) > kTopeFuente) {
        error(rel, 0, "G-5", "has " + std::to_string(st.st_size) + " bytes, at most " + std::to_string(kTopeFuente) + " for a source");
        ok = false;
    }
    // Back to blocking reads once it is known to be a plain file of acceptable size.
    if (ok) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char trozo[65536];
    while (ok) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        // A read cut short by a signal is retried rather than taken as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) error(rel, 0, "G-4", std::string("cannot be read: ") + std::strerror(errno));
            // A zero-byte read is end of file, the one successful way out of the loop.
            ok = n == 0;
            break;
        }
        todo.append(trozo, static_cast<std::size_t>(n));
        if (todo.size() > kTopeFuente) {  // it grew while being read
            error(rel, 0, "G-5", "has more than " + std::to_string(kTopeFuente) + " bytes, the most a source may hold");
            ok = false;
        }
    }
    ::close(fd);
    // On any failure the caller gets no partial bytes.
    if (!ok) todo.clear();
    return ok;
}

// The result of leerFuente() is not checked here. An unreadable source has already been reported
// and simply yields no lines.
std::vector<std::string> Compilador::Estado::leerLineas(const std::string& rel) {
    std::string todo;
    leerFuente(rel, todo);
    std::istringstream in(todo);
    std::vector<std::string> v;
    std::string l;
    while (std::getline(in, l)) {
        // CRLF files read the same as LF files.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    // A file holding only a line end counts as empty.
    if (!v.empty() && v.size() == 1 && v[0].empty()) v.clear();
    // A UTF-8 byte-order mark is dropped from the first line, so it cannot stick to the first
    // header name or key.
    if (!v.empty() && v.front().rfind("\xEF\xBB\xBF", 0) == 0) v.front().erase(0, 3);
    return v;
}

// A missing file comes back with existe false and no error; tabla() is what reports it. The first
// line that is not blank and does not start with '#' is the header. Every later such line is a row
// that keeps its 1-based source line.
Tsv Compilador::Estado::leerTsv(const std::string& rel, const std::vector<std::string>& obligatorias) {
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
            // Column name to index. If a header repeats a name, its last position wins.
            for (std::size_t k = 0; k < celdas.size(); ++k) t.col[celdas[k]] = k;
            for (const auto& o : obligatorias)
                if (!t.tiene(o)) error(rel, static_cast<int>(i + 1), "TSV", "missing column \"" + o + "\"");
            continue;
        }
        t.filas.push_back({static_cast<int>(i + 1), celdas});
    }
    return t;
}

// An empty `lang` is Castilian and reads `fich` itself. A language without the file gets the
// Castilian blocks, and every line of them is counted as fallback for that language.
Bloques Compilador::Estado::bloquesDe(const std::string& lang, const std::string& fich) {
    if (lang.empty() || existe(lang + fich)) return leerBloques(lang + fich);
    aviso(lang + fich, 0, "IDIOMA", "missing: the Castilian file is used");
    Bloques b = leerBloques(fich);
    for (const auto& [clave, bloque] : b.porClave) respaldo[lang] += bloque.second.size();
    return b;
}

// A line starting with "==" opens the block named by the rest of it. Lines before the first such
// line, and '#' lines anywhere, are skipped.
Bloques Compilador::Estado::leerBloques(const std::string& rel) {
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
            // A repeated key is reported, and the later block replaces the earlier one, line
            // number included.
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
    // Trailing blank lines of each block are dropped, so a blank gap before the next "==" adds
    // nothing.
    for (auto& [k, e] : b.porClave)
        while (!e.second.empty() && Recortar(e.second.back()).empty()) e.second.pop_back();
    return b;
}

// The first lookup for a language file reads it once into `trad`. It reports every key not among
// the Castilian `claves` and warns once if the file is missing; later lookups reuse that cache.
// Each lookup answered in Castilian adds one to respaldo. Rows with the same key keep the last
// one.
const std::string* Compilador::Estado::traduccion(const std::string& idioma, const std::string& fich,
                              const std::string& clave, const std::string& columna,
                              const std::string& colClave, const std::set<std::string>& claves, int* linea) {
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
    if (!t.existe) {
        ++respaldo[idioma];
        return nullptr;
    }
    auto f = idx.find(clave);
    if (f == idx.end()) {
        ++respaldo[idioma];
        aviso(rel, 0, "IDIOMA", "no translation for \"" + clave + "\": the Castilian text is used");
        return nullptr;
    }
    auto c = t.col.find(columna);
    // A missing column or a short row gives nullptr without being counted as fallback.
    if (c == t.col.end() || c->second >= t.filas[f->second].c.size()) return nullptr;
    if (linea) *linea = t.filas[f->second].linea;
    return &t.filas[f->second].c[c->second];
}

// Every line, the last included, ends in '\n'. No lines give "".
std::string Compilador::Estado::Unir(const std::vector<std::string>& lineas) {
    std::string s;
    for (const auto& l : lineas) s += l + "\n";
    return s;
}

void Compilador::Estado::capacidad(const std::string& f, std::size_t n, std::size_t max, const std::string& regla,
               const std::string& que) {
    if (n > max)
        error(f, 0, regla, std::to_string(n) + " " + que + ", at most " + std::to_string(max));
}

// filas[max] is the first row past the limit. With max 3 and five rows, the fourth row is named.
void Compilador::Estado::capacidad(const Tsv& t, std::size_t max, const std::string& regla, const std::string& que) {
    if (t.filas.size() > max)
        error(t.nombre, t.filas[max].linea, regla,
              std::to_string(t.filas.size()) + " " + que + ", at most " + std::to_string(max) + ": this row is the first too many");
}

void Compilador::Estado::ancho(const std::string& f, int fila, const std::string& latin1, std::size_t max,
           const std::string& regla, const std::string& que, bool grave) {
    if (latin1.size() > max) {
        const std::string t = que + " has " + std::to_string(latin1.size()) +
                              " letters, at most " + std::to_string(max) + (grave ? " (the program would cut it)" : "");
        // `grave` decides whether the same message becomes an error or only a warning.
        grave ? error(f, fila, regla, t) : aviso(f, fila, regla, t);
    }
}

// Each line is converted to Latin-1 with its 1-based number, so G-1 errors point at the line.
std::vector<std::string> Compilador::Estado::lineasDe(const std::string& rel) {
    std::vector<std::string> out;
    auto lineas = leerLineas(rel);
    for (std::size_t i = 0; i < lineas.size(); ++i)
        out.push_back(L1(lineas[i], rel, static_cast<int>(i + 1)));
    return out;
}

// kIdiomas starts with "", so Castilian is read first and its lines are kept to compare and fill
// in for the languages. A file without languages stops after Castilian.
void Compilador::Estado::compilarLineas(const FicheroLineas& d) {
    std::vector<std::string> castellano;
    for (const char* idioma : kIdiomas) {
        const std::string lang = idioma;
        if (!d.idioma && !lang.empty()) break;
        std::string rel = lang + d.fuente;
        if (!existe(rel)) {
            // Without the Castilian source nothing can be compared or copied, so no language is
            // written either.
            if (lang.empty()) {
                error(d.fuente, 0, "G-4", "missing source file");
                return;
            }
            aviso(rel, 0, "IDIOMA", "missing: the Castilian file is used");
            // A missing language file gets the Castilian lines, each one counted as fallback.
            respaldo[lang] += castellano.size();
            ponerLineas(lang, d.destino, castellano);
            continue;
        }
        auto lineas = lineasDe(rel);
        // Too many or too few lines are reported, but the file is still written as read.
        if (lineas.size() > d.maxLineas)
            error(rel, static_cast<int>(d.maxLineas + 1), "G-5",
                  std::to_string(lineas.size()) + " lines, at most " + std::to_string(d.maxLineas) + ": this line is the first too many");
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
            // Only the first `n` characters of each line from `sinCodigo` on are compared, and
            // only the first mismatch is reported. With n = 4, "0123 Paro" and "0123 Atur" agree.
            for (std::size_t i = d.sinCodigo; n && i < lineas.size() && i < castellano.size(); ++i) {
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
        // lineasFuente holds Castilian only; lineasIdioma holds each file that was actually read,
        // not the copied fallbacks.
        if (lang.empty()) lineasFuente[d.destino] = lineas;
        lineasIdioma[lang + d.destino] = std::move(lineas);
    }
}

std::set<std::string> Compilador::Estado::Claves(const Tsv& t, const std::string& c) {
    std::set<std::string> s;
    // A row without the column adds the empty key.
    for (const auto& f : t.filas) s.insert(t.get(f, c));
    return s;
}

std::vector<std::string> Compilador::Estado::textos(const Tsv& t, const std::string& idioma, const std::string& colClave,
                                const std::string& c, std::vector<Origen>* origenes) {
    auto claves = Claves(t, colClave);
    std::vector<std::string> v;
    // Translations are looked up by the table's base name under the language folder.
    const std::string fichero = fs::path(t.nombre).filename().string();
    for (const auto& f : t.filas) {
        const std::string clave = t.get(f, colClave);
        int linea = 0;
        const std::string* tr = traduccion(idioma, fichero, clave, c, colClave, claves, &linea);
        // The origin is the translation row when there is one, otherwise the Castilian row, so
        // conversion and width errors name the line whose text was used.
        const Origen o = tr ? Origen{idioma + fichero, linea} : Origen{t.nombre, f.linea};
        v.push_back(L1(tr ? *tr : t.get(f, c), o.fichero, o.linea));
        if (origenes) origenes->push_back(o);
    }
    return v;
}

std::map<std::string, int> Compilador::Estado::numerar(const Tsv& t, const std::string& c, const std::string& regla) {
    std::map<std::string, int> m;
    int n = 0;
    for (const auto& f : t.filas) {
        // `n` counts every row, rejected ones too, so numbers stay row positions: keys "A", "" and
        // "B" give A to 1 and B to 3.
        ++n;
        auto k = t.get(f, c);
        if (k.empty()) error(t.nombre, f.linea, regla, "empty " + c);
        else if (m.count(k)) error(t.nombre, f.linea, regla, c + " \"" + k + "\" repeated");
        else m[k] = n;
    }
    return m;
}

Tsv Compilador::Estado::tabla(const std::string& rel, const std::vector<std::string>& cols) {
    Tsv t = leerTsv(rel, cols);
    if (!t.existe) error(rel, 0, "G-4", "missing source file");
    return t;
}

std::vector<int> Compilador::Estado::refs(const Tsv& t, const Fila& f, const std::string& c,
                      const std::map<std::string, int>& m, std::size_t max, const std::string& regla,
                      const std::string& destino) {
    std::vector<int> v;
    auto l = Lista(t.get(f, c));
    // An over-long list is reported and still resolved item by item.
    if (l.size() > max)
        error(t.nombre, f.linea, regla, c + ": " + std::to_string(l.size()) + " items, at most " +
                                            std::to_string(max));
    for (const auto& x : l) {
        auto it = m.find(x);
        if (it == m.end()) {
            error(t.nombre, f.linea, regla, c + ": \"" + x + "\" is not a code of " + destino);
            continue;
        }
        // A repeat is reported but still added: "x, y, x" gives three numbers and one error.
        if (std::find(v.begin(), v.end(), it->second) != v.end())
            error(t.nombre, f.linea, regla, c + ": \"" + x + "\" repeated");
        v.push_back(it->second);
    }
    return v;
}

}  // namespace datc
