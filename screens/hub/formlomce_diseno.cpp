// TFlomce's design: the places of the diagram, the wiring of its events and
// what its creation sets.
#include <string_view>

#include "comun.h"
#include "formlomce.h"

using namespace pantallas;
namespace g = globales;

namespace {

struct Sitio {
    int x, y, w, h;
};

// The boxes of the diagram: 2º of ESO along the bottom, 3º and 4º with their
// side boxes, the years' column, Bachillerato, FP grado medio, university
// and FP grado superior.
constexpr Sitio kCajas[14] = {
    {54, 638, 681, 41},  {6, 46, 41, 633},    {54, 578, 473, 41},  {558, 578, 177, 41}, {54, 514, 473, 41},
    {558, 514, 177, 41}, {54, 270, 65, 205},  {54, 46, 65, 173},   {126, 270, 129, 205}, {262, 270, 145, 205},
    {430, 270, 209, 205}, {126, 46, 129, 173}, {262, 46, 129, 173}, {430, 46, 177, 177},
};

// The six branches share their columns from Bachillerato up to university;
// the red bars stand between them.
constexpr int kColumnaArt = 70, kColumnaHu = 142, kColumnaSoc = 206, kColumnaIng = 267, kColumnaSal = 310,
              kColumnaCie = 353;
constexpr int kBarras[6] = {120, 188, 256, 303, 346, 412};
constexpr int kArribaBarras = 100, kAltoBarras = 385;

// The forty buttons, in the order of lomce::kBotonesDiagrama.
constexpr std::pair<int, int> kSitioBoton[lomce::kBotones] = {
    {110, 642}, {150, 642}, {110, 582}, {110, 518},                         // BitESO1-4
    {410, 642}, {410, 582},                                                 // BitMej1-2
    {690, 642}, {650, 582}, {690, 582}, {650, 518}, {690, 518},             // BitBas1-5
    {270, 480}, {440, 480}, {690, 480},                                     // BitFleESO1-2, BitFleDejar
    {470, 380}, {570, 380}, {560, 150}, {502, 231},                         // BitGM1-2, BitFleFP, BitFleGM
    {215, 480}, {267, 241}, {353, 226},                                     // BitEva1-2, BitFleSel
    {kColumnaSal, 398}, {kColumnaCie, 398}, {kColumnaSoc, 398},             // BitSal1, BitCie1, BitSoc1
    {kColumnaArt, 398}, {kColumnaIng, 398}, {kColumnaHu, 398},              // BitArt1, BitIng1, BitHu1
    {kColumnaArt, 318}, {kColumnaHu, 318}, {kColumnaSoc, 318},              // BitArt2, BitHu2, BitSoc2
    {kColumnaIng, 318}, {kColumnaSal, 318}, {kColumnaCie, 318},             // BitIng2, BitSal2, BitCie2
    {460, 150},                                                             // BitGS
    {kColumnaArt, 120}, {kColumnaHu, 120}, {kColumnaSoc, 120},              // BitArt3, BitHu3, BitSoc3
    {kColumnaIng, 120}, {kColumnaSal, 120}, {kColumnaCie, 120},             // BitIng3, BitSal3, BitCie3
};

// A label centred on a column of the diagram.
void Centrar(ui::Label& l, int centro, int y, int ancho) {
    l.SetBounds(centro - ancho / 2, y, ancho, 17);
    l.alignment = ui::Alignment::Center;
}

}  // namespace

TFlomce::TFlomce(ui::Application& app) : ui::Form(app, "TFlomce") {
    Disenar();
    Conectar();
    FormCreate();
}

std::array<ui::PaintBox*, 14> TFlomce::CrearCajas() {
    std::array<ui::PaintBox*, 14> cajas{};
    for (std::size_t i = 0; i < cajas.size(); ++i)
        cajas[i] = &addIn<ui::PaintBox>(Paneliti, "PaintBox" + std::to_string(i + 1));
    return cajas;
}

std::array<ui::Shape*, 8> TFlomce::CrearBarras() {
    std::array<ui::Shape*, 8> barras{};
    for (std::size_t i = 0; i < barras.size(); ++i)
        barras[i] = &addIn<ui::Shape>(Paneliti, "Shape" + std::to_string(i + 1));
    return barras;
}

std::array<ui::Image*, lomce::kBotones> TFlomce::CrearBotones() {
    std::array<ui::Image*, lomce::kBotones> botones{};
    for (std::size_t i = 0; i < botones.size(); ++i)
        botones[i] = &addIn<ui::Image>(Paneliti, lomce::kBotonesDiagrama[i].nombre);
    return botones;
}

