// TForm5's design: places, wiring and what its creation sets.
#include "asistente.h"

#include "cargadores.h"
#include "comun.h"

using namespace pantallas;
namespace g = globales;
namespace as = asistente;

namespace {
// The yellow of the texts that scroll.
constexpr ui::Color kAmarillo = ui::Color::Rgb(0xFFFF9D);
// The route panels and their text panel; the arrows stand at the text
// panel's right edge, level with the helicopter's start for each.
constexpr int kAnchoTextos = 420, kAltoTextos = 540, kArribaTextos = 60;
// Each column's buttons are 40 tall and kSalto apart, which leaves 6 pixels between them. All six
// columns share x 612 inside their route panel.
constexpr int kXBotones = 612, kAnchoBoton = 360, kAltoBoton = 40, kSalto = 46;
}  // namespace

// The order matters. Disenar places Panel1, whose Left FormCreate reads for DestinoDeslizar.
// Conectar wires Flecha(2..8), which need the images to exist. FormCreate then styles the controls
// and hides them.
TForm5::TForm5(ui::Application& app) : ui::Form(app, "TForm5") {
    Disenar();
    Conectar();
    FormCreate();
}

// Fixed coordinates for a 1024 by 768 form; children are placed relative to their parent panel.
void TForm5::Disenar() {
    Fondo.SetBounds(0, 0, 1024, 768);

    // The start panel is centred: 212 + 600 + 212 = 1024.
    PInicio.SetBounds(212, 100, 600, 440);
    TiledBitmap8.SetBounds(0, 0, 600, 440);
    Panel2.SetBounds(50, 36, 220, 90);
    Panel3.SetBounds(330, 36, 220, 90);
    Panel9.SetBounds(50, 160, 500, 240);
    // The introduction starts at Top 240, which equals Panel9's height, so it begins just below
    // the visible area. FormActivate and the scrolling timer reset it to the same place.
    Textoinicio.SetBounds(10, 240, 480, 220);
    // Start positions only; ElegirRuta moves both buttons down to y 712 once a route is chosen.
    BotEso.SetBounds(262, 560, 220, 44);
    BotBachi.SetBounds(542, 560, 220, 44);

    for (ui::Panel* p : {&PanelEso, &PanelBachi}) p->SetBounds(10, 16, 1004, 684);
    // Clear of the first column of buttons.
    L41.SetBounds(60, 14, 540, 34);
    Lb1.SetBounds(60, 14, 540, 34);
    // The text panels sit 60 below the route title, at x 0 of their route panel.
    for (ui::Panel* p : {&p4, &Pb}) p->SetBounds(0, kArribaTextos, kAnchoTextos, kAltoTextos);
    for (ui::Image* t : {&TiledBitmap2, &TiledBitmap1}) t->SetBounds(0, 0, kAnchoTextos, kAltoTextos);
    for (ui::Label* l : {&LabelCentro, &LabelCentroB}) l->SetBounds(10, 150, 400, 26);
    // Third, second and first text from top to bottom, each beside its arrow.
    for (ui::Label* l : {&LabelT3, &LabelT7}) l->SetBounds(20, 12, 380, 84);
    for (ui::Label* l : {&LabelT2, &LabelT6}) l->SetBounds(20, 258, 380, 84);
    // The first text is at the bottom and the third at the top, matching the order of the
    // etiquetas arrays in Ruta.
    for (ui::Label* l : {&LabelT1, &LabelT5}) l->SetBounds(20, 446, 380, 84);
    // The moving panel has the first text's bounds, but ElegirRuta and MoverTexto reposition it
    // over whichever label is current.
    for (ui::Panel* p : {&Panel1, &Panel5}) p->SetBounds(20, 446, 380, 84);
    // Top 84 equals Panel1's height, so the text starts just below its window. In MoverTexto it
    // waits 5 ticks, then rises 2 a tick, and rests once Top < 0: 84 - 2*43 = -2, on tick 48.
    for (ui::Label* l : {&texto4, &TextoBa}) l->SetBounds(0, 84, 380, 84);
    // 426, six pixels right of the 420-wide text panel.
    const int xFlecha = kAnchoTextos + 6;
    // ESO arrows are at y 68, 60 + 270 + 8 = 338 and 60 + 540 - 17 = 583. From top to bottom they
    // stand beside the third, second and first text.
    Image2.SetBounds(xFlecha, kArribaTextos + 8, 32, 32);
    Image3.SetBounds(xFlecha, kArribaTextos + kAltoTextos / 2 + 8, 32, 32);
    Image4.SetBounds(xFlecha, kArribaTextos + kAltoTextos - 17, 32, 32);
    // Image5 stands beside the route title, not the text panel. ImageClick sends it to the
    // Bachillerato side because its number is above 4, and BotonesDePaso gives it no buttons.
    Image5.SetBounds(14, 15, 32, 32);
    Image6.SetBounds(xFlecha, kArribaTextos + 8, 32, 32);
    Image7.SetBounds(xFlecha, kArribaTextos + kAltoTextos / 2, 32, 32);
    Image8.SetBounds(xFlecha, kArribaTextos + kAltoTextos - 25, 32, 32);
    // Size and transparency only; ImageClick sets each flight's start position from VueloDe.
    for (ui::Image* h : {&he, &HeB}) {
        h->SetBounds(0, 0, 72, 48);
        h->Transparent = true;
    }

    // Each flight ends at the text panel's width + 104: the buttons of its
    // arrow stand beside it, one under another.
    auto columna = [](int arriba, std::initializer_list<ui::Button*> botones) {
        // Lays the buttons down from arriba. For example, columna(40, three buttons) gives tops
        // 40, 86 and 132.
        for (ui::Button* b : botones) {
            b->SetBounds(kXBotones, arriba, kAnchoBoton, kAltoBoton);
            arriba += kSalto;
        }
    };
    columna(40, {&BGarantia, &BDejar, &BotDiversi});
    columna(300, {&BtGM, &Biti, &CatTit});
    columna(560, {&BcBachi, &BotProfe});
    columna(50, {&BotFP, &BotFP2});
    // Four buttons from 280 give tops 280, 326, 372 and 418, ending at 458.
    columna(280, {&BFpTitGsAsis, &BiCar, &CatTitB, &BitiB});
    columna(560, {&BConsejoAsis, &BotProfeB});

    // The information panels stand where the route's texts do (those hide
    // meanwhile), so that they cover no button.
    const int xInfo = 10, yInfo = 16 + kArribaTextos, altoInfo = kAltoTextos;
    // These panels belong to the form, not the route panel. (10, 76) is p4's position, (0, 60),
    // shifted by the route panel's (10, 16).
    PanelDiversifi.SetBounds(xInfo, yInfo, kAnchoTextos, altoInfo);
    // 408 by 488 leaves 52 pixels below the list for the close button. That button runs from 500
    // to 534, six above the panel's bottom.
    ListBox1.SetBounds(6, 6, kAnchoTextos - 12, altoInfo - 52);
    BotCerrar.SetBounds(6, altoInfo - 40, 110, 34);
    PanelFP2.SetBounds(xInfo, yInfo, kAnchoTextos, altoInfo);
    ListFP2.SetBounds(6, 6, kAnchoTextos - 12, altoInfo - 52);
    BotCerrar2.SetBounds(6, altoInfo - 40, 110, 34);

    // Same row, y 712, as the route buttons once a route has been chosen.
    BotRetroAsis.SetBounds(20, 712, 150, 40);
}

