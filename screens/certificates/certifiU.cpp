// TCertifica's handlers: each takes the rows of certifi_filas and fills
// components.
#include "certifiU.h"

#include <algorithm>

#include "comun.h"
#include "imprimir.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Pictures of the main screen's icon list for the nine families, in order:
// administration, hospitality, health, electricity, metal, building,
// agriculture, graphic arts, sports.
constexpr int kIconoFamilia[certificados::kFamilias] = {31, 33, 35, 3, 28, 4, 39, 2, 1};
// The help runs 14 timer ticks: lines appear on ticks 1..7, guide frames on 1..8, and the rest
// only hold the final picture.
constexpr int kPasosAyuda = 14;
constexpr int kLineasAyuda = 7;
}  // namespace

// Row height is ItemHeight, or font size + 2 when ItemHeight is under 5. With height 20, TopIndex
// 3 and y 45, the row is 2 + 3 = 5. A negative y or a row past Count gives -1.
int TCertifica::FilaEn(const ui::ListBox& l, int y) {
    const int alto = l.ItemHeight >= 5 ? l.ItemHeight : l.font.size + 2;
    const int fila = y / std::max(1, alto) + l.TopIndex;
    return y >= 0 && fila < l.Count() ? fila : -1;
}

// As tall as its rows, plus a small margin.
void TCertifica::Ajustar(ui::ListBox& l) {
    // Six rows of 20 give a height of 128.
    const int alto = l.ItemHeight >= 5 ? l.ItemHeight : l.font.size + 2;
    l.Height = l.Count() * alto + 8;
}

void TCertifica::FormActivate() {
    // The skin is tiled on the first showing: start-up stays light.
    if (degradeMapa2.Picture.Empty()) Marco(degradeMapa2, TilArr, TilDer, TilIzq);
    // The heading follows the family list, so returning while the groups are shown keeps it
    // hidden.
    PanelSelTit0.Visible = ListSelFp.Visible;
    for (ui::Label* l : {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7})
        l->Caption.clear();
    PasoAyuda = 0;
    TimerAyuda.Start();
}

void TCertifica::TimerAyudaTimer() {
    ++PasoAyuda;
    ui::Label* ayuda[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7};
    // Step p fills label p with the p-th consecutive help slot.
    if (PasoAyuda <= kLineasAyuda) ayuda[PasoAyuda - 1]->Caption = T(txt::AyudaCertificados1 + PasoAyuda - 1);
    if (PasoAyuda <= 8) {
        if (const ui::Bitmap* b = ImageListGuia.frames.Frame(PasoAyuda - 1)) chica.Picture = *b;
    }
    if (PasoAyuda > kPasosAyuda) {
        TimerAyuda.Stop();
        // Resetting to 0 means the next FormActivate replays the help from its first line.
        PasoAyuda = 0;
    }
}

// ---- families -----------------------------------------------------------

void TCertifica::ListSelFpDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    // A selected row keeps the canvas's current brush colour.
    if (!s.selected) c.brush.color = ListSelFp.EffectiveColor();
    c.FillRect(r);
    // Only rows 0..8 have an icon; the text still starts 35 px in.
    if (i >= 0 && i < certificados::kFamilias) ImageListIconos.Draw(c, r.left + 2, r.top + 4, kIconoFamilia[i]);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 35, r.top + 10, ListSelFp.Items[static_cast<std::size_t>(i)]);
}

void TCertifica::ListSelFpMouseMove(int, int y) {
    // Hovering moves the selection only while no group is fixed.
    if (GrupoFijado) return;
    const int fila = FilaEn(ListSelFp, y);
    if (fila >= 0) ListSelFp.ItemIndex = fila;
}

void TCertifica::ListSelFpMouseUp(int, int y) {
    const int fila = FilaEn(ListSelFp, y);
    if (fila < 0) return;
    // FamiliaActual is 1-based. FilaGrupo keeps a 0 at index 0, so list row r−1 corresponds to
    // FilaGrupo[r].
    FamiliaActual = fila + 1;
    ListSelFp.ItemIndex = fila;
    GrupoFijado = false;
    GrupoActual = 0;
    ListTitFP.Clear();
    FilaGrupo.assign(1, 0);
    for (const auto& f : certificados::GruposDeFamilia(Tabla, FamiliaActual)) {
        ListTitFP.Add(f.texto);
        FilaGrupo.push_back(f.linea);
    }
    // The guide's help is about choosing a family: the groups take its place.
    // A certificate of the family left behind no longer stands there either.
    Mostrar({&ListSelFp, &PanelSelTit0, &PanelAyuda, &chica, &PanelResul}, false);
    Mostrar({&PanelSelTit1, &ListTitFP}, true);
    Ajustar(ListTitFP);
    ListTitFP.ItemIndex = -1;
    ListTitFP.TopIndex = 0;
    ListFPExpli.Clear();
    FilaCertificado.assign(1, 0);
}

