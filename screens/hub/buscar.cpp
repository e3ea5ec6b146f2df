// TBuscar, whole: a small form keeps its design, wiring and handlers here.
#include "buscar.h"

#include <algorithm>
#include <cctype>

#include "certificates/certifiU.h"
#include "comun.h"
#include "principal.h"
#include "university/grados.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

using namespace pantallas;
namespace g = globales;
using buscar::Tipo;

namespace {
// The controls below are laid out against kAncho with 16-pixel side margins.
constexpr int kAncho = 560, kAlto = 452;
constexpr int kAnchoTipo = 118;  // the kind's column of a result row
constexpr int kLargoBusqueda = 60;

// The screen a search was opened on, left for the chosen study's screen.
void Dejar(ui::Form& f) {
    // The hub leaves through its own DejarSala and is not hidden here. Any other screen is hidden,
    // and a TForm1 first switches back to its menu view.
    if (auto* hub = dynamic_cast<Tform0*>(&f)) {
        hub->DejarSala();
        return;
    }
    // Its menu view first: the star map over the degrees goes with it.
    if (auto* f1 = dynamic_cast<TForm1*>(&f)) f1->botinformacionClick();
    f.Hide();
}
}  // namespace

TBuscar::TBuscar(ui::Application& app) : ui::Form(app, "TBuscar") {
    SetClientSize(kAncho, kAlto);
    borderStyle = ui::BorderStyle::Dialog;
    Minimize = false;
    CenterOnScreen = true;
    StayOnTop = true;
    KeyPreview = true;
    AspectoComun(*this);
    color = C(g::ColorCrema);
    Caption = T(txt::Buscar);

    LabelBuscar.SetBounds(16, 12, kAncho - 32, 22);
    LabelBuscar.Transparent = true;
    LabelBuscar.Caption = T(txt::EscribeParteNombre);
    EditBuscar.SetBounds(16, 38, kAncho - 32, 28);
    EditBuscar.MaxLength = kLargoBusqueda;
    EditBuscar.font.bold = false;
    EditBuscar.font.size = 11;
    ListResultados.SetBounds(16, 76, kAncho - 32, 308);
    ListResultados.style = ui::ListStyle::OwnerDrawFixed;
    ListResultados.ItemHeight = 22;
    ListResultados.font.bold = false;
    ListResultados.color = ui::colores::White;
    ListResultados.cursor = ui::Cursor::HandPoint;
    LabelNinguno.SetBounds(28, 86, kAncho - 56, 44);
    LabelNinguno.Transparent = true;
    LabelNinguno.WordWrap = true;
    LabelNinguno.font.color = ui::colores::Maroon;
    LabelNinguno.Caption = T(txt::NingunEstudio);
    // Starts hidden over the top of the list. EditBuscarChange shows it only when there is text
    // but no result.
    LabelNinguno.Hide();
    LabelTeclas.SetBounds(16, 394, kAncho - 160, 44);
    LabelTeclas.Transparent = true;
    LabelTeclas.WordWrap = true;
    LabelTeclas.font.bold = false;
    LabelTeclas.font.size = 9;
    LabelTeclas.Caption = T(txt::AyudaBuscar);
    BotCerrar.SetBounds(kAncho - 136, 400, 120, 33);
    BotCerrar.Caption = T(txt::Volver);
    BotCerrar.Cancel = true;

    // FormKeyDown handles the arrows, Return and Escape at form level, so the list moves while
    // focus stays in the edit box.
    onKeyDown = [this](int& k, ui::Shift s) { FormKeyDown(k, s); };
    EditBuscar.onChange = [this] { EditBuscarChange(); };
    ListResultados.onClick = [this] { ListResultadosClick(); };
    ListResultados.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
        ListResultadosDrawItem(c, i, r, s);
    };
    BotCerrar.onClick = [this] { BotCerrarClick(); };
}

// Every screen shares one search form, and with it one built index. A new form is created only
// when the application has none.
TBuscar& TBuscar::De(ui::Application& app) {
    if (TBuscar* b = app.Find<TBuscar>()) return *b;
    return app.CreateForm<TBuscar>();
}

