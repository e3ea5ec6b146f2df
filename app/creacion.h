// The order in which the screens are created at start-up, and the splash's
// progress after each. Each screen area registers its forms' factories
// (screens/registro.h); a screen not yet written has none and is skipped,
// and so is its progress step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace arranque {

struct PasoCreacion {
    const char* pantalla;  // form name, in creation order
    int progreso;          // splash progress after it; 0: unchanged
};

// The sixteen screens in their fixed order.
const std::vector<PasoCreacion>& OrdenCreacion();

using Fabrica = std::function<ui::Form&(ui::Application&)>;  // as pantallas::Fabrica
// The factory of a screen that exists, or an empty one.
Fabrica FabricaDe(const std::string& pantalla);

// Creates every existing screen in order, setting progress (0..100) after the
// marked ones through avance. Stops early when the application is ending.
// Returns the names of the screens created.
std::vector<std::string> CrearPantallas(ui::Application& app, const std::function<void(int)>& avance);

}  // namespace arranque
