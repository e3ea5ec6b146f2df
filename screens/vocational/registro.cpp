#include "inipro.h"
#include "medio.h"
#include "registro.h"
#include "superior.h"

namespace pantallas {

// Doors 3, 5 and 6 of the main screen open grado superior, grado medio and
// the programmes (the hub sets its doors: hub/principal_enganches.cpp); the
// statistics and the itineraries screens are wired to these by the hub too
// (ConectarAreas, hub/registro.cpp).
void RegistrarFp(Fabricas& f) {
    f["TForm8"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm8>(); };
    f["TForm3"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm3>(); };
    f["TFIniPro"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TFIniPro>(); };
}

}  // namespace pantallas
