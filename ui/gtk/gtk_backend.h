// The GTK 3 backend. Only the program's entry point sees this header; it holds
// no GTK type, so nothing else ever includes GTK.
#pragma once

#include <memory>

#include "../backend.h"

namespace ui {

// The desktop entry's name (without .desktop), the program class and the icon's
// name in the theme: the packaging files use the same three.
inline constexpr const char* kIdAplicacion = "es.tasmira.tasmira";
inline constexpr const char* kClaseVentana = "Tasmira";
inline constexpr const char* kIcono = "tasmira";

// nullptr when no display can be opened.
std::unique_ptr<Backend> CreateGtkBackend(int* argc, char*** argv);

}  // namespace ui
