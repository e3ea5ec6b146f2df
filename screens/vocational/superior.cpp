// TForm8's handlers: each takes the rows of superior_filas and familias_fp
// and fills components.
#include "superior.h"

#include <algorithm>

#include "catalogo.h"
#include "comun.h"
#include "fp_comun.h"
#include "familias_fp.h"
#include "superior_filas.h"

using namespace pantallas;
namespace g = globales;
using lugares::Nivel;

namespace {
constexpr ui::Color kMarcado = ui::Color::Rgb(0x800080);
constexpr int kCabeceraDesde = 7;  // "-" rows before this one are no heading
}  // namespace

// ---- entries and leaving ----------------------------------------------------------

void TForm8::AbrirDesdePuerta() {
    // DesdeAsistente decides where menuFP3Click returns. Entering through a door clears it, so
    // leaving goes back to the start screen.
    DesdeAsistente = false;
    MostrarMenu();
}

void TForm8::AbrirDesdeAsistente() {
    // Unlike the door entry, this entry shows the form itself.
    DesdeAsistente = true;
    MostrarMenu();
    Show();
}

// The catalogue is loaded first because the rows and icons need it. With a group, the group and
// family clicks are replayed so the lists stand as if the student had opened them. The title's row
// is its number minus the family's start minus 1: with Inicio 12, title 14 is row 1.
void TForm8::AbrirTituloBuscado(int titulo, int grupo, int familia) {
    CargarCatalogo();
    AbrirDesdePuerta();
    if (grupo > 0) {
        MenuFP1Click();
        PulsarGrupoYFamilia(grupo, familia);
        ListTitFP.ItemIndex = titulo - familias::Inicio(Nivel::Superior, FamiliaElegida) - 1;
    }
    AbrirTitulo(titulo);
}

void TForm8::FormCloseQuery(bool& puede) {
    // Both timers stop before the question is asked.
    for (ui::Timer* t : {&TimerParpadeo, &Lugares.TimerEstrellas}) t->Stop();
    puede = SalirSiSeConfirma(app);
}

void TForm8::menuFP3Click() {
    Mostrar({&LabelFP1, &PanelFP}, false);
    TimerParpadeo.Stop();
    Lugares.TimerEstrellas.Stop();
    Hide();
    // The assistant is used only when this form was opened from it and the callback is set;
    // otherwise the app goes back to its start.
    if (DesdeAsistente && MostrarAsistente) {
        MostrarAsistente();
        return;
    }
    VolverAlInicio(app);
}

void TForm8::OcultarTodo() {
    // Every sub-panel is hidden, but not PanelFP or LabelFP1; MostrarMenu shows those.
    Mostrar({&PanelSel, &ListTitFP, &ListFPExpli, &Labeltitulo, &Labeltitulo2, &PanelSelTit, &PanelCarSel, &listSelFP,
             &PanelFpTit, &PanelEstadistica, &botTodaFP, &BotInternetC, &BotImprimir, &BotRetrocederFP},
            false);
    TimerParpadeo.Stop();
    Lugares.Ocultar();
}

void TForm8::MostrarMenu() {
    OcultarTodo();
    // Forgetting the places' return point and clearing both modes keeps Back from leading into an
    // old places view.
    Lugares.OlvidarRegreso();
    Lugares.ModoPorTitulo = Lugares.ModoPorLugar = false;
    Lugares.RejaConTitulos = false;
    Mostrar({&PanelFP, &LabelFP1}, true);
}

// ---- groups, families and the titles' pop-up ------------------------------------------

void TForm8::MenuFP1Click() {
    OcultarTodo();
    Lugares.OlvidarRegreso();
    PanelFP.Hide();
    // Title-first mode. FilaTituloBajoRaton is reset to 0 so the first hover over the titles'
    // pop-up always updates the explanation.
    Lugares.ModoPorTitulo = true;
    Lugares.ModoPorLugar = false;
    FilaTituloBajoRaton = 0;
    Mostrar({&PanelSel, &ListPreFam, &PanelSelTit, &BotRetrocederFP}, true);
    listSelFP.Clear();
    ListarGrupos();
}

