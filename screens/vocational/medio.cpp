// TForm3's handlers: each takes the rows of medio_filas and fills components.
#include "medio.h"

#include <algorithm>

#include "catalogo_fp.h"
#include "comun.h"
#include "fp_comun.h"
#include "informe.h"
#include "medio_filas.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Each phase lasts 36 ticks of 15 px, so the helicopter ends at x = 540 and the button it tows at
// 540 - 300 = 240, the left edge MostrarMenu gives the menu buttons.
constexpr int kPasosVuelo = 36;
}  // namespace

// Shows the menu at once, without the fly-in. VueloMenu is cleared so that FormActivate does not
// start the helicopter, and the questionnaire mode is left if it was on, so the next activation
// does not restart it.
void TForm3::AbrirDesdePuerta() {
    PrimeraAyuda = true;
    VueloMenu = false;
    heli.Stop();
    if (ModoCuestionarioGM) {
        ModoCuestionarioGM = enCuestionario_ = false;
        OcultarCuestionario();
    }
    MostrarMenu();
}

// Both return flags are cleared, so leaving after a search goes back to the start screen. The
// group and family rows are then clicked in code, as a student would click them, before the title
// opens.
void TForm3::AbrirTituloBuscado(int titulo, int grupo, int familia) {
    CargarCatalogo();
    DesdeAsistente = DesdeItinerarios = false;
    AbrirDesdePuerta();
    if (grupo > 0) {
        PrimeraAyuda = false;  // straight to the title: no help sliding in
        botTit2Click();
        // ListPreFamMouseUp runs with NivelGrupos still true from botTit2Click, so the group row
        // is taken and ListPreFam and FilaFamilia are refilled with that group's families, which
        // the search below needs.
        PulsarFila(ListPreFam, grupo - 1, [this](int y) { ListPreFamMouseUp(0, y); });
        const auto f = std::find(FilaFamilia.begin(), FilaFamilia.end(), familia);
        if (f != FilaFamilia.end())
            PulsarFila(ListPreFam, static_cast<int>(f - FilaFamilia.begin()), [this](int y) { ListPreFamMouseUp(0, y); });
        // This is the inverse of ListTitFPMouseUp's Inicio + row + 1. For example, a family
        // starting at 40 and title 43 give row 2.
        ListTitFP.ItemIndex = titulo - g::CatFp().Inicio(FamiliaElegida) - 1;
    }
    AbrirTitulo(titulo);
}

// Every timer stops before the confirmation, so no animation keeps moving controls while the exit
// is asked.
void TForm3::FormCloseQuery(bool& puede) {
    for (ui::Timer* t : {&heli, &piloto, &TimerAyu, &TimerParpadeo, &Lugares.TimerEstrellas}) t->Stop();
    puede = SalirSiSeConfirma(app);
}

// ---- the menu and its fly-in ----------------------------------------------------

void TForm3::FormActivate() {
    CargarCatalogo();
    // The questionnaire starts once per entry, not on every activation
    // (a dialog closing activates the screen again).
    if (ModoCuestionarioGM) {
        if (!enCuestionario_) EmpezarCuestionario();
        return;
    }
    // Each activation resets the fly-in, so a flight always starts with the first button at y =
    // 150.
    Fase = 1, Paso = 0, Desnivel = 0;
    // The buttons are hidden first, so that each one appears only when heliTimer tows it in.
    if (VueloMenu) {
        Mostrar({&botTit2, &botLug2, &botSalir}, false);
        VueloMenu = false;
        he.Show();
        heli.Start();
    }
}

// These are the same positions the fly-in leaves the buttons at, so a menu shown directly matches
// a flown one.
void TForm3::MostrarMenu() {
    OcultarNavegador();
    Lugares.OlvidarRegreso();
    botTit2.SetBounds(240, 130, 300, 50);
    botLug2.SetBounds(240, 250, 300, 50);
    botSalir.SetBounds(240, 370, 300, 50);
    Mostrar({&botTit2, &botLug2, &botSalir}, true);
}

