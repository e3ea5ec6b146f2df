/*
 * Builds the search index by walking each catalogue: degrees by branch, FP titles by family for
 * both levels, programmes by area, and certificates by family and group. Each study gets one entry
 * holding the numbers its screen needs. Ordenar then folds every name into a key and sorts the
 * entries. Normalizar turns any text into blank-prefixed words of plain lower-case letters and
 * digits. Buscar normalises the query the same way and matches its words as substrings of each
 * key, so the index must come through Ordenar, which fills the keys.
 */
#include "buscar_filas.h"

#include <algorithm>
#include <set>
#include <utility>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "certificates/certifi_filas.h"
#include "globales.h"
#include "university/grados_filas.h"
#include "vocational/familias_fp.h"
#include "vocational/inipro_filas.h"
#include "vocational/lugares_fp_filas.h"

namespace buscar {

namespace g = globales;

namespace {

// The plain letters of ISO-8859-1's upper half, from 0xC0 (upper and lower
// case alike); "" is a word break (the multiplication and division signs).
constexpr const char* kPlegadas[32] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
};

// The next code point of a UTF-8 text (valid: checked by the caller).
char32_t SiguienteUtf8(std::string_view s, std::size_t& i) {
    const auto b = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return ++i, c;
    // The lead byte gives the number of continuation bytes, and the mask keeps its payload bits.
    // For example, C3 A9 has n 1 and mask 0x1F, giving (0x03 << 6) | 0x29 = 0xE9.
    const int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> n);
    // Stops at the end of the text, so a cut-off sequence reads nothing past it. i still advances
    // n + 1 bytes and may pass the end, which ends the caller's loop.
    for (int k = 1; k <= n && i + static_cast<std::size_t>(k) < s.size(); ++k)
        cp = (cp << 6) | (b(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

// What a code point adds to the key: letters and digits folded; nullptr for
// a word break; "" for a character that joins ("l·l").
const char* Plegar(char32_t cp, char (&una)[2]) {
    // Only ASCII letters are lowered here. A letter or digit is returned through una, whose second
    // byte the caller keeps at zero.
    if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
    if ((cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9')) {
        una[0] = static_cast<char>(cp);
        return una;
    }
    if (cp == 0xB7) return "";            // the Catalan middle dot
    if (cp == 0xAA) return "a";           // ordinals
    if (cp == 0xBA) return "o";
    if (cp == 0x152 || cp == 0x153) return "oe";
    // A Latin-1 upper-half code point indexes the table by cp - 0xC0. An empty entry becomes a
    // word break. Any code point above 0xFF other than the two handled above breaks words.
    if (cp >= 0xC0 && cp <= 0xFF) {
        const char* p = kPlegadas[(cp - 0xC0) & 0x1F];
        return *p ? p : nullptr;
    }
    return nullptr;
}

bool Contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

void Grados(std::vector<Entrada>& v) {
    std::set<int> vistos;
    for (int rama = 1; rama <= 5; ++rama) {
        bool lleno = false;
        // A degree listed in several branches keeps the lowest branch it appears in. A grado of 0
        // or less is skipped.
        for (const auto& f : grados::GradosDeRama(rama, lleno))
            if (f.grado > 0 && vistos.insert(f.grado).second)
                v.push_back({Tipo::Grado, {f.grado, rama, 0}, g::NombreGrado(f.grado), {}});
    }
}

void Fp(std::vector<Entrada>& v, lugares::Nivel n, Tipo tipo) {
    const int nf = familias::NumFamilias(n);
    std::vector<std::vector<int>> grupos;
    for (int gr = 1; gr <= 9; ++gr) grupos.push_back(familias::FamiliasDeGrupo(n, gr));
    for (int f = 1; f <= nf; ++f) {
        int grupo = 0;
        // The family's group is the first of groups 1..9 that lists it, or 0 when none does.
        // Titles with an empty name are dropped.
        for (int gr = 1; gr <= 9 && grupo == 0; ++gr)
            if (Contiene(grupos[static_cast<std::size_t>(gr - 1)], f)) grupo = gr;
        for (int t : familias::TitulosDeFamilia(n, f)) {
            std::string nombre = lugares::NombreTitulo(n, t);
            if (!nombre.empty()) v.push_back({tipo, {t, grupo, f}, std::move(nombre), {}});
        }
    }
}

void Programas(std::vector<Entrada>& v) {
    const inipro::Catalogo& c = inipro::Programas();
    std::set<int> vistos;
    for (int a = 1; a <= inipro::kAreas; ++a) {
        const inipro::Area& area = c.areas[static_cast<std::size_t>(a)];
        if (inipro::EsAreaDeLugares(area)) continue;
        for (const auto& f : inipro::FilasDeArea(c, area.codigo)) {
            // Heading rows and non-positive numbers are skipped. A programme listed in several
            // areas keeps the first area.
            if (f.programa <= 0 || inipro::EsCabecera(c, f.programa) || !vistos.insert(f.programa).second) continue;
            std::string nombre = inipro::TextoPrograma(c, f.programa);
            if (!g::EsBlanco(nombre)) v.push_back({Tipo::Programa, {f.programa, a, 0}, std::move(nombre), {}});
        }
    }
}

void Certificados(std::vector<Entrada>& v, const certificados::Certificados& c) {
    std::set<int> vistos;
    // Certificates are deduplicated by line, and familia carries the line of the group's heading.
    for (int fam = 1; fam <= certificados::kFamilias; ++fam)
        for (const auto& gr : certificados::GruposDeFamilia(c, fam))
            for (const auto& ce : certificados::CertificadosDelGrupo(c, gr.linea))
                if (!g::EsBlanco(ce.texto) && vistos.insert(ce.linea).second)
                    v.push_back({Tipo::Certificado, {ce.linea, fam, gr.linea}, ce.texto, {}});
}

}  // namespace

std::string Normalizar(std::string_view texto) {
    std::string clave;
    clave.reserve(texto.size() + 1);
    // When the text is not valid UTF-8, it is read byte by byte as Latin-1.
    const bool utf8 = g::EsUtf8Valido(texto);
    bool enPalabra = false;
    char una[2] = {0, 0};
    for (std::size_t i = 0; i < texto.size();) {
        const char32_t cp = utf8 ? SiguienteUtf8(texto, i) : static_cast<unsigned char>(texto[i++]);
        const char* p = Plegar(cp, una);
        if (!p) {
            enPalabra = false;
            continue;
        }
        // A joining character adds nothing and leaves enPalabra as it is, so "col·legi" folds to "
        // collegi".
        if (!*p) continue;
        if (!enPalabra) clave += ' ';
        clave += p;
        enPalabra = true;
    }
    return clave;
}

Indice Ordenar(std::vector<Entrada> entradas) {
    for (Entrada& e : entradas) e.clave = Normalizar(e.nombre);
    // The stable sort keeps catalogue order among entries with the same key and kind.
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        return std::tie(a.clave, a.tipo) < std::tie(b.clave, b.tipo);
    });
    return Indice{std::move(entradas)};
}

Indice Construir(const certificados::Certificados* certificados) {
    // The tables are loaded before any catalogue is walked.
    g::CargarCatalogoFpUnaVez();
    inipro::CargarProgramas();
    std::vector<Entrada> v;
    Grados(v);
    Fp(v, lugares::Nivel::Superior, Tipo::Superior);
    Fp(v, lugares::Nivel::Medio, Tipo::Medio);
    Programas(v);
    if (certificados) Certificados(v, *certificados);
    return Ordenar(std::move(v));
}

std::vector<int> Buscar(const Indice& indice, std::string_view consulta) {
    // The typed words, each with the blank that marks a word's start.
    std::vector<std::string> palabras;
    const std::string q = Normalizar(consulta);
    for (std::size_t i = 0; i < q.size();) {
        // The search starts at i + 1 to skip the word's own blank. For example, " ing civ" splits
        // into " ing" and " civ".
        const std::size_t fin = q.find(' ', i + 1);
        palabras.push_back(q.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
        i = fin == std::string::npos ? q.size() : fin;
    }
    std::vector<int> inicio, dentro;
    if (palabras.empty()) return inicio;
    for (std::size_t k = 0; k < indice.entradas.size(); ++k) {
        const std::string& c = indice.entradas[k].clave;
        bool todas = true, deInicio = true;
        for (const std::string& p : palabras) {
            // A word found with its blank starts a word of the name. Otherwise it is tried without
            // the blank, anywhere inside a word.
            if (c.find(p) != std::string::npos) continue;  // the start of a word
            if (c.find(std::string_view(p).substr(1)) == std::string::npos) {
                todas = false;
                break;
            }
            deInicio = false;
        }
        if (todas) (deInicio ? inicio : dentro).push_back(static_cast<int>(k));
    }
    // Entries where every word starts a word come first. Each group keeps index order.
    inicio.insert(inicio.end(), dentro.begin(), dentro.end());
    return inicio;
}

}  // namespace buscar
