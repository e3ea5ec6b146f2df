// TForm8's design: the places of its components, the wiring of their events,
// and what its creation and a change of language set.
#include "comun.h"
#include "enganches.h"
#include "fp_comun.h"
#include "imagenes.h"
#include "superior.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Height of a groups row: ListPreFam shows nine rows (9*36 = 324) and PanelSel adds 8, a 4-pixel
// margin on each side.
constexpr int kFilaGrupo = 36;
// Height of a pop-up or explanation row: ListFPExpli holds five rows plus 8, 5*18+8 = 98.
constexpr int kFilaTitulo = 18;
// Pitch of the title menu: each button is 40 high (46-6), so 6 pixels apart, and PanelFpTit holds
// seven: 7*46+8 = 330.
constexpr int kBotonMenuFp = 46;
}  // namespace

// Disenar places, Conectar wires, then FormCreate styles, sets captions through Refrescar and
// hides everything.
TForm8::TForm8(ui::Application& app) : ui::Form(app, "TForm8") {
    Disenar();
    Conectar();
    FormCreate();
}

void TForm8::Disenar() {
    ColocarPiel({degradeini, TilArr, TilIzq, TilDer});
    LabelFP1.SetBounds(40, 36, 600, 30);
    labelCentro.SetBounds(40, 728, 700, 24);

    PanelFP.SetBounds(230, 120, 320, 310);
    PanelFP.BevelOuter = ui::Bevel::None;
    MenuFP1.SetBounds(10, 10, 300, 50);
    MenuFP2.SetBounds(10, 130, 300, 50);
    menuFP3.SetBounds(10, 250, 300, 50);

    PanelSel.SetBounds(560, 110, 420, 9 * kFilaGrupo + 8);
    ListPreFam.SetBounds(4, 4, 412, 9 * kFilaGrupo);
    ListPreFam.style = ui::ListStyle::OwnerDrawFixed;
    ListPreFam.ItemHeight = kFilaGrupo;
    // The pop-up stands at a fixed distance left of the groups.
    ListTitFP.SetBounds(PanelSel.Left - 375, 110, 365, 100);
    ListTitFP.ItemHeight = kFilaTitulo;
    // The explanation and both labels share ListTitFP's left edge, one column.
    ListFPExpli.SetBounds(ListTitFP.Left, 260, 365, 5 * kFilaTitulo + 8);
    ListFPExpli.ItemHeight = kFilaTitulo;
    ListFPExpli.cursor = ui::Cursor::No;
    Labeltitulo.SetBounds(ListTitFP.Left, 85, 365, 20);
    Labeltitulo2.SetBounds(ListTitFP.Left, 235, 365, 20);

    PanelSelTit.SetBounds(320, 76, 674, 28);
    // A long title takes two lines of the smaller letter.
    PanelCarSel.SetBounds(20, 72, 290, 36);
    listSelFP.SetBounds(320, 110, 674, 510);
    listSelFP.style = ui::ListStyle::OwnerDrawFixed;
    listSelFP.ItemHeight = 18;
    PanelFpTit.SetBounds(20, 110, 290, 7 * kBotonMenuFp + 8);
    PanelFpTit.BevelOuter = ui::Bevel::None;
    int i = 0;
    // In BotonesDelTitulo's order, button i stands at y = 4+46i: the first at 4, the seventh at
    // 280.
    for (ui::Button* b : BotonesDelTitulo()) b->SetBounds(4, 4 + kBotonMenuFp * i++, 282, kBotonMenuFp - 6);
    PanelEstadistica.SetBounds(320, 110, 674, 3 * 50 + 16);
    i = 0;
    // Three buttons 50 apart; PanelEstadistica is 3*50+16 = 166 high.
    for (ui::Button* b : {&ButtonEstad1, &ButtonEstad2, &ButtonEstad3}) b->SetBounds(8, 8 + 50 * i++, 658, 42);

    BotRetrocederFP.SetBounds(20, 676, 130, 34);
    i = 0;
    // Imprimir, Toda la FP and Internet sit 170 apart, at x 320, 490 and 660.
    for (ui::Button* b : {&BotImprimir, &botTodaFP, &BotInternetC}) b->SetBounds(320 + 170 * i++, 676, 160, 34);
    // The places view starts where PanelFpTit does, at (20, 110).
    Lugares.Disenar(20, 110);
}

std::vector<ui::Button*> TForm8::BotonesDelTitulo() {
    return {&MenuFpTit1, &MenuFpTit2, &MenuFpTit3, &MenuFpTit4, &MenuFPTitEst, &MenuFpTit5, &MenuFpTit6};
}