ui::Image& TFlomce::Boton(std::string_view nombre) {
    for (std::size_t i = 0; i < Botones.size(); ++i)
        if (nombre == lomce::kBotonesDiagrama[i].nombre) return *Botones[i];
    return *Botones[0];
}

void TFlomce::Disenar() {
    // The rule of every screen: on a low desktop the window scrolls, so the
    // bottom of the diagram and of the step's text can be reached.
    ReglaGeometria(*this);

    degradeIti.SetBounds(0, 0, 1024, 768);
    Paneliti.SetBounds(1024 - 761, 0, 761, 689);
    Paneliti.align = ui::Align::Right;
    DisenarDiagrama();

    // The left side: back, title, invitation, arrows and the step's text.
    BitRetro.SetBounds(38, 15, 130, 40);
    LabelLOMCE.SetBounds(8, 80, 248, 50);
    LabelFle.SetBounds(8, 196, 248, 80);
    for (ui::Label* l : {&LabelLOMCE, &LabelFle}) {
        l->alignment = ui::Alignment::Center;
        l->WordWrap = true;
        l->Transparent = true;
    }
    BitFleIz.SetBounds(88, 288, 44, 44);
    BitFleDe.SetBounds(152, 288, 44, 44);
    // Taller than one step's text needs, because long lines wrap.
    ListExplica.SetBounds(0, 360, 264, 400);
    for (ui::ListBox* l : {&ListExplica, &ListBit}) {
        l->style = ui::ListStyle::OwnerDrawVariable;
        l->ItemHeight = 20;
    }
}

void TFlomce::DisenarDiagrama() {
    for (std::size_t i = 0; i < Cajas.size(); ++i) {
        const Sitio& s = kCajas[i];
        Cajas[i]->SetBounds(s.x, s.y, s.w, s.h);
    }
    ImageMuro1.SetBounds(54, 495, 473, 20);
    ImageMuro2.SetBounds(54, 247, 329, 20);
    for (ui::Image* m : {&ImageMuro1, &ImageMuro2}) {
        m->Stretch = true;
        m->Transparent = true;
    }
    for (std::size_t i = 0; i < 6; ++i) Barras[i]->SetBounds(kBarras[i], kArribaBarras, 5, kAltoBarras);
    Barras[6]->SetBounds(537, 300, 5, 160);  // grado medio
    Barras[7]->SetBounds(520, 76, 5, 140);   // grado superior
    for (ui::Shape* b : Barras) {
        b->brush.color = ui::colores::Red;
        b->pen.color = ui::colores::Red;
    }

    // Years and stages.
    Label5.SetBounds(22, 650, 20, 17);
    Label6.SetBounds(22, 590, 20, 17);
    Label7.SetBounds(22, 526, 20, 17);
    Label25.SetBounds(22, 326, 20, 17);
    Label26.SetBounds(22, 406, 20, 17);
    Label8.SetBounds(62, 650, 44, 17);
    Label9.SetBounds(62, 590, 44, 17);
    Label10.SetBounds(62, 526, 44, 17);
    Label29.SetBounds(54, 452, 353, 17);
    Label29.alignment = ui::Alignment::Center;
    Label30.SetBounds(54, 48, 337, 17);
    Label30.alignment = ui::Alignment::Center;
    LabelFPGM.SetBounds(434, 276, 201, 17);
    LabelFPGS.SetBounds(434, 52, 169, 17);
    LabelFPGM.alignment = LabelFPGS.alignment = ui::Alignment::Center;
    LabelEva1.SetBounds(104, 498, 108, 17);
    LabelEva2.SetBounds(119, 250, 140, 17);

    // Shown step by step.
    LabelEnsAca.SetBounds(150, 526, 176, 17);
    LabelEnsApli.SetBounds(330, 526, 190, 17);
    LabelMej1.SetBounds(300, 650, 106, 17);
    LabelMej2.SetBounds(300, 590, 106, 17);
    LabelFPB1.SetBounds(566, 590, 84, 17);
    LabelFPB2.SetBounds(566, 526, 84, 17);
    // Two rows, so that the branch names of neighbouring columns never meet.
    Centrar(LabelIti1, kColumnaArt + 16, 66, 64);
    Centrar(LabelIti3, kColumnaSoc + 16, 66, 70);
    Centrar(LabelIti4, kColumnaSal + 16, 66, 70);
    Centrar(LabelIti2, kColumnaHu + 16, 83, 100);
    Centrar(LabelIti5, kColumnaIng + 16, 83, 100);
    Centrar(LabelIti6, kColumnaCie + 16, 83, 70);
    LabelBach1.SetBounds(54, 274, 65, 17);
    LabelBach2.SetBounds(126, 274, 129, 34);
    LabelBach2.WordWrap = true;
    LabelBach3.SetBounds(262, 274, 145, 17);
    for (ui::Label* l : {&LabelBach1, &LabelBach2, &LabelBach3}) l->alignment = ui::Alignment::Center;

    for (std::size_t i = 0; i < Botones.size(); ++i) {
        Botones[i]->SetBounds(kSitioBoton[i].first, kSitioBoton[i].second, 32, 32);
        Botones[i]->ShowHint = true;
        Botones[i]->cursor = ui::Cursor::HandPoint;
    }
    BitImplanta.SetBounds(536, 2, 216, 40);

    // The panel of explanations, lists and the calendar.
    PanelEx.SetBounds(192, 216, 387, 292);
    ListBit.SetBounds(4, 4, 379, 248);
    grid.SetBounds(4, 4, 379, 248);
    grid.SetColCount(lomce::kColumnasCalendario);
    grid.SetRowCount(lomce::kFilasCalendario);
    grid.FixedCols = 0;
    grid.FixedRows = 0;
    BotCerrar.SetBounds(150, 256, 87, 30);
}