void TForm5::Conectar() {
    // Escape takes the same way back.
    BotRetroAsis.Cancel = BotCerrar.Cancel = BotCerrar2.Cancel = true;
    // Blinking, the way back is hidden half the time: Escape still takes it.
    onKeyDown = [this](int& k, ui::Shift) {
        // TimerMueTexBotBACHITimer blinks this button only while Paso < kPasoInicio, so the same
        // test decides here. Setting k to 0 marks the key as taken.
        if (k == ui::key::Escape && !BotRetroAsis.Visible && Paso < as::kPasoInicio) {
            BotRetroAsisClick();
            k = 0;
        }
    };
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    // The texts' floor (TiledBitmap2, TiledBitmap1) takes no click: the
    // texts lie over it, and a click there would start the route again.
    for (ui::Control* c : {static_cast<ui::Control*>(&L41), static_cast<ui::Control*>(&Panel2),
                           static_cast<ui::Control*>(&BotEso)})
        c->onClick = [this] { L41Click(); };
    for (ui::Control* c : {static_cast<ui::Control*>(&Lb1), static_cast<ui::Control*>(&Panel3),
                           static_cast<ui::Control*>(&BotBachi)})
        c->onClick = [this] { Lb1Click(); };
    // Each arrow passes its own number. ImageClick uses it to pick the route (2..4 ESO, 5..8
    // Bachillerato) and the flight.
    for (int n = 2; n <= 8; ++n) Flecha(n)->onClick = [this, n] { ImageClick(n); };
    TimerComienzo.onTimer = [this] { TimerComienzoTimer(); };
    TimerMueTexFleESO.onTimer = [this] { TimerMueTexFleESOTimer(); };
    TimerMueTexFleBACHI.onTimer = [this] { TimerMueTexFleBACHITimer(); };
    TimerMueTexBotBACHI.onTimer = [this] { TimerMueTexBotBACHITimer(); };
    TimerVuela.onTimer = [this] { TimerVuelaTimer(); };
    TimerVuela2.onTimer = [this] { TimerVuela2Timer(); };
    // Several pairs share a handler: CatTit and CatTitB, Biti and BitiB, BotProfe and BotProfeB.
    // Each pair opens the same screen from either route.
    const std::pair<ui::Button*, void (TForm5::*)()> botones[] = {
        {&BGarantia, &TForm5::BGarantiaClick},       {&BDejar, &TForm5::BDejarClick},
        {&BotDiversi, &TForm5::BotDiversiClick},     {&BtGM, &TForm5::BtGMClick},
        {&Biti, &TForm5::BitiClick},                 {&CatTit, &TForm5::CatTitClick},
        {&BcBachi, &TForm5::BcBachiClick},           {&BotProfe, &TForm5::BotProfeClick},
        {&BotFP, &TForm5::BotFPClick},               {&BotFP2, &TForm5::BotFP2Click},
        {&BFpTitGsAsis, &TForm5::BFpTitGsAsisClick}, {&BiCar, &TForm5::BiCarClick},
        {&CatTitB, &TForm5::CatTitClick},            {&BitiB, &TForm5::BitiClick},
        {&BConsejoAsis, &TForm5::BConsejoAsisClick}, {&BotProfeB, &TForm5::BotProfeClick},
        {&BotCerrar, &TForm5::BotCerrarClick},       {&BotCerrar2, &TForm5::BotCerrar2Click},
        {&BotRetroAsis, &TForm5::BotRetroAsisClick},
    };
    // "h = h": clang 14 (the checked build) cannot capture a structured binding.
    for (const auto& [b, h] : botones) b->onClick = [this, h = h] { (this->*h)(); };
}

