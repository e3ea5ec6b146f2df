// The rows of the cut-off marks screen, from the catalogue alone: which
// degrees reach a threshold and where, and the weighting documents on disk.
#pragma once

#include <string>
#include <vector>

namespace corte {

inline constexpr int kFilasCorte = 300;          // listed degrees
inline constexpr int kUniversidadesCorte = 80;   // qualifying universities kept per degree

// The three thresholds, in tenths of a point: 6.0, 8.0 and 10.0.
inline constexpr int kUmbrales[3] = {60, 80, 100};

// One mark of a degree at one university, as read from the catalogue.
struct NotaDeCorte {
    int universidad = 0;
    int nota = 0;  // tenths
    bool ejemplo = false;  // made up for the data set, not published
};

// A listed degree: how many of its marks reach the threshold (`cuenta`), how
// many real marks it has at all (`total`), and the qualifying marks kept.
struct FilaCorte {
    int grado = 0;
    std::string nombre;  // at most 60 characters
    int cuenta = 0, total = 0;
    std::vector<NotaDeCorte> notas;  // at most kUniversidadesCorte, in stored order
};

struct ListaCorte {
    std::vector<FilaCorte> filas;    // at most kFilasCorte, in degree-number order
    bool sinSitioGrados = false;     // more degrees qualified than fit
    bool sinSitioNotas = false;      // some degree had more qualifying marks than fit
};

// The degrees with at least one mark at or above `umbral` tenths.
ListaCorte GradosConCorte(int umbral);

// The count column: "%2d  (%2d)".
std::string TextoCuenta(int cuenta, int total);

// The universities and marks of a listed degree: name and " 8,5", a made-up
// mark with its asterisk (" 8,5*"), as the degree screen marks them.
struct LineaDetalle {
    std::string universidad, nota;
};
std::vector<LineaDetalle> DetalleDeCorte(const FilaCorte& fila);
// The legend under the detail: the asterisk's meaning when a mark has it.
std::string LeyendaDeCorte(const FilaCorte& fila);

// The one line under the grid when something did not fit; empty otherwise.
std::string AvisoDeCapacidad(const ListaCorte& l);

// The PDF files (any case of the extension) directly in `carpeta`, sorted by
// name; none when the folder is missing.
std::vector<std::string> PdfsDeCarpeta(const std::string& carpeta);

}  // namespace corte
