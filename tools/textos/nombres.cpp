/*
 * Parses the slot-name table line by line, checks each row against the lines of the text file, and
 * collects every fault instead of stopping at the first. Then it renders the names that passed as
 * a header of constants. Leer keeps two maps, one from slot and one from name to the line that
 * first claimed it, so a repeat is reported against that earlier line. Cabecera writes the names
 * in the order it is given, and Leer returns them already sorted by slot.
 */
#include "nombres.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace nombres_textos {
namespace {

// Strips spaces, tabs and carriage returns at both ends. An all-blank string returns empty before
// find_last_not_of could give npos to the substr length.
std::string Recortar(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Accepts only ASCII: a capital letter first, then letters or digits. There is no underscore, so
// "Sin_Dato" and "sinDato" both fail.
bool Identificador(const std::string& s) {
    if (s.empty() || s[0] < 'A' || s[0] > 'Z') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

std::vector<Nombre> Leer(const std::string& contenido, const std::vector<std::string>& textos, std::vector<Fallo>& fallos) {
    std::vector<Nombre> v;
    std::map<std::string, int> filaDeNombre;
    std::map<int, int> filaDeSlot;
    bool cabecera = false;
    int fila = 0;
    std::size_t desde = 0;
    // Splits on '\n' by hand. A last line with no newline still counts, and desde = size + 1 ends
    // the loop.
    while (desde < contenido.size()) {
        auto hasta = contenido.find('\n', desde);
        if (hasta == std::string::npos) hasta = contenido.size();
        std::string l = contenido.substr(desde, hasta - desde);
        desde = hasta + 1;
        ++fila;
        // Only the first line can carry the byte-order mark. Left in place, it would make the
        // header comparison fail.
        if (fila == 1 && l.rfind("\xEF\xBB\xBF", 0) == 0) l.erase(0, 3);
        // Blank lines and '#' comments still count in fila, so faults name real file lines. They
        // never become the header.
        if (Recortar(l).empty() || l[0] == '#') continue;
        const auto tab = l.find('\t');
        const std::string a = Recortar(l.substr(0, tab));
        const std::string b = tab == std::string::npos ? std::string() : Recortar(l.substr(tab + 1));
        // The first meaningful line is taken as the header even when it is wrong. A bad header
        // gives one fault, and the later lines are still checked as rows.
        if (!cabecera) {
            cabecera = true;
            if (a != "ranura" || b != "nombre") fallos.push_back({fila, "the first line must be the header \"ranura<TAB>nombre\""});
            continue;
        }
        if (tab == std::string::npos || b.find('\t') != std::string::npos) {
            fallos.push_back({fila, "a line is a slot number, a tab and a name"});
            continue;
        }
        int slot = 0;
        // from_chars must consume all of a, so "12a" stops at 'a' and fails, and "0" fails slot <
        // 1. A value too large for int sets ec.
        const auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), slot);
        if (ec != std::errc() || p != a.data() + a.size() || slot < 1) {
            fallos.push_back({fila, "\"" + a + "\" is not a slot number"});
            continue;
        }
        if (!Identificador(b)) {
            fallos.push_back({fila, "\"" + b + "\" is not a name: a capital letter, then ASCII letters or digits"});
            continue;
        }
        // Slots are 1-based. With 900 text lines, slot 900 reads textos[899] and slot 901 is
        // refused.
        if (static_cast<std::size_t>(slot) > textos.size()) {
            fallos.push_back({fila, "slot " + a + " is past the last line of textos.txt (" + std::to_string(textos.size()) + ")"});
            continue;
        }
        if (Recortar(textos[static_cast<std::size_t>(slot - 1)]) == "-") {
            fallos.push_back({fila, "slot " + a + " is an unused line (\"-\") of textos.txt"});
            continue;
        }
        // The slot is checked before the name, so a line that repeats both reports only the slot.
        if (auto it = filaDeSlot.find(slot); it != filaDeSlot.end()) {
            fallos.push_back({fila, "slot " + a + " already has a name on line " + std::to_string(it->second)});
            continue;
        }
        if (auto it = filaDeNombre.find(b); it != filaDeNombre.end()) {
            fallos.push_back({fila, "the name " + b + " is already given on line " + std::to_string(it->second)});
            continue;
        }
        filaDeSlot[slot] = fila;
        filaDeNombre[b] = fila;
        v.push_back({slot, b, fila});
    }
    if (!cabecera) fallos.push_back({0, "empty: it needs the header \"ranura<TAB>nombre\""});
    // Rows are sorted by slot, so the header follows text-file order whatever the table order. The
    // vector is returned even when faults were found.
    std::sort(v.begin(), v.end(), [](const Nombre& x, const Nombre& y) { return x.slot < y.slot; });
    return v;
}

std::string Cabecera(const std::vector<Nombre>& nombres) {
    std::string s =
        "// Generated at build time from datasrc/textos_nombres.tsv; edit that file.\n"
        "// The interface text slots by name: T(txt::SinDato) is line 800 of textos.txt.\n"
        "#pragma once\n\n"
        "namespace txt {\n\n";
    for (const auto& n : nombres) s += "inline constexpr int " + n.nombre + " = " + std::to_string(n.slot) + ";\n";
    s += "\n}  // namespace txt\n";
    return s;
}

}  // namespace nombres_textos
