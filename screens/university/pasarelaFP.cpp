// TForm6: design, creation and handlers (a small screen keeps them together).
#include "pasarelaFP.h"

#include <filesystem>

#include "comun.h"
#include "globales.h"

using namespace pantallas;
namespace g = globales;

// The order matters: the layout comes first, then the handlers, then FormCreate, which sets the
// texts and hides both panels. A new form therefore shows neither panel until MostrarCorte or
// MostrarPonderacion is called.
TForm6::TForm6(ui::Application& app) : ui::Form(app, "TForm6") {
    Disenar();
    Conectar();
    FormCreate();
}

// The layout is fixed at 1024 by 768, and both panels and their images fill it. The cut-off panel
// has two columns: the threshold listing at x 40 and the detail at x 520.
void TForm6::Disenar() {
    for (ui::Panel* p : {&PanelCorte, &PanelPonderacion}) {
        p->SetBounds(0, 0, 1024, 768);
        p->BevelOuter = ui::Bevel::None;
    }
    Imagecorte.SetBounds(0, 0, 1024, 768);
    ImagePonderacion.SetBounds(0, 0, 1024, 768);

    LabelCorteSelecti.SetBounds(40, 30, 944, 34);
    LabelCorte1.SetBounds(40, 72, 944, 24);
    LabelCorte2.SetBounds(520, 148, 464, 24);  // heads the detail column
    ui::Button* umbrales[] = {&Buttoncorte6, &Buttoncorte7, &ButtonCorte8};
    // The buttons are 150 wide at x 40, 200 and 360, leaving 10-pixel gaps.
    for (int i = 0; i < 3; ++i) umbrales[i]->SetBounds(40 + 160 * i, 136, 150, 36);
    LabelMasde.SetBounds(40, 186, 310, 22);
    LabelTotal.SetBounds(356, 186, 124, 22);
    // The two columns (340 + 80) fit inside the grid's 440 width. There are no rows until a
    // threshold is chosen.
    L.SetBounds(40, 210, 440, 470);
    L.SetColCount(2);
    L.SetRowCount(0);
    L.ColWidths = {340, 80};
    L.DefaultRowHeight = 18;
    L.GridLines = false;
    LabelCapacidad.SetBounds(40, 684, 440, 20);
    LabelCorte3.SetBounds(520, 186, 464, 22);
    listCalc.SetBounds(520, 210, 464, 470);
    listCalc.SetColCount(2);
    listCalc.SetRowCount(0);
    listCalc.DefaultRowHeight = 18;
    listCalc.GridLines = false;
    LabelLeyenda.SetBounds(520, 684, 464, 20);
    BotCerrar3.SetBounds(864, 712, 120, 36);

    LabelUnis.SetBounds(40, 30, 944, 34);
    LabelPondera1.SetBounds(40, 72, 944, 24);
    ListUnis.SetBounds(40, 110, 600, 590);
    Botcerrar4.SetBounds(864, 712, 120, 36);
}

void TForm6::Conectar() {
    // Escape takes the same way back.
    BotCerrar3.Cancel = true;
    Botcerrar4.Cancel = true;
    // Closing the form stops Timermueve.
    onClose = [this] { FormClose(); };
    Buttoncorte6.onClick = [this] { Buttoncorte6Click(); };
    Buttoncorte7.onClick = [this] { Buttoncorte7Click(); };
    ButtonCorte8.onClick = [this] { ButtonCorte8Click(); };
    L.onClick = [this] { LClick(); };
    ListUnis.onDblClick = [this] { ListUnisDblClick(); };
    BotCerrar3.onClick = [this] { BotCerrar3Click(); };
    Botcerrar4.onClick = [this] { Botcerrar4Click(); };
}

void TForm6::FormCreate() {
    ReglaGeometria(*this);
    Caption = T(txt::NotasDeCorte) + T(txt::YPonderaciones);
    LabelUnis.Caption = T(txt::NotasDeCorte) + T(txt::YPonderaciones);
    LabelPondera1.Caption = T(txt::PesoMateriasPau);
    Buttoncorte6.Caption = T(txt::SeisOMas);
    Buttoncorte7.Caption = T(txt::OchoOMas);
    ButtonCorte8.Caption = T(txt::DiezOMas);
    LabelTotal.Caption = T(txt::UniversidadesTotal);
    LabelCorte2.Caption = T(txt::UniversidadesYNotas);
    LabelCorte1.Caption = T(txt::GradosConNotaMayor);
    LabelCorteSelecti.Caption = T(txt::NotasOficialesOEjemplo) + "  " + g::kCurso;
    BotCerrar3.Caption = T(txt::Cerrar);
    Botcerrar4.Caption = T(txt::Cerrar);
    AspectoComun(*this);
    // These size and colour changes come after AspectoComun, so they are the last values written
    // to these labels.
    LabelCorteSelecti.font.size = 16;
    LabelUnis.font.size = 16;
    LabelCapacidad.font.color = ui::colores::Maroon;
    LabelLeyenda.font.color = ui::colores::Maroon;
    PanelCorte.Hide();
    PanelPonderacion.Hide();
}