void TForm8::Conectar() {
    // Escape takes the same way back.
    menuFP3.Cancel = true;
    BotRetrocederFP.Cancel = true;
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onKeyDown = [this](int& k, ui::Shift s) { TeclaBuscar(*this, k, s); };
    // Each show asks for the catalogue; CargarCatalogo does the work only once.
    onShow = [this] { CargarCatalogo(); };
    TimerParpadeo.onTimer = [this] { TimerParpadeoTimer(); };
    MenuFP1.onClick = [this] { MenuFP1Click(); };
    MenuFP2.onClick = [this] { MenuFP2Click(); };
    menuFP3.onClick = [this] { menuFP3Click(); };
    ListPreFam.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListPreFamMouseUp(x, y); };
    ListPreFam.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListPreFamDrawItem(c, i, r, s); };
    ListTitFP.onMouseMove = [this](ui::Shift, int x, int y) { ListTitFPMouseMove(x, y); };
    ListTitFP.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListTitFPMouseUp(x, y); };
    MenuFpTit1.onClick = [this] { MenuFpTit1Click(); };
    MenuFpTit2.onClick = [this] { MenuFpTit2Click(); };
    MenuFpTit3.onClick = [this] { MenuFpTit3Click(); };
    MenuFpTit4.onClick = [this] { MenuFpTit4Click(); };
    MenuFPTitEst.onClick = [this] { MenuFPTitEstClick(); };
    MenuFpTit5.onClick = [this] { MenuFpTit5Click(); };
    MenuFpTit6.onClick = [this] { MenuFpTit6Click(); };
    ButtonEstad1.onClick = [this] { ButtonEstad1Click(); };
    ButtonEstad2.onClick = [this] { ButtonEstad2Click(); };
    ButtonEstad3.onClick = [this] { ButtonEstad3Click(); };
    listSelFP.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { listSelFPDrawItem(c, i, r, s); };
    // Toda la FP is handled by the places view, not by this form.
    botTodaFP.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { Lugares.BotTodaFPClick(); };
    BotInternetC.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotInternetCMouseUp(); };
    BotImprimir.onClick = [this] { BotImprimirClick(); };
    BotRetrocederFP.onClick = [this] { BotRetrocederFPClick(); };
    // Moving over the background hides the places view's map panel.
    degradeini.onMouseMove = [this](ui::Shift, int, int) { Lugares.PanelMapa.Hide(); };

    // The places view gets this form's title panels, bottom buttons and three callbacks.
    lugares::VistaLugares::Enlaces e;
    e.PanelSelTit = &PanelSelTit;
    e.PanelCarSel = &PanelCarSel;
    e.BotImprimir = &BotImprimir;
    e.BotTodaFP = &botTodaFP;
    e.BotInternet = &BotInternetC;
    e.abrirTitulo = [this](int t) {
        // The three bottom buttons are hidden before the title opens.
        Mostrar({&BotImprimir, &botTodaFP, &BotInternetC}, false);
        AbrirTitulo(t);
    };
    // Only listSelFP is hidden; the title number and rows are not used here.
    e.lugaresDeTitulo = [this](int, const std::vector<lugares::Fila>&) { listSelFP.Hide(); };
    e.regionesElegidas = [this] {
        // With no region chosen nothing is printed.
        if (!Lugares.RegionesElegidas.empty()) ImprimirTitulo(Lugares.RegionesElegidas);
    };
    Lugares.Enlazar(std::move(e));
}

void TForm8::FormCreate() {
    ReglaGeometria(*this);
    AspectoComun(*this);
    Lugares.PanelMapa.font.size = 9;
    LabelFP1.font.size = 18;
    LabelFP1.font.color = C(g::ColorGranate);
    LabelFP1.ShadowColor = C(g::ColorSombra);
    labelCentro.font.size = 13;
    LabelFP1.Transparent = labelCentro.Transparent = true;
    PanelCarSel.font.size = 9;
    labelCentro.font.color = C(g::ColorGranate);
    labelCentro.ShadowColor = C(g::ColorSombra);
    for (ui::Panel* p : {&PanelFP, &PanelFpTit}) p->color = C(g::ColorFondo);
    // Copied before any button is marked; Marcado reads font.italic.
    fuenteMenu_ = MenuFpTit1.font;
    Refrescar();
    // After a failed start-up the captions are set but nothing is hidden.
    if (g::FalloArranque) return;
    OcultarTodo();
    LabelFP1.Hide();
}

// The skin, the icons, the maps and the vocational tables are made ready when
// the screen is first shown, not at start-up: most sessions never open it.
void TForm8::CargarCatalogo() {
    // Loads at most once; after a failed start-up the flag stays false and nothing loads.
    if (catalogoCargado_ || g::FalloArranque) return;
    catalogoCargado_ = true;
    VestirUnaVez(vestida_, {degradeini, TilArr, TilIzq, TilDer});
    fp::PrepararPrimeraVista(ImageListIconos, ImageList1, Lugares);
}

// Every translated caption is set here, so running it again relabels the whole screen.
void TForm8::Refrescar() {
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    color = C(g::ColorFondo);
    MenuFP1.Caption = T(txt::TitulosGradoSuperior);
    MenuFP2.Caption = T(txt::DondeSeEstudia);
    menuFP3.Caption = T(txt::Volver);
    MenuFpTit1.Caption = T(txt::DondeSeEstudia);
    MenuFpTit2.Caption = T(txt::RequisitosAccesoCorto);
    MenuFpTit3.Caption = T(txt::QueSeEstudiaSuperior);
    MenuFpTit4.Caption = T(txt::AccesoA) + " " + T(txt::Universidad);
    MenuFPTitEst.Caption = T(txt::Estadisticas);
    MenuFpTit5.Caption = T(txt::ImprimirSuperior);
    MenuFpTit6.Caption = T(txt::OtroTituloFamilia);
    ButtonEstad1.Caption = T(txt::CuantosCentrosTitulo);
    ButtonEstad2.Caption = T(txt::PorFamiliaFp);
    ButtonEstad3.Caption = T(txt::ComparativaTitulosPuestos);
    botTodaFP.Caption = T(txt::TodaLaFp);
    // The only caption not taken from the text table.
    BotInternetC.Caption = "Internet";
    LabelFP1.Caption = T(txt::FpSuperiorCorto);
    labelCentro.Caption = PieDePantalla();
    BotImprimir.Caption = T(txt::Imprimir);
    BotRetrocederFP.Caption = T(txt::Volver);
    Labeltitulo.Caption = T(txt::EligeUnTitulo);
    Labeltitulo2.Caption = T(txt::InformacionTitulo) + "  ";
    PanelSelTit.font.color = C(g::ColorTexto);
}
