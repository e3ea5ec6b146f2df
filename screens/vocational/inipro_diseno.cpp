// TFIniPro's design: the places of its components, the wiring of their
// events, and what its creation and a change of language set.
#include "catalogo_fp.h"
#include "comun.h"
#include "enganches.h"
#include "imagenes.h"
#include "inipro.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Height in pixels of each area row of ListSelFp; the list below is sized from it for exactly the
// nine areas: 9 × 36 + 4 = 328 px, with no scrolling.
constexpr int kFilaArea = 36;
constexpr ui::Color kAzulMarino(0x00, 0x00, 0x80);
}  // namespace

// The order matters: Disenar places the components, Conectar wires their events, and only then
// does FormCreate set fonts and captions and hide the entry controls, which therefore already have
// their places and handlers.
TFIniPro::TFIniPro(ui::Application& app) : ui::Form(app, "TFIniPro") {
    Disenar();
    Conectar();
    FormCreate();
}

void TFIniPro::Disenar() {
    ColocarPiel({degradeMapa2, TilArr, TilIzq, TilDer});
    // The year stands at the right edge; Basque's "Ikasturtea" needs the room.
    LabelFPIp1.SetBounds(40, 34, 610, 38);
    LabelAno.SetBounds(654, 34, 340, 38);
    LabelAno.alignment = ui::Alignment::Right;
    LabelAno.alignment = ui::Alignment::Right;
    LabelFPIp1.Transparent = true;
    LabelAno.Transparent = true;

    PanelSelTit0.SetBounds(20, 76, 974, 28);
    LabelAyu0.SetBounds(302, 5, 660, 18);
    LabelAyu0.Transparent = true;
    // Nine rows of kFilaArea plus 4 px of border, so all areas show at once.
    ListSelFp.SetBounds(20, 110, 430, 9 * kFilaArea + 4);
    ListSelFp.style = ui::ListStyle::OwnerDrawFixed;
    ListSelFp.ItemHeight = kFilaArea;
    ListTitFP.SetBounds(460, 110, 534, 100);
    ListTitFP.style = ui::ListStyle::OwnerDrawFixed;
    ListTitFP.ItemHeight = 18;
    // Six explanation rows of 15 px plus 8 px of border give 98 px, so the list ends at y 313,
    // under ListTitFP.
    ListFPExpli.SetBounds(460, 215, 534, 6 * 15 + 8);
    ListFPExpli.ItemHeight = 15;
    ListFPExpli.cursor = ui::Cursor::No;

    PanelAyuda.SetBounds(20, 450, 430, 200);
    chica.SetBounds(10, 16, 56, 168);
    chica.Transparent = true;
    // The seven help labels stack 25 px apart from y 14: the last starts at 164 and ends at 186,
    // inside the 200-px panel.
    ui::Label* ayuda[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7};
    for (int i = 0; i < 7; ++i) {
        ayuda[i]->SetBounds(76, 14 + 25 * i, 346, 22);
        ayuda[i]->Transparent = true;
    }

    PanelCarSel.SetBounds(20, 76, 290, 28);
    PanelSelTit.SetBounds(320, 76, 674, 28);
    Listsel.SetBounds(320, 110, 674, 510);
    Listsel.ItemHeight = 18;
    ui::Button* detalle[] = {&BotRequisitos, &BotAsig, &BotTra, &BotImprimir};
    // The four detail buttons stand 163 px apart from x 190 (158 wide plus a 5-px gap): 190, 353,
    // 516 and 679; BotLug, 320 wide from x 190, covers the first two on the same row.
    for (int i = 0; i < 4; ++i) detalle[i]->SetBounds(190 + 163 * i, 676, 158, 34);
    BotLug.SetBounds(190, 676, 320, 34);
    BotRetrocederFP.SetBounds(20, 676, 130, 34);
    // The places view lays out its map at the same corner as ListSelFp, so the map and the area
    // list share that place on the screen.
    Lugares.Disenar(20, 110);
    // The provinces and towns take the map's place: this screen hides the map
    // while they are listed.
    Lugares.ListSelLugFP.SetBounds(20, 110, 281, 540);
}

