// TFlomce's handlers: the steps and their blinking, the diagram buttons'
// panel, the calendar, and the drawing of the lists and cells.
#include "formlomce.h"

#include <algorithm>

#include "comun.h"

using namespace pantallas;
namespace g = globales;

namespace {

constexpr int kAltoFila = 20;
constexpr int kSangriaVineta = 20;
constexpr int kTicksParpadeo = 4;   // the sixth tick ends a step's blinking
constexpr int kTicksInvitacion = 21;

// The width a line of `lista` wraps at: its own, less the scroll strip.
int AnchoTexto(const ui::ListBox& lista, lomce::Estilo e) {
    return lista.Width - 14 - 4 - (e == lomce::Estilo::Vineta ? kSangriaVineta : 0);
}

}  // namespace

// ---- steps -------------------------------------------------------------

// The parts of a step that blink before they stay (steps 1 to 5).
std::vector<ui::Control*> TFlomce::Parpadean(int paso) {
    switch (paso) {
        case 1: return {&LabelEnsAca, &LabelEnsApli, &Boton("BitESO3"), &Boton("BitESO4"), &Boton("BitESO2")};
        case 2: return {&LabelMej1, &LabelMej2, &Boton("BitESO1"), &Boton("BitMej1"), &Boton("BitMej2")};
        case 3: return {&LabelFPB1, &LabelFPB2, &Boton("BitBas2"), &Boton("BitBas3"), &Boton("BitBas4"), &Boton("BitBas5")};
        case 4: return {&LabelEva1, &ImageMuro1, &Boton("BitFleESO1"), &Boton("BitFleESO2")};
        case 5:
            return {&LabelFPGM, &LabelFPGS, Barras[6], Barras[7], &Boton("BitGM1"), &Boton("BitGM2")};
        default: return {};
    }
}

// The parts a step shows for good: after the blinking (1 to 5) or at once.
std::vector<ui::Control*> TFlomce::AlFinal(int paso) {
    std::vector<ui::Control*> partes = Parpadean(paso);
    switch (paso) {
        case 1:
            partes.push_back(&Boton("BitFleESO1"));
            partes.push_back(&Boton("BitFleESO2"));
            break;
        case 6:
            partes = {&LabelBach1, &LabelBach2, &LabelBach3};
            for (int i = 0; i < 6; ++i) partes.push_back(Barras[static_cast<std::size_t>(i)]);
            break;
        case 7: partes = {&LabelEva2, &ImageMuro2, &Boton("BitFleFP"), &Boton("BitFleSel")}; break;
        case 8: partes = {&LabelIti1, &LabelIti2, &LabelIti3, &LabelIti4, &LabelIti5, &LabelIti6}; break;
        default: break;
    }
    return partes;
}

void TFlomce::EscribirPaso(int codigo) {
    Rellenar(ListExplica, lomce::TextoDePaso(Tablas.informa, codigo, Paso == UltimoPaso, Continuacion));
}

void TFlomce::MostrarPaso() {
    EscribirPaso(lomce::CodigoDePaso(Paso));
    if (Paso == UltimoPaso) {
        MostrarTodo();
    } else if (Paso >= 6) {
        for (ui::Control* c : AlFinal(Paso)) c->Show();
    }
    TicksPaso = 0;
    TimerPar.Start();
}

// Every button, shape, picture and label shows; the diagram and picture
// buttons take the hints in their component order (see formlomce.h).
void TFlomce::MostrarTodo() {
    std::size_t ayuda = 1;
    for (const auto& comp : Components()) {
        ui::Component* c = comp.get();
        const bool diagrama = std::find(Botones.begin(), Botones.end(), c) != Botones.end();
        if (diagrama || dynamic_cast<ui::PictureButton*>(c)) {
            auto* b = static_cast<ui::Control*>(c);
            b->Show();
            b->Hint = ayuda < Ayudas.size() ? Ayudas[ayuda] : std::string();
            ++ayuda;
        } else if (dynamic_cast<ui::Shape*>(c) || dynamic_cast<ui::Image*>(c) || dynamic_cast<ui::Label*>(c)) {
            static_cast<ui::Control*>(c)->Show();
        }
    }
}

void TFlomce::FormActivate() { EscribirPaso(lomce::CodigoDePaso(0)); }

void TFlomce::BitFleDeClick() {
    if (Paso < UltimoPaso) ++Paso;
    Timerfle.Stop();
    LabelFle.Show();
    BitFleIz.Enabled = Paso != 0;
    BitFleDe.Enabled = Paso != UltimoPaso;
    MostrarPaso();
}

void TFlomce::BitFleIzClick() {
    if (Paso > 0) --Paso;
    BitFleIz.Enabled = Paso != 0;
    BitFleDe.Enabled = Paso != UltimoPaso;
    MostrarPaso();
}

void TFlomce::TimerParTimer() {
    if (Paso < 1 || Paso > 5) {
        TimerPar.Stop();  // nothing blinks in the other steps
        return;
    }
    if (TicksPaso > kTicksParpadeo) {
        for (ui::Control* c : AlFinal(Paso)) c->Show();
        TimerPar.Stop();
    } else {
        for (ui::Control* c : Parpadean(Paso)) c->Visible = !c->Visible;
    }
    ++TicksPaso;
}

void TFlomce::TimerfleTimer() {
    LabelFle.Visible = !LabelFle.Visible;
    ++TicksFlecha;
    if (TicksFlecha >= kTicksInvitacion) {
        Timerfle.Stop();
        LabelFle.Show();
    }
}

