#include "hub/principal.h"
#include "itinerarios.h"
#include "registro.h"

namespace pantallas {

void RegistrarItinerarios(Fabricas& f) {
    f["TForm2"] = [](ui::Application& a) -> ui::Form& {
        auto& f2 = a.CreateForm<TForm2>();
        // Door 4 opens the chart and the education panel, door 9 the questionnaire.
        if (Tform0* hub = a.Find<Tform0>()) {
            hub->AbrirPuerta[4] = [&f2] {
                f2.AbrirGrafico();
                f2.Show();
                return true;
            };
            hub->AbrirPuerta[9] = [&f2] {
                f2.AbrirCuestionario();
                f2.Show();
                return true;
            };
        }
        return f2;
    };
}

}  // namespace pantallas