// Every closure captures this, so the handlers act on this form's own components and state.
void TFIniPro::Conectar() {
    // Escape takes the same way back.
    BotRetrocederFP.Cancel = true;
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onKeyDown = [this](int& k, ui::Shift s) { TeclaBuscar(*this, k, s); };
    onShow = [this] { FormActivate(); };
    TimerAyuda.onTimer = [this] { TimerAyudaTimer(); };
    TimerAyu.onTimer = [this] { TimerAyuTimer(); };
    TimerParpadeo.onTimer = [this] { TimerParpadeoTimer(); };
    ListSelFp.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListSelFpDrawItem(c, i, r, s); };
    ListSelFp.onMouseMove = [this](ui::Shift, int x, int y) { ListSelFpMouseMove(x, y); };
    ListSelFp.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListSelFpMouseUp(x, y); };
    ListTitFP.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListTitFPDrawItem(c, i, r, s); };
    ListTitFP.onMouseMove = [this](ui::Shift, int x, int y) { ListTitFPMouseMove(x, y); };
    ListTitFP.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListTitFPMouseUp(x, y); };
    BotRequisitos.onClick = [this] { BotRequisitosClick(); };
    BotAsig.onClick = [this] { botAsigClick(); };
    BotTra.onClick = [this] { BotTraClick(); };
    BotLug.onClick = [this] { BotLugClick(); };
    BotImprimir.onClick = [this] { BotImprimirClick(); };
    BotRetrocederFP.onClick = [this] { BotRetrocederFPClick(); };
    // Moving over the background hides the map's pop-up name panel, so it does not stay up once
    // the pointer leaves the map.
    degradeMapa2.onMouseMove = [this](ui::Shift, int, int) { Lugares.PanelMapa.Hide(); };

    // The places view gets the form's two title panels and print button, so it can set their
    // captions and show them; lugaresDeTitulo runs after a region's places for the chosen
    // programme are listed, records that a region was listed and hides the programme's pages in
    // Listsel so the places grid is seen.
    lugares::VistaLugares::Enlaces e;
    e.PanelSelTit = &PanelSelTit;
    e.PanelCarSel = &PanelCarSel;
    e.BotImprimir = &BotImprimir;
    e.lugaresDeTitulo = [this](int, const std::vector<lugares::Fila>&) {
        RegionListada = true;
        Listsel.Hide();
    };
    Lugares.Enlazar(std::move(e));
}

// The shared geometry and look are applied first; the screen's own font sizes and colours are set
// after them.
void TFIniPro::FormCreate() {
    ReglaGeometria(*this);
    AspectoComun(*this);
    Lugares.PanelMapa.font.size = 9;
    // 20 points, not 22: Basque's title and year need 966 px at 22 on a
    // line of 954.
    LabelFPIp1.font.size = 20;
    LabelFPIp1.font.color = kAzulMarino;
    LabelAno.font.size = 20;
    LabelAno.font.color = C(g::ColorTexto);
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelAyu0), static_cast<ui::Control*>(&PanelSelTit0),
                           static_cast<ui::Control*>(&PanelSelTit), static_cast<ui::Control*>(&PanelCarSel)})
        c->font.color = C(g::ColorGranate);
    // Refrescar fills the captions in the current language and VistaInicial sets up the first
    // view; ListSelFp, BotLug and BotRetrocederFP then stay hidden until an entry shows them.
    Refrescar();
    VistaInicial();
    Mostrar({&ListSelFp, &BotLug, &BotRetrocederFP}, false);
}

// The skin, the pictures and the programmes' tables are made ready when the
// screen is first shown, not at start-up.
void TFIniPro::Cargar() {
    // The skin is applied once through vestida_, apart from loading; the rest runs at most once
    // and not at all after a start-up failure, and cargado_ is set before the loads so a failing
    // one is not retried.
    VestirUnaVez(vestida_, {degradeMapa2, TilArr, TilIzq, TilDer});
    if (cargado_ || g::FalloArranque) return;
    cargado_ = true;
    ImageListIconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));
    ImageList1.AddStrip(DibujoDelPrograma("ImageListVinetas.png"));
    ImageListGuia.AddStrip(DibujoDelPrograma("ImageListGuia.png"));
    Lugares.CargarMapas();
    g::CargarCatalogoFpUnaVez();
    inipro::CargarProgramas();
    ListSelFp.Clear();
    const auto& c = inipro::Programas();
    // Area slot 0 is unused: list row 0 holds area 1, so row i holds area i + 1.
    for (int i = 1; i <= inipro::kAreas; ++i) ListSelFp.Add(c.areas[static_cast<std::size_t>(i)].nombre);
}

// Only captions and the background colour are set here, so it can run again whenever the language
// changes; the year label adds a fixed course after the translated word.
void TFIniPro::Refrescar() {
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    color = C(g::ColorFondo);
    LabelFPIp1.Caption = T(txt::TituloPcpi);
    LabelAno.Caption = T(txt::Curso) + "  2013/14";
    LabelAyu0.Caption = T(txt::EligeAreaProfesional);
    BotLug.Caption = T(txt::DondeSeImpartenPregunta);
    BotRetrocederFP.Caption = T(txt::Volver);
    BotRequisitos.Caption = T(txt::RequisitosAcceso);
    BotAsig.Caption = T(txt::QueSeEstudia);
    BotTra.Caption = T(txt::VerModulos) + "..";
    BotImprimir.Caption = T(txt::Imprimir);
}
