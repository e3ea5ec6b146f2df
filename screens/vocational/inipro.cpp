// TFIniPro's handlers: each takes the rows of inipro_filas and fills
// components.
#include "inipro.h"

#include <algorithm>

#include "catalogo_fp.h"
#include "comun.h"
#include "informe.h"

using namespace pantallas;
namespace g = globales;

namespace {
// The help animation runs 15 ticks; the guide picture changes on the first 8.
constexpr int kPasosAyuda = 15, kFotogramasGuia = 8;
constexpr int kLineasAyuda = 6;
// LabelAyu0 slides left 4 pixels a tick from 302 while it is beyond 80.
constexpr int kAyu0Desde = 302, kAyu0Hasta = 80, kAyu0Paso = 4;
// The chosen programme blinks until the counter passes 8.
constexpr int kParpadeos = 8;
// Bottom limit, in form pixels, for the programme pop-up.
constexpr int kAbajoDeLista = 660;  // the pop-up stays above the buttons
}  // namespace

// ---- entries ---------------------------------------------------------------------

void TFIniPro::VistaInicial() {
    // Timers stop first: TimerAyudaTimer shows PanelAyuda on each tick, which would undo the
    // hiding below.
    for (ui::Timer* t : {&TimerParpadeo, &TimerAyuda, &TimerAyu}) t->Stop();
    Lugares.Ocultar();
    Lugares.ModoPorTitulo = true;
    Lugares.ModoPorLugar = false;
    Mostrar({&ListTitFP, &ListFPExpli, &PanelAyuda, &PanelCarSel, &PanelSelTit, &Listsel, &BotRequisitos, &BotAsig,
             &BotTra, &BotImprimir},
            false);
    Mostrar({&ListSelFp, &PanelSelTit0, &BotLug, &BotRetrocederFP}, true);
    ListSelFp.ItemIndex = -1;
    // Zeroed hover rows make the next mouse move highlight again even over the same row.
    AreaBajoRaton = ProgramaBajoRaton = AreaElegida = 0;
    BloqueoAreas = false;
    RegionListada = false;
    ContadorAyuda = 0;
}

void TFIniPro::AbrirComoPuerta() { VistaInicial(); }

void TFIniPro::AbrirConAyuda() {
    VistaInicial();
    PanelAyuda.Show();
}

// Cargar runs before the simulated clicks because they read the programme catalogue; area is
// 1-based, hence row area - 1. The area click fills FilaPrograma, which the programme lookup then
// searches; a programme not in that area leaves the area's pop-up open, and an area of places goes
// to the place view instead.
void TFIniPro::AbrirProgramaBuscado(int programa, int area) {
    Cargar();
    // With both flags cleared, leaving this screen goes back to the main screen.
    DesdeAsistente = DesdeItinerarios = false;
    VistaInicial();
    PulsarFila(ListSelFp, area - 1, [this](int y) { ListSelFpMouseUp(0, y); });
    const auto p = std::find(FilaPrograma.begin(), FilaPrograma.end(), programa);
    if (p == FilaPrograma.end()) return;
    PulsarFila(ListTitFP, static_cast<int>(p - FilaPrograma.begin()), [this](int y) { ListTitFPMouseUp(0, y); });
}

void TFIniPro::FormActivate() {
    Cargar();
    // The help animation restarts only on the areas view, not inside a programme or the place
    // view.
    if (!ListSelFp.Visible) return;
    BloqueoAreas = false;
    PanelSelTit0.Show();
    LabelAyu0.Left = kAyu0Desde;
    for (ui::Label* l : {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6}) l->Caption.clear();
    ContadorAyuda = 0;
    TimerAyuda.Start();
}

// The close box goes back to the main screen without asking.
void TFIniPro::FormCloseQuery(bool& puede) {
    // Reset before hiding so the next opening starts at the areas.
    VistaInicial();
    Hide();
    VolverAlInicio(app);
    puede = true;
}

// ---- help --------------------------------------------------------------------------

void TFIniPro::TimerAyudaTimer() {
    // Ticks 1..6 write help line k (the text ids are consecutive from AyudaPcpi1), tick 7 clears
    // LabelAyu7, ticks 1..8 show guide frame k-1; tick 15 hands over to the sliding label and
    // resets the count.
    const int k = ++ContadorAyuda;
    PanelAyuda.Show();
    ui::Label* lineas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7};
    if (k <= kLineasAyuda) lineas[k - 1]->Caption = T(txt::AyudaPcpi1 + k - 1);
    else if (k == kLineasAyuda + 1) LabelAyu7.Caption.clear();
    if (k <= kFotogramasGuia) {
        // A missing frame leaves the previous picture in place.
        if (const ui::Bitmap* b = ImageListGuia.frames.Frame(k - 1)) chica.Picture = *b;
    }
    if (k >= kPasosAyuda) {
        TimerAyuda.Stop();
        TimerAyu.Start();
        ContadorAyuda = 0;
    }
}

