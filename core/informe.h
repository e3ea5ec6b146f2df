// Printed reports: the report-line tables screens fill, the bold-line list,
// and the page layout of the single- and three-column reports. The layout is
// pure data (every string's page, position and font) so tests can read it;
// the printer canvas draws it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "globales.h"
#include "textofijo.h"

namespace globales {

inline constexpr int kLineasInforme = 1500;
using TablaInforme = TablaLineas<65, kLineasInforme>;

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
//   words, each continuation indented four blanks past the line's own indent.
// - A line "name<TAB>figure" (a university and its mark, or a heading and the
//   title of the marks column) prints the figure right-aligned at the column's
//   right edge, on the name's last row, so the figures of a report stand in one
//   column whatever the font; names wrap before the widest figure.
// - Every page repeats the header with the report's title; a report of several
//   pages numbers them.

// Single column: entries 1..n, size 12 gives 50 rows a page, else 70.
// Empties entries n+1.. and the bold-line list, as printing does.
Documento MaquetarUnaColumna(TablaInforme& t, int n, bool fijo, int puntos, const Hoja& hoja,
                             const MedirTexto& medir = {});
// Three columns in landscape; 74 lines or fewer go through the single column
// at size 10.
Documento MaquetarTresColumnas(TablaInforme& t, int n, bool fijo, const Hoja& hoja, const MedirTexto& medir = {});

// A text longer than a report line split into report lines between words,
// the continuations indented four blanks past the text's own indent; a word
// longer than a whole line is cut. Screens add each piece as one line.
std::vector<std::string> LineasDeInforme(std::string_view texto, std::size_t ancho = 65);

// Colour of row y of a vertical gradient of height h.
Color ColorGradiente(Color inicio, Color fin, int y, int h);

}  // namespace globales
