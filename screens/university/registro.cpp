#include "MapaEstrellas.h"
#include "grados.h"
#include "pasarelaFP.h"
#include "hub/principal.h"
#include "registro.h"

namespace pantallas {

void RegistrarUniversidad(Fabricas& f) {
    f["TForm6"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm6>(); };
    f["TForm7"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm7>(); };
    f["TForm1"] = [](ui::Application& a) -> ui::Form& {
        auto& f1 = a.CreateForm<TForm1>();
        // Door 1 of the main screen opens the degrees in their menu view.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[1] = [&f1] {
                f1.botinformacionClick();
                f1.Show();
                return true;
            };
        return f1;
    };
}

}  // namespace pantallas
