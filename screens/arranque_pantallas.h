// The screens' own start-up failure. A screen whose tables or pictures could
// not be read marks it, and the main screen then closes instead of showing.
// Core's loaders mark theirs in globales::FalloArranque, which screens only
// read: the two together say whether start-up has failed.
#pragma once

#include "globales.h"

namespace pantallas {

inline bool FalloPantallas = false;

inline bool FalloAlArrancar() { return globales::FalloArranque || FalloPantallas; }

}  // namespace pantallas