// ---- groups and certificates -------------------------------------------

void TCertifica::ListTitFPMouseMove(int, int y) {
    if (GrupoFijado) return;
    const int r = FilaEn(ListTitFP, y) + 1;
    // r is the 1-based group. Rows outside the list, or the group already shown, return early, so
    // moving within one row does not rebuild the certificates.
    if (r < 1 || r >= static_cast<int>(FilaGrupo.size()) || r == GrupoActual) return;
    // Aligns the certificate list with the hovered row: list Top 100, ItemHeight 20, r 4, TopIndex
    // 0 → 160, with its heading panel just above.
    ListFPExpli.Top = ListTitFP.Top + (r - 1 - ListTitFP.TopIndex) * ListTitFP.ItemHeight;
    PanelSelTit2.Top = ListFPExpli.Top - PanelSelTit2.Height;
    Mostrar({&ListFPExpli, &PanelSelTit2}, true);
    ListTitFP.ItemIndex = r - 1;
    GrupoActual = r;
    ListFPExpli.Clear();
    FilaCertificado.assign(1, 0);
    for (const auto& f : certificados::CertificadosDelGrupo(Tabla, FilaGrupo[static_cast<std::size_t>(r)])) {
        ListFPExpli.Add(f.texto);
        FilaCertificado.push_back(f.linea);
    }
    Ajustar(ListFPExpli);
    // A long group stays on the screen, over the detail if need be.
    const int fondo = BotRetrocederFP.Top - 6;
    if (ListFPExpli.Top + ListFPExpli.Height > fondo) {
        // Example: fondo 700, Height 300, Top 500 → Top becomes 400, unless that would rise above
        // the heading plus 40. Height is then clipped to what fits.
        ListFPExpli.Top = std::max(PanelSelTit2.Height + 40, fondo - ListFPExpli.Height);
        ListFPExpli.Height = std::min(ListFPExpli.Height, fondo - ListFPExpli.Top);
        PanelSelTit2.Top = ListFPExpli.Top - PanelSelTit2.Height;
    }
    ListFPExpli.ItemIndex = -1;
    ListFPExpli.TopIndex = 0;
    ListFPExpli.BringToFront();
    PanelSelTit2.BringToFront();
}

void TCertifica::ListTitFPMouseUp(int, int y) {
    // Each click toggles: the first fixes the hovered group, the next releases it.
    GrupoFijado = !GrupoFijado;
    Mostrar({&BotImprimir, &BotInternet}, true);
    const int fila = FilaEn(ListTitFP, y);
    if (fila >= 0) ListTitFP.ItemIndex = fila;
}

void TCertifica::ListFPExpliMouseUp(int, int y) {
    // Choosing a certificate releases the group, so hovering picks groups again.
    GrupoFijado = false;
    const int c = FilaEn(ListFPExpli, y) + 1;
    if (c < 1 || c >= static_cast<int>(FilaCertificado.size())) return;
    ListFPExpli.ItemIndex = c - 1;
    const certificados::Detalle d = certificados::DetalleDe(Tabla, FilaCertificado[static_cast<std::size_t>(c)]);
    Mostrar({&BotImprimir, &BotInternet, &PanelResul}, true);
    LabelTitulo.Caption = d.titulo;
    LabelRequisitos.Caption = d.requisitos;
    LabelHoras.Caption = d.horas;
    LabelDes.Caption = d.descripcion;
}

// ---- print, web, back --------------------------------------------------

