// TForm5's handlers: the routes, their texts and arrows, the helicopter and
// the buttons that open the other screens.
#include "asistente.h"

#include "certificates/catU.h"
#include "certificates/certifiU.h"
#include "comun.h"
#include "itineraries/itinerarios.h"
#include "principal.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/profeU.h"
#include "university/grados.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

using namespace pantallas;
namespace g = globales;
namespace as = asistente;

namespace {
constexpr int kTicksQuietos = 5;   // the text waits this many ticks before it moves
constexpr int kParpadeo = 3;       // an arrow blinks every third tick
constexpr int kParpadeoVolver = 4;
constexpr int kMargenInicio = 20;  // the introduction's text this far above the top
}  // namespace

void TForm5::FormActivate() {
    Vestir();
    Textos();
    EngancharVueltas();
    if (!PrimeraVez) return;
    PInicio.Show();
    Paso = as::kPasoInicio;
    Fase = 6;
    Cuenta = 0;
    Textoinicio.Top = Panel9.Height;
    TimerMueTexBotBACHI.Start();
}

void TForm5::FormCloseQuery(bool& puede) {
    PararTimers();
    puede = SalirSiSeConfirma(app);
}

void TForm5::PararTimers() {
    for (ui::Timer* t : {&TimerComienzo, &TimerMueTexFleESO, &TimerMueTexFleBACHI, &TimerMueTexBotBACHI,
                         &TimerVuela, &TimerVuela2})
        t->Stop();
    BotRetroAsis.Show();  // it may have been caught half way through a blink
    AcabarTextos(eso_);
    AcabarTextos(bachi_);
}

void TForm5::AcabarTextos(Ruta& r) {
    bool quieto = !r.movil.Visible;
    for (const ui::Label* l : r.etiquetas) quieto = quieto && l->Visible;
    if (quieto) return;
    r.movil.Hide();
    r.texto.Top = r.movil.Height;
    for (ui::Label* l : r.etiquetas) l->Show();
    for (ui::Image* f : r.flechas) f->Show();
    if (Fase >= 1 && Fase <= 3) Fase = 0;
}

// ---- choosing a route ----------------------------------------------------------

void TForm5::L41Click() { ElegirRuta(eso_, bachi_, DeslizaEso); }
void TForm5::Lb1Click() { ElegirRuta(bachi_, eso_, DeslizaBachi); }

void TForm5::ElegirRuta(Ruta& r, Ruta& otra, bool& desliza) {
    r.panel.Show();
    otra.panel.Hide();
    PInicio.Hide();
    CerrarInformacion();
    PararTimers();
    PrimeraVez = false;
    // The other route stays one click away, under the route's panel.
    BotEso.SetBounds(592, 712, 200, 40);
    BotBachi.SetBounds(804, 712, 200, 40);
    // Each text shows once it has scrolled in.
    for (ui::Label* l : r.etiquetas) l->Hide();
    DeslizaEso = DeslizaBachi = false;
    desliza = true;
    // The text panel comes in from the right over the first text.
    const ui::Label& primera = *r.etiquetas[0];
    r.movil.SetBounds(r.textos.Width, primera.Top, primera.Width, primera.Height);
    r.texto.Hide();
    r.movil.Show();
    Cuenta = 0;
    TimerComienzo.Start();
}

void TForm5::TimerComienzoTimer() {
    Ruta& r = DeslizaBachi ? bachi_ : eso_;
    r.textos.Show();
    r.movil.Left -= 2 * kPasoTexto;
    if (r.movil.Left >= DestinoDeslizar) return;
    TimerComienzo.Stop();
    r.texto.Show();
    Fase = 1;
    Cuenta = 0;
    DeslizaEso = DeslizaBachi = false;
    r.mueve.Start();
}

void TForm5::TimerMueTexFleESOTimer() { MoverTexto(eso_); }
void TForm5::TimerMueTexFleBACHITimer() { MoverTexto(bachi_); }