// Place first: the map, then provinces, towns and their places.
void TForm8::MenuFP2Click() {
    OcultarTodo();
    PanelFP.Hide();
    Mostrar({&PanelCarSel, &PanelSelTit, &BotRetrocederFP}, true);
    Lugares.EntrarPorLugar();
}

void TForm8::ListarGrupos() {
    // NivelGrupos tells the draw and click handlers that the rows are groups, not families.
    NivelGrupos = true;
    ListPreFam.Clear();
    for (const auto& gr : familias::Grupos(Nivel::Superior)) ListPreFam.Add(gr.nombre);
    ListPreFam.ItemIndex = -1;
    PanelSelTit.Caption = T(txt::EligeGrupoFamiliaTitulo);
}

void TForm8::MostrarDesplegable(bool visible) {
    Mostrar({&ListTitFP, &ListFPExpli, &Labeltitulo, &Labeltitulo2}, visible);
}

void TForm8::ListPreFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    // Selected rows keep the brush the list set for the selection. Other rows are painted in the
    // list's own colour.
    if (!s.selected) c.brush.color = ListPreFam.EffectiveColor();
    c.FillRect(r);
    int icono = 9;
    // At the group level the icon comes from the group row. At the family level, row 0 (the way
    // back) gets icon 43, family rows get their family's icon, and any other row keeps 9.
    if (NivelGrupos) icono = familias::IconoGrupo(Nivel::Superior, i);
    else if (i == 0) icono = 43;
    else if (i < static_cast<int>(FilaFamilia.size()))
        icono = familias::IconoFamilia(Nivel::Superior, FilaFamilia[static_cast<std::size_t>(i)]);
    ImageListIconos.Draw(c, r.left + 2, r.top + 2, icono);
    // A clear brush keeps the text from painting over the row's background.
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 40, r.top + 4, ListPreFam.Items[static_cast<std::size_t>(i)]);
}

void TForm8::ListPreFamMouseUp(int, int y) {
    PanelFP.Hide();
    // The row comes from ItemIndex. `y` is used only to place the titles' pop-up.
    const int fila = ListPreFam.ItemIndex;
    if (fila < 0 || fila >= ListPreFam.Count()) return;
    if (NivelGrupos) {
        // Groups are numbered from 1, so row 0 is group 1. ListarFamilias refills both the list
        // and FilaFamilia, which maps each row to its family.
        GrupoElegido = fila + 1;
        fp::ListarFamilias(ListPreFam, FilaFamilia, Nivel::Superior, GrupoElegido);
        NivelGrupos = false;
        PanelSelTit.Caption = T(txt::FamiliasProfesionalesPunto);
        return;
    }
    if (fila == 0) {
        // Back to the groups, with the menu beside them.
        ListarGrupos();
        MostrarDesplegable(false);
        PanelFP.Show();
        return;
    }
    // A row past FilaFamilia has no family, so it opens nothing.
    if (fila >= static_cast<int>(FilaFamilia.size())) return;
    FamiliaElegida = FilaFamilia[static_cast<std::size_t>(fila)];
    const auto titulos = familias::TitulosDeFamilia(Nivel::Superior, FamiliaElegida);
    ListTitFP.Clear();
    for (int t : titulos) ListTitFP.Add(superior::NombreTitulo(t));
    ListTitFP.ItemIndex = -1;
    FilaTituloBajoRaton = 0;
    // Beside the clicked row, growing upwards in the lower half of the list.
    const int n = static_cast<int>(titulos.size());
    const int h = ListPreFam.ItemHeight;
    const int alto = n * ListTitFP.ItemHeight + 8;
    // fy is the clicked row's top on the form. For example, with h = 36, y = 100, ListPreFam.Top =
    // 4 and PanelSel.Top = 110, fy = 72 + 114 = 186. In the upper half the pop-up starts at that
    // row. In the lower half, with 3 titles and fy = 300, it starts at 300 − 72 − 5 = 223 so it
    // grows upwards.
    const int fy = (y / h) * h + ListPreFam.Top + PanelSel.Top;
    int arriba = y < ListPreFam.Height / 2 ? fy : fy - (n - 1) * h - 5;
    // The top is kept at 110 or lower on the screen, and high enough that the pop-up, a 40-pixel
    // gap and the explanation list end by 660. Where they cannot fit, 110 wins.
    arriba = std::clamp(arriba, 110, std::max(110, 660 - alto - 40 - ListFPExpli.Height));
    ListTitFP.SetBounds(PanelSel.Left - 375, arriba, ListTitFP.Width, alto);
    ListFPExpli.SetBounds(ListTitFP.Left, arriba + alto + 40, ListTitFP.Width, ListFPExpli.Height);
    Labeltitulo.SetBounds(ListTitFP.Left, arriba - 25, Labeltitulo.Width, Labeltitulo.Height);
    Labeltitulo2.SetBounds(ListFPExpli.Left, ListFPExpli.Top - 25, Labeltitulo2.Width, Labeltitulo2.Height);
    ListFPExpli.Clear();
    if (!titulos.empty())
        for (const auto& l : superior::Explicacion(titulos[0])) ListFPExpli.Add(l);
    MostrarDesplegable(true);
}