// Example: from 302 the label takes 56 ticks, stopping at 78, the first value not beyond 80.
void TFIniPro::TimerAyuTimer() {
    // A hidden title bar stops it; going back to the areas starts it again.
    if (PanelSelTit0.Visible && LabelAyu0.Left > kAyu0Hasta) LabelAyu0.Left -= kAyu0Paso;
    else TimerAyu.Stop();
}

// ---- areas and their programmes -----------------------------------------------------

void TFIniPro::ListSelFpDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    if (!s.selected) c.brush.color = ListSelFp.EffectiveColor();
    c.FillRect(r);
    const auto& areas = inipro::Programas().areas;
    // List row i is area i + 1 because areas are 1-based; rows outside kAreas get icon 9.
    ImageListIconos.Draw(c, r.left + 2, r.top + 2,
                         i >= 0 && i < inipro::kAreas ? inipro::IconoDeArea(areas[static_cast<std::size_t>(i + 1)]) : 9);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 40, r.top + 10, ListSelFp.Items[static_cast<std::size_t>(i)]);
}

void TFIniPro::ListSelFpMouseMove(int x, int y) {
    // Hover is ignored once an area is chosen, and moves within the same row do nothing.
    if (BloqueoAreas) return;
    const int r = ListSelFp.ItemAtPos({x, y}) + 1;
    if (r < 1 || r > ListSelFp.Count() || r == AreaBajoRaton) return;
    ListSelFp.ItemIndex = r - 1;
    AreaBajoRaton = r;
}

// An area of places hands over wholly to the place view; any other fills ListTitFP and
// FilaPrograma together, without a leading '-', so list row i is programme FilaPrograma[i].
void TFIniPro::ListSelFpMouseUp(int x, int y) {
    const int a = ListSelFp.ItemAtPos({x, y}) + 1;
    if (a < 1 || a > ListSelFp.Count()) return;
    BloqueoAreas = true;
    ListSelFp.ItemIndex = a - 1;
    AreaElegida = a;
    const auto& cat = inipro::Programas();
    const inipro::Area& area = cat.areas[static_cast<std::size_t>(a)];
    if (inipro::EsAreaDeLugares(area)) {
        BotLugClick();
        return;
    }
    ProgramaBajoRaton = 0;
    ListTitFP.Clear();
    FilaPrograma.clear();
    for (const auto& f : inipro::FilasDeArea(cat, area.codigo)) {
        ListTitFP.Add(!f.texto.empty() && f.texto[0] == '-' ? f.texto.substr(1) : f.texto);
        FilaPrograma.push_back(f.programa);
    }
    // The pop-up starts level with the clicked area but is pulled up so its bottom stays at 660,
    // and never above the area list. Example: 10 rows of 20 give alto 216; a click at 500 puts its
    // top at min(500, 444) = 444, if the list starts above 444.
    const int alto = ListTitFP.ItemHeight * ListTitFP.Count() + 16;
    const int arriba = ListSelFp.Top + ListSelFp.ItemRect(a - 1).top;
    ListTitFP.SetBounds(ListTitFP.Left, std::max(ListSelFp.Top, std::min(arriba, kAbajoDeLista - alto)), ListTitFP.Width,
                        std::min(alto, kAbajoDeLista - ListSelFp.Top));
    ListTitFP.ItemIndex = -1;
    ListTitFP.TopIndex = 0;
    ListTitFP.Show();
    ListTitFP.BringToFront();
    ListFPExpli.Clear();
    // The module list sits 5 pixels under the pop-up and moves with it.
    ListFPExpli.SetBounds(ListTitFP.Left, ListTitFP.Top + ListTitFP.Height + 5, ListFPExpli.Width, ListFPExpli.Height);
    ListFPExpli.Show();
    ListFPExpli.BringToFront();
}

void TFIniPro::ListTitFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& texto = ListTitFP.Items[static_cast<std::size_t>(i)];
    // The size check covers rows drawn before FilaPrograma is filled.
    const bool cabecera = i < static_cast<int>(FilaPrograma.size()) &&
                          inipro::EsCabecera(inipro::Programas(), FilaPrograma[static_cast<std::size_t>(i)]);
    if (cabecera || texto.rfind("   ", 0) == 0) c.font.color = ui::colores::Maroon;
    if (!s.selected) c.brush.color = ListTitFP.EffectiveColor();
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    // Rows starting with '<' get bullet 3 in place of the '<' and one blank after it.
    if (!texto.empty() && texto[0] == '<') {
        ImageList1.Draw(c, r.left + 2, r.top + 1, 3);
        c.TextOut(r.left + 20, r.top + 1, texto.substr(texto.size() > 1 && texto[1] == ' ' ? 2 : 1));
        return;
    }
    c.TextOut(r.left + 2, r.top + 1, texto);
}

