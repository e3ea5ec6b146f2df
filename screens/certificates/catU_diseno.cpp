// TFormCat's design: places, wiring and what its creation sets.
#include "catU.h"

#include "certifiU.h"
#include "comun.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Column k's left edge is 258 + (k-1)·148, so column 5 spans 850..996. The lists start at y 106
// and are 400 tall, which puts the requirements panel at y 510.
constexpr int kIzquierdaColumnas = 258, kAnchoColumna = 146, kHueco = 2, kArribaColumnas = 106, kAltoColumnas = 400;
}  // namespace

// Disenar places the components and Conectar wires their handlers. FormCreate runs last, because
// it sets fonts and captions on the components already placed and hides the requirements panel.
TFormCat::TFormCat(ui::Application& app) : ui::Form(app, "TFormCat") {
    Disenar();
    Conectar();
    FormCreate();
}

// Maps a column number 1..5 to its list. k is clamped first, so 0 yields ListCat1 and 7 yields
// ListCat5, never an index outside the array.
ui::ListBox& TFormCat::Columna(int k) {
    ui::ListBox* l[] = {&ListCat1, &ListCat2, &ListCat3, &ListCat4, &ListCat5};
    return *l[std::clamp(k, 1, titulos::kColumnas) - 1];
}

// Same 1..5 mapping and clamping as Columna, for the column headings.
ui::Label& TFormCat::Cabecera(int k) {
    ui::Label* l[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    return *l[std::clamp(k, 1, titulos::kColumnas) - 1];
}

void TFormCat::Disenar() {
    LabelAyu0.SetBounds(100, 36, 800, 22);
    LabelAyu0.Transparent = true;
    LabelFami.SetBounds(30, 66, 220, 36);
    LabelFami.layout = ui::Layout::Center;
    ListFam.SetBounds(30, kArribaColumnas, 220, 600);
    ListFam.style = ui::ListStyle::OwnerDrawFixed;
    ListFam.ItemHeight = 34;  // two lines of a long family name
    for (int k = 1; k <= titulos::kColumnas; ++k) {
        // Heading and list of a column share this x. Column 3, for example, gets 258 + 2·148 =
        // 554.
        const int x = kIzquierdaColumnas + (k - 1) * (kAnchoColumna + kHueco);
        Cabecera(k).SetBounds(x, 66, kAnchoColumna, 38);
        Cabecera(k).layout = ui::Layout::Center;
        Cabecera(k).WordWrap = true;
        ui::ListBox& l = Columna(k);
        l.SetBounds(x, kArribaColumnas, kAnchoColumna, kAltoColumnas);
        // The columns are narrow: a title takes as many lines as it needs.
        l.style = ui::ListStyle::OwnerDrawVariable;
        l.ItemHeight = 42;
        l.cursor = ui::Cursor::HandPoint;
    }
    // The panel sits 4 px below the columns (106 + 400 + 4 = 510) and is 440 wide, about three
    // columns' width.
    PanListSel.SetBounds(kIzquierdaColumnas, kArribaColumnas + kAltoColumnas + 4, 440, 190);
    ListSel.SetBounds(4, 4, 432, 182);
    // A long requirement or description wraps instead of losing its end.
    ListSel.style = ui::ListStyle::OwnerDrawVariable;
    ListSel.ItemHeight = 15;
    // Right-aligned under the panel: x = 258 + 440 − 100 = 598, top = 510 + 190 + 2 = 702. This
    // reads the panel's bounds, so it must follow the panel's SetBounds.
    botcerrar.SetBounds(kIzquierdaColumnas + PanListSel.Width - 100, PanListSel.Top + PanListSel.Height + 2, 100, 26);
    BotRetroceder.SetBounds(30, 718, 110, 34);
    BotImprimir.SetBounds(150, 718, 110, 34);
}

void TFormCat::Conectar() {
    // Escape takes the same way back.
    BotRetroceder.Cancel = true;
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    ListFam.onClick = [this] { ListFamClick(); };
    ListFam.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListFamDrawItem(c, i, r, s); };
    for (int k = 1; k <= titulos::kColumnas; ++k) {
        // k is captured by value, so each of the five lists reports its own column number to the
        // shared handlers.
        Columna(k).onMouseDown = [this, k](ui::MouseButton, ui::Shift, int, int) { ListCatMouseDown(k); };
        Columna(k).onDrawItem = [this, k](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
            ListCatDrawItem(k, c, i, r, s);
        };
        Columna(k).onMeasureItem = [this, k](int i, int& alto) { ListCatMeasureItem(k, i, alto); };
    }
    // The requirements list has no column: it uses the wrapping measure and draw helpers directly
    // on itself.
    ListSel.onMeasureItem = [this](int i, int& alto) { alto = AltoEnvuelto(ListSel, i); };
    ListSel.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { DibujarEnvuelto(ListSel, c, i, r, s); };
    botcerrar.onClick = [this] { botcerrarClick(); };
    // A click on the floor closes the requirements: the floor is scenery and
    // lets the click through to the form, so it never stands over a control
    // as something that takes clicks.
    degradeMapa2.Enabled = false;
    onClick = [this] { botcerrarClick(); };
    BotImprimir.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotImprimirMouseUp(); };
    BotRetroceder.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotRetrocederMouseUp(); };
}