void TForm8::ListTitFPMouseMove(int x, int y) {
    // k is the 1-based row under the pointer. Rows out of range, and the row already shown, are
    // skipped, so the explanation is rebuilt only when the row changes.
    const int k = ListTitFP.ItemAtPos({x, y}) + 1;
    if (k < 1 || k > ListTitFP.Count() || k == FilaTituloBajoRaton) return;
    FilaTituloBajoRaton = k;
    ListTitFP.ItemIndex = k - 1;
    // A title without an explanation shows none, not the last one's.
    ListFPExpli.Clear();
    // A family's titles are numbered consecutively after Inicio: row k is title Inicio + k, as in
    // the mouse-up handler below.
    for (const auto& l : superior::Explicacion(familias::Inicio(Nivel::Superior, FamiliaElegida) + k))
        ListFPExpli.Add(l);
}

void TForm8::ListTitFPMouseUp(int x, int y) {
    const int fila = ListTitFP.ItemAtPos({x, y});
    if (fila < 0 || fila >= ListTitFP.Count()) return;
    AbrirTitulo(familias::Inicio(Nivel::Superior, FamiliaElegida) + fila + 1);
}

// ---- a chosen title and its menu ------------------------------------------------------

int TForm8::FamiliaDelTitulo(int titulo) {
    // All families are searched in order, and the first one that lists the title wins. The result
    // is 0 when no family lists it.
    for (int f = 1; f <= familias::NumFamilias(Nivel::Superior); ++f) {
        const auto ts = familias::TitulosDeFamilia(Nivel::Superior, f);
        if (std::find(ts.begin(), ts.end(), titulo) != ts.end()) return f;
    }
    return 0;
}

void TForm8::AbrirTitulo(int titulo) {
    // The chosen title is stored for the menu entries, the print and the statistics. All other
    // views are hidden, leaving the detail list and the title's menu.
    TituloElegidoGS = titulo;
    Mostrar({&PanelFP, &PanelSel, &ListPreFam, &PanelEstadistica, &BotImprimir, &botTodaFP, &BotInternetC}, false);
    MostrarDesplegable(false);
    Lugares.Ocultar();
    PanelSelTit.Caption.clear();
    PanelCarSel.Caption = superior::NombreTitulo(titulo);
    listSelFP.Clear();
    listSelFP.font.name = "Sans";
    Mostrar({&listSelFP, &BotRetrocederFP, &PanelCarSel, &PanelSelTit, &PanelFpTit}, true);
    // A new title: its menu unmarked.
    for (ui::Button* b : BotonesDelTitulo()) b->font = fuenteMenu_;
    // Blinking restarts from a count of 0 each time a title opens.
    Parpadeos = 0;
    TimerParpadeo.Start();
}

void TForm8::TimerParpadeoTimer() { fp::Parpadear(TimerParpadeo, PanelCarSel, Parpadeos, superior::NombreTitulo(TituloElegidoGS)); }

// A pressed entry of the title's menu stays purple and italic.
void TForm8::Marcar(ui::Button& b) {
    // Every menu entry calls this first, so the statistics panel closes unless the entry reopens
    // it, as MenuFPTitEstClick does.
    PanelEstadistica.Hide();
    b.font.color = kMarcado;
    b.font.italic = true;
}