// Maps 2..8 to Image2..Image8 and returns null outside that range. ImageClick checks for null
// before reading Top.
ui::Image* TForm5::Flecha(int n) {
    ui::Image* f[] = {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
    return n >= 2 && n <= 8 ? f[n - 2] : nullptr;
}

void TForm5::FormCreate() {
    ReglaGeometria(*this);
    // The phrases must be set before Textos, which copies them into the route labels.
    eso_.frases = as::TextosEso();
    bachi_.frases = as::TextosBachillerato();
    Textos();
    Panel2.Caption = "ESO";
    Panel3.Caption = T(txt::BachillCorto);

    AspectoComun(*this);
    color = C(g::ColorFondo);
    for (ui::Panel* p : {&Panel2, &Panel3}) {
        p->font = {"Sans", 24, 0, C(g::ColorGranate), true};
        p->cursor = ui::Cursor::HandPoint;
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&L41), static_cast<ui::Control*>(&Lb1)}) {
        c->font.size = 18;
        c->font.color = C(g::ColorGranate);
        c->cursor = ui::Cursor::HandPoint;
    }
    for (ui::Label* l : {&L41, &Lb1, &LabelCentro, &LabelCentroB}) l->Transparent = true;
    for (ui::Label* l : {&LabelCentro, &LabelCentroB}) {
        l->alignment = ui::Alignment::Center;
        l->font.color = C(g::ColorGranate);
    }
    // The moving label gets the same yellow, size and centring as the labels it scrolls over. This
    // way a text that comes to rest looks unchanged when its label appears.
    for (ui::Label* l : {&LabelT1, &LabelT2, &LabelT3, &LabelT5, &LabelT6, &LabelT7, &texto4, &TextoBa}) {
        l->color = kAmarillo;
        l->font.size = 13;
        l->alignment = ui::Alignment::Center;
        l->layout = ui::Layout::Center;
    }
    for (ui::Panel* p : {&Panel1, &Panel5, &Panel9}) p->color = kAmarillo;
    Textoinicio.color = kAmarillo;
    Textoinicio.font.size = 13;
    Textoinicio.alignment = ui::Alignment::Center;
    for (ui::Image* f : {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8}) {
        f->cursor = ui::Cursor::HandPoint;
        f->ShowHint = true;
    }
    // Arrow 5 gives no buttons. ShowHint can read the hints here because Textos has already set
    // them above; BotFP2 gets none, so its hint stays off.
    for (int n = 2; n <= 8; ++n)
        for (ui::Button* b : BotonesDePaso(n)) {
            b->font.size = 11;
            b->font.bold = true;
            b->ShowHint = !b->Hint.empty();
        }
    for (ui::Button* b : {&BotEso, &BotBachi, &BotRetroAsis}) {
        b->font.size = 12;
        b->font.bold = true;
    }
    for (ui::ListBox* l : {&ListBox1, &ListFP2}) {
        l->font.size = 9 + g::AjusteLetra;
        l->color = kAmarillo;
    }

    // The start panel shows on the first activation; everything else waits
    // for a route and an arrow.
    Mostrar({&PInicio, &PanelEso, &PanelBachi, &PanelDiversifi, &PanelFP2, &p4, &Pb, &Panel1, &Panel5, &texto4,
             &TextoBa, &he, &HeB},
            false);
    // The buttons stay hidden until a flight ends and Volar shows those of its Paso.
    for (int n = 2; n <= 8; ++n)
        for (ui::Button* b : BotonesDePaso(n)) b->Hide();
    // 20, the left edge Disenar gave Panel1. With the 420-wide text panel and 4 pixels a tick,
    // TimerComienzo stops on tick 101, at Left 16.
    DestinoDeslizar = Panel1.Left;
}

