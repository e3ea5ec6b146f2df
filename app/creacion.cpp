#include "creacion.h"

#include <map>

#if __has_include("hub/principal.h")
#include "hub/aviso.h"
#include "hub/principal.h"
#define TASMIRA_HUB 1
#endif
#if __has_include("university/grados.h")
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#define TASMIRA_GRADOS 1
#endif

namespace arranque {

const std::vector<PasoCreacion>& OrdenCreacion() {
    static const std::vector<PasoCreacion> orden = {
        {"Tform0", 10},     {"TForm6", 0},    {"TEstadisticas", 0}, {"TForm7", 20},
        {"TForm1", 0},      {"TForm8", 30},   {"TFormCon", 0},      {"TForm2", 40},
        {"TForm5", 50},     {"TForm3", 60},   {"TForm4", 70},       {"TFIniPro", 80},
        {"TCertifica", 90}, {"Tprofe", 100},  {"TFormCat", 0},      {"TFlomce", 0},
    };
    return orden;
}

namespace {
const std::map<std::string, Fabrica>& Fabricas() {
    static const std::map<std::string, Fabrica> f = {
#ifdef TASMIRA_HUB
        {"Tform0", [](ui::Application& a) -> ui::Form& { return a.CreateForm<Tform0>(); }},
        {"TForm4",
         [](ui::Application& a) -> ui::Form& {
             auto& f4 = a.CreateForm<TForm4>();
             PonerForm4(&f4);
             return f4;
         }},
#endif
#ifdef TASMIRA_GRADOS
        {"TForm7", [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm7>(); }},
        {"TForm1",
         [](ui::Application& a) -> ui::Form& {
             auto& f1 = a.CreateForm<TForm1>();
             // Door 1 of the main screen opens the degrees in their menu view.
             if (auto* hub = dynamic_cast<Tform0*>(a.FindForm("Tform0")))
                 hub->AbrirPuerta[1] = [&f1] {
                     f1.botinformacionClick();
                     f1.Show();
                     return true;
                 };
             return f1;
         }},
#endif
    };
    return f;
}
}  // namespace

Fabrica FabricaDe(const std::string& pantalla) {
    auto it = Fabricas().find(pantalla);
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
        if (p.progreso > 0 && avance) avance(p.progreso);
    }
    return hechas;
}

}  // namespace arranque