// Each phase flies one menu button in beside the helicopter; a pause between
// phases, and the helicopter leaves after the third, so that all three arrive.
void TForm3::heliTimer() {
    ui::Button* carga[] = {&botTit2, &botLug2, &botSalir};
    // Outside phases 1 to 3 the helicopter is parked, for example on a tick that was already
    // queued when the last phase ended.
    if (Fase < 1 || Fase > 3) {
        heli.Stop();
        he.Hide();
        return;
    }
    ++Paso;
    // Desnivel goes 0, 20, 40 across the phases, so y is 150, 270 and 390. After the 20 px lift
    // below, the buttons rest at 130, 250 and 370, matching MostrarMenu.
    const int y = 150 + 6 * Desnivel;
    he.SetBounds(15 * Paso, y, he.Width, he.Height);
    he.Show();
    ui::Button& b = *carga[Fase - 1];
    // The button trails the helicopter by 300 px, so it enters from the left edge behind it.
    b.SetBounds(15 * Paso - 300, y, b.Width, b.Height);
    b.Show();
    // The button ends its flight here.
    if (Paso < kPasosVuelo) return;
    // The arriving button is raised 20 px.
    b.SetBounds(b.Left, y - 20, b.Width, b.Height);
    heli.Stop();
    Desnivel += 20;
    ++Fase;
    Paso = 0;
    if (Fase > 3) {
        he.Hide();
        return;
    }
    // piloto gives a 300 ms pause before the next phase; the helicopter is already hidden after
    // the third.
    piloto.Start();
}

// piloto is one-shot: it stops itself and hands control back to heli.
void TForm3::pilotoTimer() {
    piloto.Stop();
    heli.Start();
}

// izquierda is usually Width, so the help starts off the right edge and TimerAyuTimer slides it
// in.
void TForm3::Ayuda(const std::string& texto, int izquierda, int arriba) {
    LabAyuGM.Caption = texto;
    // Three lines of the help's letter: the longer languages need them.
    LabAyuGM.SetBounds(izquierda, arriba, 400, 74);
    HeliPeque.SetBounds(izquierda - 85, arriba - 12, HeliPeque.Width, HeliPeque.Height);
    TimerAyu.Start();
}

void TForm3::TimerAyuTimer() {
    // The width is taken before the move, from the current Left to the right edge minus 80, never
    // under 10.
    LabAyuGM.Width = std::max(10, Width - LabAyuGM.Left - 80);
    LabAyuGM.Left -= 40;
    HeliPeque.Left = LabAyuGM.Left - 85;
    Mostrar({&LabAyuGM, &HeliPeque}, true);
    // The label moves 40 px a tick. With a width of 1024 it stops at Left = 264, after 19 ticks,
    // because 304 is still over 299.
    if (LabAyuGM.Left <= 299) TimerAyu.Stop();
}

// ---- the browser ------------------------------------------------------------------

void TForm3::OcultarNavegador() {
    // This hides the whole browser and title state, including the help and the fly-in helicopter,
    // and stops its timers, so each entry starts from a clean screen.
    Mostrar({&PanelSelec, &ListTitFP, &ListFPExpli, &Labeltitulo, &LabelTitulo2, &PanelSelTit, &PanelCarSel,
             &listSelFP, &BotRequisitos, &BotPuesto, &botAsig, &BotTelefono, &BotImprimir, &BotRetrocederFP,
             &LabAyuGM, &HeliPeque, &he},
            false);
    TimerParpadeo.Stop();
    TimerAyu.Stop();
    Lugares.Ocultar();
}

void TForm3::botTit2Click() {
    heli.Stop();
    piloto.Stop();
    Mostrar({&botTit2, &botLug2, &botSalir, &he}, false);
    OcultarNavegador();
    Lugares.OlvidarRegreso();
    // The places view is told it serves the title browser, not the place-first entry.
    Lugares.ModoPorTitulo = true;
    Lugares.ModoPorLugar = false;
    Mostrar({&PanelSelec, &ListPreFam, &PanelSelTit, &BotRetrocederFP}, true);
    PanelSelTit.Caption = T(txt::EligeGrupoFamiliaTitulo);
    listSelFP.Clear();
    ListPreFam.Clear();
    // NivelGrupos tells the draw and click handlers that the rows are groups; the list is refilled
    // with groups on every entry.
    NivelGrupos = true;
    for (const auto& gr : medio::Grupos()) ListPreFam.Add(gr.nombre);
    ListPreFam.ItemIndex = -1;
    // The sliding help runs only on the first entry.
    if (PrimeraAyuda) {
        Ayuda(T(txt::EligeGrupoFamilias) + ". " + T(txt::DespuesEligeFamilia) + " " + T(txt::PorUltimoTitulo), Width, kArribaAyuda);
        PrimeraAyuda = false;
    }
}

