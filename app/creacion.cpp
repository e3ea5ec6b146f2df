/*
 * Creates the program's screens at start-up in a fixed order and reports splash progress after the
 * marked steps. Factories are looked up by form name in a table built once from
 * pantallas::TodasLasFabricas. A name without a factory is skipped, and so is its progress value.
 */
#include "creacion.h"

#include "registro.h"

namespace arranque {

const std::vector<PasoCreacion>& OrdenCreacion() {
    // Built on the first call. A step with progress 0 leaves the bar where it was: 10 after Tform0
    // stays through TForm6 and TEstadisticas until TForm7 sets 20.
    static const std::vector<PasoCreacion> orden = {
        {"Tform0", 10},     {"TForm6", 0},    {"TEstadisticas", 0}, {"TForm7", 20},
        {"TForm1", 0},      {"TForm8", 30},   {"TFormCon", 0},      {"TForm2", 40},
        {"TForm5", 50},     {"TForm3", 60},   {"TForm4", 70},       {"TFIniPro", 80},
        {"TCertifica", 90}, {"Tprofe", 100},  {"TFormCat", 0},      {"TFlomce", 0},
    };
    return orden;
}

namespace {
const pantallas::Fabricas& Fabricas() {
    static const pantallas::Fabricas f = pantallas::TodasLasFabricas();
    return f;
}
}  // namespace

Fabrica FabricaDe(const std::string& pantalla) {
    auto it = Fabricas().find(pantalla);
    // An unknown name gives an empty std::function, which CrearPantallas tests with !f.
    return it == Fabricas().end() ? Fabrica{} : it->second;
}

std::vector<std::string> CrearPantallas(ui::Application& app, const std::function<void(int)>& avance) {
    std::vector<std::string> hechas;
    for (const PasoCreacion& p : OrdenCreacion()) {
        if (app.Terminated()) break;  // a screen's creation may end the application
        Fabrica f = FabricaDe(p.pantalla);
        if (!f) continue;  // not written yet: nothing stands in for it
        f(app);
        hechas.push_back(p.pantalla);
        // A null avance is allowed, and progress is then simply not reported.
        if (p.progreso > 0 && avance) avance(p.progreso);
    }
    return hechas;
}

}  // namespace arranque
