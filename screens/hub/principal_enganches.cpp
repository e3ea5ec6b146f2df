// What the room sets when it is made: what each of its doors opens, and the
// hooks that the screens of the areas call (enganches.h). The room knows
// every area; no area knows the room.
#include <algorithm>

#include "asistente.h"
#include "buscar.h"
#include "certificates/catU.h"
#include "certificates/certifiU.h"
#include "enganches.h"
#include "formlomce.h"
#include "itineraries/itinerarios.h"
#include "principal.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/profeU.h"
#include "university/grados.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

using namespace pantallas;

namespace {

// A door that opens form F, prepared by `abrir`; it opens nothing (false)
// while F is not made yet.
template <class F, class A>
std::function<bool()> PuertaDe(ui::Application& app, A abrir) {
    return [&app, abrir] {
        F* f = app.Find<F>();
        if (!f) return false;
        abrir(*f);
        return true;
    };
}

// The study on its own screen, chosen there as a student browsing to it
// would; false when that screen or the study is not to be found.
bool AbrirEstudioBuscado(ui::Application& app, ClaseEstudio clase, int numero) {
    using buscar::Tipo;
    const Tipo tipo = clase == ClaseEstudio::Grado ? Tipo::Grado
                      : clase == ClaseEstudio::Superior ? Tipo::Superior : Tipo::Medio;
    ui::Form* destino = tipo == Tipo::Grado ? static_cast<ui::Form*>(app.Find<TForm1>())
                        : tipo == Tipo::Superior ? static_cast<ui::Form*>(app.Find<TForm8>())
                                                 : static_cast<ui::Form*>(app.Find<TForm3>());
    if (!destino) return false;
    const auto& entradas = TBuscar::De(app).Indice().entradas;
    const auto it = std::find_if(entradas.begin(), entradas.end(), [&](const buscar::Entrada& x) {
        return x.tipo == tipo && x.destino.numero == numero;
    });
    if (it == entradas.end()) return false;
    const buscar::Destino& d = it->destino;
    destino->Show();
    switch (tipo) {
    case Tipo::Grado: static_cast<TForm1*>(destino)->AbrirGrado(d.numero, d.grupo); break;
    case Tipo::Superior: static_cast<TForm8*>(destino)->AbrirTituloBuscado(d.numero, d.grupo, d.familia); break;
    default: static_cast<TForm3*>(destino)->AbrirTituloBuscado(d.numero, d.grupo, d.familia); break;
    }
    destino->BringToFront();
    return true;
}

}  // namespace

void Tform0::Enganchar() {
    // Door 1: the degrees in their menu view. Door 2: the catalogue of titles.
    AbrirPuerta[1] = PuertaDe<TForm1>(app, [](TForm1& f) {
        f.botinformacionClick();
        f.Show();
    });
    AbrirPuerta[2] = PuertaDe<TFormCat>(app, [](TFormCat& f) { f.Show(); });
    // Doors 3 and 5: FP grado superior and grado medio at their menus.
    AbrirPuerta[3] = PuertaDe<TForm8>(app, [](TForm8& f) {
        f.AbrirDesdePuerta();
        f.Show();
    });
    AbrirPuerta[5] = PuertaDe<TForm3>(app, [](TForm3& f) {
        f.AbrirDesdePuerta();
        f.Show();
    });
    // Door 4: the itineraries chart and the education panel; door 9 the
    // school questionnaire on the same screen.
    AbrirPuerta[4] = PuertaDe<TForm2>(app, [](TForm2& f) {
        f.AbrirGrafico();
        f.Show();
    });
    AbrirPuerta[9] = PuertaDe<TForm2>(app, [](TForm2& f) {
        f.AbrirCuestionario();
        f.Show();
    });
    // Door 6: the programmes' areas, the places button and back.
    AbrirPuerta[6] = PuertaDe<TFIniPro>(app, [](TFIniPro& f) {
        f.AbrirComoPuerta();
        f.Show();
    });
    // Door 7: every visit starts a new run. Door 8: the advice questionnaire.
    AbrirPuerta[7] = PuertaDe<Tprofe>(app, [](Tprofe& f) {
        f.BotCuestioClick();
        f.Show();
    });
    AbrirPuerta[8] = PuertaDe<TFormCon>(app, [](TFormCon& f) { f.Show(); });
    // Door 11: the assistant; the screens it opens learn their way back
    // when it is first shown, once all of them exist.
    AbrirPuerta[11] = PuertaDe<TForm5>(app, [](TForm5& f) { f.Show(); });
    // The leave-studying sign opens the certificates; the education-law
    // panel the news.
    AbrirCertificados = PuertaDe<TCertifica>(app, [](TCertifica& f) { f.Show(); });
    AbrirLomce = PuertaDe<TFlomce>(app, [](TFlomce& f) { f.Show(); });

    // What the areas ask of the room.
    Enganches& h = Hub();
    h.VolverAlInicio = [](ui::Application& a) {
        if (Tform0* hub = a.Find<Tform0>()) hub->Show();
    };
    h.DesdeAsistente = [](ui::Application& a) {
        const Tform0* hub = a.Find<Tform0>();
        return hub && hub->DesdeAsistente;
    };
    h.FotogramaGuia = [](ui::Application& a, int n) -> const ui::Bitmap* {
        const Tform0* hub = a.Find<Tform0>();
        return hub ? hub->ImageList1.frames.Frame(n) : nullptr;
    };
    h.TeclaBuscar = &TBuscar::Tecla;
    h.AbrirEstudio = &AbrirEstudioBuscado;
}
