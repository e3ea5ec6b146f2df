/*
 * Helpers both FP screens call around a chosen title. ListarFamilias refills a list while keeping
 * a caller-owned array of row families in step with its rows. Parpadear is called once per timer
 * tick and counts in a variable the caller owns and must zero before starting the timer.
 * DibujarFilaDetalle is called for each drawn row and records in the caller's Detalle which row is
 * the heading, so rows below it depend on it having been drawn. ImprimirInforme fills the shared
 * report table 1 and the shared bold set before asking for the print dialog.
 */
#include "fp_comun.h"

#include <algorithm>

#include "catalogo_fp.h"
#include "comun.h"
#include "familias_fp.h"
#include "globales.h"
#include "informe.h"
#include "lugares_fp.h"

namespace g = globales;

namespace fp {

void PrepararPrimeraVista(ui::ImageList& iconos, ui::ImageList& vinetas, lugares::VistaLugares& lugares) {
    iconos.frames.Clear();
    iconos.AddStrip(pantallas::DibujoDelPrograma("ImageListIconos.png"));
    vinetas.frames.Clear();
    vinetas.AddStrip(pantallas::DibujoDelPrograma("ImageListVinetas.png"));
    lugares.CargarMapas();
    g::CargarCatalogoFpUnaVez();
}

void ListarFamilias(ui::ListBox& lista, std::vector<int>& filaFamilia, lugares::Nivel nivel, int grupo) {
    lista.Clear();
    lista.Add(pantallas::T(txt::Volver));
    // Row 0 is the back row, so filaFamilia[i] is always the family of list row i.
    filaFamilia.assign(1, 0);
    for (int f : familias::FamiliasDeGrupo(nivel, grupo)) {
        lista.Add(familias::NombreFamilia(nivel, f));
        filaFamilia.push_back(f);
    }
    lista.ItemIndex = -1;
}

void Parpadear(ui::Timer& t, ui::Panel& panel, int& ticks, const std::string& titulo) {
    ++ticks;
    // Odd ticks show the title and even ticks blank it; tick 9 leaves it shown and stops the
    // timer.
    panel.Caption = ticks % 2 == 1 ? titulo : std::string();
    if (ticks >= 9) {
        panel.Caption = titulo;
        t.Stop();
    }
}

void DibujarFilaDetalle(ui::Canvas& c, const ui::ListBox& lista, int i, ui::Rect r, ui::DrawState s, Detalle& d,
                        const ui::ImageList& vinetas) {
    const std::string& texto = lista.Items[static_cast<std::size_t>(i)];
    // 100 means no heading found yet: the first '-' row at or after `desde` becomes the heading,
    // and a '-' row above the current one replaces it when drawn later, as after scrolling.
    // Example: desde 2, rows 5 and 8 start with '-': marca becomes 5 and row 8 leaves it.
    if (d.marca != 1001 && i >= d.desde && !texto.empty() && texto[0] == '-' && (d.marca == 100 || i < d.marca))
        d.marca = i;
    const bool crema = d.marca != 1001 && (i == d.marca || (d.cremaArriba && i == 0));
    if (crema) c.brush.color = pantallas::C(g::ColorCrema);
    else if (!s.selected) c.brush.color = lista.EffectiveColor();
    c.FillRect(r);
    // Bullets go only below a found heading, and not on empty rows or rows starting with a blank.
    if (d.marca != 1001 && d.marca != 100 && i > d.marca && !texto.empty() && texto[0] != ' ')
        vinetas.Draw(c, r.left + 2, r.top + 1, 3);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 20, r.top + 1, texto);
}

void ImprimirInforme(ui::Application& app, pantallas::DialogoImprimir& impri, const std::vector<std::string>& lineas,
                     const std::vector<int>& negritas, bool tresColumnas) {
    if (lineas.empty()) return;
    g::TablaInforme& t = g::Informe(1);
    const int n = std::min<int>(static_cast<int>(lineas.size()) - 1, g::kLineasInforme);
    for (int i = 0; i <= n; ++i) t[static_cast<std::size_t>(i)] = lineas[static_cast<std::size_t>(i)];
    auto& bold = g::Negritas();
    bold.Vaciar();
    // Bold line numbers past n are dropped.
    for (int b : negritas)
        if (b <= n) bold.Anadir(b);
    // On cancel the shared bold set is emptied so a later report does not inherit it.
    if (!impri.Execute()) {
        bold.Vaciar();
        return;
    }
    const bool ok = tresColumnas ? pantallas::ImprimirTresColumnas(app, t, n, true)
                                 : pantallas::ImprimirUnaColumna(app, t, n, true, 10);
    if (!ok) g::Avisar(pantallas::kNoSeHaPodidoImprimir);
}

}  // namespace fp