void TForm8::MenuFpTit1Click() {
    Marcar(MenuFpTit1);
    PanelSelTit.Caption = T(txt::DondeSeEstudia);
    listSelFP.Clear();
    Lugares.AbrirTitulo(TituloElegidoGS);
    Mostrar({&PanelFpTit, &PanelFP}, false);
    BotRetrocederFP.Show();
}

void TForm8::Detalle(int cabecera, const std::vector<std::string>& lineas, int marca) {
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    PanelSelTit.Caption = T(cabecera);
    // DetalleLista holds what listSelFPDrawItem passes to DibujarFilaDetalle: the entry's mark
    // value (1001 or 100 here) and kCabeceraDesde.
    DetalleLista = {marca, kCabeceraDesde, true};
    listSelFP.Clear();
    for (const auto& l : lineas) listSelFP.Add(l);
    listSelFP.font.name = "Sans";
    listSelFP.font.size = 10;
    // Each new page starts scrolled to its top.
    listSelFP.TopIndex = 0;
    listSelFP.cursor = ui::Cursor::HandPoint;
    listSelFP.Show();
}

void TForm8::MenuFpTit2Click() {
    Marcar(MenuFpTit2);
    Detalle(txt::RequisitosAccesoCorto, superior::Requisitos(TituloElegidoGS), 1001);
}

void TForm8::MenuFpTit3Click() {
    Marcar(MenuFpTit3);
    Detalle(txt::QueSeEstudiaFp, superior::Estudios(TituloElegidoGS), 100);
}

void TForm8::MenuFpTit4Click() {
    Marcar(MenuFpTit4);
    Detalle(txt::AccesoDesdeFpSuperior, superior::Acceso(), 1001);
}

void TForm8::listSelFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    fp::DibujarFilaDetalle(c, listSelFP, i, r, s, DetalleLista, ImageList1);
}

// The statistics questions stand where the detail list was.
void TForm8::MenuFPTitEstClick() {
    Marcar(MenuFPTitEst);
    listSelFP.Hide();
    Lugares.reja.Hide();
    PanelSelTit.Caption = T(txt::Estadisticas);
    PanelEstadistica.Show();
}

void TForm8::Estadistica(int boton) {
    // When the callback is unset, the three statistics buttons do nothing. It receives the
    // button's number (1 to 3), the title and the title's statistics family.
    if (AbrirEstadisticas) AbrirEstadisticas(boton, TituloElegidoGS, superior::FamiliaEstadistica(TituloElegidoGS));
}

void TForm8::ButtonEstad1Click() { Estadistica(1); }
void TForm8::ButtonEstad2Click() { Estadistica(2); }
void TForm8::ButtonEstad3Click() { Estadistica(3); }

// The group's row, then the family's row under it, as the student clicks them.
void TForm8::PulsarGrupoYFamilia(int grupo, int familia) {
    // Clicking the group row lists its families and fills FilaFamilia, which the search below
    // depends on. If the family is not in that group, only the group is opened.
    PulsarFila(ListPreFam, grupo - 1, [this](int y) { ListPreFamMouseUp(0, y); });
    const auto f = std::find(FilaFamilia.begin(), FilaFamilia.end(), familia);
    if (f != FilaFamilia.end())
        PulsarFila(ListPreFam, static_cast<int>(f - FilaFamilia.begin()), [this](int y) { ListPreFamMouseUp(0, y); });
}

void TForm8::MenuFpTit6Click() {
    PanelEstadistica.Hide();
    TimerParpadeo.Stop();
    // A title opened from the places grid was not reached through its family:
    // its group and family are opened now, as if clicked.
    const int familia = FamiliaDelTitulo(TituloElegidoGS);
    // The lists are reopened only when they show groups or a different family. When this title's
    // family is already listed, it is kept as it is.
    if (familia > 0 && (NivelGrupos || familia != FamiliaElegida)) {
        int grupo = 0;
        // Groups 1 to 9 are searched, stopping at the first group that holds the family.
        for (int gr = 1; gr <= 9 && grupo == 0; ++gr) {
            const auto fs = familias::FamiliasDeGrupo(Nivel::Superior, gr);
            if (std::find(fs.begin(), fs.end(), familia) != fs.end()) grupo = gr;
        }
        if (grupo > 0) {
            ListarGrupos();
            PulsarGrupoYFamilia(grupo, familia);
        }
    }
    Mostrar({&listSelFP, &PanelFpTit, &PanelFP}, false);
    Mostrar({&PanelSel, &ListPreFam, &BotRetrocederFP, &PanelSelTit}, true);
    PanelSelTit.Caption = T(txt::FamiliasProfesionalesPunto);
    PanelCarSel.Hide();
    MostrarDesplegable(true);
    FilaTituloBajoRaton = 0;
}