bool TBuscar::Tecla(ui::Form& origen, int& tecla, ui::Shift s) {
    // Only the key codes A–Z and 0–9 count. A letter's code is upper case, so it is lowered before
    // it seeds the edit box. Alt always declines, and Ctrl accepts only F, which opens with an
    // empty box.
    const bool letra = (tecla >= 'A' && tecla <= 'Z') || (tecla >= '0' && tecla <= '9');
    if (!letra || s.alt || (s.ctrl && tecla != 'F')) return false;
    const std::string texto = s.ctrl ? std::string() : std::string(1, static_cast<char>(std::tolower(tecla)));
    // The key is zeroed so the screen that got it does not handle it too.
    tecla = 0;
    De(origen.app).Abrir(&origen, texto);
    return true;
}

// The search runs on the seeded text before the form shows, so the list already matches it.
// Calling this on a form that is already open replaces both the origin and the text.
void TBuscar::Abrir(ui::Form* origen, const std::string& texto) {
    origen_ = origen;
    EditBuscar.Text = texto;
    EditBuscarChange();
    Show();
    BringToFront();
}

// Built once, on the first search. A TCertifica found at that moment supplies its table; otherwise
// certificates are left out. Because indiceHecho_ stays true, a certificates screen made later is
// never added.
const buscar::Indice& TBuscar::Indice() {
    if (!indiceHecho_) {
        const TCertifica* cert = app.Find<TCertifica>();
        indice_ = buscar::Construir(cert ? &cert->Tabla : nullptr);
        indiceHecho_ = true;
    }
    return indice_;
}

std::string TBuscar::NombreTipo(Tipo t) {
    switch (t) {
    case Tipo::Grado: return T(txt::GradoBusqueda);
    case Tipo::Superior: return T(txt::FpSuperiorCorto);
    case Tipo::Medio: return T(txt::FpMedio);
    case Tipo::Programa: return T(txt::Pcpi);
    case Tipo::Certificado: return T(txt::Certificado);
    }
    // Reached only for a value outside the five kinds.
    return {};
}

// ---- typing and the list ------------------------------------------------------

void TBuscar::EditBuscarChange() {
    // A text of only blanks or punctuation normalises to empty. It then shows an empty list, hides
    // the none-found label and does not build the index.
    const bool hayTexto = !buscar::Normalizar(EditBuscar.Text).empty();
    Filas = hayTexto ? buscar::Buscar(Indice(), EditBuscar.Text) : std::vector<int>{};
    ListResultados.Clear();
    // Row i of the list shows index entry Filas[i]. Drawing and Elegir rely on this pairing.
    for (int k : Filas) ListResultados.Add(indice_.entradas[static_cast<std::size_t>(k)].nombre);
    // With no selection, Return picks the first result.
    ListResultados.ItemIndex = -1;
    ListResultados.TopIndex = 0;
    LabelNinguno.Visible = hayTexto && Filas.empty();
}

void TBuscar::ListResultadosDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    c.FillRect(r);
    // A row outside Filas gets only its background.
    if (i < 0 || i >= static_cast<int>(Filas.size())) return;
    const buscar::Entrada& e = indice_.entradas[static_cast<std::size_t>(Filas[static_cast<std::size_t>(i)])];
    c.brush.style = ui::BrushStyle::Clear;
    const ui::Color texto = c.font.color;
    // The kind is drawn in maroon unless the row is selected. The canvas colour is then restored
    // for the name, which starts just past the kind's column.
    if (!s.selected) c.font.color = ui::colores::Maroon;
    c.TextRect({r.left + 4, r.top, r.left + kAnchoTipo - 6, r.bottom}, NombreTipo(e.tipo), ui::Alignment::Left,
               ui::Layout::Center, false);
    c.font.color = texto;
    c.TextRect({r.left + kAnchoTipo, r.top, r.right - 2, r.bottom}, e.nombre, ui::Alignment::Left, ui::Layout::Center,
               false);
}

void TBuscar::ListResultadosClick() { Elegir(ListResultados.ItemIndex); }