void TFlomce::Conectar() {
    // Escape takes the same way back.
    BitRetro.Cancel = true;
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onShow = [this] { Vestir(); };
    BitFleDe.onClick = [this] { BitFleDeClick(); };
    BitFleIz.onClick = [this] { BitFleIzClick(); };
    for (std::size_t i = 0; i < Botones.size(); ++i)
        Botones[i]->onClick = [this, i] { BitFleESO1Click(static_cast<int>(i)); };
    BitImplanta.onClick = [this] { BitImplantaClick(); };
    BotCerrar.onClick = [this] { BotCerrarClick(); };
    BitRetro.onClick = [this] { BitRetroClick(); };
    TimerPar.onTimer = [this] { TimerParTimer(); };
    Timerfle.onTimer = [this] { TimerfleTimer(); };
    for (ui::PaintBox* caja : Cajas) caja->onPaint = [this, caja](ui::Canvas& c) { PaintBoxPaint(*caja, c); };
    for (ui::ListBox* l : {&ListExplica, &ListBit}) {
        l->onDrawItem = [this, l](ui::Canvas& c, int i, ui::Rect r, ui::DrawState) { ListExplicaDrawItem(*l, c, i, r); };
        std::vector<int>& altos = l == &ListExplica ? altosExplica_ : altosBit_;
        l->onMeasureItem = [&altos](int i, int& alto) {
            if (i >= 0 && i < static_cast<int>(altos.size())) alto = altos[static_cast<std::size_t>(i)];
        };
    }
    grid.onDrawCell = [this](ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState) { gridDrawCell(c, col, fila, r); };
}

// The pictures are read and the floor tiled the first time the screen shows:
// start-up creates every screen and most are never visited.
void TFlomce::Vestir() {
    if (vestida_) return;
    vestida_ = true;
    CargarTextos();
    // The invitation blinks once per run, on the first visit: a timer
    // running under the hidden screen at start-up slows the room's guide.
    Timerfle.Start();
    Mosaico(degradeIti, g::ImagenCompartida::Suelo);
    ui::ImageFrames dibujos;
    dibujos.FrameWidth = dibujos.FrameHeight = 32;
    dibujos.AddStrip(DibujoDelPrograma("BotonesLomce.png"));
    for (std::size_t i = 0; i < Botones.size(); ++i)
        if (const ui::Bitmap* b = dibujos.Frame(static_cast<int>(i))) Botones[i]->Picture = *b;
    ui::ImageFrames flechas;
    flechas.FrameWidth = flechas.FrameHeight = 32;
    flechas.AddStrip(DibujoDelPrograma("ImageListFlechas.png"));
    if (const ui::Bitmap* b = flechas.Frame(0)) BitFleIz.Glyph = *b;
    if (const ui::Bitmap* b = flechas.Frame(1)) BitFleDe.Glyph = *b;
    BitImplanta.Glyph = DibujoDelPrograma("BitImplanta.png");
    BitRetro.Glyph = DibujoDelPrograma("BitRetro.png");
    const ui::Bitmap muro = DibujoDelPrograma("muro.png");
    ImageMuro1.Picture = muro;
    ImageMuro2.Picture = muro;
    ImageList1.frames.Clear();
    ImageList1.AddStrip(DibujoDelPrograma("ImageListVinetas.png"));
}

