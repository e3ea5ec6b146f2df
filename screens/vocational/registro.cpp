#include "hub/principal.h"
#include "inipro.h"
#include "itineraries/itinerarios.h"
#include "medio.h"
#include "statistics/estadistica.h"
#include "registro.h"
#include "superior.h"

namespace pantallas {

void RegistrarFp(Fabricas& f) {
    f["TForm8"] = [](ui::Application& a) -> ui::Form& {
        auto& f8 = a.CreateForm<TForm8>();
        // Door 3 of the main screen opens grado superior at its menu.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[3] = [&f8] {
                f8.AbrirDesdePuerta();
                f8.Show();
                return true;
            };
        // The statistics screen (made before) draws the chart asked for over
        // this one; its back button uncovers it again.
        if (TEstadisticas* est = a.Find<TEstadisticas>()) {
            f8.AbrirEstadisticas = [est](int boton, int titulo, int familia) {
                est->TituloElegidoGS = titulo;
                est->FamiliaEstadistica = familia;
                if (boton == 1) est->labelEstad1Click();
                else if (boton == 2) est->labelEstad3Click();
                else est->labelEstad4Click();
                est->Show();
            };
            est->AlVolver = [&f8] { f8.Show(); };
        }
        return f8;
    };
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
            // The browser opens over the chart, so leaving it uncovers the chart.
            it->AbrirGradoMedio = [&f3] {
                f3.AbrirDesdePuerta();
                f3.DesdeItinerarios = true;
                f3.Show();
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
