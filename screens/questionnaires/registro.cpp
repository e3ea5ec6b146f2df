#include "formconsejo.h"
#include "profeU.h"
#include "registro.h"

namespace pantallas {

// Door 8 of the main screen opens the advice questionnaire, door 7 the
// professions one (the hub sets its doors). The assistant, once it exists,
// sets MostrarAsistente on both questionnaires and opens them as the doors do.
void RegistrarCuestionarios(Fabricas& f) {
    f["TFormCon"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<TFormCon>(); };
    f["Tprofe"] = [](ui::Application& a) -> ui::Form& { return a.CreateForm<Tprofe>(); };
}

}  // namespace pantallas
