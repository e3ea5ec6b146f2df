#include "aviso.h"
#include "principal.h"
#include "registro.h"

namespace pantallas {

void RegistrarPrincipal(Fabricas& f) {
    f["Tform0"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<Tform0>(); };
    f["TForm4"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm4>(); };
}

}  // namespace pantallas
