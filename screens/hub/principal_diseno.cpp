// Tform0's design: the places of the room's doors and panels, the wiring of
// their events, and what its creation sets.
#include "arranque_pantallas.h"
#include "comun.h"
#include "principal.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Joins the parts with a newline between each pair, so a last empty part leaves a trailing
// newline: {"a", "b", ""} gives "a\nb\n". A leading empty part adds no newline, because the
// separator is only added once s is not empty: {"", "b"} gives "b".
std::string Lineas(std::initializer_list<std::string> partes) {
    std::string s;
    for (const auto& p : partes) {
        if (!s.empty()) s += '\n';
        s += p;
    }
    return s;
}

// Passes `necesario` straight on to DibujoDelPrograma. For the two required pictures, FormCreate
// also checks for an empty result itself.
ui::Bitmap Cargar(const std::string& fichero, bool necesario = false) {
    return DibujoDelPrograma(fichero, necesario);
}
}  // namespace

// Sets places and captions that need no loaded pictures, wires every event, calls Enganchar, and
// only then calls FormCreate. The handlers and door hooks therefore already exist even when
// FormCreate ends early on a missing picture.
Tform0::Tform0(ui::Application& app) : ui::Form(app, "Tform0") {
    Caption = T(txt::OrientacionEscolar);
    color = ui::colores::White;
    KeyPreview = true;
    Minimize = true;
    SystemMenu = true;

    // The left edges of the six upper doors. Each label starts 12 pixels left of its door, and
    // AbrirPuertaCon draws the opening door at label Left + 22. For door 1: 46 - 12 = 34, and 34 +
    // 22 = 56.
    const int arriba[] = {46, 220, 394, 568, 742, 915};
    ui::Label* filaArriba[] = {&LabelCarreras, &LabelCat, &LabelFpS,
                               &LabelIti,      &LabelFPM, &LabelFPip};
    // A little wider than the doors: longer words in other languages.
    for (int i = 0; i < 6; ++i) filaArriba[i]->SetBounds(arriba[i] - 12, 84, 107, 120);
    // The lower row sits under upper columns 2 to 6, since 216 is close to 220 and so on.
    // TimerZoomTimer relies on this when it maps door 7 to column 2 and door 11 to column 6.
    // LabelConfig takes the slot of door 10.
    const int abajo[] = {216, 394, 568, 744, 915};
    ui::Label* filaAbajo[] = {&LabelProfe, &LabelCuesB, &LabelCuesE, &LabelConfig,
                              &LabelAsistente};
    for (int i = 0; i < 5; ++i) filaAbajo[i]->SetBounds(abajo[i] - 12, 483, 107, 120);

    ImageDejar.SetBounds(894, 312, 130, 86);
    LabelDejar.SetBounds(894, 312, 130, 86);
    Imagefaraon.SetBounds(40, 464, 100, 270);
    LabelCentro.SetBounds(440, 624, 150, 22);
    LabelAno.SetBounds(440, 648, 150, 22);

    Panellomce.SetBounds(744, 256, 122, 136);
    Image3.SetBounds(37, 8, 48, 48);
    Image3.Stretch = true;
    LabelLOMCE.SetBounds(4, 58, 114, 38);
    LabelLOMCE.Caption = T(txt::NovedadesLomce);
    Label1.SetBounds(4, 96, 114, 36);
    Label1.Caption = T(txt::Clic) + "\n" + T(txt::Clic);

    // Left of the exit and search buttons, which stay within reach.
    PanelConfig.SetBounds(132, 208, 304, 272);
    // Hidden from the start: MostrarBocadillo and FormKeyDown both read its visibility.
    PanelConfig.Hide();
    Label11.SetBounds(12, 10, 280, 24);
    // One caption naming the four languages, not passed through T, so it reads the same in any
    // language.
    Label11.Caption = "Idioma / Llengua / Lingua / Hizkuntza";
    PanelCofiIdioma.SetBounds(12, 40, 280, 132);
    const char* idiomas[] = {"Castellano", "Catal./Valenc.", "Galego", "Euskera"};
    ui::RadioButton* radios[] = {&cas, &cat, &gal, &eus};
    // The radios' order is the language index 0..3 that ButtonGrabarClick writes and
    // LabelConfigClick uses as `radios[enUso]`.
    for (int i = 0; i < 4; ++i) {
        radios[i]->SetBounds(16, 8 + 30 * i, 240, 24);
        radios[i]->Caption = idiomas[i];
    }
    Label12.SetBounds(12, 178, 280, 40);
    Label12.WordWrap = true;
    Label12.Caption = T(txt::IdiomaAlVolverAAbrir);
    ButtonGrabar.SetBounds(12, 226, 150, 33);
    ButtonGrabar.Caption = T(txt::GrabarCambios);
    ButtonRetroConf.SetBounds(176, 226, 116, 33);

    BotRetroce.SetBounds(456, 312, 129, 33);
    BotBuscar.SetBounds(456, 352, 129, 33);

    // Beside the guide's head, clear of the exit button.
    Bocadillo1.SetBounds(200, 206, 250, 124);
    Bocadillo1.Stretch = true;
    LabelBocadillo1.SetBounds(214, 214, 222, 80);
    labelBocadillo2.SetBounds(214, 214, 222, 80);
    // The bubble stays hidden until pilotoTimer reaches its last frame and calls
    // MostrarBocadillo(1).
    Mostrar({&Bocadillo1, &LabelBocadillo1, &labelBocadillo2}, false);

    // Wiring, once.
    onShow = [this] { FormShow(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onKeyDown = [this](int& k, ui::Shift s) { FormKeyDown(k, s); };
    // This list must match the cases of LabelDePuerta, because `l` is dereferenced without a null
    // check. Door 10 has no label there; LabelConfig, which stands in its place, is wired
    // separately below.
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        ui::Label* l = LabelDePuerta(puerta);
        l->onClick = [this, puerta] { PuertaClick(puerta); };
        // Only the highlight is set here. mosaicoMouseMove puts every caption back to its normal
        // colour once the pointer is over the background.
        l->onMouseMove = [l](ui::Shift, int, int) { l->font.color = Tform0::kResaltePuerta; };
    }
    LabelConfig.onClick = [this] { LabelConfigClick(); };
    LabelConfig.onMouseMove = [this](ui::Shift, int, int) {
        LabelConfig.font.color = kResaltePuerta;
    };
    // The caption covers the sign whole: it alone takes the click.
    LabelDejar.onClick = [this] { LabelDejarClick(); };
    LabelDejar.onMouseMove = [this](ui::Shift, int, int) {
        LabelDejar.font.color = kResalteCartel;
    };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Panellomce, &Image3, &LabelLOMCE, &Label1})
        c->onClick = [this] { lomceClick(); };
    ButtonGrabar.onClick = [this] { ButtonGrabarClick(); };
    ButtonRetroConf.onClick = [this] { ButtonRetroConfClick(); };
    // Escape takes the same way back.
    ButtonRetroConf.Cancel = true;
    BotRetroce.onClick = [this] { BotRetroceClick(); };
    BotBuscar.onClick = [this] { BotBuscarClick(); };
    mosaico.onMouseMove = [this](ui::Shift, int, int) { mosaicoMouseMove(); };
    piloto.onTimer = [this] { pilotoTimer(); };
    TimerTexto.onTimer = [this] { TimerTextoTimer(); };
    TimerPuerta.onTimer = [this] { TimerPuertaTimer(); };
    TimerZoom.onTimer = [this] { TimerZoomTimer(); };
    // What the doors open, and what the areas ask of the room.
    Enganchar();

    FormCreate();
}

