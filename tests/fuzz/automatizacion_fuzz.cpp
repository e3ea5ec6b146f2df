// The automation language: Tokens on any line, and whole scripts run by
// RunText against a headless application with a form of every kind of
// component. Scripts may name files (snapshot, print-to): the fuzzer keeps
// them inside its scratch folder (no '/' reaches the script) and there is no
// desktop to open documents with.
#include <algorithm>
#include <sstream>

#include "comun.h"
#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

class TFormPrueba : public ui::Form {
public:
    explicit TFormPrueba(ui::Application& a) : ui::Form(a, "TFormPrueba") {
        SetClientSize(400, 300);
        Lista.SetBounds(10, 10, 150, 100);
        Lista.style = ui::ListStyle::OwnerDrawFixed;
        Lista.ItemHeight = 20;
        Lista.Items = {"Artes", "Ciencias", "Salud", "Ingeniería", "Todas"};
        Lista.onClick = [this] {
            if (Lista.ItemIndex >= 0 && Lista.ItemIndex < static_cast<int>(Lista.Items.size()))
                Panel1.Caption = Lista.Items[static_cast<std::size_t>(Lista.ItemIndex)];
        };
        Panel1.SetBounds(170, 10, 200, 60);
        Etiqueta.SetBounds(5, 5, 100, 20);
        Mapa.SetBounds(10, 120, 80, 80);
        Mapa.onMouseMove = [this](ui::Shift, int x, int y) { Etiqueta.Caption = std::to_string(x) + "," + std::to_string(y); };
        Combo.SetBounds(170, 80, 120, 24);
        Combo.Items = {"Ramas", "Grupos"};
        Combo.onChange = [this] { Etiqueta.Caption = Combo.Text; };
        Salir.SetBounds(300, 260, 80, 30);
        Salir.onClick = [this] {
            if (app.MessageBox("¿Salir?", "", ui::MsgKind::YesNoQuestion) == ui::mr::Yes) Hide();
        };
        Nombre.SetBounds(100, 210, 120, 24);
        Rejilla.SetBounds(100, 120, 180, 80);
        Rejilla.SetColCount(3);
        Rejilla.SetRowCount(6);
        Rejilla.FixedRows = 1;
        Rejilla.Cell(0, 0) = "Grado";
        Rejilla.Cell(1, 2) = "5,00";
        Arbol.SetBounds(290, 110, 100, 140);
        const int raiz = Arbol.AddChild(-1, "Familias");
        for (const char* t : {"Sanidad", "Química", "Informática"}) Arbol.AddChild(raiz, t);
        Opcion.SetBounds(10, 210, 80, 20);
        Barra.SetBounds(380, 10, 17, 90);
        Texto.SetBounds(10, 240, 280, 50);
        Texto.AddLine("Primera línea");
        Texto.AddLine("Segunda línea");
        Lento.onTimer = [this] { Etiqueta.Caption = "tic"; };
    }
    ui::ListBox& Lista = add<ui::ListBox>("Lista");
    ui::Panel& Panel1 = add<ui::Panel>("Panel1");
    ui::Label& Etiqueta = addIn<ui::Label>(Panel1, "Etiqueta");
    ui::Image& Mapa = add<ui::Image>("Mapa");
    ui::ComboBox& Combo = add<ui::ComboBox>("Combo");
    ui::Button& Salir = add<ui::Button>("Salir");
    ui::Edit& Nombre = add<ui::Edit>("Nombre");
    ui::StringGrid& Rejilla = add<ui::StringGrid>("Rejilla");
    ui::TreeView& Arbol = add<ui::TreeView>("Arbol");
    ui::RadioButton& Opcion = add<ui::RadioButton>("Opcion");
    ui::ScrollBar& Barra = add<ui::ScrollBar>("Barra");
    ui::RichView& Texto = add<ui::RichView>("Texto");
    // Long enough that a "wait" of any length stays quick.
    ui::Timer& Lento = add<ui::Timer>("Lento", 60000, true);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(fuzz::Texto(data, size));
    std::replace(script.begin(), script.end(), '/', '_');

    std::istringstream lineas(script);
    for (std::string l; std::getline(lineas, l);) (void)ui::Automation::Tokens(l);

    // A fresh application each time: a script's effects do not leak into the next.
    ui::Application app(ui::CreateHeadlessBackend());
    app.NoDialogs = true;
    auto& f = app.CreateForm<TFormPrueba>();
    f.Show();
    std::ostringstream out;
    ui::Automation a(app, out);
    a.BaseDir = fuzz::Scratch();
    a.RunText(script, "fuzz");
    return 0;
}