void TForm3::ListPreFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    if (!s.selected) c.brush.color = ListPreFam.EffectiveColor();
    c.FillRect(r);
    int icono = 9;
    // Group rows take the group's icon. In the family level, row 0 (the back row) has a fixed
    // icon, and a row with no entry in FilaFamilia keeps icon 9.
    if (NivelGrupos) icono = medio::IconoGrupo(i);
    else if (i == 0) icono = 43;
    else if (i < static_cast<int>(FilaFamilia.size())) icono = medio::IconoFamilia(FilaFamilia[static_cast<std::size_t>(i)]);
    ImageListIconos.Draw(c, r.left + 2, r.top + 2, icono);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 40, r.top + 4, ListPreFam.Items[static_cast<std::size_t>(i)]);
}

// The same list serves two levels, told apart by NivelGrupos. A click on a group turns it into
// that group's families; a click on a family opens the title pop-up.
void TForm3::ListPreFamMouseUp(int, int y) {
    const int fila = ListPreFam.ItemIndex;
    if (fila < 0 || fila >= ListPreFam.Count()) return;
    if (NivelGrupos) {
        // GrupoElegido is 1-based.
        GrupoElegido = fila + 1;
        fp::ListarFamilias(ListPreFam, FilaFamilia, lugares::Nivel::Medio, GrupoElegido);
        NivelGrupos = false;
        PanelSelTit.Caption = T(txt::FamiliasProfesionalesPunto);
        return;
    }
    // Row 0 of the family level is the way back to the groups.
    if (fila == 0) {
        BotRetroFamiClick();
        return;
    }
    if (fila >= static_cast<int>(FilaFamilia.size())) return;
    FamiliaElegida = FilaFamilia[static_cast<std::size_t>(fila)];
    const auto titulos = medio::TitulosDeFamilia(FamiliaElegida);
    ListTitFP.Clear();
    for (int t : titulos) ListTitFP.Add(medio::NombreTitulo(t));
    ListTitFP.ItemIndex = -1;
    FilaTituloBajoRaton = 0;
    // The pop-up stands beside the clicked row, growing upwards in the lower half.
    const int n = static_cast<int>(titulos.size());
    const int h = ListPreFam.ItemHeight;
    const int alto = n * ListTitFP.ItemHeight + 8;
    // This is the top of the clicked row in form coordinates. For example, with h = 20 and y = 47,
    // the row top is 40 within the list.
    const int fy = (y / h) * h + ListPreFam.Top + PanelSelec.Top;
    // In the lower half the pop-up ends near the clicked row and grows upwards, never above 110.
    // For example, with 5 titles and h = 20 it starts 85 px above fy.
    const int arriba = y < ListPreFam.Height / 2 ? fy : std::max(110, fy - (n - 1) * h - 5);
    ListTitFP.SetBounds(PanelSelec.Left - ListTitFP.Width - 10, arriba, ListTitFP.Width, alto);
    // The explanations go 40 px below the pop-up, but are pulled up to end 10 px above a 768 px
    // screen.
    ListFPExpli.SetBounds(ListTitFP.Left, std::min(arriba + alto + 40, 768 - ListFPExpli.Height - 10), ListTitFP.Width,
                          ListFPExpli.Height);
    Labeltitulo.SetBounds(ListTitFP.Left + 15, arriba - 30, Labeltitulo.Width, Labeltitulo.Height);
    LabelTitulo2.SetBounds(ListFPExpli.Left, ListFPExpli.Top - 30, LabelTitulo2.Width, LabelTitulo2.Height);
    ListFPExpli.Clear();
    // The first title's jobs show until the mouse moves over another title.
    if (!titulos.empty())
        for (const auto& l : medio::Puestos(titulos[0])) ListFPExpli.Add(l);
    Mostrar({&ListTitFP, &ListFPExpli, &Labeltitulo, &LabelTitulo2}, true);
}

