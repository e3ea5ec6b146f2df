#include "catU.h"
#include "certifiU.h"
#include "registro.h"

namespace pantallas {

// The leave-studying sign of the main screen opens the certificates, door 2
// the catalogue of titles, and node 44 of the itineraries chart the
// certificates over it: the hub sets the first two as its doors and wires
// the third (ConectarAreas, hub/registro.cpp).
void RegistrarCertificados(Fabricas& f) {
    f["TCertifica"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TCertifica>(); };
    f["TFormCat"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TFormCat>(); };
}

}  // namespace pantallas