// Captions and hints: made of text slots, so built again on each activation.
void TForm5::Textos() {
    using as::Lineas;
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    BotEso.Caption = T(txt::BotonEso);
    BotBachi.Caption = T(txt::Bachillerato);
    L41.Caption = T(txt::EstoyEnEso);
    Lb1.Caption = T(txt::EstoyEnBachillerato);
    LabelCentro.Caption = LabelCentroB.Caption = T(txt::PasaRatonFlechas);
    Textoinicio.Caption = as::Introduccion();
    // Slot k of each route's phrases goes to label k, so the first phrase lands in the bottom
    // label.
    for (int k = 0; k < 3; ++k) {
        eso_.etiquetas[static_cast<std::size_t>(k)]->Caption = eso_.frases[static_cast<std::size_t>(k)];
        bachi_.etiquetas[static_cast<std::size_t>(k)]->Caption = bachi_.frases[static_cast<std::size_t>(k)];
    }

    BGarantia.Caption = T(txt::Pcpi);
    BDejar.Caption = T(txt::DejasDeEstudiar1) + " " + T(txt::DejasDeEstudiar2);
    BotDiversi.Caption = T(txt::Diversificacion);
    BtGM.Caption = T(txt::FpGradoMedio);
    BtGM.Hint = Lineas(txt::AsistenteFpMedio1, txt::AsistenteFpMedio4);
    Biti.Caption = BitiB.Caption = T(txt::Itinerarios);
    Biti.Hint = BitiB.Hint = Lineas(txt::AsistenteItinerarios1, txt::AsistenteItinerarios5);
    CatTit.Caption = CatTitB.Caption = T(txt::CatalogoTitulos);
    CatTit.Hint = CatTitB.Hint = T(txt::TitulosFpGradosCertificados);
    BcBachi.Caption = T(txt::BotonCuestionario);
    BcBachi.Hint = Lineas(txt::HabitosEstudio1, txt::HabitosEstudio2);
    BotProfe.Caption = BotProfeB.Caption = T(txt::Profesiones);
    BotProfe.Hint = BotProfeB.Hint = T(txt::QueProfesionTeAtrae);
    BotFP.Caption = T(txt::DeFpGsAUniversidad);
    BotFP.Hint = T(txt::DeCicloAUniversidad);
    BotFP2.Caption = T(txt::DeFpGmAFpGs);
    BFpTitGsAsis.Caption = T(txt::FpGradoSuperior);
    BFpTitGsAsis.Hint = Lineas(txt::AsistenteFpSuperior1, txt::AsistenteFpSuperior4);
    BiCar.Caption = T(txt::Universidad);
    BiCar.Hint = Lineas(txt::AsistenteGrados1, txt::AsistenteGrados4);
    BConsejoAsis.Caption = T(txt::Cuestionario);
    BConsejoAsis.Hint = T(txt::DescubreQueTeConviene);
    BotCerrar.Caption = BotCerrar2.Caption = T(txt::Cerrar);
    BotRetroAsis.Caption = T(txt::Volver);

    // Joins the captions with newlines and no leading newline. It reads Caption, so it must run
    // after the captions above are set.
    auto subtitulos = [](std::initializer_list<const ui::Button*> bs) {
        std::string s;
        for (const ui::Button* b : bs) s += (s.empty() ? "" : "\n") + b->Caption;
        return s;
    };
    Image2.Hint = subtitulos({&BGarantia, &BDejar, &BotDiversi});
    Image3.Hint = subtitulos({&BtGM, &Biti, &CatTit});
    Image4.Hint = Lineas(txt::TuCamino, txt::TuCamino6);
    Image6.Hint = T(txt::PasarelasFpUniversidad);
    Image7.Hint = subtitulos({&BiCar, &BFpTitGsAsis, &BitiB, &CatTitB});
    // This reuses the caption set a few lines above, so the two always match.
    Image8.Hint = BConsejoAsis.Caption;
}

