// TForm2's education-system panel: the diagram from 2º ESO up, whose arrows
// uncover the stages they lead to and whose icons open explanation texts.
#include "comun.h"
#include "itinerarios.h"

using namespace pantallas;
namespace g = globales;
namespace it = itinerarios;

namespace {
constexpr int kFamiliasX = 390, kFamiliasY = 130;

// Frame of the arrows picture for each direction (left, right, up, down).
int FrameDe(it::Sentido s) {
    switch (s) {
        case it::Sentido::Izquierda: return 0;
        case it::Sentido::Derecha: return 1;
        case it::Sentido::Arriba: return 2;
    }
    return 2;
}
}  // namespace

void TForm2::DisenarExplica() {
    PanelExplica.SetBounds(306, 30, 710, 730);
    PanelExplica.Hide();
    for (const it::Etapa& e : it::Etapas()) {
        ui::Label& l = addIn<ui::Label>(PanelExplica, e.nombre);
        l.SetBounds(it::XEtapa(e.columna), it::YEtapa(e.nivel), it::kAnchoEtapa, it::kAltoEtapa);
        l.WordWrap = true;
        l.layout = ui::Layout::Center;
        l.alignment = ui::Alignment::Center;
        Etapas.push_back(&l);
    }
    for (const it::Rotulo& n : it::Rotulos()) {
        ui::Label& l = addIn<ui::Label>(PanelExplica, n.nombre);
        l.SetBounds(n.x, n.y, n.ancho, n.alto);
        l.WordWrap = true;
        l.layout = ui::Layout::Center;
        NotasExplica.push_back(&l);
    }
    const ui::Bitmap info = MarcaNodo();
    auto icono = [this, &info](int imagen, int x, int y) {
        ui::Image& img = addIn<ui::Image>(PanelExplica, "Image" + std::to_string(imagen));
        img.SetBounds(x, y, 14, 14);
        img.Picture = info;
        img.Transparent = true;
        img.cursor = ui::Cursor::HandPoint;
        img.onClick = [this, imagen] { ExplicaTema(imagen); };
        return &img;
    };
    // Each icon stands at the right end of the box its topic explains.
    for (const it::Etapa& e : it::Etapas())
        IconosExplica.push_back(e.icono ? icono(e.icono, it::XEtapa(e.columna) + it::kAnchoEtapa - 18,
                                                it::YEtapa(e.nivel) + (it::kAltoEtapa - 14) / 2)
                                        : nullptr);
    IconoFamilias = icono(21, kFamiliasX, kFamiliasY + 3);
    LabelFamilias.SetBounds(kFamiliasX + 20, kFamiliasY, 230, 20);

    // Arrows: their pictures are drawn the first time the panel opens.
    for (const it::Flecha& f : it::Flechas()) {
        ui::Image& img = addIn<ui::Image>(PanelExplica, f.imagen);
        img.SetBounds(f.x, f.y, 32, 32);
        img.cursor = ui::Cursor::HandPoint;
        img.ShowHint = true;
        const int codigo = f.codigo;
        img.onClick = [this, codigo] { FlechaClick(codigo); };
        FlechasExplica.push_back(&img);
    }
    // The covers lie over everything they hide.
    for (std::size_t i = 0; i < Tapas.size(); ++i) {
        ui::Panel& t = addIn<ui::Panel>(PanelExplica, it::kTapas[i]);
        t.BevelOuter = ui::Bevel::None;
        if (static_cast<int>(i) == it::kTapaFamilias) {
            t.SetBounds(kFamiliasX - 2, kFamiliasY - 2, 254, 24);
        } else {
            const it::Etapa& e = it::Etapas()[i + 1];
            t.SetBounds(it::XEtapa(e.columna) - 2, it::YEtapa(e.nivel) - 2, it::kAnchoEtapa + 4, it::kAltoEtapa + 4);
        }
        t.BringToFront();
        Tapas[i] = &t;
    }
    LabelNota.SetBounds(20, 680, 480, 40);
    LabelNota.WordWrap = true;
    BotCerrarExplica.SetBounds(540, 680, 150, 32);
    PanelEx.SetBounds(30, 60, 640, 460);
    ListBoxEx.SetBounds(4, 4, 632, 410);
    BotCerrarEx.SetBounds(520, 420, 110, 32);
    PanelEx.Hide();
    PanelEx.BringToFront();
    Timergrado.onTimer = [this] { TimergradoTimer(); };
    TimerGradoDer.onTimer = [this] { TimerGradoDerTimer(); };
}