void TFlomce::FormCreate() {
    Paso = 0;
    TicksPaso = 0;
    TicksFlecha = 0;
    BitFleIz.Enabled = false;

    AspectoComun(*this);
    for (const auto& comp : Components()) {
        if (auto* l = dynamic_cast<ui::Label*>(comp.get())) {
            l->font.size = 9;
            l->font.color = ui::colores::Black;
            l->Transparent = true;
        }
    }
    for (ui::Panel* p : {&Paneliti, &PanelEx}) p->font.name = "Sans";
    grid.font.size = 9;
    BitImplanta.font.size = 9;  // its caption reads whole beside the picture
    LabelLOMCE.font.size = 12;
    LabelFle.font.size = 10;
    LabelLOMCE.font.color = LabelFle.font.color = ui::Color::Rgb(0x800000);

    // Parts that the steps bring in.
    Mostrar({&LabelEnsAca, &LabelEnsApli, &LabelMej1, &LabelMej2, &LabelFPB1, &LabelFPB2, &LabelIti1, &LabelIti2,
             &LabelIti3, &LabelIti4, &LabelIti5, &LabelIti6, &LabelBach1, &LabelBach2, &LabelBach3, &PanelEx},
            false);
    for (ui::Shape* b : Barras) b->Hide();
    for (ui::Image* b : Botones) b->Hide();
}

// The law's texts are read and placed the first time the screen shows, with
// its pictures: start-up only makes the components.
void TFlomce::CargarTextos() {
    lomce::Cargar(Tablas);
    Ayudas = lomce::Ayudas(Tablas.informa);
    auto rotulo = [this](int linea) { return lomce::Rotulo(Tablas.informa, linea); };
    BitImplanta.Caption = rotulo(41);
    LabelLOMCE.Caption = rotulo(42);
    LabelFle.Caption = rotulo(43);
    Continuacion = rotulo(44);
    Cabecera = " " + rotulo(45);
    Label30.Caption = rotulo(46);
    LabelBach2.Caption = rotulo(47);
    LabelEva1.Caption = LabelEva2.Caption = rotulo(48);
    LabelEnsAca.Caption = rotulo(49);
    LabelEnsApli.Caption = rotulo(50);
    LabelMej1.Caption = rotulo(51);
    LabelMej2.Caption = rotulo(52);
    LabelFPB1.Caption = LabelFPB2.Caption = rotulo(53);

    BitRetro.Caption = T(txt::Volver);
    BotCerrar.Caption = T(txt::Cerrar);
    LabelIti1.Caption = LabelBach1.Caption = T(txt::Artes);
    LabelIti2.Caption = T(txt::Humanidades);
    LabelIti3.Caption = T(txt::Sociales);
    LabelIti4.Caption = T(txt::Salud);
    LabelIti5.Caption = T(txt::Tecnologicas);
    LabelIti6.Caption = T(txt::Ciencias);
    LabelBach3.Caption = T(txt::Ciencias);
    LabelFPGS.Caption = T(txt::FpGradoSuperior);
    LabelFPGM.Caption = T(txt::FpGradoMedio);
    Label29.Caption = T(txt::EtapaBachillerato);
    Label8.Caption = Label9.Caption = Label10.Caption = T(txt::Eso);
    Label5.Caption = "2";
    Label6.Caption = "3";
    Label7.Caption = "4";
    Label25.Caption = "2";
    Label26.Caption = "1";
    Caption = LabelLOMCE.Caption;

    // The red bars between the branches pass behind these names, and the
    // final examinations stand on a wall: each name gets a plain ground
    // that fits its words in this language.
    for (ui::Label* l : {&LabelEva1, &LabelEva2, &Label29, &LabelBach1, &LabelBach2, &LabelBach3}) {
        l->Transparent = false;
        l->color = kFondoRotulo;
    }
    for (ui::Label* l : {&LabelEva1, &LabelEva2, &Label29, &LabelBach1, &LabelBach3}) {
        const int centro = l->Left + l->Width / 2, ancho = ui::MeasureTextWidth(l->font, l->Caption) + 8;
        l->Width = ancho;
        l->Left = centro - ancho / 2;
    }

    EscribirPaso(lomce::CodigoDePaso(0));
}
