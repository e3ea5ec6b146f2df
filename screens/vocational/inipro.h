// TFIniPro: the initial vocational qualification programmes. Nine areas, an
// area's programmes in a pop-up list with the modules of the one under the
// pointer, a chosen programme's pages and the places of a region that teach
// it; or, from a place, every place of a province with its programmes. Both
// ways print.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "imprimir.h"
#include "inipro_filas.h"
#include "lugares_fp.h"
#include "ui/ui.h"

class TFIniPro : public ui::Form {
public:
    explicit TFIniPro(ui::Application& app);

    // Skin.
    ui::Image& degradeMapa2 = add<ui::Image>("degradeMapa2");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");
    ui::Label& LabelFPIp1 = add<ui::Label>("LabelFPIp1");
    ui::Label& LabelAno = add<ui::Label>("LabelAno");

    // The areas and an area's programmes.
    ui::Panel& PanelSelTit0 = add<ui::Panel>("PanelSelTit0");
    ui::Label& LabelAyu0 = addIn<ui::Label>(PanelSelTit0, "LabelAyu0");
    ui::ListBox& ListSelFp = add<ui::ListBox>("ListSelFp");
    ui::ListBox& ListTitFP = add<ui::ListBox>("ListTitFP");
    ui::ListBox& ListFPExpli = add<ui::ListBox>("ListFPExpli");

    // The help panel.
    ui::Panel& PanelAyuda = add<ui::Panel>("PanelAyuda");
    ui::Image& chica = addIn<ui::Image>(PanelAyuda, "chica");
    ui::Label& LabelAyu1 = addIn<ui::Label>(PanelAyuda, "LabelAyu1");
    ui::Label& LabelAyu2 = addIn<ui::Label>(PanelAyuda, "LabelAyu2");
    ui::Label& LabelAyu3 = addIn<ui::Label>(PanelAyuda, "LabelAyu3");
    ui::Label& LabelAyu4 = addIn<ui::Label>(PanelAyuda, "LabelAyu4");
    ui::Label& LabelAyu5 = addIn<ui::Label>(PanelAyuda, "LabelAyu5");
    ui::Label& LabelAyu6 = addIn<ui::Label>(PanelAyuda, "LabelAyu6");
    ui::Label& LabelAyu7 = addIn<ui::Label>(PanelAyuda, "LabelAyu7");

    // The chosen programme and its pages.
    ui::Panel& PanelCarSel = add<ui::Panel>("PanelCarSel");
    ui::Panel& PanelSelTit = add<ui::Panel>("PanelSelTit");
    ui::ListBox& Listsel = add<ui::ListBox>("Listsel");
    ui::Button& BotRequisitos = add<ui::Button>("BotRequisitos");
    ui::Button& BotAsig = add<ui::Button>("BotAsig");
    ui::Button& BotTra = add<ui::Button>("BotTra");
    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotLug = add<ui::Button>("BotLug");
    ui::Button& BotRetrocederFP = add<ui::Button>("BotRetrocederFP");

    // Where they are taught: the map of regions, provinces, towns, places.
    lugares::VistaLugares Lugares{*this, lugares::Nivel::Programas};

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 16, 16);
    ui::ImageList& ImageListGuia = add<ui::ImageList>("ImageListGuia", 56, 168);
    ui::Timer& TimerParpadeo = add<ui::Timer>("TimerParpadeo", 200);
    ui::Timer& TimerAyuda = add<ui::Timer>("TimerAyuda", 300);
    ui::Timer& TimerAyu = add<ui::Timer>("TimerAyu", 50);

    pantallas::DialogoImprimir impri{app};

    // Entries. Door 6 of the main screen: the areas, the places button and
    // back. The assistant and the itineraries screen also show the help.
    void AbrirComoPuerta();
    void AbrirConAyuda();
    // The search: programme `programa` chosen in the list of area `area`, as
    // a student browsing to it would.
    void AbrirProgramaBuscado(int programa, int area);
    bool DesdeAsistente = false;
    std::function<void()> MostrarAsistente;
    bool DesdeItinerarios = false;  // one-shot: that screen is still open beneath

    // Handlers.
    void FormCreate();
    void Refrescar();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void TimerAyudaTimer();
    void TimerAyuTimer();
    void ListSelFpDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListSelFpMouseMove(int x, int y);
    void ListSelFpMouseUp(int x, int y);
    void ListTitFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void TimerParpadeoTimer();
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();
    void BotLugClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();

    // State.
    int AreaBajoRaton = 0, ProgramaBajoRaton = 0;  // hovered rows, 1-based (0: none)
    int AreaElegida = 0;
    std::vector<int> FilaPrograma;  // programme line of each ListTitFP row
    int ProgramaElegido = 0;
    bool RegionListada = false;
    bool BloqueoAreas = false;
    int ContadorAyuda = 0, Parpadeos = 0;
    bool ModoPorTitulo() const { return Lugares.ModoPorTitulo; }
    bool ModoPorLugar() const { return Lugares.ModoPorLugar; }

private:
    void Disenar();
    void Conectar();
    void Cargar();
    void VistaInicial();
    void MostrarDetalle(const inipro::Detalle& d);
    void Imprimir(const inipro::Informe& inf);
    void Salir();
    bool cargado_ = false;
    bool vestida_ = false;
};
