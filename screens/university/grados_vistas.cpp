// TForm1's views: which components each view and each page of the detail
// area shows, and where the back step leads.
#include <algorithm>

#include "MapaEstrellas.h"
#include "comun.h"
#include "grados.h"

using namespace pantallas;

namespace {
// The browser views drop the detail area 50 pixels, under the grouping combo.
constexpr int kBajadaNavegador = 50;
}  // namespace

void TForm1::MostrarVista(Vista v) {
    struct Def {
        std::vector<ui::Control*> muestra;
        bool detalle;  // the detail area (its title and page) is on show
    };
    const Def tabla[] = {
        /* Menu */ {{&PanelMenu}, false},
        /* Ramas */ {{&PanelTree, &Listramas, &PanelSelTit}, true},
        /* GradosDeRama */ {{&PanelTree, &listgrados, &PanelSelTit}, true},
        /* Arbol */ {{&PanelTree, &tree, &PanelSelTit}, true},
        /* Mapa */ {{&PanelEstrellas, &PanelSelTit, &BotRetroceder}, true},
        /* Region */ {{&ListComunidad, &PanelSelTit, &BotRetroceder}, true},
        /* Dobles */ {{&ListComunidad, &PanelSelTit, &BotRetroceder}, true},
        /* Master */ {{&PanelSelTit, &LabelMaster, &LabelMaster2, &BotRetroceder}, true},
        /* Otros */ {{&ListComunidad, &PanelSelTit, &BotRetroceder}, true},
        /* ArtesTitulos */ {{&PanelSelTit, &BotRetroceder, &BotArtesTit, &BotArtesEsp, &BotArtesLug}, true},
        /* ArtesEspecialidades */
        {{&ListComunidad, &PanelSelTit, &BotRetroceder, &BotArtesTit, &BotArtesEsp, &BotArtesLug}, true},
        /* ArtesLugares */
        {{&PanelEstrellas, &PanelSelTit, &BotRetroceder, &BotArtesTit, &BotArtesEsp, &BotArtesLug}, true},
        /* Estructura */ {{&PanelGradosT}, false},
    };
    // Everything any view shows, and what only hovering shows (sub-menus,
    // the map's label) or no view built yet uses.
    ui::Control* todos[] = {&PanelMenu,    &PanelMenu2,    &PanelMenu4,    &PanelTree,     &Listramas,
                            &listgrados,   &tree,          &PanelSelTit,   &PanelCarSel,   &PanelEstrellas,
                            &PanelMapa,    &ListComunidad, &BotRetroceder, &LabelMaster,   &LabelMaster2,
                            &BotArtesTit,  &BotArtesEsp,   &BotArtesLug,   &PanelGradosT};
    const Def& def = tabla[static_cast<int>(v)];
    for (ui::Control* c : todos)
        c->Visible = std::find(def.muestra.begin(), def.muestra.end(), c) != def.muestra.end();
    // Only the plastic arts have their places on the map; the other areas list them.
    if (v == Vista::ArtesLugares && arte_ != grados::Arte::Plastica) PanelEstrellas.Hide();
    const bool abajo = v == Vista::Ramas || v == Vista::GradosDeRama || v == Vista::Arbol;
    PanelSel.Top = topSel_ + (abajo ? kBajadaNavegador : 0);
    PanelSelTit.Top = topSelTit_ + (abajo ? kBajadaNavegador : 0);
    PanelCarSel.Top = topCarSel_ + (abajo ? kBajadaNavegador : 0);
    ListSel.cursor = v == Vista::Mapa || v == Vista::Region ? ui::Cursor::HandPoint : ui::Cursor::No;
    vista_ = v;
    if (!def.detalle) {
        pagina_ = Pagina::Ninguna;
        Mostrar({&PanelSel, &ListSel, &listSel2, &GridNotas, &RichSalidas, &BotUni, &BotReq, &BotSal, &BotDoblesCar,
                 &BotCorte, &BotPonde, &BotImprimirN, &BotIntUni, &BotImprimir},
                false);
        OcultarEstrellas();
        return;
    }
    MostrarPagina(pagina_);
}

void TForm1::MostrarPagina(Pagina p) {
    std::vector<ui::Control*> muestra;
    switch (p) {
    case Pagina::Ninguna: muestra = {&PanelSel}; break;
    case Pagina::Universidades: muestra = {&PanelSel, &GridNotas}; break;
    case Pagina::Requisitos: muestra = {&PanelSel, &ListSel}; break;
    case Pagina::Salidas: muestra = {&RichSalidas}; break;  // in the list panel's place
    case Pagina::Universidad: muestra = {&PanelSel, &GridNotas, &BotIntUni, &BotImprimir}; break;
    case Pagina::DoblesDelGrado: muestra = {&PanelSel, &GridNotas}; break;
    case Pagina::DoblesDeUnGrado: muestra = {&PanelSel, &listSel2, &BotImprimir}; break;
    case Pagina::Lineas: muestra = {&PanelSel, &ListSel, &BotImprimir}; break;
    case Pagina::LineasArte: muestra = {&PanelSel, &ListSel, &BotImprimirN}; break;
    case Pagina::Texto: muestra = {&RichSalidas, &BotImprimir}; break;
    }
    // A degree's buttons stand under each of its pages.
    if (p == Pagina::Universidades || p == Pagina::Requisitos || p == Pagina::Salidas || p == Pagina::DoblesDelGrado)
        muestra.insert(muestra.end(), {&BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotCorte, &BotPonde, &BotImprimirN});
    ui::Control* todos[] = {&PanelSel,     &ListSel,  &listSel2, &GridNotas,    &RichSalidas, &BotUni,
                            &BotReq,       &BotSal,   &BotDoblesCar, &BotCorte, &BotPonde,    &BotImprimirN,
                            &BotIntUni,    &BotImprimir};
    for (ui::Control* c : todos) c->Visible = std::find(muestra.begin(), muestra.end(), c) != muestra.end();
    // The star map goes with a degree's universities and its pairs.
    if (p != Pagina::Universidades && p != Pagina::DoblesDelGrado) OcultarEstrellas();
    pagina_ = p;
}

TForm1::Vista TForm1::VistaAnterior(Vista v) {
    switch (v) {
    case Vista::GradosDeRama:
    case Vista::Arbol: return Vista::Ramas;
    case Vista::Region: return Vista::Mapa;
    default: return Vista::Menu;
    }
}

void TForm1::BotRetrocederClick() {
    const Vista destino = VistaAnterior(vista_);
    switch (destino) {
    case Vista::Ramas: menunuevo1Click(); return;
    case Vista::Mapa:
        // The university that was open belongs to the list just left.
        MenuCarUni3Click();
        return;
    default:
        ListSel.Clear();
        MostrarVista(Vista::Menu);
        return;
    }
}

// The browser's own back button takes the same step.
void TForm1::ButtonRetroNClick() { BotRetrocederClick(); }

void TForm1::OcultarEstrellas() {
    if (!Estrellas) return;
    Estrellas->Hide();
    Estrellas->TimerEstrellas.Stop();
}