std::string TForm6::CarpetaPdf() { return g::DirPrograma + "pdf/"; }

// The backgrounds are painted the first time their panel is shown: most runs
// never open this screen, and start-up should not pay for two window-size pictures.
void TForm6::PintarFondo(ui::Image& fondo, bool& pintado) {
    // Each image has its own flag, so each background is tiled at most once for the life of the
    // form.
    if (pintado) return;
    Mosaico(fondo, g::ImagenCompartida::Suelo);
    pintado = true;
}

void TForm6::MostrarCorte() {
    PintarFondo(Imagecorte, fondoCorte_);
    // The other panel is hidden first, so only one panel is ever on show.
    PanelPonderacion.Hide();
    PanelCorte.Show();
}

void TForm6::MostrarPonderacion() {
    PintarFondo(ImagePonderacion, fondoPonderacion_);
    PanelCorte.Hide();
    PanelPonderacion.Show();
    // The folder is read again each time this panel is shown, so files added meanwhile appear. The
    // error_code form of is_directory reports a failure without throwing.
    pdfs_ = corte::PdfsDeCarpeta(CarpetaPdf());
    // Without its folder the list would stand empty with no reason given.
    if (std::error_code ec; !std::filesystem::is_directory(CarpetaPdf(), ec)) g::Avisar(g::MensajeFaltaFichero("pdf/"));
    ListUnis.Clear();
    // ListUnis is filled from pdfs_ in the same order, so list row i is pdfs_[i].
    for (const auto& n : pdfs_) ListUnis.Add(n);
    ListUnis.ItemIndex = -1;
    ListUnis.TopIndex = 0;
}

// i is 0 to 2, from the three buttons, and picks both the button caption and kUmbrales[i].
void TForm6::Umbral(int i) {
    ui::Button* boton[] = {&Buttoncorte6, &Buttoncorte7, &ButtonCorte8};
    // A new listing leaves no detail of the previous one.
    listCalc.SetRowCount(0);
    LabelCorte3.Caption.clear();
    LabelLeyenda.Caption.clear();
    LabelMasde.Caption = boton[i]->Caption;
    lista_ = corte::GradosConCorte(corte::kUmbrales[i]);
    L.Show();
    L.SetRowCount(static_cast<int>(lista_.filas.size()));
    for (std::size_t r = 0; r < lista_.filas.size(); ++r) {
        const auto& f = lista_.filas[r];
        L.Cell(0, static_cast<int>(r)) = f.nombre;
        L.Cell(1, static_cast<int>(r)) = corte::TextoCuenta(f.cuenta, f.total);
    }
    L.TopRow = 0;
    // Row -1 leaves no row selected, so the detail stays empty until a row is clicked.
    L.Row = -1;
    LabelCapacidad.Caption = corte::AvisoDeCapacidad(lista_);
}

void TForm6::LClick() {
    // L's rows were filled from lista_.filas in order, so the grid row indexes that listing
    // directly.
    const int r = L.Row;
    if (r < 0 || r >= static_cast<int>(lista_.filas.size())) return;
    const auto& fila = lista_.filas[static_cast<std::size_t>(r)];
    LabelCorte3.Caption = fila.nombre;
    const auto detalle = corte::DetalleDeCorte(fila);
    listCalc.Show();
    listCalc.ColWidths = {300, 40};
    listCalc.SetRowCount(static_cast<int>(detalle.size()));
    for (std::size_t i = 0; i < detalle.size(); ++i) {
        listCalc.Cell(0, static_cast<int>(i)) = detalle[i].universidad;
        listCalc.Cell(1, static_cast<int>(i)) = detalle[i].nota;
    }
    listCalc.TopRow = 0;
    LabelLeyenda.Caption = corte::LeyendaDeCorte(fila);
}

// Only a name this screen listed from the folder is opened, inside that folder.
void TForm6::ListUnisDblClick() {
    const int i = ListUnis.ItemIndex;
    // Only indices inside pdfs_ are accepted, and the name is joined to CarpetaPdf() by
    // DocumentoDelPrograma.
    if (i < 0 || i >= static_cast<int>(pdfs_.size())) return;
    const std::string doc = DocumentoDelPrograma(CarpetaPdf(), pdfs_[static_cast<std::size_t>(i)]);
    if (doc.empty() || !app.OpenDocument(doc)) app.Beep();
}

void TForm6::BotCerrar3Click() {
    // Only the active panel is hidden with the form; the next MostrarCorte or MostrarPonderacion
    // picks a panel again.
    PanelCorte.Hide();
    Hide();
}

void TForm6::Botcerrar4Click() {
    PanelPonderacion.Hide();
    Hide();
}

void TForm6::FormClose() { Timermueve.Stop(); }
