#include "principal.h"

#include "ajustes.h"
#include "buscar.h"
#include "arranque_pantallas.h"
#include "comun.h"

using namespace pantallas;
namespace g = globales;

namespace {
constexpr int kGuiaX0 = -100, kGuiaY = 235, kPasoGuia = 10, kFinCicloX = 120;
constexpr int kBaseArriba = 170, kBaseAbajo = 510, kFilaAbajo = 305;
constexpr int kFinZoom = 100;
}  // namespace

void Tform0::FormShow() {
    if (FalloAlArrancar()) {
        Close();
        if (app.Terminated()) return;
    }
    if (ui::Form* splash = app.SplashForm()) splash->Hide();
    // Sprites left by a door are gone when the room is seen again.
    if (!guiaAnda_) Layer() = ui::Bitmap();
    BringToFront();
}

void Tform0::FormCloseQuery(bool& puede) {
    // Everything waits for the answer; on "no" it goes on where it was, so the
    // guide never stays frozen half way into the room.
    ui::Timer* timers[] = {&piloto, &TimerPuerta, &TimerZoom, &TimerTexto};
    bool enMarcha[4];
    for (int i = 0; i < 4; ++i) enMarcha[i] = timers[i]->Enabled(), timers[i]->Stop();
    const bool andaba = guiaAnda_;
    guiaAnda_ = false;
    if (app.MessageBox(T(txt::SalirDelPrograma), "", ui::MsgKind::YesNoQuestion) == ui::mr::Yes) {
        FalloPantallas = true;
        g::LiberarGlobales();
        puede = true;
        app.Terminate();
        return;
    }
    puede = false;
    guiaAnda_ = andaba;
    for (int i = 0; i < 4; ++i)
        if (enMarcha[i]) timers[i]->Start();
}

void Tform0::FormKeyDown(int& tecla, ui::Shift s) {
    if (tecla == ui::key::Escape) {
        // With the settings open, Escape is their way back (a cancel button).
        if (!PanelConfig.Visible) {
            Close();
            tecla = 0;
        }
    }
    // A letter typed in the room starts a search with it.
    else if (!Animando() && !PanelConfig.Visible) TBuscar::Tecla(*this, tecla, s);
}

void Tform0::BotBuscarClick() {
    if (!Animando()) TBuscar::De(app).Abrir(this);
}

void Tform0::DejarSala() {
    piloto.Stop();
    TimerTexto.Stop();
    MostrarBocadillo(0);
    // Her sprite is wiped when the room is seen again; the first doors'
    // hints no longer wait for her speech.
    guiaAnda_ = false;
    SpriteVisible = false;
    LabelCarreras.ShowHint = true;
    LabelCat.ShowHint = true;
    Hide();
}

