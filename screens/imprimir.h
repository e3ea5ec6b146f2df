// Printed reports on the printer canvas: the shared print dialog and the
// drawing of a laid-out report (page, position and font of every string).
#pragma once

#include <string>

#include "informe.h"
#include "textos.h"
#include "ui/ui.h"

namespace pantallas {

// What a screen says when a report could not be printed, in the student's
// language (read when it is said, so the text table is in by then).
struct TextoNoImprimido {
    operator std::string() const { return std::string(globales::Texto(txt::NoSeHaPodidoImprimir)); }
};
inline constexpr TextoNoImprimido kNoSeHaPodidoImprimir{};

// The shared print dialog `impri`: every screen asks it before printing.
class DialogoImprimir {
public:
    explicit DialogoImprimir(ui::Application& app) : app_(app) {}
    bool Execute() { return app_.PrintDialog(); }

private:
    ui::Application& app_;
};

// The printer's portrait sheet as the layout wants it.
globales::Hoja HojaDe(const ui::Printer& p);

// Text widths as the printer canvas draws them, for the layout's wrapping.
globales::MedirTexto MedidaDe(const ui::Printer& p);

// Draws the document on the printer canvas, page after page, and ends it.
// False when the document could not be written or printed.
bool DibujarDocumento(ui::Printer& p, const globales::Documento& d);

// The two report routines: layout, then drawing. Both empty the bold list.
bool ImprimirUnaColumna(ui::Application& app, globales::TablaInforme& t, int n, bool fijo,
                        int puntos);
bool ImprimirTresColumnas(ui::Application& app, globales::TablaInforme& t, int n, bool fijo);

}  // namespace pantallas
