#include "itinerarios.h"
#include "registro.h"

namespace pantallas {

// Door 4 of the main screen opens the chart and the education panel, door 9
// the questionnaire (the hub sets its doors: hub/principal_enganches.cpp).
void RegistrarItinerarios(Fabricas& f) {
    f["TForm2"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm2>(); };
}

}  // namespace pantallas