// ---- print, back, Internet ----------------------------------------------------------

void TForm8::MenuFpTit5Click() {
    Marcar(MenuFpTit5);
    // An empty region list means every region.
    ImprimirTitulo({});
}

void TForm8::ImprimirTitulo(const std::vector<int>& regiones) {
    const superior::Informe inf = superior::InformeDelTitulo(TituloElegidoGS, regiones);
    if (regiones.empty() && static_cast<int>(inf.lineas.size()) - 1 >= lugares::kLineasParaElegirRegiones) {
        // Too long over every region: the user chooses the regions first.
        Mostrar({&PanelFpTit, &PanelFP, &listSelFP}, false);
        Lugares.PedirRegiones();
        return;
    }
    // The preview: the report from its line 1, in a fixed-width font.
    Lugares.reja.Hide();
    Lugares.LabelEjemplo.Hide();
    // The preview's mark value is 1001, there is no heading row, and the last field is false,
    // unlike Detalle's.
    DetalleLista = {1001, 0, false};
    listSelFP.Clear();
    for (std::size_t i = 1; i < inf.lineas.size(); ++i) listSelFP.Add(inf.lineas[i]);
    listSelFP.font.name = "Courier New";
    listSelFP.font.size = 10 + g::AjusteLetra;
    listSelFP.TopIndex = 0;
    listSelFP.Show();
    PanelSelTit.Caption = T(txt::ImprimirSuperior);
    fp::ImprimirInforme(app, impri, inf.lineas, inf.negritas);
}

void TForm8::BotImprimirClick() {
    // Printing from here needs place-first mode and a chosen place. Otherwise the click does
    // nothing.
    if (!Lugares.ModoPorLugar || !Lugares.HayLugarElegido()) return;
    const auto inf = Lugares.InformeDelLugar();
    fp::ImprimirInforme(app, impri, inf.lineas, inf.negritas);
}

// The region's education site, opened only as a web address.
void TForm8::BotInternetCMouseUp() {
    const int r = Lugares.RegionElegida;
    // Only regions 1 to kRegiones index webRegion. Any other value, including no region chosen,
    // leaves without opening anything.
    if (r < 1 || r > lugares::kRegiones) return;
    const std::string url = DireccionWeb(g::Cat().webRegion[static_cast<std::size_t>(r)].vista());
    // An empty address or a failed open gives a beep.
    if (url.empty() || !app.OpenDocument(url)) app.Beep();
}

void TForm8::BotRetrocederFPClick() {
    // In place-first mode the places view steps back by itself. Only the step that reaches the
    // Menu brings back the main menu.
    if (Lugares.ModoPorLugar) {
        if (Lugares.RetrocederPorLugar() == lugares::VistaLugares::Paso::Menu) MostrarMenu();
        return;
    }
    Mostrar({&BotImprimir, &PanelEstadistica}, false);
    Lugares.reja.Hide();
    // The map is shown after MenuFpTit1Click or a request for regions, so Back returns to the
    // title's menu.
    if (Lugares.MapaVisible()) {
        // From the map (or the choice of regions) back to the title's menu.
        Lugares.ReponerMapa();
        Lugares.Ocultar();
        PanelSelTit.Caption.clear();
        listSelFP.Clear();
        Mostrar({&PanelFpTit, &listSelFP}, true);
        return;
    }
    // A title opened from the places grid goes back to those places.
    TimerParpadeo.Stop();
    Mostrar({&PanelFpTit, &listSelFP}, false);
    // VolverALugares reports whether the title came from the places grid. If not, Back falls
    // through to the main menu.
    if (Lugares.VolverALugares()) {
        Mostrar({&PanelCarSel, &PanelSelTit, &BotRetrocederFP}, true);
        return;
    }
    MostrarMenu();
}