// ---- the panel ---------------------------------------------------------

// The panel stands over part of the diagram: the buttons it covers wait
// until it closes, so that a click on the sliver left of one of them never
// opens what the student cannot see; the names it covers go until then
// (closing the panel shows the whole diagram again). The blinking waits
// too, or it would bring them back under the panel.
void TFlomce::AbrirPanel() {
    TimerPar.Stop();
    PanelEx.Show();
    PanelEx.BringToFront();
    const ui::Rect p = PanelEx.BoundsRect();
    auto bajo = [&p](const ui::Control& c) {
        const ui::Rect r = c.BoundsRect();
        return r.left < p.right && p.left < r.right && r.top < p.bottom && p.top < r.bottom;
    };
    for (ui::Image* b : Botones) b->Enabled = !bajo(*b);
    for (ui::Control* c : Paneliti.Children())
        if (dynamic_cast<ui::Label*>(c) && bajo(*c)) c->Hide();
}

void TFlomce::BitFleESO1Click(int boton) {
    if (boton < 0 || boton >= lomce::kBotones) return;
    AbrirPanel();
    ListBit.Show();
    grid.Hide();
    Rellenar(ListBit, lomce::ListaDeBoton(Tablas, lomce::kBotonesDiagrama[static_cast<std::size_t>(boton)], Cabecera));
    ListBit.ScrollTo(0);
    // The arrows go on working in the list that now shows.
    SetFocus(&ListBit);
}

void TFlomce::BitImplantaClick() {
    AbrirPanel();
    grid.Show();
    ListBit.Hide();
    grid.SetColCount(lomce::kColumnasCalendario);
    grid.SetRowCount(lomce::kFilasCalendario);
    grid.ColWidths = {200, 170};  // room for the longest line of the data
    grid.DefaultRowHeight = 18;
    grid.RowHeights.clear();
    const lomce::Calendario cal = lomce::HacerCalendario(Tablas.informa);
    for (int f = 0; f < lomce::kFilasCalendario; ++f)
        for (int c = 0; c < lomce::kColumnasCalendario; ++c)
            grid.Cell(c, f) = cal[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)];
    SetFocus(&grid);
}

// Closing the panel shows the whole diagram; the step, its text and the
// arrows stay where they were.
void TFlomce::BotCerrarClick() {
    PanelEx.Hide();
    for (ui::Image* b : Botones) b->Enabled = true;
    BitImplanta.Hide();
    TimerPar.Stop();
    MostrarTodo();
    // The step's blinking goes on from where it was: once over, the next
    // tick only confirms its parts and stops.
    TimerPar.Start();
}

void TFlomce::BitRetroClick() {
    Hide();
    VolverAlInicio(app);
}

void TFlomce::FormCloseQuery(bool& puede) { puede = SalirSiSeConfirma(app); }

// ---- drawing -----------------------------------------------------------

void TFlomce::PaintBoxPaint(ui::PaintBox& caja, ui::Canvas& c) {
    c.GradientV(caja.ClientRect(), kArribaCaja, kAbajoCaja);
    c.brush.style = ui::BrushStyle::Clear;
}

// Fills a list and works out the height of each line: a line longer than
// the list is wide wraps instead of being cut.
void TFlomce::Rellenar(ui::ListBox& lista, const std::vector<std::string>& lineas) {
    std::vector<int>& altos = &lista == &ListExplica ? altosExplica_ : altosBit_;
    lista.Clear();
    altos.clear();
    ui::Bitmap medida(1, 1);
    ui::Canvas c = medida.GetCanvas();
    c.font = lista.font;
    for (const std::string& l : lineas) {
        const lomce::FilaLista fila = lomce::LeerFila(l);
        const int alto = fila.texto.empty() ? kAltoFila : c.WrappedHeight(fila.texto, AnchoTexto(lista, fila.estilo));
        altos.push_back(std::max(kAltoFila, alto + 3));
        lista.Add(l);
    }
    lista.TopIndex = 0;
}

void TFlomce::ListExplicaDrawItem(ui::ListBox& lista, ui::Canvas& c, int i, ui::Rect r) {
    if (i < 0 || i >= lista.Count()) return;
    const lomce::FilaLista fila = lomce::LeerFila(lista.Items[static_cast<std::size_t>(i)]);
    c.brush.color = lista.EffectiveColor();
    c.brush.style = ui::BrushStyle::Solid;
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.font = lista.font;
    c.font.color = fila.estilo == lomce::Estilo::Roja ? ui::colores::Red : ui::colores::Black;
    int x = r.left;
    if (fila.estilo == lomce::Estilo::Vineta) {
        ImageList1.Draw(c, r.left + 2, r.top + 2, 3);
        x = r.left + kSangriaVineta;
    }
    c.TextRect({x, r.top + 1, x + AnchoTexto(lista, fila.estilo), r.bottom}, fila.texto, ui::Alignment::Left,
               ui::Layout::Top, true);
}

void TFlomce::gridDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r) {
    const std::string texto = grid.CellText(col, fila);
    c.brush.color = grid.EffectiveColor();
    c.brush.style = ui::BrushStyle::Solid;
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.font = grid.font;
    c.font.bold = col == 0;
    c.font.color = ui::colores::Black;
    c.TextOut(r.left + 2, r.top + 1, texto);
    if (!texto.empty() && texto[0] == ' ') {
        c.font.color = ui::colores::Red;
        c.TextOut(r.left + 2, r.top + 1, texto);
    }
}
