// TFormCon's views: which components each view shows, and the way back.
#include <algorithm>

#include "comun.h"
#include "formconsejo.h"

using namespace pantallas;

void TFormCon::MostrarVista(Vista v) {
    ui::Button& parte = BotonDe(ParteActual);
    std::vector<ui::Control*> muestra;
    switch (v) {
    case Vista::Menu: muestra = {&Menucua, &MenuGus, &MenuMedia, &MenuRetroCon}; break;
    // `parte` is the current part's menu button, shown with that part's own list.
    case Vista::Lista: muestra = {&parte, &ListaDe(ParteActual), &VerResul}; break;
    case Vista::Ranking: muestra = {&parte, &PanelResCon, &ListResul, &revisa, &acabarCua, &BotPorque}; break;
    case Vista::Medias:
        muestra = {&MenuMedia, &PanelResCon, &ListResul, &acabarCua, &BotPorque, &ImpResul, &grabar};
        break;
    case Vista::Estudios:
    // Both overlays take their side controls from whichever ranking is underneath, as
    // `sobreMedias_` records.
    case Vista::Porque:
        // Over the ranking they came from, in the grid's place.
        muestra = sobreMedias_ ? std::vector<ui::Control*>{&MenuMedia, &acabarCua, &ImpResul, &grabar}
                               : std::vector<ui::Control*>{&parte, &revisa, &acabarCua};
        muestra.insert(muestra.end(), {&PanelResCon, v == Vista::Estudios ? static_cast<ui::Control*>(&ListCarreras)
                                                                         : static_cast<ui::Control*>(&ListPorque)});
        break;
    }
    ui::Control* todos[] = {&Menucua, &MenuGus,   &MenuMedia, &MenuRetroCon, &ListCua,  &Listint, &PanelResCon,
                            &ListResul, &ListCarreras, &ListPorque, &VerResul, &revisa, &acabarCua, &BotPorque,
                            &ImpResul, &grabar, &LabelAviso};
    for (ui::Control* c : todos) c->Visible = std::find(muestra.begin(), muestra.end(), c) != muestra.end();
    int x = 8;
    // E.g. in the ranking view, revisa sits at 8, acabarCua at 8 + 156 + 6 = 170 and BotPorque at
    // 332.
    for (ui::Button* b : {&VerResul, &revisa, &acabarCua, &BotPorque, &ImpResul, &grabar})
        if (b->Visible) b->Left = x, x += b->Width + 6;
    vista_ = v;
}

void TFormCon::revisaClick() {
    MostrarVista(Vista::Lista);
}

void TFormCon::acabarCuaClick() {
    // Over a ranking, finishing first returns to it.
    if (vista_ == Vista::Estudios || vista_ == Vista::Porque) {
        MostrarVista(sobreMedias_ ? Vista::Medias : Vista::Ranking);
        return;
    }
    MostrarVista(Vista::Menu);
}

void TFormCon::ListCarrerasClick() { MostrarVista(sobreMedias_ ? Vista::Medias : Vista::Ranking); }
