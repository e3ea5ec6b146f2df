#include "asistente.h"
#include "aviso.h"
#include "formlomce.h"
#include "principal.h"
#include "registro.h"

namespace pantallas {

void RegistrarPrincipal(Fabricas& f) {
    f["Tform0"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<Tform0>(); };
    f["TForm4"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TForm4>(); };
    f["TForm5"] = [](ui::Application& a) -> ui::Form& {
        auto& f5 = a.CreateForm<TForm5>();
        // Door 11 opens the assistant; the screens it opens learn their way
        // back when it is first shown, once all of them exist.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirPuerta[11] = [&f5] {
                f5.Show();
                return true;
            };
        return f5;
    };
    f["TFlomce"] = [](ui::Application& a) -> ui::Form& {
        auto& lomce = a.CreateForm<TFlomce>();
        // The education-law panel of the main screen opens the news.
        if (Tform0* hub = a.Find<Tform0>())
            hub->AbrirLomce = [&lomce] {
                lomce.Show();
                return true;
            };
        return lomce;
    };
}

}  // namespace pantallas
