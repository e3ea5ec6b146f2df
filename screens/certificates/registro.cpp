#include "catU.h"
#include "certifiU.h"
#include "registro.h"

namespace pantallas {

// The leave-studying sign of the main screen opens the certificates, door 2
// the catalogue of titles; node 44 of the itineraries chart opens the
// certificates too (the hub wires both: hub/).
void RegistrarCertificados(Fabricas& f) {
    f["TCertifica"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TCertifica>(); };
    f["TFormCat"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TFormCat>(); };
}

}  // namespace pantallas