// Loads the tables and fills the family list once, at construction; later showings only go through
// FormActivate.
void TFormCat::FormCreate() {
    ReglaGeometria(*this);
    ImageListIconos.frames.Clear();
    ImageListIconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));

    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    const int slots[] = {txt::CabeceraGrados, txt::FpGradoSuperior, txt::FpGradoMedio, txt::Pcpi, txt::CertificadosProfesionalidad};
    for (int k = 1; k <= titulos::kColumnas; ++k) Cabecera(k).Caption = T(slots[k - 1]);
    LabelFami.Caption = T(txt::FamiliasProfesionales);
    LabelAyu0.Caption = T(txt::FamiliasProfesionalesPunto) + T(txt::DespuesEligeFamilia);
    botcerrar.Caption = T(txt::Cerrar);
    BotImprimir.Caption = T(txt::Imprimir);
    BotRetroceder.Caption = T(txt::Volver);

    // The certificates are the certificates screen's tables when it exists.
    if (const TCertifica* cert = app.Find<TCertifica>()) {
        // Points at the certificates screen's own table so both screens read one copy. Otherwise
        // the screen keeps its own, loaded unless start-up has already failed. Either way
        // Certificados is not null after this.
        Certificados = &cert->Tabla;
    } else {
        if (!g::FalloArranque) certificados::Cargar(propios_);
        Certificados = &propios_;
    }
    // A load is skipped once start-up has failed, and a failed load here marks start-up as failed.
    if (!g::FalloArranque && !titulos::Cargar(Tablas)) g::FalloArranque = true;
    ListFam.Clear();
    // Rows follow Familias() in order, which skips empty lines, so a row index matches a family
    // number only when no line is empty.
    for (const auto& f : titulos::Familias()) ListFam.Add(f.nombre);

    AspectoComun(*this);
    color = C(g::ColorFondo);
    for (int k = 1; k <= titulos::kColumnas; ++k) {
        Columna(k).font.size = 8;
        Cabecera(k).font.size = 10;
        Cabecera(k).font.color = C(g::ColorGranate);
    }
    ListFam.font.size = 8;
    ListSel.font.size = 8;
    LabelFami.font.size = 11;
    LabelAyu0.font.size = 11;
    LabelAyu0.font.color = C(g::ColorGranate);
    for (ui::Button* b : {&botcerrar, &BotImprimir, &BotRetroceder}) b->font.size = 10;
    // The requirements panel and its close button start hidden.
    Mostrar({&PanListSel, &botcerrar}, false);
}
