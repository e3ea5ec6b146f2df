// The interface text table: line N of `textos` is text slot N. Screens read
// the copied slots through Texto(txt::Name), already UTF-8 and cut to the
// capacity of the slot's variable; the names come from textos_nombres.tsv.
#pragma once

#include <string>
#include <string_view>

#include "textofijo.h"
#include "textos_slots.h"  // txt::Name: the slots by name, generated at build time

namespace globales {

inline constexpr int kSlotsTexto = 1100;    // lines the file may have
inline constexpr int kUltimoSlotCopiado = 914;

using TablaTextos = TablaLineas<75, kSlotsTexto>;

// The table as loaded (slot 0 is the file name); null before start-up.
const TablaTextos* Textos();

// Loads CarpetaIdioma + "textos" (or "textos"); false when missing.
bool CargarTextos();
// Copies slots 1..kUltimoSlotCopiado (bar the unused ones) into their variables.
void CopiarTextos();
void LiberarTextos();

// Text of copied slot N; empty for unused, uncopied or out-of-range slots.
std::string_view Texto(int slot);
// Capacity in letters of slot N's variable; 0 when the slot is not copied.
int CapacidadTexto(int slot);

}  // namespace globales