// Returns nullptr for 10 and for any number outside the ten doors. PuertaClick and TimerZoomTimer
// check for that null.
ui::Label* Tform0::LabelDePuerta(int puerta) {
    switch (puerta) {
    case 1: return &LabelCarreras;
    case 2: return &LabelCat;
    case 3: return &LabelFpS;
    case 4: return &LabelIti;
    case 5: return &LabelFPM;
    case 6: return &LabelFPip;
    case 7: return &LabelProfe;
    case 8: return &LabelCuesB;
    case 9: return &LabelCuesE;
    case 11: return &LabelAsistente;
    default: return nullptr;
    }
}

void Tform0::FormCreate() {
    // 1. Geometry; the mosaic covers the whole client area.
    ReglaGeometria(*this);
    mosaico.SetBounds(0, 0, 1024, 768);
    color = ui::colores::White;

    // 2. Without the sign and the guide's picture the room cannot be drawn.
    FalloPantallas = false;
    // If either picture is missing, FalloPantallas is set, the application is told to terminate,
    // and the guide's timer is never started.
    ImageDejar.Picture = Cargar("rotulon.bmp", true);
    Imagefaraon.Picture = Cargar("imagen", true);
    if (ImageDejar.Picture.Empty() || Imagefaraon.Picture.Empty()) {
        FalloPantallas = true;
        app.Terminate();
        return;
    }
    ImageDejar.Transparent = true;
    Imagefaraon.Transparent = true;
    ImageList1.AddStrip(Cargar("ImageListGuia.png"));
    ImageListPuerta.AddStrip(Cargar("ImageListPuerta.png"));
    Bocadillo1.Picture = Cargar("Bocadillo1.png");
    {
        ui::ImageFrames iconos;
        iconos.FrameWidth = iconos.FrameHeight = 32;
        iconos.AddStrip(Cargar("ImageListIconos.png"));
        // If the strip has no frame 25, Image3 keeps whatever picture it had.
        if (const ui::Bitmap* libro = iconos.Frame(25)) Image3.Picture = *libro;
    }

    // 3. Save-under bitmaps of one frame each; the background tile's size.
    bajoGuia_ = ui::Bitmap(ImageList1.Width(), ImageList1.Height(), ui::Color::None());
    bajoPuerta_ = ui::Bitmap(ImageListPuerta.Width(), ImageListPuerta.Height(), ui::Color::None());
    fondo_ = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Parte));
    // A missing shared tile falls back to 174 by 305; kFilaAbajo, 305, is the top of the lower
    // tile row. In the zoom for door 3 at Paso 20, the rectangle is left 2*174 - 10 = 338, right
    // 3*174 + 10 = 532, top 0, bottom 305 + 20 = 325.
    anchoTesela_ = fondo_.Empty() ? 174 : fondo_.Width();
    altoTesela_ = fondo_.Empty() ? 305 : fondo_.Height();

    // 4. Doors: captions and hints.
    LabelCarreras.Caption = T(txt::GradosUniversitarios);
    LabelCarreras.Hint = Lineas({T(txt::GradosUniversidadesNotas), T(txt::Masteres), ""});
    LabelCat.Caption = T(txt::CatalogoTitulos);
    LabelCat.Hint = T(txt::TitulosFpGradosCertificados);
    LabelFpS.Caption = T(txt::FpSuperiorCorto);
    LabelFpS.Hint = Lineas({T(txt::FormacionProfesional), T(txt::TitulosGradoSuperior), T(txt::DondeSeEstudia)});
    LabelIti.Caption = T(txt::Itinerarios);
    LabelIti.Hint = Lineas({T(txt::PistaMaterias1), T(txt::PistaMaterias2)});
    LabelFPM.Caption = T(txt::FpMedio);
    LabelFPM.Hint = Lineas({T(txt::FpGradoMedio), T(txt::PistaFpMedio1), T(txt::PistaFpMedio2), T(txt::PistaFpMedio3), T(txt::PistaFpMedio4), T(txt::PistaFpMedio5), T(txt::PistaFpMedio6)});
    LabelFPip.Caption = Lineas({T(txt::Programas), T(txt::Pcpi), ""});
    LabelFPip.Hint = Lineas({T(txt::Pcpi), T(txt::DondeSeImpartenPregunta)});
    // The questionnaires' captions are whole words that the label wraps:
    // halves of a word on two lines read as two words.
    LabelProfe.Caption = T(txt::TituloCuestionarioProfesiones);
    LabelProfe.Hint = T(txt::QueProfesionTeAtrae);
    LabelCuesB.Caption = T(txt::CuestionarioParaOrientarte);
    LabelCuesB.Hint = Lineas({T(txt::CuestionarioDosPartes), T(txt::PrimeraParteCualidades), T(txt::SegundaParteIntereses)});
    LabelCuesE.Caption = T(txt::CuestionarioParaEso);
    LabelCuesE.Hint = Lineas({T(txt::CuestionarioDosPartes), T(txt::HabitosEstudio1) + " " + T(txt::HabitosEstudio2)});
    LabelAsistente.Caption = T(txt::Asistente);
    LabelConfig.Caption = Lineas({T(txt::Cambiar), T(txt::DeIdioma)});
    LabelDejar.Caption = Lineas({T(txt::DejasDeEstudiar1), T(txt::DejasDeEstudiar2)});
    LabelDejar.Hint = T(txt::CertificadosProfesionalidad);
    ImageDejar.Hint = T(txt::CertificadosProfesionalidad);
    // The first two doors keep their hints off until the guide has spoken:
    // the bubble stands right under them.
    LabelCarreras.ShowHint = false;
    LabelCat.ShowHint = false;
    BotRetroce.Caption = T(txt::BotonAcabar);
    BotRetroce.Show();
    BotBuscar.Caption = T(txt::Buscar);
    BotBuscar.Hint = T(txt::PistaBuscar);
    BotBuscar.ShowHint = true;
    ButtonRetroConf.Caption = T(txt::Volver);

    // 6 (fonts first, so that centring the school name measures the right one).
    AspectoComun(*this);
    for (ui::ShadowLabel* l : {&LabelCentro, &LabelAno}) {
        l->font.color = C(g::ColorTexto);
        l->color = C(g::ColorResalte);
        l->ShadowColor = ui::colores::White;
        l->AutoSize = true;
    }
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        ui::Label* l = LabelDePuerta(puerta);
        l->Transparent = true;
        l->font.color = C(g::ColorTexto);
        l->WordWrap = true;
        l->alignment = ui::Alignment::Center;
        l->layout = ui::Layout::Center;
        l->cursor = ui::Cursor::HandPoint;
    }
    LabelConfig.Transparent = true;
    LabelConfig.font.color = C(g::ColorTexto);
    LabelConfig.WordWrap = true;
    LabelConfig.alignment = ui::Alignment::Center;
    LabelConfig.layout = ui::Layout::Center;
    LabelConfig.cursor = ui::Cursor::HandPoint;
    LabelDejar.Transparent = true;
    LabelDejar.font.color = ui::colores::Blue;
    LabelDejar.alignment = ui::Alignment::Center;
    LabelDejar.layout = ui::Layout::Center;
    LabelDejar.cursor = ui::Cursor::HandPoint;
    for (ui::Label* l : {&LabelProfe, &LabelBocadillo1, &labelBocadillo2}) l->font.size = 9;
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EncajarPalabras(*LabelDePuerta(puerta));
    for (ui::Label* l : {&LabelConfig, &LabelDejar}) EncajarPalabras(*l);
    for (ui::Label* l : {&LabelBocadillo1, &labelBocadillo2}) {
        l->Transparent = true;
        l->WordWrap = true;
        l->alignment = ui::Alignment::Center;
        l->layout = ui::Layout::Center;
        l->font.color = ui::colores::Black;
    }
    for (ui::Label* l : {&LabelLOMCE, &Label1}) {
        l->Transparent = true;
        l->WordWrap = true;
        l->alignment = ui::Alignment::Center;
        l->font.color = C(g::ColorGranate);
    }
    BotRetroce.font.bold = true;
    BotBuscar.font.bold = true;
    Panellomce.color = C(g::ColorPanel);
    Panellomce.cursor = ui::Cursor::HandPoint;
    PanelConfig.color = C(g::ColorPanel);

    // 4 (cont.): the school's name centred on x = 512.
    LabelCentro.Caption = g::NombreCentro;
    LabelCentro.AdjustSize();
    // Centred by width: a label 150 wide gets Left 512 - 75 = 437. Only the name is hidden when
    // empty; the course line stays shown.
    LabelCentro.Left = 512 - LabelCentro.Width / 2;
    LabelCentro.Visible = !g::NombreCentro.empty();
    LabelAno.Caption = g::kCurso;
    LabelAno.AdjustSize();
    LabelAno.Left = 512 - LabelAno.Width / 2;  // under the school's name

    // 5. The guide's two speeches.
    LabelBocadillo1.Caption = Lineas({T(txt::BocadilloSaludo), "Tasmira.", T(txt::Curso) + " " + g::kCurso + "."});
    labelBocadillo2.Caption = Lineas({T(txt::HazClicPuerta), T(txt::BocadilloPuerta2), T(txt::BocadilloPuerta3), T(txt::BocadilloPuerta4)});

    // 7. Hints for the whole application, and the font adjustment.
    app.HintHidePause = 30000;
    app.HintColor = ui::Color::Rgb(0x1E3B9A);
    g::AjusteLetra = g::AjusteLetraPara(app.PixelsPerInch());

    // 8. The room.
    mosaico.align = ui::Align::Client;
    mosaico.Show();
    mosaico.Tile(fondo_);
    mosaico.SendToBack();

    // 9. In walks the guide.
    Paso = 0;
    Fotograma = 0;
    guiaAnda_ = true;
    piloto.Start();
}

