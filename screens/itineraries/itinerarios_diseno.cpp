// TForm2's design: the places of its components, the wiring of their events,
// and what its creation and a change of language set.
#include "arranque_pantallas.h"
#include "comun.h"
#include "itinerarios.h"

using namespace pantallas;
namespace g = globales;
namespace it = itinerarios;

namespace {
// Names of the node buttons as the form was first drawn: node k is button k - 1.
std::string NombreNodo(int k) {
    // For example, node 2 is "b1", node 3 is "B2" and node 4 is "BitBtn3".
    if (k == 2) return "b1";
    if (k == 3) return "B2";
    return "BitBtn" + std::to_string(k - 1);
}

}  // namespace

// A small round mark on the chart: what a node button shows.
ui::Bitmap MarcaNodo() {
    // A 14 by 14 white bitmap with a blue disc inset by one pixel and a bold white "i" at (5, 1).
    ui::Bitmap b(14, 14, ui::Color(255, 255, 255));
    ui::Canvas c = b.GetCanvas();
    c.brush.color = ui::Color(30, 80, 200);
    c.pen.color = ui::Color(10, 30, 90);
    c.Ellipse(ui::Rect{1, 1, 13, 13});
    c.brush.style = ui::BrushStyle::Clear;
    c.font.name = "Sans";
    c.font.height = 10;
    c.font.bold = true;
    c.font.color = ui::colores::White;
    c.TextOut(5, 1, "i");
    return b;
}

// The order of the calls matters. The node panels are added before the list, buttons and bubble
// are raised, so those stay on top. Disenar builds the diagram's labels before FormCreate, whose
// Refrescar fills them in.
TForm2::TForm2(ui::Application& app) : ui::Form(app, "TForm2") {
    // Only slots 1 to 8 are filled; slot 0 stays null. Node slots 0 and 1 likewise stay null.
    for (int i = 1; i <= 8; ++i) LabelAyu[static_cast<std::size_t>(i)] = &addIn<ui::Label>(payuda, "LabelAyu" + std::to_string(i));
    for (int k = 2; k <= it::kNodos; ++k) {
        const auto i = static_cast<std::size_t>(k);
        PanelesNodo[i] = &add<ui::Panel>("PanelNodo" + std::to_string(k));
        Nodos[i] = &addIn<ui::Image>(*PanelesNodo[i], NombreNodo(k));
    }
    // The list and its buttons lie over the node buttons.
    PanelLista.BringToFront();
    BotCerrarV.BringToFront();
    botContextual.BringToFront();
    payuda.BringToFront();
    PanelExplica.BringToFront();
    Disenar();
    Conectar();
    FormCreate();
}

