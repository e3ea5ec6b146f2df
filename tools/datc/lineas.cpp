// The text table and the columns of the plain line files that the screens
// read as codes.
#include "estado.h"

#include <algorithm>

#include "textos.h"

namespace datc {

// When textos.txt is absent, every language gets 774 lines "texto 1" to "texto 774" and the method
// returns before the name and capacity checks. Otherwise the table is compiled, its names are
// checked, and each language's slots are measured against their capacities.
void Compilador::Estado::textosInterfaz() {
    if (!existe("textos.txt")) {
        aviso("textos.txt", 0, "G-4", "missing: a placeholder textos is written");
        std::vector<std::string> v;
        for (int i = 1; i <= 774; ++i) v.push_back("texto " + std::to_string(i));
        for (const char* i : kIdiomas) ponerLineas(i, "textos", v);
        return;
    }
    compilarLineas({"textos.txt", "textos", true, 1100, 0, 75, 0});
    nombresTextos();
    // Each slot is copied into a variable of its own capacity, in letters.
    for (const char* idioma : kIdiomas) {
        // Each language's lines are stored under its prefix joined to "textos"; a language with no
        // such entry is skipped.
        auto it = lineasIdioma.find(std::string(idioma) + "textos");
        if (it == lineasIdioma.end()) continue;
        const std::string rel = std::string(idioma) + "textos.txt";
        // Index i holds slot i+1. A slot whose capacity is 0 is never copied, so it is not
        // measured.
        for (std::size_t i = 0; i < it->second.size(); ++i)
            if (const int cap = globales::CapacidadTexto(static_cast<int>(i + 1)))
                ancho(rel, static_cast<int>(i + 1), QuitarFinal(it->second[i]), static_cast<std::size_t>(cap), "G-6",
                      "text slot " + std::to_string(i + 1));
    }
}


// The columns of the plain line files that the screens read as codes.
void Compilador::Estado::contenidoLineas() {
    // operator[] inserts an empty vector for a file that was never read, so the required-code
    // checks below then report every code as missing.
    auto de = [&](const std::string& destino) -> const std::vector<std::string>& { return lineasFuente[destino]; };
    // Column a is 1-based and n is clamped by substr: cols("12 x", 1, 2) is "12", cols("1", 1, 2)
    // is "1", and a line shorter than column a gives "".
    auto cols = [](const std::string& l, std::size_t a, std::size_t n) { return a - 1 < l.size() ? l.substr(a - 1, n) : std::string(); };
    auto digito = [](char c) { return c >= '0' && c <= '9'; };

    // materias: each (course, kind) pair the chart selects needs lines.
    {
        std::set<std::string> pares;
        // A one-character line yields a one-character key, which matches no required pair.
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
            // Only two digits make a topic: "05" gives 5. " 5" or "5x" is only warned about,
            // because such a line is never shown.
            if (c.size() == 2 && digito(c[0]) && digito(c[1])) temas.insert(std::stoi(c));
            else aviso("informa.txt", static_cast<int>(i + 1), "IN-1", "columns 1-2 are not a two-digit topic: the line is never shown");
        }
        // Topics 27, 32, 33 and 40 are not in this list, so lines for them are optional.
        for (int t : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 34, 35, 36, 37, 38,
                      39, 41, 42, 43, 44, 45, 46})
            if (!temas.count(t)) error("informa.txt", 0, "IN-2", "topic " + std::to_string(t) + " has no lines: its list would be empty");
    }
    // fps: branch digits k in column k or blanks, column 7 blank.
    {
        const auto& v = de("fps");
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The seven appended blanks let short lines pass: "1 3" reads as blanks from column 4
            // on. "2" fails because column 1 may hold only '1' or a blank.
            const std::string l = v[i] + std::string(7, ' ');
            bool ok = l[6] == ' ';
            // Column k+1 may hold only the digit k+1 or a blank.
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
                // rfind(x, 0) == 0 is a prefix test.
                const bool m1 = v[i].rfind("f1", 0) == 0, m2 = v[i].rfind("f2", 0) == 0;
                // A marker must be exactly "f1" or "f2", so "f1x" is an error. An f1 after any
                // marker counts as a second f1. The error branches come first, so a duplicate
                // never overwrites the recorded position.
                if ((m1 || m2) && v[i].size() != 2) error(rel, static_cast<int>(i + 1), "AR-1", "only the section markers begin with f1 or f2");
                else if (m1 && (f1 || f2)) error(rel, static_cast<int>(i + 1), "AR-1", "a second f1 line");
                else if (m2 && f2) error(rel, static_cast<int>(i + 1), "AR-1", "a second f2 line");
                else if (m1) f1 = i + 1;
                else if (m2) f2 = i + 1;
            }
            // f1 and f2 are 1-based line numbers, with 0 meaning unseen. A file missing either
            // marker gets one error and no further checks.
            if (!f1 || !f2 || f2 < f1) {
                error(rel, 0, "AR-1", "needs a line f1 and, after it, a line f2");
                continue;
            }
            // Only the artesplas files get the specialty and place checks below.
            if (std::string(a) != "artesplas") continue;
            // The lines strictly between the markers number f2-f1-1, so 16 of them need f2-f1 ==
            // 17, for example f1 = 3 and f2 = 20.
            if (f2 - f1 != 17) error(rel, static_cast<int>(f2), "AR-2", "the specialties section has " + std::to_string(f2 - f1 - 1) + " lines, exactly 16 are needed");
            // Because f1 is 1-based, v[f1+k-1] is the k-th line after the f1 marker. The loop
            // stops at the f2 marker when the section is short, and after 16 lines when it is
            // long.
            for (std::size_t k = 1; k < f2 - f1 && k <= 16; ++k)
                if (cols(v[f1 + k - 1], 1, 2) != DosCifras(static_cast<int>(k)))
                    error(rel, static_cast<int>(f1 + k), "AR-2", "specialty line " + std::to_string(k) + " must start with " + DosCifras(static_cast<int>(k)));
            // f2 is 1-based, so index f2 is the first line after the f2 marker.
            for (std::size_t i = f2; i < v.size(); ++i) {
                const int fila = static_cast<int>(i + 1);
                const std::string& l = v[i];
                int region = 0;
                // An unreadable or out-of-range region skips the rest of that line's checks.
                if (!Entero(cols(l, 1, 2), region) || region < 1 || region > 19) {
                    error(rel, fila, "AR-3", "columns 1-2 must be a region number 1-19");
                    continue;
                }
                if (region > 17) aviso(rel, fila, "AR-3", "regions 18 and 19 are listed under region 1 on the map");
                // Columns 25-33; a line that ends inside them gives fewer than 9 characters.
                auto tel = cols(l, 25, 9);
                // A made-up centre has no telephone: wholly blank is fine.
                if (!Recortar(tel).empty() && (tel.size() != 9 || !std::all_of(tel.begin(), tel.end(), digito)))
                    aviso(rel, fila, "AR-3", "columns 25-33 should hold the 9-digit telephone or be blank");
                // l[33] is column 34, the separator after the name.
                if (l.size() > 33 && l[33] != ' ') error(rel, fila, "AR-3", "column 34 must be blank (is the name longer than 22 characters?)");
                // Specialties are read from column 35 on, trimmed: "0312" gives 03 and 12.
                auto esp = l.size() > 34 ? Recortar(l.substr(34)) : std::string();
                // An odd length or more than ten characters is one error for the line, and its
                // numbers are not checked one by one.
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
        // Codes 5-21, 34, 41-46 and 50-59 are required; a missing one is an error.
        for (int k = 5; k <= 59; ++k)
            if ((k <= 21 || k == 34 || (k >= 41 && k <= 46) || k >= 50) && !codigos.count(k))
                error("informa_l.txt", 0, "IL-3", "no line with code " + std::to_string(k) + ": its panel would be empty");
        // Calendar codes 70-95 are checked separately; a missing one only warns.
        for (int k = 70; k <= 95; ++k)
            if (!codigos.count(k))
                aviso("informa_l.txt", 0, "IL-3", "no line with calendar code " + std::to_string(k) + ": its cell stays empty");
    }
    {
        std::set<std::string> codigos;
        // Codes are compared as raw two-column strings, so " 1" is not matched by "1 " or "01".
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
        // tr(n) is line n, 1-based and trimmed, or "" past the end of the file.
        auto tr = [&](std::size_t n) { return n <= v.size() ? Recortar(v[n - 1]) : std::string(); };
        std::map<std::string, std::size_t> prefijos;
        for (std::size_t n = 1; n <= 13 && n <= v.size(); ++n) {
            ancho(rel, static_cast<int>(n), v[n - 1], 45, "IT-1", "itinerary name");
            auto p = v[n - 1].substr(0, std::min<std::size_t>(20, v[n - 1].size()));
            if (!prefijos.emplace(p, n).second)
                error(rel, static_cast<int>(n), "IT-1", "the first 20 characters equal those of line " + std::to_string(prefijos[p]));
        }
        for (std::size_t n = 22; n <= 27 && n <= v.size(); ++n) ancho(rel, static_cast<int>(n), v[n - 1], 35, "IT-4", "study label");
        {
            // The language's own textos is used, falling back to the Castilian "textos" entry.
            auto tx = lineasIdioma.find(std::string(idioma) + "textos");
            if (tx == lineasIdioma.end()) tx = lineasIdioma.find("textos");
            // Slot 123 is index 122. A missing or shorter table gives an empty slot, so only the
            // labels are measured.
            const std::string slot = tx != lineasIdioma.end() && tx->second.size() >= 123 ? Recortar(tx->second[122]) : std::string();
            // Slot, one blank and label must fit in 54: a 20-letter slot leaves 33 for each label.
            for (std::size_t n = 22; n <= 27 && n <= v.size(); ++n)
                if (slot.size() + 1 + tr(n).size() > 54)
                    error(rel, static_cast<int>(n), "IT-4", "text slot 123, a blank and this label exceed 54 letters: the program would cut them");
        }
        // The trimmed lines are joined with no separator.
        if ((tr(27) + tr(26)).size() > 51) error(rel, 27, "IT-4", "lines 27 and 26 together exceed 51 letters: the results line would be cut");
        if ((tr(24) + tr(23)).size() > 51) error(rel, 24, "IT-4", "lines 24 and 23 together exceed 51 letters: the results line would be cut");
        // The itineraries screen reads the file 54 letters wide.
        // (Lines 1-13 and 22-27 have narrower limits, above.)
        for (std::size_t n = 14; n <= v.size(); ++n)
            if (n < 22 || n > 27) ancho(rel, static_cast<int>(n), v[n - 1], 54, n >= 30 ? "IT-6" : "IT-1", n >= 30 ? "advice line" : "line");
        if (tr(33).size() + 9 + tr(32).size() > 60) error(rel, 32, "IT-6", "advice 4, nine blanks and advice 3 exceed 60 letters: the program would cut them");
    }
}

}  // namespace datc