void ImprimirInforme(ui::Application& app, DialogoImprimir& impri, const certificados::Informe& inf) {
    g::TablaInforme& t = g::Informe(1);
    t[0] = inf.lineas.empty() ? std::string() : inf.lineas[0];
    const int n = std::min<int>(g::kLineasInforme, static_cast<int>(inf.lineas.size()) - 1);
    for (int i = 1; i <= n; ++i) t[static_cast<std::size_t>(i)] = inf.lineas[static_cast<std::size_t>(i)];
    auto& negritas = g::Negritas();
    negritas.Vaciar();
    for (int b : inf.negritas) negritas.Anadir(b);
    // On cancel the bold marks are cleared so they do not carry into the next report.
    if (!impri.Execute()) {
        negritas.Vaciar();
        return;
    }
    if (!ImprimirUnaColumna(app, t, std::max(0, n), false, 12)) g::Avisar(kNoSeHaPodidoImprimir);
}

void TCertifica::BotImprimirClick() {
    // Printing needs a current group; with none the button does nothing.
    if (GrupoActual < 1 || GrupoActual >= static_cast<int>(FilaGrupo.size())) return;
    ImprimirInforme(app, impri, certificados::InformeDelGrupo(Tabla, FilaGrupo[static_cast<std::size_t>(GrupoActual)]));
}

std::string TCertifica::DireccionEmpleo() {
    // An empty setting, or one DireccionWeb turns into nothing, falls back to kWebEmpleo.
    const std::string ajuste = g::WebEmpleo.empty() ? std::string() : DireccionWeb(g::WebEmpleo);
    return ajuste.empty() ? kWebEmpleo : ajuste;
}

void TCertifica::BotInternetMouseUp() { app.OpenDocument(DireccionEmpleo()); }

void TCertifica::AbrirDesdeItinerarios() {
    DesdeItinerarios = true;
    Show();
}

void TCertifica::AbrirCertificadoBuscado(int linea, int familia, int cabecera) {
    DesdeItinerarios = false;
    GrupoFijado = false;
    // Replays a student's clicks in order. Each later search reads the FilaGrupo or
    // FilaCertificado that the previous click rebuilt, starting at index 1 to skip the 0 slot.
    PulsarFila(ListSelFp, familia - 1, [this](int y) { ListSelFpMouseUp(0, y); });
    const auto g = std::find(FilaGrupo.begin() + 1, FilaGrupo.end(), cabecera);
    // A heading or certificate not found stops the replay at what is already shown.
    if (g == FilaGrupo.end()) return;
    const int fila = static_cast<int>(g - FilaGrupo.begin()) - 1;
    // The move lists the group's certificates; the up toggles GrupoFijado from false to fixed.
    PulsarFila(ListTitFP, fila, [this](int y) {
        ListTitFPMouseMove(0, y);
        ListTitFPMouseUp(0, y);
    });
    const auto c = std::find(FilaCertificado.begin() + 1, FilaCertificado.end(), linea);
    if (c == FilaCertificado.end()) return;
    PulsarFila(ListFPExpli, static_cast<int>(c - FilaCertificado.begin()) - 1, [this](int y) { ListFPExpliMouseUp(0, y); });
}

// Back is two-level: from the groups it returns to the families, and from the families it leaves
// the screen.
void TCertifica::BotRetrocederFPClick() {
    Mostrar({&PanelSelTit1, &PanelSelTit2, &ListTitFP, &ListFPExpli, &BotImprimir, &BotInternet}, false);
    GrupoFijado = false;
    GrupoActual = 0;
    if (!ListSelFp.Visible) {
        Mostrar({&ListSelFp, &PanelSelTit0, &PanelAyuda, &chica}, true);
        return;
    }
    PanelResul.Hide();
    TimerAyuda.Stop();
    Hide();
    // Where it leads, first match wins: the assistant if it is running, else the itineraries
    // screen left underneath, else the main screen.
    if (AsistenteEnMarcha && AsistenteEnMarcha() && MostrarAsistente)
        MostrarAsistente();
    else if (DesdeItinerarios)
        DesdeItinerarios = false;  // the itineraries screen is still underneath
    else
        VolverAlInicio(app);
}

void TCertifica::FormCloseQuery(bool& puede) {
    TimerAyuda.Stop();
    // The next visit starts at the families; the window's close always
    // leads to the main screen.
    if (!ListSelFp.Visible) BotRetrocederFPClick();
    PanelResul.Hide();
    DesdeItinerarios = false;
    Hide();
    VolverAlInicio(app);
    puede = false;  // hidden, not destroyed: the screen is shown again later
}