void TForm2::Disenar() {
    // The layout is laid out in fixed pixels for a 1024 by 768 client area.
    degradeIti.SetBounds(0, 0, 1024, 768);
    TilArr.SetBounds(0, 0, 1024, 30);
    LabelAno.SetBounds(20, 570, 270, 110);
    LabelNom.SetBounds(20, 690, 280, 74);
    LabelNom.WordWrap = true;

    PanelItiner.SetBounds(0, 0, 1024, 768);
    PanelItiner.BevelOuter = ui::Bevel::None;
    // Five buttons at a 44 px pitch plus an 8 px margin give a height of 228.
    PanelMenu.SetBounds(20, 300, 270, 5 * 44 + 8);
    ui::Button* menu[] = {&BotItinerarios, &BotExplica, &botCuestio, &BotGradoMedio, &BitAcabarLogse};
    for (int i = 0; i < 5; ++i) menu[i]->SetBounds(8, 8 + 44 * i, 254, 38);
    // The questionnaires' menu opens beside the menu, never over its buttons.
    PanelMenu2.SetBounds(PanelMenu.Left + PanelMenu.Width + 4, PanelMenu.Top + 88, 356, 3 * 44 + 40);
    ui::Button* m2[] = {&BotCuestio1, &BotCuestio3, &BotCuestio2};
    for (int i = 0; i < 3; ++i) m2[i]->SetBounds(8, 8 + 44 * i, 340, 38);
    LabelGM.SetBounds(8, 8 + 44 * 3, 340, 28);
    LabelGM.WordWrap = true;

    PanelCuestio.SetBounds(310, 40, 700, 670);
    Gcuestio.SetBounds(4, 4, 692, 600);
    Gcuestio.SetColCount(3);
    Gcuestio.FixedCols = 0;
    Gcuestio.FixedRows = 1;
    // The columns total 670 px, inside the grid's 692.
    Gcuestio.ColWidths = {470, 150, 50};
    Gcuestio.DefaultRowHeight = 22;
    ListresCues.SetBounds(4, 4, 692, 600);
    ListresCues.style = ui::ListStyle::OwnerDrawFixed;
    ListresCues.ItemHeight = 20;
    ui::Button* abajo[] = {&BotResCues, &ImpResul, &grabar, &AcabarCues};
    // Four buttons and, after the first part, "Continuar" at their right:
    // all inside the panel, apart.
    for (int i = 0; i < 4; ++i) abajo[i]->SetBounds(4 + 148 * i, 620, 146, 34);
    BotContinuar.SetBounds(AcabarCues.Left + AcabarCues.Width + 6, AcabarCues.Top - 2, 96, 38);
    PanelCar.SetBounds(40, 60, 620, 480);
    ListCar.SetBounds(4, 4, 612, 424);
    BotImpTit.SetBounds(4, 436, 200, 34);
    BotCerrar.SetBounds(500, 436, 110, 34);
    LabelAviso.SetBounds(0, 0, 260, 22);
    LabelAviso.color = ui::Color(255, 255, 200);

    payuda.SetBounds(6, 40, 294, 184);
    payuda.Hide();  // shown with a topic's lines
    chica.SetBounds(4, 8, 56, 168);
    for (int i = 1; i <= 8; ++i) {
        ui::Label& l = *LabelAyu[static_cast<std::size_t>(i)];
        // The labels are 21 px apart from y 6, so the eighth spans y 153 to 173, inside the 184 px
        // bubble.
        l.SetBounds(64, 6 + 21 * (i - 1), 226, 20);
        l.Transparent = true;
    }

    // Every node shows the same bitmap. Each panel starts hidden at the origin.
    const ui::Bitmap marca = MarcaNodo();
    for (int k = 2; k <= it::kNodos; ++k) {
        ui::Panel& p = *PanelesNodo[static_cast<std::size_t>(k)];
        p.SetBounds(0, 0, 14, 14);
        p.BevelOuter = ui::Bevel::None;
        p.Hide();
        ui::Image& b = *Nodos[static_cast<std::size_t>(k)];
        b.SetBounds(0, 0, 14, 14);
        b.Picture = marca;
        b.Transparent = true;
        b.cursor = ui::Cursor::HandPoint;
        b.ShowHint = true;
    }
    List_Sel.style = ui::ListStyle::OwnerDrawFixed;
    List_Sel.ItemHeight = 17;
    PanelLista.BevelOuter = ui::Bevel::None;
    PanelLista.Hide();
    BotCerrarV.SetBounds(0, 0, 60, 20);
    BotCerrarV.Hide();
    botContextual.SetBounds(0, 0, 150, 26);
    botContextual.Hide();

    // What only a mode shows starts hidden.
    Mostrar({&PanelMenu2, &PanelCuestio, &PanelCar, &LabelAviso, &ListresCues, &BotContinuar, &grabar, &ImpResul}, false);

    DisenarExplica();
}

