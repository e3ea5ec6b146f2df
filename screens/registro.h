// How the program makes its screens: each screen area registers a factory
// for each of its forms, by form name, and the hub wires what one area opens
// of another; start-up calls them in its fixed order.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/ui.h"

namespace pantallas {

using Fabrica = std::function<ui::Form&(ui::Application&)>;
using Fabricas = std::map<std::string, Fabrica>;

// One per screen area.
void RegistrarPrincipal(Fabricas& f);    // hub/: Tform0, TForm4, TForm5, TFlomce
void RegistrarUniversidad(Fabricas& f);  // university/: TForm6, TForm7, TForm1
void RegistrarItinerarios(Fabricas& f);  // itineraries/: TForm2
void RegistrarCuestionarios(Fabricas& f);  // questionnaires/: TFormCon, Tprofe
void RegistrarFp(Fabricas& f);           // vocational/: TForm8, TForm3, TFIniPro
void RegistrarCertificados(Fabricas& f); // certificates/: TCertifica, TFormCat
void RegistrarEstadisticas(Fabricas& f); // statistics/: TEstadisticas

// hub/: what one area's screen opens of another's, wired from above into
// the factories already registered (no area knows another).
void ConectarAreas(Fabricas& f);

// Every area's factories, wired to each other.
inline Fabricas TodasLasFabricas() {
    Fabricas f;
    RegistrarPrincipal(f);
    RegistrarUniversidad(f);
    RegistrarItinerarios(f);
    RegistrarCuestionarios(f);
    RegistrarFp(f);
    RegistrarCertificados(f);
    RegistrarEstadisticas(f);
    ConectarAreas(f);
    return f;
}

}  // namespace pantallas
