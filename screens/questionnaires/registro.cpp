#include "formconsejo.h"
#include "hub/principal.h"
#include "profeU.h"
#include "registro.h"

namespace pantallas {

void RegistrarCuestionarios(Fabricas& f) {
    f["TFormCon"] = [](ui::Application& a) -> ui::Form& {
        auto& con = a.CreateForm<TFormCon>();
        // Door 8 of the main screen. The assistant, once it exists, sets
        // MostrarAsistente on both questionnaires and opens them as the doors do.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[8] = [&con] {
                con.Show();
                return true;
            };
        return con;
    };
    f["Tprofe"] = [](ui::Application& a) -> ui::Form& {
        auto& pr = a.CreateForm<Tprofe>();
        // Door 7: every visit starts a new run.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[7] = [&pr] {
                pr.BotCuestioClick();
                pr.Show();
                return true;
            };
        return pr;
    };
}

}  // namespace pantallas
