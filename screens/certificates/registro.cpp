#include "catU.h"
#include "certifiU.h"
#include "hub/principal.h"
#include "itineraries/itinerarios.h"
#include "registro.h"

namespace pantallas {

void RegistrarCertificados(Fabricas& f) {
    f["TCertifica"] = [](ui::Application& a) -> ui::Form& {
        auto& cert = a.CreateForm<TCertifica>();
        // The leave-studying sign of the main screen opens the certificates.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirCertificados = [&cert] {
                cert.Show();
                return true;
            };
        // Node 44 of the itineraries chart (made before) opens them over it,
        // so their back step uncovers the chart again.
        if (TForm2* it = a.Find<TForm2>())
            it->AbrirCertificados = [&cert] {
                cert.AbrirDesdeItinerarios();
                return true;
            };
        return cert;
    };
    f["TFormCat"] = [](ui::Application& a) -> ui::Form& {
        auto& cat = a.CreateForm<TFormCat>();
        // Door 2 opens the catalogue of titles.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[2] = [&cat] {
                cat.Show();
                return true;
            };
        return cat;
    };
}

}  // namespace pantallas
