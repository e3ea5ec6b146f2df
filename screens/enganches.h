// The hooks between the main screen and the areas: what a screen of an area
// asks of the room (hub/) without including anything of it. The room sets
// them when it is made (Tform0::Enganchar, hub/principal_enganches.cpp),
// before any screen of an area exists: it is the first form created. Each
// hook is given the application whose forms it acts on, so one setting
// serves every application the process makes (the tests make many). While a
// hook is empty its call does what it did with no room: nothing.
#pragma once

#include <functional>

#include "ui/ui.h"

namespace pantallas {

// The studies a screen may ask the room to open on their own screens.
enum class ClaseEstudio { Grado, Superior, Medio };

struct Enganches {
    // Shows the room: every screen's way back (VolverAlInicio, comun.h).
    std::function<void(ui::Application&)> VolverAlInicio;
    // True while the screens are used from the assistant (door 11).
    std::function<bool(ui::Application&)> DesdeAsistente;
    // Frame `n` (from 0) of the guide's walk in the room, or null.
    std::function<const ui::Bitmap*(ui::Application&, int n)> FotogramaGuia;
    // A screen's search key: Ctrl+F, or a letter or digit typed with no Ctrl
    // or Alt, opens the search by name over `origen`; true, and the key
    // taken, when it did.
    std::function<bool(ui::Form& origen, int& tecla, ui::Shift s)> TeclaBuscar;
    // Study `numero` (its line of carreran, fp or fp2) opened on its own
    // screen, as the search by name opens it; false when that screen or the
    // study is not to be found.
    std::function<bool(ui::Application&, ClaseEstudio, int numero)> AbrirEstudio;
};

// The process's hooks, set by the room.
inline Enganches& Hub() {
    static Enganches e;
    return e;
}

// The calls the areas make.
inline bool DesdeAsistente(ui::Application& app) {
    return Hub().DesdeAsistente && Hub().DesdeAsistente(app);
}
inline const ui::Bitmap* FotogramaGuia(ui::Application& app, int n) {
    return Hub().FotogramaGuia ? Hub().FotogramaGuia(app, n) : nullptr;
}
inline bool TeclaBuscar(ui::Form& origen, int& tecla, ui::Shift s) {
    return Hub().TeclaBuscar && Hub().TeclaBuscar(origen, tecla, s);
}
inline bool AbrirEstudio(ui::Application& app, ClaseEstudio clase, int numero) {
    return Hub().AbrirEstudio && Hub().AbrirEstudio(app, clase, numero);
}

}  // namespace pantallas
