#include "hub/principal.h"
#include "inipro.h"
#include "itineraries/itinerarios.h"
#include "medio.h"
#include "registro.h"

namespace pantallas {

void RegistrarFp(Fabricas& f) {
    f["TForm3"] = [](ui::Application& a) -> ui::Form& {
        auto& f3 = a.CreateForm<TForm3>();
        // Door 5 of the main screen opens grado medio at its menu.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[5] = [&f3] {
                f3.AbrirDesdePuerta();
                f3.Show();
                return true;
            };
        // The itineraries screen (made before) opens the GM questionnaire and
        // the GM browser; leaving the questionnaire goes back there.
        if (TForm2* it = a.Find<TForm2>()) {
            it->AbrirCuestionarioGM = [&f3, it] {
                f3.AbrirCuestionario();
                it->Hide();
                return true;
            };
            it->AbrirGradoMedio = [&f3, it] {
                f3.AbrirDesdePuerta();
                f3.Show();
                it->Hide();
                return true;
            };
            f3.MostrarItinerarios = [it] { it->Show(); };
        }
        return f3;
    };
    f["TFIniPro"] = [](ui::Application& a) -> ui::Form& {
        auto& fi = a.CreateForm<TFIniPro>();
        // Door 6 of the main screen: the areas, the places button and back.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[6] = [&fi] {
                fi.AbrirComoPuerta();
                fi.Show();
                return true;
            };
        // The itineraries screen stays open beneath; leaving comes back to it.
        if (TForm2* it = a.Find<TForm2>())
            it->AbrirIniciales = [&fi] {
                fi.DesdeItinerarios = true;
                fi.AbrirConAyuda();
                fi.Show();
                return true;
            };
        return fi;
    };
}

}  // namespace pantallas
