// TFormCat's handlers: each takes the rows of cat_filas and fills components.
#include "catU.h"

#include <algorithm>

#include "catalogo.h"
#include "certifiU.h"
#include "comun.h"

using namespace pantallas;
namespace g = globales;

void TFormCat::FormActivate() {
    // The skin is tiled on the first showing: start-up stays light.
    if (degradeMapa2.Picture.Empty()) Marco(degradeMapa2, TilArr, TilDer, TilIzq);
}

void TFormCat::ListFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    if (!s.selected) c.brush.color = ListFam.EffectiveColor();
    c.FillRect(r);
    const auto familias = g::Cat().familias.linea(i + 1);
    if (!familias.empty()) ImageListIconos.Draw(c, r.left, r.top + 1, titulos::IconoDeFamilia(familias[0]));
    c.brush.style = ui::BrushStyle::Clear;
    // A long name takes a second line rather than losing its end.
    c.TextRect({r.left + 34, r.top + 1, r.right - 2, r.bottom - 1}, ListFam.Items[static_cast<std::size_t>(i)],
               ui::Alignment::Left, ui::Layout::Center, true);
}

namespace {
constexpr int kMargenFila = 2;  // above and below a title's lines
}  // namespace

// Room for a row's text wrapped to the list's width, a scroll bar's width
// kept aside; never less than the list's row height.
int TFormCat::AltoEnvuelto(const ui::ListBox& l, int i) {
    if (i < 0 || i >= l.Count()) return l.ItemHeight;
    const int texto = ui::MeasureWrappedHeight(l.font, l.Items[static_cast<std::size_t>(i)], l.Width - 4 - 20);
    return std::max(l.ItemHeight, texto + 2 * kMargenFila);
}

void TFormCat::DibujarEnvuelto(ui::ListBox& l, ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    if (!s.selected) c.brush.color = l.EffectiveColor();
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextRect({r.left + 2, r.top + kMargenFila, r.right - 2, r.bottom - kMargenFila}, l.Items[static_cast<std::size_t>(i)],
               ui::Alignment::Left, ui::Layout::Top, true);
}

void TFormCat::ListCatMeasureItem(int k, int i, int& alto) { alto = AltoEnvuelto(Columna(k), i); }

void TFormCat::ListCatDrawItem(int k, ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    DibujarEnvuelto(Columna(k), c, i, r, s);
}

void TFormCat::ListFamClick() {
    const auto familias = titulos::Familias();
    const int fila = ListFam.ItemIndex;
    if (fila < 0 || fila >= static_cast<int>(familias.size())) return;
    FamiliaCodigo = familias[static_cast<std::size_t>(fila)].codigo;
    FamiliaNombre = familias[static_cast<std::size_t>(fila)].nombre;
    Mostrar({&PanListSel, &botcerrar}, false);
    Titulos = titulos::TitulosDeFamilia(FamiliaCodigo, Tablas, *Certificados);
    for (int k = 1; k <= titulos::kColumnas; ++k) {
        ui::ListBox& l = Columna(k);
        l.Clear();
        for (const auto& f : Titulos[static_cast<std::size_t>(k)]) l.Add(f.texto);
        l.ItemIndex = -1;
        l.TopIndex = 0;
    }
}

void TFormCat::ListCatMouseDown(int k) {
    ui::ListBox& l = Columna(k);
    const auto& col = Titulos[static_cast<std::size_t>(k)];
    // The press has chosen the row by the time this runs.
    const int fila = l.ItemIndex;
    if (fila < 0 || fila >= static_cast<int>(col.size())) return;
    const int izquierda = std::min(l.Left, 1004 - PanListSel.Width);
    PanListSel.SetBounds(izquierda, l.Top + l.Height, PanListSel.Width, PanListSel.Height);
    // Under the panel's right end: clear of the print and back buttons.
    botcerrar.SetBounds(izquierda + PanListSel.Width - botcerrar.Width, PanListSel.Top + PanListSel.Height + 2,
                        botcerrar.Width, botcerrar.Height);
    ListSel.Clear();
    for (const auto& s : titulos::RequisitosDe(k, col[static_cast<std::size_t>(fila)], FamiliaCodigo, Tablas, *Certificados))
        ListSel.Add(s);
    ListSel.TopIndex = 0;
    Mostrar({&PanListSel, &botcerrar}, true);
    PanListSel.BringToFront();
}

void TFormCat::botcerrarClick() { Mostrar({&PanListSel, &botcerrar}, false); }

void TFormCat::BotImprimirMouseUp() {
    if (FamiliaCodigo == ' ') return;
    std::array<std::string, titulos::kColumnas + 1> cabeceras;
    for (int k = 1; k <= titulos::kColumnas; ++k) cabeceras[static_cast<std::size_t>(k)] = Cabecera(k).Caption;
    ImprimirInforme(app, impri, titulos::InformeDeFamilia(FamiliaNombre, cabeceras, Titulos));
}

void TFormCat::BotRetrocederMouseUp() {
    Hide();
    if (AsistenteEnMarcha && AsistenteEnMarcha() && MostrarAsistente)
        MostrarAsistente();
    else
        VolverAlInicio(app);
}

void TFormCat::FormCloseQuery(bool& puede) {
    Hide();
    VolverAlInicio(app);
    puede = false;  // hidden, not destroyed: the screen is shown again later
}