// One tick of the route's texts: each scrolls up over its label while its
// arrow blinks, then stays put in the label and the next one starts.
void TForm5::MoverTexto(Ruta& r) {
    if (Fase < 1 || Fase > 3) {
        r.mueve.Stop();
        return;
    }
    const auto k = static_cast<std::size_t>(Fase - 1);
    ui::Image& flecha = *r.flechas[k];
    if (Cuenta == 0) {
        const ui::Label& sobre = *r.etiquetas[k];
        r.movil.SetBounds(sobre.Left, sobre.Top, sobre.Width, sobre.Height);
        r.movil.Show();
        r.texto.Caption = r.frases[k];
        r.texto.Top = r.movil.Height;
    }
    ++Cuenta;
    if (Cuenta > kTicksQuietos) r.texto.Top -= kPasoTexto;
    if (Cuenta % kParpadeo == 0) flecha.Visible = !flecha.Visible;
    if (r.texto.Top >= 0) return;
    flecha.Show();
    // The text rests in its label; the window goes until the next one.
    r.etiquetas[k]->Show();
    r.movil.Hide();
    r.texto.Top = r.movil.Height;
    Cuenta = 0;
    if (++Fase <= 3) return;
    r.mueve.Stop();
    Fase = 0;
    r.movil.Hide();
}

// The introduction scrolls up through its panel again and again while the
// start panel shows.
void TForm5::TimerMueTexBotBACHITimer() {
    ++Cuenta;
    if (Paso < as::kPasoInicio && Cuenta % kParpadeoVolver == 0) BotRetroAsis.Visible = !BotRetroAsis.Visible;
    Textoinicio.Top -= kPasoTexto;
    if (Paso != as::kPasoInicio) return;
    if (Textoinicio.Top < -kMargenInicio) Pb.Show();
    if (Textoinicio.Top < -Textoinicio.Height) Textoinicio.Top = Panel9.Height;
}

// ---- the helicopter --------------------------------------------------------------

void TForm5::ImageClick(int flecha) {
    const as::Caja panel = flecha <= 4 ? as::Caja{p4.Left, p4.Top, p4.Width, p4.Height}
                                       : as::Caja{Pb.Left, Pb.Top, Pb.Width, Pb.Height};
    const as::Vuelo v = as::VueloDe(flecha, panel, Flecha(flecha) ? Flecha(flecha)->Top : 0);
    if (v.paso == 0) return;
    Ruta& r = flecha <= 4 ? eso_ : bachi_;
    CerrarInformacion();
    PararTimers();
    Paso = v.paso;
    Dx = v.dx;
    Dy = v.dy;
    r.heli.Left = v.x;
    r.heli.Top = v.y;
    // Over the texts' panel, under the arrows: they stay in sight and
    // within reach while it flies past them.
    r.heli.BringToFront();
    for (int n = 2; n <= 8; ++n) Flecha(n)->BringToFront();
    Cuenta = 0;
    r.vuela.Start();
    for (ui::Image* f : r.flechas) f->Show();
}

void TForm5::TimerVuelaTimer() { Volar(eso_); }
void TForm5::TimerVuela2Timer() { Volar(bachi_); }

void TForm5::Volar(Ruta& r) {
    r.heli.Show();
    r.heli.Left += Dx;
    r.heli.Top += Dy;
    if (++Cuenta < as::kTicksVuelo) return;
    r.vuela.Stop();
    Cuenta = 0;
    for (ui::Button* b : BotonesDePaso(Paso)) b->Show();
}

std::vector<ui::Button*> TForm5::BotonesDePaso(int paso) {
    switch (paso) {
    case 2: return {&BGarantia, &BDejar, &BotDiversi};
    case 3: return {&BtGM, &Biti, &CatTit};
    case 4: return {&BcBachi, &BotProfe};
    case 6: return {&BotFP, &BotFP2};
    case 7: return {&BFpTitGsAsis, &BiCar, &CatTitB, &BitiB};
    case 8: return {&BConsejoAsis, &BotProfeB};
    default: return {};
    }
}

// ---- the route buttons -----------------------------------------------------------

void TForm5::Ir(const std::function<bool()>& abrir) {
    PararTimers();
    if (!abrir) return;
    // The screen opened from here comes back here.
    Tform0* hub = app.Find<Tform0>();
    const bool antes = hub && hub->DesdeAsistente;
    if (hub) hub->DesdeAsistente = true;
    if (abrir()) {
        Hide();
        return;
    }
    if (hub) hub->DesdeAsistente = antes;
}

// Opens the form of type F after `preparar` has put it into its mode.
template <class F, class P>
static std::function<bool()> Abrir(ui::Application& app, P preparar) {
    return [&app, preparar] {
        F* f = app.Find<F>();
        if (!f) return false;
        preparar(*f);
        f->Show();
        return true;
    };
}