// The arrows move through the results while the caret stays in the edit box.
void TBuscar::Mover(int filas) {
    const int n = ListResultados.Count();
    if (n == 0) return;
    // The clamp keeps the selection in range. From no selection (-1), both Down and Up land on row
    // 0, because -2 clamps to 0.
    const int i = std::clamp(ListResultados.ItemIndex + filas, 0, n - 1);
    ListResultados.ItemIndex = i;
    // The view scrolls just enough to show row i. For example, with TopIndex 0 and 14 visible
    // rows, moving to row 14 scrolls to 1, so row 14 becomes the last visible row.
    if (i < ListResultados.TopIndex) ListResultados.ScrollTo(i);
    else if (i >= ListResultados.TopIndex + ListResultados.VisibleCount())
        ListResultados.ScrollTo(i - ListResultados.VisibleCount() + 1);
}

void TBuscar::FormKeyDown(int& tecla, ui::Shift) {
    // A page moves one row fewer than the visible count, so one row stays in view. It never moves
    // fewer than 1.
    const int pagina = std::max(1, ListResultados.VisibleCount() - 1);
    switch (tecla) {
    case ui::key::Down: Mover(1); break;
    case ui::key::Up: Mover(-1); break;
    case ui::key::PageDown: Mover(pagina); break;
    case ui::key::PageUp: Mover(-pagina); break;
    case ui::key::Return:
        // Nothing chosen yet: the first result.
        Elegir(std::max(0, ListResultados.ItemIndex));
        break;
    case ui::key::Escape: BotCerrarClick(); break;
    // Other keys return before tecla is cleared, so they reach the edit box as usual.
    default: return;
    }
    tecla = 0;
}

void TBuscar::BotCerrarClick() {
    Hide();
    // The screen that opened the search is raised back over whatever else shows.
    if (origen_) origen_->BringToFront();
}

// ---- opening a study on its screen ----------------------------------------------

bool TBuscar::Elegir(int fila) {
    // Any row outside the results returns false, including -1 from a click on no item.
    if (fila < 0 || fila >= static_cast<int>(Filas.size())) return false;
    const buscar::Entrada e = indice_.entradas[static_cast<std::size_t>(Filas[static_cast<std::size_t>(fila)])];
    const buscar::Destino& d = e.destino;
    ui::Form* destino = nullptr;
    switch (e.tipo) {
    case Tipo::Grado: destino = app.Find<TForm1>(); break;
    case Tipo::Superior: destino = app.Find<TForm8>(); break;
    case Tipo::Medio: destino = app.Find<TForm3>(); break;
    case Tipo::Programa: destino = app.Find<TFIniPro>(); break;
    case Tipo::Certificado: destino = app.Find<TCertifica>(); break;
    }
    if (!destino) {
        // When the study's screen does not exist, the form beeps and stays open with its results.
        app.Beep();
        return false;
    }
    Hide();
    // The origin is left only when it is not the destination, so a search for one of a screen's
    // own studies keeps that screen. Clearing origen_ stops a later close from raising it.
    if (origen_ && origen_ != destino) Dejar(*origen_);
    origen_ = nullptr;
    // Shown first, so that what the screen puts over itself (the degrees'
    // star map) stands above it.
    destino->Show();
    switch (e.tipo) {
    // Each cast matches the Find made for the same kind in the switch above.
    case Tipo::Grado: static_cast<TForm1*>(destino)->AbrirGrado(d.numero, d.grupo); break;
    case Tipo::Superior: static_cast<TForm8*>(destino)->AbrirTituloBuscado(d.numero, d.grupo, d.familia); break;
    case Tipo::Medio: static_cast<TForm3*>(destino)->AbrirTituloBuscado(d.numero, d.grupo, d.familia); break;
    case Tipo::Programa: static_cast<TFIniPro*>(destino)->AbrirProgramaBuscado(d.numero, d.grupo); break;
    case Tipo::Certificado:
        static_cast<TCertifica*>(destino)->AbrirCertificadoBuscado(d.numero, d.grupo, d.familia);
        break;
    }
    // Raised last, after its Abrir call has run.
    destino->BringToFront();
    return true;
}
