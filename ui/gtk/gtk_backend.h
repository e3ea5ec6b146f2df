// The GTK 3 backend. Only the program's entry point sees this header; it holds
// no GTK type, so nothing else ever includes GTK.
#pragma once

#include <memory>

#include "../backend.h"

namespace ui {

// nullptr when no display can be opened.
std::unique_ptr<Backend> CreateGtkBackend(int* argc, char*** argv);

}  // namespace ui