// Back to the group level: the title pop-up closes and the list is rebuilt with the groups.
void TForm3::BotRetroFamiClick() {
    NivelGrupos = true;
    ListPreFam.Clear();
    for (const auto& gr : medio::Grupos()) ListPreFam.Add(gr.nombre);
    ListPreFam.ItemIndex = -1;
    Mostrar({&ListTitFP, &ListFPExpli, &Labeltitulo, &LabelTitulo2}, false);
    PanelSelTit.Caption = T(txt::EligeGrupoFamiliaTitulo);
}

void TForm3::ListTitFPMouseMove(int x, int y) {
    const int k = ListTitFP.ItemAtPos({x, y}) + 1;
    // k is 1-based. Hovering over the same row again returns early, so the jobs are not refilled
    // on every mouse move.
    if (k < 1 || k > ListTitFP.Count() || k == FilaTituloBajoRaton) return;
    FilaTituloBajoRaton = k;
    ListTitFP.ItemIndex = k - 1;
    ListFPExpli.Clear();
    for (const auto& l : medio::Puestos(g::CatFp().Inicio(FamiliaElegida) + k)) ListFPExpli.Add(l);
}

void TForm3::ListTitFPMouseUp(int x, int y) {
    const int fila = ListTitFP.ItemAtPos({x, y});
    if (fila < 0 || fila >= ListTitFP.Count()) return;
    AbrirTitulo(g::CatFp().Inicio(FamiliaElegida) + fila + 1);
}

// TituloElegidoGM is set first, because the blinking, the detail pages and the printing all read
// it.
void TForm3::AbrirTitulo(int titulo) {
    TituloElegidoGM = titulo;
    Mostrar({&ListPreFam, &PanelSelec, &ListTitFP, &ListFPExpli, &Labeltitulo, &LabelTitulo2, &LabAyuGM, &HeliPeque},
            false);
    TimerAyu.Stop();
    PanelSelTit.Caption.clear();
    PanelCarSel.Caption = medio::NombreTitulo(titulo);
    Mostrar({&PanelSelTit, &PanelCarSel, &BotRequisitos, &BotPuesto, &BotTelefono, &botAsig, &BotImprimir,
             &BotRetrocederFP},
            true);
    BotTelefono.Hide();  // the all-FP switch belongs to the places of a town
    listSelFP.Clear();
    listSelFP.Hide();
    Lugares.AbrirTitulo(titulo);
    // The blink counter restarts, so each opened title blinks the full number of times.
    Parpadeos = 0;
    TimerParpadeo.Start();
}

void TForm3::TimerParpadeoTimer() { fp::Parpadear(TimerParpadeo, PanelCarSel, Parpadeos, medio::NombreTitulo(TituloElegidoGM)); }

// ---- a title's pages ------------------------------------------------------------------

void TForm3::Detalle(const std::string& cabecera, const std::vector<std::string>& lineas, int marca) {
    // The places grid and its note are hidden, so that the detail list is seen alone over the same
    // area.
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    PanelSelTit.Caption = cabecera;
    MarcaLista = marca;
    listSelFP.Clear();
    for (const auto& l : lineas) listSelFP.Add(l);
    listSelFP.font.name = "Sans";
    listSelFP.TopIndex = 0;
    listSelFP.cursor = ui::Cursor::HandPoint;
    listSelFP.Show();
}

void TForm3::BotRequisitosClick() { Detalle("", medio::Requisitos(), 1001); }
void TForm3::BotPuestoClick() { Detalle(T(txt::PuestosDeTrabajo), medio::Puestos(TituloElegidoGM), 1001); }
void TForm3::botAsigClick() { Detalle(T(txt::QueSeEstudiaFp), medio::Estudios(TituloElegidoGM), 100); }

void TForm3::listSelFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    // DibujarFilaDetalle may change the mark while drawing a row. It is stored back so that the
    // next row drawn sees it.
    fp::Detalle d{MarcaLista, 0, false};
    fp::DibujarFilaDetalle(c, listSelFP, i, r, s, d, ImageList1);
    MarcaLista = d.marca;
}

// ---- back, print, leave ---------------------------------------------------------------

