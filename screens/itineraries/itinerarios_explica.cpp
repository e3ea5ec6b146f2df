// TForm2's education-system panel: the diagram from 2º ESO up, whose arrows
// uncover the stages they lead to and whose icons open explanation texts.
#include "comun.h"
#include "itinerarios.h"

using namespace pantallas;
namespace g = globales;
namespace it = itinerarios;

namespace {
// Stage boxes, in the order of it::kEtapas: name, left, top.
struct Etapa {
    const char* nombre;
    int x, y;
};
constexpr Etapa kEtapas[] = {
    {"LabelG3", 60, 620},   {"LabelEx3", 60, 540},  {"LabelEx11", 60, 460}, {"LabelEx4", 400, 460},
    {"LabelEx12", 60, 370}, {"LabelEx13", 400, 370}, {"LabelEx15", 60, 280}, {"LabelEx17", 400, 280},
    {"LabelEx19", 60, 190}, {"LabelEx14", 400, 190},
};
constexpr int kAnchoEtapa = 250, kAltoEtapa = 40;

// The information icon of each stage (by stage), and the families line's.
constexpr int kIconoDeEtapa[] = {25, 23, 16, 19, 15, 20, 17, 32, 18, 31};
constexpr int kIconoFamilias = 21;
constexpr int kFamiliasX = 400, kFamiliasY = 130;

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
    for (const Etapa& e : kEtapas) {
        ui::Label& l = addIn<ui::Label>(PanelExplica, e.nombre);
        l.SetBounds(e.x, e.y, kAnchoEtapa, kAltoEtapa);
        l.WordWrap = true;
        l.layout = ui::Layout::Center;
        l.alignment = ui::Alignment::Center;
        Etapas.push_back(&l);
    }
    const ui::Bitmap info = MarcaNodo();
    auto icono = [this, &info](int imagen, int x, int y) {
        ui::Image& img = addIn<ui::Image>(PanelExplica, "Image" + std::to_string(imagen));
        img.SetBounds(x, y, 14, 14);
        img.Picture = info;
        img.Transparent = true;
        img.cursor = ui::Cursor::HandPoint;
        img.onClick = [this, imagen] { ExplicaTema(imagen); };
    };
    for (std::size_t i = 0; i < std::size(kEtapas); ++i)
        icono(kIconoDeEtapa[i], kEtapas[i].x + kAnchoEtapa - 20, kEtapas[i].y + (kAltoEtapa - 14) / 2);
    icono(kIconoFamilias, kFamiliasX, kFamiliasY + 3);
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
        if (static_cast<int>(i) == it::kTapaFamilias)
            t.SetBounds(kFamiliasX - 2, kFamiliasY - 2, 254, 24);
        else
            t.SetBounds(kEtapas[i + 1].x - 2, kEtapas[i + 1].y - 2, kAnchoEtapa + 4, kAltoEtapa + 4);
        t.BringToFront();
        Tapas[i] = &t;
    }
    LabelNota.SetBounds(60, 680, 460, 40);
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
        t.SetBounds(t.Left, t.Top, t.Width, static_cast<int>(i) == it::kTapaFamilias ? 24 : kAltoEtapa + 4);
        t.Show();
    }
    MostrarFlechas();
}

// An arrow shows once the stage it leaves from is uncovered.
void TForm2::MostrarFlechas() {
    const auto& f = it::Flechas();
    for (std::size_t i = 0; i < f.size(); ++i) {
        const bool abierta = f[i].desde == 0 || !Tapas[static_cast<std::size_t>(f[i].desde - 1)]->Visible;
        FlechasExplica[i]->Visible = abierta;
    }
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
    if (!queda) {
        t.Stop();
        MostrarFlechas();
    }
}

void TForm2::AcabarDescubrir(int codigo) {
    for (int i : it::TapasDe(codigo)) Tapas[static_cast<std::size_t>(i)]->Hide();
    MostrarFlechas();
}

void TForm2::ExplicaTema(int cual) {
    std::vector<std::string> v;
    auto tema = [&v](int t) {
        const auto l = it::Informacion(t);
        v.insert(v.end(), l.begin(), l.end());
    };
    switch (cual) {
        case 25:
            for (int t : {30, 20, 21, 22, 24, 25, 26, 23}) tema(t);
            break;
        case 21:
            v = {T(501), T(575)};
            break;
        case 23: v.push_back("-" + T(111)); tema(16); break;
        case 32: v.push_back("-" + T(512)); tema(28); break;
        default: {
            static const std::pair<int, int> kIconos[] = {{16, 34}, {15, 31}, {17, 35}, {18, 19}, {19, 17}, {20, 38}, {31, 29}};
            for (auto [imagen, t] : kIconos)
                if (imagen == cual) tema(t);
        }
    }
    ListBoxEx.Items = std::move(v);
    ListBoxEx.TopIndex = 0;
    PanelEx.Show();
    PanelEx.BringToFront();
}
