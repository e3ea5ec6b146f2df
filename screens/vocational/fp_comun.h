// What both FP screens do alike around a title: read the vocational tables
// once, draw the rows of the detail list, and print a report.
#pragma once

#include <string>
#include <vector>

#include "imprimir.h"
#include "ui/ui.h"

#include "lugares_fp_filas.h"

namespace lugares { class VistaLugares; }

namespace fp {

// What an FP screen needs on its first showing: the family icons, the
// bullets, the maps and the vocational tables.
void PrepararPrimeraVista(ui::ImageList& iconos, ui::ImageList& vinetas, lugares::VistaLugares& lugares);

// The families of a group under a first row that goes back to the groups;
// `filaFamilia` gets the family of each row (0 for the back row).
void ListarFamilias(ui::ListBox& lista, std::vector<int>& filaFamilia, lugares::Nivel nivel, int grupo);

// One tick of a chosen title's blinking in its panel: nine ticks, ending with
// the title shown.
void Parpadear(ui::Timer& t, ui::Panel& panel, int& ticks, const std::string& titulo);

// The detail list of a title: `marca` 1001 is plain rows; otherwise the first
// row starting with "-" (from row `desde` on) is a heading on `ColorCrema` and
// the rows under it that do not start with a blank get bullet 3 of `vinetas`.
// `cremaArriba` fills row 0 with the heading colour too.
struct Detalle {
    int marca = 1001;
    int desde = 0;
    bool cremaArriba = false;
};
void DibujarFilaDetalle(ui::Canvas& c, const ui::ListBox& lista, int i, ui::Rect r, ui::DrawState s, Detalle& d,
                        const ui::ImageList& vinetas);

// A report in three columns (or one, at 10 points), fixed width, line 0 its heading and the bold
// lines listed, printed once the print dialog is confirmed. The user is told
// when it could not be printed.
void ImprimirInforme(ui::Application& app, pantallas::DialogoImprimir& impri, const std::vector<std::string>& lineas,
                     const std::vector<int>& negritas, bool tresColumnas = true);

}  // namespace fp
