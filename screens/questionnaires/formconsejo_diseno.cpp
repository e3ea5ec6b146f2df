// TFormCon's design: places, wiring, and what its creation loads and sets.
#include "cargadores.h"
#include "comun.h"
#include "formconsejo.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Height in pixels of each result-grid row; the grid's height is derived from it, e.g. 12
// itineraries give 12 * 32 + 4 = 388.
constexpr int kAltoFila = 32;
}  // namespace

// The eight help labels are created inside payuda as slots 1..8 (slot 0 is never set) before
// `Disenar`, which places them through these pointers; `Conectar` then wires the events and
// `FormCreate` loads the tables and opens the menu view.
TFormCon::TFormCon(ui::Application& app) : ui::Form(app, "TFormCon") {
    for (int i = 1; i <= 8; ++i)
        LabelAyu[static_cast<std::size_t>(i)] = &addIn<ui::Label>(payuda, "LabelAyu" + std::to_string(i));
    Disenar();
    Conectar();
    FormCreate();
}

void TFormCon::Disenar() {
    ColocarPiel({degradecon, TilArr, TilIzqC, TilDerC});
    labelCentro.SetBounds(330, 730, 660, 26);
    labelCentro.alignment = ui::Alignment::Center;

    // The panel fits four 40-high buttons at a 48-pixel pitch plus margins: 4 * 48 + 8 = 200, with
    // buttons at y 8, 56, 104 and 152.
    PanelMenuCon.SetBounds(36, 60, 270, 4 * 48 + 8);
    ui::Button* menu[] = {&Menucua, &MenuGus, &MenuMedia, &MenuRetroCon};
    for (int i = 0; i < 4; ++i) menu[i]->SetBounds(8, 8 + 48 * i, 254, 40);

    PanelListCon.SetBounds(326, 44, 668, 676);
    PanelListCon.BevelOuter = ui::Bevel::None;
    PanelResCon.SetBounds(8, 8, 652, 32);
    // The four lists share one place in the work area; `MostrarVista` shows only the one that
    // belongs to the current view.
    for (ui::ListBox* l : {&ListCua, &Listint, &ListCarreras, &ListPorque}) l->SetBounds(8, 48, 652, 560);
    ListCua.MultiSelect = Listint.MultiSelect = true;
    // Owner drawing with a fixed 20-pixel row: `ListPorqueDrawItem` paints each row.
    ListPorque.style = ui::ListStyle::OwnerDrawFixed;
    ListPorque.ItemHeight = 20;
    // Wide enough for the longest itinerary name in any language.
    ListResul.SetBounds(8, 48, 480, consejo::kItinerarios * kAltoFila + 4);
    ListResul.SetColCount(2);
    ListResul.SetRowCount(consejo::kItinerarios);
    // No fixed rows or columns, so every grid row is an itinerary and every column is data.
    ListResul.FixedCols = ListResul.FixedRows = 0;
    ListResul.ColWidths = {400, 60};
    ListResul.DefaultRowHeight = kAltoFila;
    ListResul.GridLines = false;
    // The action buttons line up under the work area as each view shows them.
    for (ui::Button* b : {&VerResul, &revisa, &acabarCua, &BotPorque, &ImpResul, &grabar}) b->SetBounds(8, 624, 156, 40);
    LabelAviso.SetBounds(20, 0, 300, 22);
    LabelAviso.color = ui::Color(255, 255, 160);
    LabelAviso.Transparent = false;

    payuda.SetBounds(36, 290, 270, 364);
    payuda.BevelOuter = ui::Bevel::None;
    chica.SetBounds(8, 190, 56, 168);
    chica.Transparent = true;
    // Labels are stacked 22 pixels apart from y = 6, so label 8 sits at 6 + 22 * 7 = 160.
    for (int i = 1; i <= 8; ++i) LabelAyu[static_cast<std::size_t>(i)]->SetBounds(8, 6 + 22 * (i - 1), 258, 22);
}

