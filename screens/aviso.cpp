#include "aviso.h"

#include "comun.h"
#include "enganches.h"

#include <string>
#include <utility>

using namespace pantallas;

namespace {
std::string PrimerosCaracteres(const std::string& s, std::size_t n) {
    const std::string a = globales::AjustarAncho(s, n);
    return globales::QuitarBlancosFinales(a.substr(0, a.size()));
}
}  // namespace

TForm4::TForm4(ui::Application& app) : ui::Form(app, "TForm4") {
    SetClientSize(382, 144);
    borderStyle = ui::BorderStyle::Dialog;
    Minimize = false;
    CenterOnScreen = true;
    KeyPreview = false;

    ui::Font negrita;
    negrita.name = "Sans";
    negrita.height = 15;
    negrita.bold = true;
    negrita.color = ui::colores::Black;

    LabelNombre.SetBounds(40, 24, 320, 22);
    LabelNombre2.SetBounds(40, 56, 320, 22);
    for (ui::Label* l : {&LabelNombre, &LabelNombre2}) {
        l->Transparent = true;
        l->font = negrita;
    }
    LabelNombre2.Hide();
    EditNombre.SetBounds(40, 56, 213, 25);
    EditNombre.font = negrita;
    EditNombre.font.bold = false;
    EditNombre.Hide();

    ShadowSi.SetBounds(40, 100, 89, 33);
    ShadowSi.Default = true;
    ShadowSi.ModalResult = ui::mr::Yes;
    ShadowNo.SetBounds(168, 100, 89, 33);
    ShadowNo.Cancel = true;
    ShadowNo.ModalResult = ui::mr::Cancel;
    for (ui::Button* b : {&ShadowSi, &ShadowNo}) {
        b->font = negrita;
        b->cursor = ui::Cursor::HandPoint;
    }
    ShadowSi.onClick = [this] { ShadowSiClick(); };
    ShadowNo.onClick = [this] { ShadowNoClick(); };
    onClose = [this] { FormClose(); };
    // Closing the window any other way answers no.
    onCloseQuery = [this](bool& puede) {
        if (ModalResult == ui::mr::None) ModalResult = ui::mr::Cancel;
        puede = true;
    };
    FormCreate();
}

void TForm4::FormCreate() {
    color = C(globales::ColorCrema);
    Caption = globales::NombreCentro;
    ShadowSi.Caption = T(txt::Si);
    ShadowNo.Caption = T(txt::No);
    // The main screen's message box answers with the same words.
    if (!ShadowSi.Caption.empty()) app.YesCaption = ShadowSi.Caption;
    if (!ShadowNo.Caption.empty()) app.NoCaption = ShadowNo.Caption;
    // And so do the save and print dialogs.
    const std::pair<int, std::string*> dialogos[] = {{txt::Guardar, &app.SaveCaption}, {txt::Cancelar, &app.CancelCaption}, {txt::Imprimir, &app.PrintCaption}};
    for (const auto& [slot, palabra] : dialogos)
        if (!T(slot).empty()) *palabra = T(slot);
}

// Each use sets the whole box up, so a closed box keeps showing what it
// last asked (a picture of it can still be taken) and the next caller never
// inherits an edit box or a second line.
void TForm4::FormClose() {}

void TForm4::Preparar(const std::string& pregunta, bool segunda, bool nombre) {
    LabelNombre.Caption = pregunta;
    LabelNombre2.Visible = segunda;
    EditNombre.Visible = nombre;
    ShadowNo.Show();
}

bool TForm4::Preguntar(const std::string& pregunta) {
    Preparar(pregunta, false, false);
    return ShowModal() == ui::mr::Yes;
}

bool TForm4::Avisar(const std::string& linea1, const std::string& linea2) {
    Preparar(linea1, true, false);
    LabelNombre2.Caption = linea2;
    return ShowModal() == ui::mr::Yes;
}

bool TForm4::PedirNombre(const std::string& pregunta, const std::string& inicial,
                         std::string& nombre) {
    Preparar(pregunta, false, true);
    EditNombre.Text = inicial;
    const bool si = ShowModal() == ui::mr::Yes;
    if (si) nombre = EditNombre.Text;
    return si;
}

bool TForm4::PedirNombreAlumno() {
    std::string nombre;
    if (!PedirNombre(T(txt::EscribeTuNombre), "", nombre)) return false;
    globales::NombreAlumno = PrimerosCaracteres(nombre, 45);
    return true;
}

// The way back and the exit question live with the question box they use;
// the room is reached through its hook (enganches.h), so that the shared
// helpers depend on no screen.
namespace pantallas {

void VolverAlInicio(ui::Application& app) {
    if (Hub().VolverAlInicio) Hub().VolverAlInicio(app);
}

bool SalirSiSeConfirma(ui::Application& app) {
    TForm4* caja = app.Find<TForm4>();
    if (!caja || !caja->Preguntar(T(txt::SalirDelPrograma))) return false;
    VolverAlInicio(app);
    globales::LiberarGlobales();
    app.Terminate();
    return true;
}

}  // namespace pantallas