void TFIniPro::ListTitFPMouseMove(int x, int y) {
    const int r = ListTitFP.ItemAtPos({x, y}) + 1;
    // The module list is rebuilt only when the pointer enters a new row; a heading leaves it
    // empty.
    if (r < 1 || r > ListTitFP.Count() || r == ProgramaBajoRaton) return;
    ListTitFP.ItemIndex = r - 1;
    ProgramaBajoRaton = r;
    ListFPExpli.SetBounds(ListTitFP.Left, ListTitFP.Top + ListTitFP.Height + 5, ListFPExpli.Width, ListFPExpli.Height);
    ListFPExpli.Show();
    ListFPExpli.Clear();
    const auto& cat = inipro::Programas();
    const int p = FilaPrograma[static_cast<std::size_t>(r - 1)];
    if (inipro::EsCabecera(cat, p)) return;
    ListFPExpli.Add("    " + T(txt::Modulos));
    for (const auto& m : inipro::Modulos(cat, p)) ListFPExpli.Add(m);
}

// Clicking a heading does nothing; a programme swaps the area views for its pages and the place
// view of its regions.
void TFIniPro::ListTitFPMouseUp(int x, int y) {
    const int fila = ListTitFP.ItemAtPos({x, y});
    if (fila < 0 || fila >= static_cast<int>(FilaPrograma.size())) return;
    const int p = FilaPrograma[static_cast<std::size_t>(fila)];
    const auto& cat = inipro::Programas();
    if (inipro::EsCabecera(cat, p)) return;
    ProgramaElegido = p;
    BloqueoAreas = false;
    RegionListada = false;
    TimerAyuda.Stop();
    TimerAyu.Stop();
    Mostrar({&BotLug, &ListTitFP, &ListFPExpli, &ListSelFp, &PanelAyuda, &PanelSelTit0}, false);
    Lugares.AbrirTitulo(p);  // the map of regions, no marks
    Lugares.reja.Hide();
    Listsel.Clear();
    PanelSelTit.Caption.clear();
    PanelCarSel.Caption = inipro::TextoPrograma(cat, p);
    Mostrar({&Listsel, &PanelSelTit, &BotRequisitos, &BotAsig, &BotTra, &BotImprimir, &PanelCarSel, &BotRetrocederFP},
            true);
    // Zeroed so the blink's count starts afresh for each programme.
    Parpadeos = 0;
    TimerParpadeo.Start();
}

void TFIniPro::TimerParpadeoTimer() {
    ++Parpadeos;
    // Example: tick 9 is odd and past 8, so the title stays shown when the blinking stops.
    PanelCarSel.Caption = Parpadeos % 2 == 0 ? std::string() : inipro::TextoPrograma(inipro::Programas(), ProgramaElegido);
    if (Parpadeos > kParpadeos) {
        TimerParpadeo.Stop();
        Parpadeos = 0;
    }
}

// ---- the programme's pages -----------------------------------------------------------

void TFIniPro::MostrarDetalle(const inipro::Detalle& d) {
    // The grid and example label give way to the detail list; the font goes back to Sans because
    // the print preview sets Courier New.
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    PanelSelTit.Caption = d.cabecera;
    Listsel.font.name = "Sans";
    Listsel.Clear();
    for (const auto& l : d.lineas) Listsel.Add(l);
    Listsel.Show();
}

void TFIniPro::BotRequisitosClick() { MostrarDetalle(inipro::Requisitos()); }
void TFIniPro::botAsigClick() { MostrarDetalle(inipro::QueSeEstudia()); }
void TFIniPro::BotTraClick() { MostrarDetalle(inipro::ModulosYEmpleos(inipro::Programas(), ProgramaElegido)); }

// ---- place first -----------------------------------------------------------------------

void TFIniPro::BotLugClick() {
    // Every timer stops so none re-shows panels of the area or programme views.
    TimerAyuda.Stop();
    TimerAyu.Stop();
    TimerParpadeo.Stop();
    Mostrar({&ListSelFp, &PanelSelTit0, &PanelAyuda, &ListTitFP, &ListFPExpli, &BotLug, &Listsel, &BotRequisitos,
             &BotAsig, &BotTra, &BotImprimir},
            false);
    Lugares.EntrarPorLugar();
    Mostrar({&PanelSelTit, &PanelCarSel, &BotRetrocederFP}, true);
}