// Wires every event to its handler. Setting Cancel lets Escape press that button.
void TForm2::Conectar() {
    // Escape takes the same way back.
    BitAcabarLogse.Cancel = true;
    BotCerrarExplica.Cancel = true;
    BotCerrarEx.Cancel = true;
    BotCerrarV.Cancel = true;
    BotCerrar.Cancel = true;
    KeyPreview = true;
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onKeyDown = [this](int& k, ui::Shift s) { FormKeyDown(k, s); };
    onActivate = [this] { FormActivate(); };
    // A click on the chart (the form: the floor picture is hidden while the
    // chart shows) or on the help bubble's text or picture.
    onClick = [this] { FormClick(); };
    chica.onClick = [this] { FormClick(); };
    for (int i = 1; i <= 8; ++i) LabelAyu[static_cast<std::size_t>(i)]->onClick = [this] { FormClick(); };
    // Moving over the form turns the contextual button's text white, while moving over the button
    // turns it navy.
    onMouseMove = [this](ui::Shift, int, int) { botContextual.font.color = ui::colores::White; };
    PanelMenu.onClick = [this] { Avanzar(); };
    payuda.onClick = [this] { FormClick(); };
    BotItinerarios.onClick = [this] { BotItinerariosClick(); };
    BotExplica.onClick = [this] { BotExplicaClick(); };
    BitAcabarLogse.onClick = [this] { BitAcabarLogseClick(); };
    // Hovering over or clicking the questionnaire entry opens the submenu, and hovering over the
    // other three entries listed closes it.
    botCuestio.onMouseMove = [this](ui::Shift, int, int) { PanelMenu2.Show(); };
    botCuestio.onClick = [this] { PanelMenu2.Show(); };
    BotGradoMedio.onClick = [this] {
        if (AbrirGradoMedio) AbrirGradoMedio();
    };
    for (ui::Button* b : {&BotItinerarios, &BotGradoMedio, &BitAcabarLogse})
        b->onMouseMove = [this](ui::Shift, int, int) { PanelMenu2.Hide(); };
    degradeIti.onMouseMove = [this](ui::Shift, int, int) { LabelAviso.Hide(); };
    BotCuestio1.onClick = [this] { BotCuestio1Click(); };
    BotCuestio3.onClick = [this] { BotCuestio3Click(); };
    BotCuestio2.onClick = [this] { BotCuestio2Click(); };
    // k is captured by value, so each node reports its own number.
    for (int k = 2; k <= it::kNodos; ++k) Nodos[static_cast<std::size_t>(k)]->onClick = [this, k] { b48Click(k); };
    BotCerrarV.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotCerrarVMouseUp(); };
    botContextual.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { botContextualMouseUp(); };
    botContextual.onMouseMove = [this](ui::Shift, int, int) { botContextual.font.color = ui::Color(0, 0, 128); };
    List_Sel.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { List_SelDrawItem(c, i, r, s); };
    TimerParpadeo.onTimer = [this] { TimerParpadeoTimer(); };
    TimerLista.onTimer = [this] { TimerListaTimer(); };
    TimerAyuda.onTimer = [this] { TimerAyudaTimer(); };
    BotCerrarExplica.onClick = [this] { BitAcabarLogseClick(); };
    BotCerrarEx.onClick = [this] { PanelEx.Hide(); };

    Gcuestio.onClick = [this] { GcuestioClick(); };
    BotResCues.onClick = [this] { BotResCuesClick(); };
    ListresCues.onClick = [this] { ListresCuesClick(); };
    ListresCues.onMouseMove = [this](ui::Shift, int x, int y) { ListresCuesMouseMove(x, y); };
    ListresCues.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListresCuesDrawItem(c, i, r, s); };
    ImpResul.onClick = [this] { ImpResulClick(); };
    grabar.onClick = [this] { grabarClick(); };
    BotImpTit.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotImpTitMouseUp(); };
    BotCerrar.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { PanelCar.Hide(); };
    ListCar.onClick = [this] { PanelCar.Hide(); };
    AcabarCues.onClick = [this] { acabarCuesClick(); };
    BotContinuar.onClick = [this] { BotContinuarClick(); };
}

// The shared geometry and look go first, and these fonts then override them. The results and
// details lists use Courier New.
void TForm2::FormCreate() {
    ReglaGeometria(*this);
    AspectoComun(*this);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Gcuestio, &ListresCues, &List_Sel, &ListCar, &ListBoxEx}) {
        c->font.bold = false;
        c->font.size = 10;
    }
    ListresCues.font.name = "Courier New";
    ListCar.font.name = "Courier New";
    // The skins are tiled the first time the screen is seen: start-up holds
    // no screen-sized picture for a screen nobody has opened yet.
    onShow = [this] {
        if (vestida_) return;
        Mosaico(TilArr, g::ImagenCompartida::Marcoar);
        Mosaico(degradeIti, g::ImagenCompartida::Suelo);
        vestida_ = true;
    };
    // Each image list is cleared before its strip is added.
    Vinetas.frames.Clear();
    Vinetas.AddStrip(DibujoDelPrograma("ImageListVinetas.png"));
    Iconos.frames.Clear();
    Iconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));
    // The bubble's designed position is stored in ayudaLeft_ and ayudaTop_.
    ayudaLeft_ = payuda.Left;
    ayudaTop_ = payuda.Top;
    AvisoLimite = true;
    Refrescar();
    // A failed table load only sets FalloPantallas; creation goes on.
    if (!it::CargarTablas()) FalloPantallas = true;
}

