#include "MapaEstrellas.h"
#include "grados.h"
#include "pasarelaFP.h"
#include "registro.h"

namespace pantallas {

// Door 1 of the main screen opens the degrees in their menu view (the hub
// sets its doors: hub/principal_enganches.cpp).
void RegistrarUniversidad(Fabricas& f) {
    f["TForm6"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm6>(); };
    f["TForm7"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm7>(); };
    f["TForm1"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm1>(); };
}

}  // namespace pantallas