void TForm5::BGarantiaClick() {
    Ir(Abrir<TFIniPro>(app, [](TFIniPro& f) {
        f.AbrirComoPuerta();
        f.DesdeAsistente = true;
    }));
}
void TForm5::BFpTitGsAsisClick() { Ir(Abrir<TForm8>(app, [](TForm8& f) { f.AbrirDesdeAsistente(); })); }
void TForm5::BDejarClick() { Ir(Abrir<TCertifica>(app, [](TCertifica&) {})); }
void TForm5::CatTitClick() { Ir(Abrir<TFormCat>(app, [](TFormCat&) {})); }
void TForm5::BConsejoAsisClick() { Ir(Abrir<TFormCon>(app, [](TFormCon&) {})); }
void TForm5::BotProfeClick() { Ir(Abrir<Tprofe>(app, [](Tprofe& p) { p.BotCuestioClick(); })); }
void TForm5::BiCarClick() { Ir(Abrir<TForm1>(app, [](TForm1& f) { f.botinformacionClick(); })); }
void TForm5::BcBachiClick() { Ir(Abrir<TForm2>(app, [](TForm2& f) { f.AbrirCuestionario(); })); }
void TForm5::BitiClick() { Ir(Abrir<TForm2>(app, [](TForm2& f) { f.AbrirGrafico(); })); }

void TForm5::BtGMClick() {
    Ir(Abrir<TForm3>(app, [](TForm3& f) {
        f.AbrirDesdePuerta();
        f.DesdeAsistente = true;
        f.VueloMenu = true;  // the menu flies in with the helicopter
    }));
}

// Every screen opened from here finds its way back through these.
void TForm5::EngancharVueltas() {
    auto enMarcha = [this] {
        const Tform0* hub = app.Find<Tform0>();
        return hub && hub->DesdeAsistente;
    };
    auto volver = [this] { Volver(); };
    if (auto* f = app.Find<TForm1>()) f->AsistenteEnMarcha = enMarcha, f->MostrarAsistente = volver;
    if (auto* f = app.Find<TForm2>()) f->AsistenteEnMarcha = enMarcha, f->MostrarAsistente = volver;
    if (auto* f = app.Find<TCertifica>()) f->AsistenteEnMarcha = enMarcha, f->MostrarAsistente = volver;
    if (auto* f = app.Find<TFormCat>()) f->AsistenteEnMarcha = enMarcha, f->MostrarAsistente = volver;
    if (auto* f = app.Find<TForm3>()) f->MostrarAsistente = volver;
    if (auto* f = app.Find<TForm8>()) f->MostrarAsistente = volver;
    if (auto* f = app.Find<TFIniPro>()) f->MostrarAsistente = volver;
    if (auto* f = app.Find<TFormCon>()) f->MostrarAsistente = volver;
    if (auto* f = app.Find<Tprofe>()) f->MostrarAsistente = volver;
}

void TForm5::Volver() { Show(); }

// ---- the information panels ------------------------------------------------------

void TForm5::MostrarInformacion(Ruta& r, ui::Panel& panel, ui::ListBox& lista,
                                const std::vector<std::string>& lineas) {
    CerrarInformacion();
    PararTimers();
    lista.Clear();
    for (const auto& l : lineas) lista.Add(l);
    r.textos.Hide();
    tapada_ = &r.textos;
    panel.Show();
    panel.BringToFront();
    // The arrows go on working in the list that now shows.
    SetFocus(&lista);
}

void TForm5::CerrarInformacion() {
    PanelDiversifi.Hide();
    PanelFP2.Hide();
    if (tapada_) tapada_->Show();
    tapada_ = nullptr;
}

void TForm5::BotDiversiClick() {
    MostrarInformacion(eso_, PanelDiversifi, ListBox1, as::ListaDiversificacion(Informa()));
}

void TForm5::BotFPClick() { MostrarInformacion(bachi_, PanelFP2, ListFP2, as::ListaFpUniversidad()); }

void TForm5::BotFP2Click() { MostrarInformacion(bachi_, PanelFP2, ListFP2, as::ListaMedioASuperior(Informa())); }

void TForm5::BotCerrarClick() {
    CerrarInformacion();
    SetFocus(&BotDiversi);
}
void TForm5::BotCerrar2Click() {
    CerrarInformacion();
    SetFocus(&BotFP);
}

// ---- leaving -----------------------------------------------------------------------

void TForm5::BotRetroAsisClick() {
    if (Tform0* hub = app.Find<Tform0>()) hub->DesdeAsistente = false;
    // The FP screens keep their own mark of where they were opened from.
    if (TForm3* f = app.Find<TForm3>()) f->DesdeAsistente = false;
    if (TForm8* f = app.Find<TForm8>()) f->DesdeAsistente = false;
    if (TFIniPro* f = app.Find<TFIniPro>()) f->DesdeAsistente = false;
    PararTimers();
    Hide();
    VolverAlInicio(app);
}