// Every stage but the first covered again, the arrows out of 2º ESO shown.
void TForm2::CubrirDiagrama() {
    Timergrado.Stop();
    TimerGradoDer.Stop();
    CodigoIzq = CodigoDer = 0;
    for (std::size_t i = 0; i < Tapas.size(); ++i) {
        ui::Panel& t = *Tapas[i];
        t.color = PanelExplica.color;
        t.SetBounds(t.Left, t.Top, t.Width, static_cast<int>(i) == it::kTapaFamilias ? 24 : it::kAltoEtapa + 4);
        t.Show();
    }
    MostrarFlechas();
}

// An arrow shows once the stage it leaves from is uncovered. A stage's box,
// icon and captions show from the moment its cover starts to go: nothing
// waits unseen under a cover.
void TForm2::MostrarFlechas() {
    auto destapada = [this](int etapa) {
        if (etapa == 0) return true;
        const ui::Panel& t = *Tapas[static_cast<std::size_t>(etapa - 1)];
        return !t.Visible || t.Height < it::kAltoEtapa + 4;
    };
    const auto& f = it::Flechas();
    for (std::size_t i = 0; i < f.size(); ++i) FlechasExplica[i]->Visible = f[i].desde == 0 || !Tapas[static_cast<std::size_t>(f[i].desde - 1)]->Visible;
    for (int e = 0; e < it::kEtapas; ++e) {
        const auto k = static_cast<std::size_t>(e);
        Etapas[k]->Visible = destapada(e);
        if (IconosExplica[k]) IconosExplica[k]->Visible = destapada(e);
    }
    const auto& n = it::Rotulos();
    for (std::size_t i = 0; i < n.size(); ++i) NotasExplica[i]->Visible = destapada(n[i].etapa);
    const ui::Panel& familias = *Tapas[static_cast<std::size_t>(it::kTapaFamilias)];
    const bool conFamilias = !familias.Visible || familias.Height < 24;
    LabelFamilias.Visible = conFamilias;
    IconoFamilias->Visible = conFamilias;
}

void TForm2::BotExplicaClick() {
    PanelMenu2.Hide();
    botCuestio.Hide();
    ModoCuestionario = false;
    ReiniciarGrafico();
    PanelItiner.SetBounds(0, 0, payuda.Left + payuda.Width + 3, 768);
    TilArr.Hide();
    if (!flechasPintadas_) {
        ui::ImageFrames fr;
        fr.FrameWidth = fr.FrameHeight = 32;
        fr.AddStrip(DibujoDelPrograma("ImageListFlechas.png"));
        const auto& f = it::Flechas();
        for (std::size_t i = 0; i < f.size(); ++i)
            if (const ui::Bitmap* b = fr.Frame(FrameDe(f[i].sentido))) FlechasExplica[i]->Picture = *b;
        flechasPintadas_ = true;
    }
    CubrirDiagrama();
    PanelExplica.Show();
    PanelEx.Hide();
    TimerParpadeo.Start();
}

void TForm2::FlechaClick(int codigo) {
    const bool izquierda = codigo <= 13;
    ui::Timer& t = izquierda ? Timergrado : TimerGradoDer;
    int& actual = izquierda ? CodigoIzq : CodigoDer;
    // A reveal still under way ends at once: the student asked for the next.
    if (t.Enabled()) AcabarDescubrir(actual);
    t.Stop();
    actual = codigo;
    t.Start();
}

// One tick: every cover of the code one pixel lower; gone covers are hidden.
void TForm2::Descubrir(ui::Timer& t, int codigo) {
    bool queda = false;
    for (int i : it::TapasDe(codigo)) {
        ui::Panel& p = *Tapas[static_cast<std::size_t>(i)];
        if (!p.Visible) continue;
        if (p.Height > 1) {
            p.SetBounds(p.Left, p.Top, p.Width, p.Height - 1);
            queda = true;
        } else {
            p.Hide();
        }
    }
    MostrarFlechas();
    if (!queda) t.Stop();
}

void TForm2::AcabarDescubrir(int codigo) {
    for (int i : it::TapasDe(codigo)) Tapas[static_cast<std::size_t>(i)]->Hide();
    MostrarFlechas();
}

void TForm2::ExplicaTema(int cual) {
    ListBoxEx.Items = it::ExplicacionDe(cual);
    ListBoxEx.TopIndex = 0;
    PanelEx.Show();
    PanelEx.BringToFront();
}
