#include "hub/principal.h"
#include "medio.h"
#include "registro.h"

namespace pantallas {

void RegistrarFp(Fabricas& f) {
    f["TForm3"] = [](ui::Application& a) -> ui::Form& {
        auto& f3 = a.CreateForm<TForm3>();
        // Door 5 of the main screen opens grado medio at its menu.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[5] = [&f3] {
                f3.AbrirDesdePuerta();
                f3.Show();
                return true;
            };
        return f3;
    };
}

}  // namespace pantallas
