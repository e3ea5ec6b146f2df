// Printed reports: the report-line tables screens fill, the bold-line list,
// and the page layout of the single- and three-column reports. The layout is
// pure data (every string's page, position and font) so tests can read it;
// the printer canvas draws it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "globales.h"
#include "textofijo.h"

namespace globales {

inline constexpr int kLineasInforme = 1500;
// Screens break a long text into report lines of 65 letters (LineasDeInforme).
inline constexpr std::size_t kAnchoLineaInforme = 65;
// What a field keeps: twice that, so that a line a screen makes longer (a
// double degree beside its pair, a place and its phone) is never cut before
// the layout wraps it; the title, 150 letters, takes a typed student's name
// of any letters (four bytes each).
inline constexpr std::size_t kLetrasLineaInforme = 2 * kAnchoLineaInforme;
inline constexpr std::size_t kLetrasTituloInforme = 150;

// A report-line table: entry 0 is the report's title, entries 1..1500 its
// lines.
class TablaInforme {
public:
    static constexpr std::size_t ancho = kLetrasLineaInforme;
    static constexpr std::size_t capacidad = kLineasInforme;
    using Campo = TextoFijo<kLetrasLineaInforme>;
    using Titulo = TextoFijo<kLetrasTituloInforme, 4 * kLetrasTituloInforme>;

    // Entry i, to write or read: t[0] = "Title", t[i] = "line", t[i].str().
    class Entrada {
    public:
        Entrada(TablaInforme& t, std::size_t i) : t_(t), i_(i) {}
        Entrada& operator=(std::string_view s) {
            if (i_ == 0) t_.titulo_ = s;
            else if (i_ <= capacidad) t_.e_[i_] = s;
            return *this;
        }
        std::string_view vista() const { return t_.linea(static_cast<int>(i_)); }
        std::string str() const { return std::string(vista()); }
        bool vacio() const { return vista().empty(); }
        std::size_t size() const { return vista().size(); }
        void limpiar() { *this = std::string_view{}; }

    private:
        TablaInforme& t_;
        std::size_t i_;
    };

    Entrada operator[](std::size_t i) { return {*this, i}; }
    // An index outside 0..1500 reads as empty.
    std::string_view linea(int i) const {
        if (i == 0) return titulo_.vista();
        if (i < 0 || static_cast<std::size_t>(i) > capacidad) return {};
        return e_[static_cast<std::size_t>(i)].vista();
    }
    void limpiar() {
        titulo_.limpiar();
        for (auto& c : e_) c.limpiar();
        cuenta = 0;
    }
    int cuenta = 0;

private:
    Titulo titulo_;
    std::array<Campo, kLineasInforme + 1> e_{};  // e_[0] unused: the title has its own
};

// The three report tables, reserved at start-up (entry 0 is the title).
TablaInforme& Informe(int cual);  // cual 1..3

// Bold-line list shared by every report; printing empties it.
struct ListaNegritas {
    int cuenta = 0;
    int lineas[kLineasInforme + 1] = {};
    void Anadir(int linea) {
        if (cuenta < kLineasInforme) lineas[cuenta++] = linea;
    }
    bool Contiene(int linea) const {
        for (int i = 0; i < cuenta; ++i)
            if (lineas[i] == linea) return true;
        return false;
    }
    void Vaciar() { cuenta = 0; }
};
ListaNegritas& Negritas();

inline constexpr const char* kTituloDocumento = "el Tasmira";

// The printable page in pixels for a portrait sheet, and the resolution.
struct Hoja {
    double ppiX = 72, ppiY = 72;
    int ancho = 612, alto = 792;  // portrait, in pixels
};

enum class Alineacion { Izquierda, Derecha, Centro };

// One thing to draw on a page. Texts are placed by their top edge at x (left,
// right or centre depending on the alignment).
struct Trazo {
    enum class Tipo { Texto, Rectangulo, Linea, Imagen } tipo = Tipo::Texto;
    int pagina = 1;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // rectangle, line or picture box
    std::string texto;
    std::string fuente = "Arial";
    int puntos = 10;
    bool negrita = false;
    Alineacion alineacion = Alineacion::Izquierda;
};

struct Documento {
    std::string titulo = kTituloDocumento;
    bool apaisado = false;
    int paginas = 1;
    std::vector<Trazo> trazos;
    // Only the texts of one page, in drawing order.
    std::vector<const Trazo*> TextosDePagina(int pagina) const;
};

// Width in page pixels of a text in a font; the printer canvas gives the real
// one. Without it the layout estimates from the number of characters.
using MedirTexto = std::function<int(std::string_view texto, const std::string& fuente, int puntos, bool negrita)>;

// How report lines are laid out:
// - A line wider than its column goes on over the next rows, broken between
//   whole words, each continuation indented four blanks past the line's own
//   indent. The rows of a broken line are evened out (the narrowest column
//   that still takes as few rows), so that no word is left alone on its last
//   row; only a word wider than a whole row is cut, between letters.
// - A line "name<TAB>figure" (a university and its mark, or a heading and the
//   title of the marks column) prints the figure right-aligned at the column's
//   right edge, on the name's last row, so the figures of a report stand in one
//   column whatever the font; names wrap before the widest figure.
// - A bullet row's mark ("<" as first character after the indent, the lists'
//   markup) never prints: a blank takes its place.
// - Every page repeats the header with the report's title; a report of several
//   pages numbers them. The title is never cut: it takes a smaller size, then
//   two rows, to stay clear of the school year; so does the school's name.
// - The three columns stand inside the header frame's margins, and the frame
//   spans the landscape sheet with the margins of a portrait one.
// - A last page never holds a lone row when the pages before can take it a
//   little closer together (one or two rows a page more, each page's grid
//   tightened to match).

// Single column: entries 1..n, size 12 gives 50 rows a page, else 70.
// Empties entries n+1.. and the bold-line list, as printing does.
Documento MaquetarUnaColumna(TablaInforme& t, int n, bool fijo, int puntos, const Hoja& hoja,
                             const MedirTexto& medir = {});
// Three columns in landscape; 74 lines or fewer go through the single column
// at size 10.
Documento MaquetarTresColumnas(TablaInforme& t, int n, bool fijo, const Hoja& hoja, const MedirTexto& medir = {});

// A text longer than a report line split into report lines of `ancho`
// letters between words, as the layout breaks a row (continuations indented
// four blanks, rows evened out, only a word longer than a line cut). Screens
// add each piece as one line.
std::vector<std::string> LineasDeInforme(std::string_view texto, std::size_t ancho = kAnchoLineaInforme);

// Colour of row y of a vertical gradient of height h.
Color ColorGradiente(Color inicio, Color fin, int y, int h);

}  // namespace globales