// ---- printing ----------------------------------------------------------------------------

void TFIniPro::BotImprimirClick() {
    if (ModoPorLugar()) {
        // A province whose places are on show.
        if (!Lugares.HayLugarElegido()) return;
        auto filas = Lugares.FilasDelLugar();
        filas.push_back({lugares::NotaDeEjemplo(Lugares.RegionElegida), "", 0});
        const inipro::Informe inf = inipro::InformeDelLugar(Lugares.EtiquetaLugar, filas);
        Imprimir(inf);
        return;
    }
    // The programme report needs a region listed first; otherwise the user is told to click one.
    if (!RegionListada) {
        app.MessageBox(T(txt::PrimeroHazClicComunidad), "", ui::MsgKind::Information);
        return;
    }
    auto filas = lugares::LugaresDeTituloEnRegion(lugares::Nivel::Programas, ProgramaElegido, Lugares.RegionElegida);
    // An empty region prints one "no centres" row, so the report always has rows before the note.
    if (filas.empty()) filas.push_back({T(txt::NoHayCentros), "", 0});
    filas.push_back({lugares::NotaDeEjemplo(Lugares.RegionElegida), "", 0});
    const inipro::Informe inf =
        inipro::InformeDelPrograma(inipro::Programas(), ProgramaElegido, Lugares.RegionElegida, filas);
    // The preview: the report itself, in a fixed-width font.
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    Listsel.Clear();
    for (std::size_t i = 1; i < inf.lineas.size(); ++i) Listsel.Add(inf.lineas[i]);
    Listsel.font.name = "Courier New";
    Listsel.Show();
    Imprimir(inf);
}

void TFIniPro::Imprimir(const inipro::Informe& inf) {
    if (inf.lineas.empty()) return;
    g::TablaInforme& t = g::Informe(1);
    const int n = std::min<int>(static_cast<int>(inf.lineas.size()) - 1, g::kLineasInforme);
    for (int i = 0; i <= n; ++i) t[static_cast<std::size_t>(i)] = inf.lineas[static_cast<std::size_t>(i)];
    auto& bold = g::Negritas();
    bold.Vaciar();
    for (int b : inf.negritas) bold.Anadir(b);
    // On cancel the shared bold set is emptied so later reports do not inherit it.
    if (!impri.Execute()) {
        bold.Vaciar();
        return;
    }
    if (!ImprimirUnaColumna(app, t, n, true, 10)) g::Avisar(kNoSeHaPodidoImprimir);
}

// ---- back and leaving ------------------------------------------------------------------------

void TFIniPro::BotRetrocederFPClick() {
    if (ModoPorLugar()) {
        // In the place view, the place view decides the step back; reaching its menu leaves the
        // screen.
        const auto paso = Lugares.RetrocederPorLugar();
        if (paso == lugares::VistaLugares::Paso::Menu) {
            Salir();
            return;
        }
        Listsel.Hide();
        // Back on the map the grid has nothing to show: it goes with its headings.
        if (paso == lugares::VistaLugares::Paso::Mapa)
            Mostrar({&Lugares.reja, &Lugares.LabelEjemplo, &PanelSelTit, &PanelCarSel, &BotImprimir}, false);
        return;
    }
    // A hidden area list with no place mode means a programme is open: back goes to the areas;
    // otherwise the screen is left.
    if (!ListSelFp.Visible) {
        // From a programme back to the areas; the places button stays hidden.
        TimerParpadeo.Stop();
        Lugares.Ocultar();
        Mostrar({&PanelSelTit, &PanelCarSel, &BotImprimir, &BotAsig, &BotTra, &Listsel, &BotLug, &BotRequisitos,
                 &ListFPExpli, &ListTitFP},
                false);
        Mostrar({&ListSelFp, &PanelSelTit0}, true);
        // The sliding label resumes only if it had not reached its end.
        if (LabelAyu0.Left > kAyu0Hasta) TimerAyu.Start();
        ListSelFp.ItemIndex = -1;
        AreaBajoRaton = 0;
        BloqueoAreas = false;
        return;
    }
    Salir();
}

void TFIniPro::Salir() {
    VistaInicial();
    Hide();
    // Opened from the itineraries, the flag is cleared and nothing else is shown; otherwise the
    // assistant returns when it opened this screen and its callback is set, else the main screen.
    if (DesdeItinerarios) {
        DesdeItinerarios = false;
        return;
    }
    if (DesdeAsistente && MostrarAsistente) {
        MostrarAsistente();
        return;
    }
    VolverAlInicio(app);
}
