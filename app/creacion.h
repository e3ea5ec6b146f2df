// The order in which the screens are created at start-up, and the splash's
// progress after each. Screens join the table as they are written; a screen
// not yet written is skipped, and so is its progress step.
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

using Fabrica = std::function<ui::Form&(ui::Application&)>;
// The factory of a screen that exists, or an empty one.
Fabrica FabricaDe(const std::string& pantalla);

// Creates every existing screen in order, setting progress (0..100) after the
// marked ones through avance. Stops early when the application is ending.
// Returns the names of the screens created.
// The font-size adjustment of the whole application: -2 on screens of more
// than 100 pixels per inch, else 0.
inline int AjusteLetraPara(int ppi) { return ppi > 100 ? -2 : 0; }

std::vector<std::string> CrearPantallas(ui::Application& app, const std::function<void(int)>& avance);

}  // namespace arranque