void Tform0::mosaicoMouseMove() {
    for (int puerta : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        LabelDePuerta(puerta)->font.color = C(g::ColorTexto);
    LabelConfig.font.color = C(g::ColorTexto);
    LabelDejar.font.color = C(g::ColorGranate);
}

// A door that has started opening runs to its end and opens its own screen:
// other doors, the sign and the news panel wait until then.
bool Tform0::Animando() const { return TimerPuerta.Enabled() || TimerZoom.Enabled(); }

void Tform0::LabelDejarClick() {
    if (Animando()) return;
    if (AbrirCertificados && AbrirCertificados()) Hide();
}

void Tform0::lomceClick() {
    if (Animando()) return;
    if (AbrirLomce && AbrirLomce()) Hide();
}

void Tform0::ButtonGrabarClick() {
    int nuevo = g::Idioma;
    if (cas.Checked()) nuevo = 0;
    if (cat.Checked()) nuevo = 1;
    if (gal.Checked()) nuevo = 2;
    if (eus.Checked()) nuevo = 3;
    const ajustes::ResultadoGrabar r = ajustes::GrabarIdioma(nuevo);
    if (r != ajustes::ResultadoGrabar::Error) idiomaGrabado_ = nuevo;
    // Said in the language the student is reading now, not core's Castilian.
    const std::string aviso = r == ajustes::ResultadoGrabar::Reiniciar ? T(txt::ReiniciarParaIdioma)
                              : r == ajustes::ResultadoGrabar::Error    ? T(txt::NoPuedoGrabar)
                                                                        : "";
    if (!aviso.empty()) app.ShowMessage(aviso);
    ButtonRetroConfClick();
}

void Tform0::PuertaClick(int puerta) {
    ui::Label* l = LabelDePuerta(puerta);
    if (!l || Animando()) return;
    if (puerta == 1 || puerta == 2) {
        LabelCarreras.ShowHint = true;
        LabelCat.ShowHint = true;
    }
    Puerta = puerta;
    AbrirPuertaCon(*l, puerta);
}

// ---- sprites over the room ----------------------------------------------

void Tform0::Guardar(ui::Bitmap& destino, int x, int y) {
    destino.GetCanvas().CopyRect(ui::Rect::Bounds(0, 0, destino.Width(), destino.Height()),
                                 Layer(), ui::Rect::Bounds(x, y, destino.Width(), destino.Height()));
}

void Tform0::Restaurar(const ui::Bitmap& guardado, int x, int y) {
    GetCanvas().CopyRect(ui::Rect::Bounds(x, y, guardado.Width(), guardado.Height()), guardado,
                         ui::Rect::Bounds(0, 0, guardado.Width(), guardado.Height()));
}

void Tform0::pilotoTimer() {
    // The walk begins when the room is on the desktop, not while the other
    // screens are still being made behind the splash.
    if (!Visible) return;
    const int x = kGuiaX0 + kPasoGuia * Paso;
    if (SpriteVisible) Restaurar(bajoGuia_, x - kPasoGuia, kGuiaY);
    Guardar(bajoGuia_, x, kGuiaY);
    ui::Canvas lienzo = GetCanvas();
    ImageList1.Draw(lienzo, x, kGuiaY, Fotograma);
    RectGuia = ui::Rect::Bounds(x, kGuiaY, ImageList1.Width(), ImageList1.Height());
    SpriteVisible = true;
    ++Paso;
    ++Fotograma;
    if (Fotograma == 6 && x < kFinCicloX) Fotograma = 0;
    if (Fotograma == 8) {
        piloto.Stop();
        TimerTexto.Start();
        SpriteVisible = false;
        LabelCarreras.ShowHint = true;
        LabelCat.ShowHint = true;
        MostrarBocadillo(1);
    }
}

void Tform0::TimerTextoTimer() {
    MostrarBocadillo(2);
    TimerTexto.Stop();
}

// The guide's bubble: none (0), the first speech or the second. It waits
// while the language panel is open, which it would cover.
void Tform0::MostrarBocadillo(int cual) {
    bocadillo_ = cual;
    const bool libre = !PanelConfig.Visible;
    Bocadillo1.Visible = libre && cual > 0;
    LabelBocadillo1.Visible = libre && cual == 1;
    labelBocadillo2.Visible = libre && cual == 2;
}

void Tform0::LabelConfigClick() {
    // The language on screen (the settings' or the command line's) is the
    // one chosen, or the one saved since for the next start: saving without
    // a change keeps it.
    int enUso = 0;
    for (int i = 1; i <= 3; ++i)
        if (g::UsarCarpetaIdioma && g::CarpetaIdioma == g::CarpetaDeIdioma(i)) enUso = i;
    if (idiomaGrabado_ >= 0 && idiomaGrabado_ <= 3) enUso = idiomaGrabado_;
    ui::RadioButton* radios[] = {&cas, &cat, &gal, &eus};
    radios[enUso]->SetChecked(true);
    PanelConfig.Show();
    PanelConfig.BringToFront();  // over the exit button
    MostrarBocadillo(bocadillo_);
}

void Tform0::ButtonRetroConfClick() {
    PanelConfig.Hide();
    MostrarBocadillo(bocadillo_);
}

void Tform0::AbrirPuertaCon(ui::Label& l, int puerta) {
    piloto.Stop();
    TimerTexto.Stop();
    MostrarBocadillo(0);
    l.color = C(g::ColorPanel);
    l.ShowHint = false;
    PuertaX = l.Left + 22;  // the label reaches 12 pixels left of its door
    PuertaBaseY = puerta > 6 ? kBaseAbajo : kBaseArriba;
    Paso = 0;
    Fotograma = 0;
    SpriteVisible = false;
    TimerPuerta.Start();
}

void Tform0::TimerPuertaTimer() {
    const int y = PuertaBaseY - 10 * Paso;
    if (Paso == 0) {
        // The guide leaves the room for good.
        if (RectGuia.width() > 0) Restaurar(bajoGuia_, RectGuia.left, RectGuia.top);
        MostrarBocadillo(0);
        piloto.Stop();
        guiaAnda_ = false;
    } else {
        Restaurar(bajoPuerta_, PuertaX, PuertaUltimaY);
    }
    Guardar(bajoPuerta_, PuertaX, y);
    ui::Canvas lienzo = GetCanvas();
    ImageListPuerta.Draw(lienzo, PuertaX, y, Paso);
    PuertaUltimaY = y;
    ++Paso;
    if (Paso == 5) {
        TimerPuerta.Stop();
        TimerZoom.Start();
    }
}

void Tform0::TimerZoomTimer() {
    if (Paso < kFinZoom) {
        Paso += 10;
        const int c = Paso;
        const bool abajo = Puerta > 6;
        const int columna = abajo ? Puerta - 5 : Puerta;
        const int filaTop = abajo ? kFilaAbajo : 0;
        const ui::Rect r{(columna - 1) * anchoTesela_ - c / 2, filaTop,
                         columna * anchoTesela_ + c / 2, filaTop + altoTesela_ + c};
        ui::Canvas lienzo = GetCanvas();
        lienzo.StretchDraw(r, fondo_);
        ImageListPuerta.Draw(lienzo, PuertaX, PuertaUltimaY, 4);
        return;
    }
    TimerZoom.Stop();
    if (ui::Label* l = LabelDePuerta(Puerta)) {
        l->ShowHint = true;
        l->color = ui::Color::None();
    }
    Navegar();
}

void Tform0::Navegar() {
    if (Puerta == 11) DesdeAsistente = true;
    const auto& abrir = AbrirPuerta[static_cast<std::size_t>(Puerta)];
    if (abrir && abrir()) {
        Hide();
        return;
    }
    // The screen behind this door is not built yet: back to the room.
    if (Puerta == 11) DesdeAsistente = false;
    Layer() = ui::Bitmap();
}