// Texts and colours; called again when the language changes.
void TForm2::Refrescar() {
    color = C(g::ColorFondo);
    PanelItiner.color = C(g::ColorFondo);
    PanelExplica.color = C(g::ColorFondo);
    payuda.color = C(g::ColorFondo);
    Gcuestio.color = C(g::ColorVerde);
    List_Sel.color = C(g::ColorCrema);
    botContextual.color = ui::colores::Yellow;
    for (ui::ShadowLabel* l : {&LabelAno, &LabelNom}) {
        l->font.color = C(g::ColorTexto);
        l->ShadowColor = ui::colores::White;
    }
    // "\r" breaks the caption after the translated word, and the school year itself is fixed text.
    LabelAno.Caption = T(txt::Curso) + "\r2013/14";
    LabelAno.font.size = 33;
    const std::string centro = g::QuitarBlancosFinales(g::NombreCentro);
    const std::size_t n = g::ContarCaracteres(centro);
    LabelNom.Caption = centro;
    // The size shrinks with the name's character count: above 45 gives 16, 36 to 45 gives 18, 26
    // to 35 gives 20, and shorter gives 22. For example, 40 characters give 18.
    LabelNom.font.size = n > 45 ? 16 : n >= 36 ? 18 : n >= 26 ? 20 : 22;

    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    BotItinerarios.Caption = T(txt::Itinerarios);
    botCuestio.Caption = T(txt::Cuestionario);
    BitAcabarLogse.Caption = T(txt::Volver);
    BotCuestio1.Hint = T(txt::PistaDosPartes);
    BotCuestio2.Hint = T(txt::PistaElegirCiclo);
    BotCuestio3.Hint = T(txt::SoloPrimeraParte);
    BotCuestio1.Caption = T(txt::CuestionarioCompleto);
    BotCuestio2.Caption = T(txt::CuestionarioInteresesFp);
    BotCuestio3.Caption = T(txt::CuestionarioSoloPrimeraParte);
    LabelGM.Caption = T(txt::CuestionarioGmNoDisponible);
    LabelGM.font.bold = false;
    LabelGM.font.size = 9;
    LabelAviso.Caption = T(txt::PulsaParaVerEstudios);
    botContextual.Caption = T(txt::MasInformacion);
    BotCerrarV.Caption = T(txt::Cerrar);
    BotCerrarEx.Caption = T(txt::Cerrar);
    BotCerrarExplica.Caption = T(txt::Volver);
    BotExplica.Caption = T(txt::MeHePerdido);
    LabelNota.Caption = T(txt::Nota) + " " + T(txt::HablaConTuTutor);
    // The diagram: stages (FP and PCPI in cream, the exams in green) and captions.
    for (std::size_t i = 0; i < Etapas.size(); ++i) {
        Etapas[i]->Caption = it::TextoEtapa(static_cast<int>(i));
        // Stages 6, 9 and 16 take the cream colour, and every other stage green.
        Etapas[i]->color = C(i == 6 || i == 9 || i == 16 ? g::ColorCrema : g::ColorVerde);
    }
    for (std::size_t i = 0; i < NotasExplica.size(); ++i) {
        NotasExplica[i]->Caption = it::TextoRotulo(static_cast<int>(i));
        NotasExplica[i]->font.size = 8;
        NotasExplica[i]->font.bold = false;
    }
    LabelFamilias.Caption = T(txt::FamiliasProfesionales);
    BotGradoMedio.Caption = T(txt::FpGradoMedio);
    // An arrow's hint names where it leads; out of the exam, "No" leads to FP.
    const auto& flechas = it::Flechas();
    // The loop stops at the shorter of the arrow table and the arrow images.
    for (std::size_t i = 0; i < flechas.size() && i < FlechasExplica.size(); ++i) {
        const std::string a = it::TextoEtapa(flechas[i].hasta);
        // Only the arrow from stage 6 to stage 7 gets the "No: " prefix.
        FlechasExplica[i]->Hint = flechas[i].desde == 6 && flechas[i].hasta == 7 ? T(txt::No) + ": " + a : a;
    }
    BotImpTit.Caption = T(txt::ImprimirEstaLista);
    // Node hints come from PistaDe for nodes 2 to kNodos, the same range the constructor created.
    for (int k = 2; k <= it::kNodos; ++k) Nodos[static_cast<std::size_t>(k)]->Hint = it::PistaDe(k);
}
