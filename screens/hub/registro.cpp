#include "asistente.h"
#include "aviso.h"
#include "certificates/certifiU.h"
#include "formlomce.h"
#include "itineraries/itinerarios.h"
#include "principal.h"
#include "registro.h"
#include "statistics/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace pantallas {

// The room sets its own doors when it is made (Tform0::Enganchar).
void RegistrarPrincipal(Fabricas& f) {
    f["Tform0"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<Tform0>(); };
    f["TForm4"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm4>(); };
    f["TForm5"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm5>(); };
    f["TFlomce"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TFlomce>(); };
}

namespace {
// After the factory of `pantalla` makes its form F, `conectar` wires it.
template <class F, class C>
void AlCrear(Fabricas& f, const std::string& pantalla, C conectar) {
    auto it = f.find(pantalla);
    if (it == f.end() || !it->second) return;
    it->second = [crear = it->second, conectar](ui::Application& a) -> ui::Form& {
        F& hecho = static_cast<F&>(crear(a));
        conectar(a, hecho);
        return hecho;
    };
}
}  // namespace

void ConectarAreas(Fabricas& f) {
    // The statistics screen (made before) draws the chart asked for over FP
    // grado superior; its back button uncovers it again.
    AlCrear<TForm8>(f, "TForm8", [](ui::Application& a, TForm8& f8) {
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
    });
    // The itineraries screen (made before) opens the GM questionnaire and
    // the GM browser; leaving the questionnaire goes back there.
    AlCrear<TForm3>(f, "TForm3", [](ui::Application& a, TForm3& f3) {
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
    });
    // The itineraries screen stays open beneath the programmes; leaving
    // comes back to it.
    AlCrear<TFIniPro>(f, "TFIniPro", [](ui::Application& a, TFIniPro& fi) {
        if (TForm2* it = a.Find<TForm2>())
            it->AbrirIniciales = [&fi] {
                fi.DesdeItinerarios = true;
                fi.AbrirConAyuda();
                fi.Show();
                return true;
            };
    });
    // Node 44 of the itineraries chart (made before) opens the certificates
    // over it, so their back step uncovers the chart again.
    AlCrear<TCertifica>(f, "TCertifica", [](ui::Application& a, TCertifica& cert) {
        if (TForm2* it = a.Find<TForm2>())
            it->AbrirCertificados = [&cert] {
                cert.AbrirDesdeItinerarios();
                return true;
            };
    });
}

}  // namespace pantallas