// The pictures are made ready when the assistant is first shown, not at
// start-up; so is the information table its two lists read.
void TForm5::Vestir() {
    // The vestida_ flag makes the pictures load once, however often the form is activated.
    if (vestida_) return;
    vestida_ = true;
    Mosaico(Fondo, g::ImagenCompartida::Suelo);
    Mosaico(TiledBitmap8, g::ImagenCompartida::Marcoar);
    Mosaico(TiledBitmap2, g::ImagenCompartida::Suelo);
    Mosaico(TiledBitmap1, g::ImagenCompartida::Suelo);
    // Clearing first makes the strip's frames start the list's numbering.
    ImageListFlechas.frames.Clear();
    ImageListFlechas.AddStrip(DibujoDelPrograma("ImageListFlechas.png"));
    for (int n = 2; n <= 8; ++n)
        if (const ui::Bitmap* b = ImageListFlechas.frames.Frame(n == 5 ? 2 : 1)) Flecha(n)->Picture = *b;
    he.Picture = HeB.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Heli));
}

// The table is loaded on first use and kept. If loading fails its cuenta is set to 0, and since
// informa_ is already set, the load is not tried again.
const g::Tabla75& TForm5::Informa() {
    if (!informa_) {
        informa_ = std::make_unique<g::Tabla75>();
        if (!g::CargarTabla(g::RutaIdioma("informa"), *informa_, 75)) informa_->cuenta = 0;
    }
    return *informa_;
}