void TFormCon::Conectar() {
    // Escape takes the same way back.
    MenuRetroCon.Cancel = revisa.Cancel = true;
    onShow = [this] { FormShow(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    Menucua.onClick = [this] { MenucuaClick(); };
    MenuGus.onClick = [this] { MenuGusClick(); };
    MenuMedia.onClick = [this] { MenuMediaClick(); };
    MenuRetroCon.onClick = [this] { MenuRetroConClick(); };
    ListCua.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListCuaMouseUp(); };
    Listint.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListintMouseUp(); };
    VerResul.onClick = [this] { VerResulClick(); };
    ListResul.onDrawCell = [this](ui::Canvas& c, int col, int f, ui::Rect r, ui::DrawState s) {
        ListResulDrawCell(c, col, f, r, s);
    };
    // Only the pointer's height is passed on, so the handler works from y alone.
    ListResul.onMouseMove = [this](ui::Shift, int, int y) { ListResulMouseMove(y); };
    ListResul.onDblClick = [this] { ListResulClick(); };
    PanelListCon.onMouseMove = [this](ui::Shift, int, int) { LabelAviso.Hide(); };
    // The background shares the panel's handler, so the hint also hides when the pointer leaves
    // the panel over the background.
    degradecon.onMouseMove = PanelListCon.onMouseMove;
    ListCarreras.onClick = [this] { ListCarrerasClick(); };
    // `ListPorque` reuses `ListCarreras`' handler: a click on either list returns to the ranking
    // it covers.
    ListPorque.onClick = [this] { ListCarrerasClick(); };
    ListPorque.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListPorqueDrawItem(c, i, r, s); };
    BotPorque.onClick = [this] { BotPorqueClick(); };
    revisa.onClick = [this] { revisaClick(); };
    acabarCua.onClick = [this] { acabarCuaClick(); };
    ImpResul.onClick = [this] { ImpResulClick(); };
    grabar.onClick = [this] { grabarClick(); };
    TimerAyuda.onTimer = [this] { TimerAyudaTimer(); };
}

void TFormCon::Vestir() { VestirUnaVez(vestida_, {degradecon, TilArr, TilIzqC, TilDerC}); }

void TFormCon::FormCreate() {
    // `ReglaGeometria` runs before anything is loaded or styled.
    ReglaGeometria(*this);
    // The two lists this screen owns.
    g::CargarTabla(g::RutaIdioma("cualidad"), cualidad_, 60);
    g::CargarTabla(g::RutaIdioma("interes"), interes_, 60);
    // Table lines are 1-based, so line i lands at index i - 1, as `PorqueDe` expects of its texts.
    for (int i = 1; i <= cualidad_.cuenta; ++i) textosCualidad_.push_back(g::Recortar(cualidad_.linea(i)));
    for (int i = 1; i <= interes_.cuenta; ++i) textosInteres_.push_back(g::Recortar(interes_.linea(i)));
    // Each part's per-itinerary item lists, which are later scored against the ticks.
    listasCualidad_ = consejo::ListasDeParte(consejo::Parte::Cualidades);
    listasInteres_ = consejo::ListasDeParte(consejo::Parte::Intereses);

    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    Menucua.Caption = T(txt::PrimeraParteCualidades);
    MenuGus.Caption = T(txt::SegundaParteIntereses);
    MenuMedia.Caption = T(txt::MediaDosPartesConsejo);
    MenuRetroCon.Caption = T(txt::Volver);
    VerResul.Caption = T(txt::VerResultadosConsejo);
    revisa.Caption = T(txt::RevisarRespuestas);
    acabarCua.Caption = T(txt::Terminar);
    ImpResul.Caption = T(txt::Imprime);
    grabar.Caption = T(txt::GuardarInforme);
    BotPorque.Caption = T(txt::PorQue);
    LabelAviso.Caption = T(txt::PulsaParaVerEstudios);
    CualidadesAbiertas = InteresesAbiertos = false;
    NombreConsejo.clear();

    // The frames are cleared before the strip is added, so the icons are not added a second time.
    ImageListIconos.frames.Clear();
    ImageListIconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));

    // The common look goes first, and every setting below overrides it.
    AspectoComun(*this);
    labelCentro.font.size = 15;
    // Without a school name, the year alone (not " - 2013/14").
    const std::string centro = g::QuitarBlancosFinales(g::NombreCentro);
    // When the trimmed school name is empty, the year label stands alone; otherwise the name and
    // the year are joined with " - ".
    labelCentro.Caption = centro.empty() ? std::string("2013/14") : centro + " - " + "2013/14";
    // As the degree screen's: the highlight colour as a band under the
    // letters hid the floor, so only the letters and their shadow show.
    labelCentro.Transparent = true;
    labelCentro.font.color = C(g::ColorGranate);
    labelCentro.ShadowColor = C(g::ColorSombra);
    color = C(g::ColorFondo);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelListCon, &ListResul, &ListCua, &Listint, &ListPorque, &payuda})
        c->color = C(g::ColorFondo);
    ListCarreras.color = C(g::ColorCrema);
    PanelMenuCon.color = C(g::ColorPanel);
    PanelResCon.color = C(g::ColorAzul);
    PanelResCon.font.color = ui::colores::White;
    PanelListCon.font.color = C(g::ColorGranate);
    // Unbolds every label among the form's components, the help labels included.
    for (const auto& comp : Components())
        if (auto* l = dynamic_cast<ui::Label*>(comp.get())) l->font.bold = false;
    for (ui::Control* l : std::initializer_list<ui::Control*>{&ListCua, &Listint, &ListCarreras, &ListPorque, &ListResul})
        l->font.size = 11;
    // The screen opens on the menu with the help panel hidden.
    MostrarVista(Vista::Menu);
    payuda.Hide();
}
