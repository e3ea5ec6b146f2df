#include "estadistica.h"
#include "registro.h"

namespace pantallas {

// The charts have no door of their own: the FP grado superior screen
// prepares one and shows the screen.
void RegistrarEstadisticas(Fabricas& f) {
    f["TEstadisticas"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TEstadisticas>(); };
}

}  // namespace pantallas