void TForm3::BotRetrocederFPClick() {
    // In the place-first view, the places view steps back itself. Only when it reports the menu
    // step is the menu shown.
    if (Lugares.ModoPorLugar) {
        if (Lugares.RetrocederPorLugar() == lugares::VistaLugares::Paso::Menu) MostrarMenu();
        return;
    }
    // A title's map or detail pages are showing.
    if (Lugares.MapaVisible() || listSelFP.Visible) {
        Mostrar({&BotRequisitos, &BotPuesto, &botAsig, &BotTelefono, &BotImprimir, &listSelFP, &LabAyuGM, &HeliPeque},
                false);
        TimerParpadeo.Stop();
        // A title opened from the places grid goes back to those places.
        if (Lugares.VolverALugares()) {
            Mostrar({&PanelCarSel, &PanelSelTit, &BotRetrocederFP}, true);
            return;
        }
        // From the title back to its family.
        Mostrar({&BotRequisitos, &BotPuesto, &botAsig, &BotTelefono, &BotImprimir, &listSelFP, &PanelCarSel, &LabAyuGM,
                 &HeliPeque},
                false);
        Lugares.ReponerMapa();
        Lugares.Ocultar();
        Mostrar({&PanelSelec, &ListPreFam, &PanelSelTit}, true);
        PanelSelTit.Caption = T(txt::FamiliasProfesionalesPunto);
        if (!PrimeraAyuda && !NivelGrupos) Mostrar({&ListTitFP, &ListFPExpli, &Labeltitulo, &LabelTitulo2}, true);
        if (PrimeraAyuda && !NivelGrupos) {
            // Entered from the places grid: the families of its group are not listed.
            NivelGrupos = true;
            BotRetroFamiClick();
        }
        // The help has had its turn; later returns do not show it again.
        PrimeraAyuda = false;
        return;
    }
    // From the browser's list level, Back goes to the menu.
    MostrarMenu();
}

void TForm3::botLug2Click() {
    heli.Stop();
    piloto.Stop();
    Mostrar({&botTit2, &botLug2, &botSalir, &he}, false);
    OcultarNavegador();
    Mostrar({&PanelCarSel, &PanelSelTit, &BotRetrocederFP}, true);
    Lugares.EntrarPorLugar();
}

void TForm3::BotImprimirClick() {
    // The place-first view prints the chosen place. The browser prints the title, once one has
    // been opened.
    if (Lugares.ModoPorLugar) {
        ImprimirLugar();
        return;
    }
    if (TituloElegidoGM > 0) ImprimirTitulo({});
}

void TForm3::ImprimirTitulo(const std::vector<int>& regiones) {
    const medio::Informe inf = medio::InformeDelTitulo(TituloElegidoGM, regiones);
    // An empty region list means all of them. A report of 152 lines or more (151 after the first)
    // asks the student to choose regions instead of printing.
    if (regiones.empty() && static_cast<int>(inf.lineas.size()) - 1 >= lugares::kLineasParaElegirRegiones) {
        Lugares.PedirRegiones();
        return;
    }
    // The preview: the report itself, in a fixed-width font.
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    // The mark 100 and the fixed-width font keep the preview's columns as the printer lays them
    // out.
    MarcaLista = 100;
    listSelFP.Clear();
    for (const auto& l : inf.lineas) listSelFP.Add(l);
    listSelFP.font.name = "Courier New";
    listSelFP.Show();
    Imprimir(inf.lineas, inf.negritas, true);
}

// A place's report needs a province, comarca or zone whose places are on show.
void TForm3::ImprimirLugar() {
    if (!Lugares.HayLugarElegido()) return;
    const auto inf = Lugares.InformeDelLugar();
    Imprimir(inf.lineas, inf.negritas, true);
}

void TForm3::Imprimir(const std::vector<std::string>& lineas, const std::vector<int>& negritas, bool tresColumnas) {
    fp::ImprimirInforme(app, impri, lineas, negritas, tresColumnas);
}

// The exit checks the itineraries screen first (it is only hidden), then the assistant when a
// callback is set, and otherwise goes to the start screen.
void TForm3::botSalirClick() {
    OcultarNavegador();
    for (ui::Timer* t : {&heli, &piloto}) t->Stop();
    if (DesdeItinerarios) {
        DesdeItinerarios = false;
        Hide();
        return;
    }
    Hide();
    if (DesdeAsistente && MostrarAsistente) {
        MostrarAsistente();
        return;
    }
    VolverAlInicio(app);
}
