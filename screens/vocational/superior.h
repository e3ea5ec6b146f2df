// TForm8: FP grado superior. A menu, the browser of titles by group and
// family, a chosen title's own menu (where it is taught, requirements, what
// is studied, access, statistics, print, another title), the places of a
// region, province, comarca or town, and the title's printed report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fp_comun.h"
#include "imprimir.h"
#include "lugares_fp.h"
#include "ui/ui.h"

class TForm8 : public ui::Form {
public:
    explicit TForm8(ui::Application& app);

    // Skin.
    ui::Image& degradeini = add<ui::Image>("degradeini");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");
    ui::ShadowLabel& LabelFP1 = add<ui::ShadowLabel>("LabelFP1");
    ui::ShadowLabel& labelCentro = add<ui::ShadowLabel>("labelCentro");

    // Menu.
    ui::Panel& PanelFP = add<ui::Panel>("PanelFP");
    ui::Button& MenuFP1 = addIn<ui::Button>(PanelFP, "MenuFP1");
    ui::Button& MenuFP2 = addIn<ui::Button>(PanelFP, "MenuFP2");
    ui::Button& menuFP3 = addIn<ui::Button>(PanelFP, "menuFP3");

    // Browser.
    ui::Panel& PanelSel = add<ui::Panel>("PanelSel");
    ui::ListBox& ListPreFam = addIn<ui::ListBox>(PanelSel, "ListPreFam");
    ui::Label& Labeltitulo = add<ui::Label>("Labeltitulo");
    ui::Label& Labeltitulo2 = add<ui::Label>("Labeltitulo2");
    ui::ListBox& ListTitFP = add<ui::ListBox>("ListTitFP");
    ui::ListBox& ListFPExpli = add<ui::ListBox>("ListFPExpli");

    // The chosen title and its menu.
    ui::Panel& PanelSelTit = add<ui::Panel>("PanelSelTit");
    ui::Panel& PanelCarSel = add<ui::Panel>("PanelCarSel");
    ui::ListBox& listSelFP = add<ui::ListBox>("listSelFP");
    ui::Panel& PanelFpTit = add<ui::Panel>("PanelFpTit");
    ui::Button& MenuFpTit1 = addIn<ui::Button>(PanelFpTit, "MenuFpTit1");
    ui::Button& MenuFpTit2 = addIn<ui::Button>(PanelFpTit, "MenuFpTit2");
    ui::Button& MenuFpTit3 = addIn<ui::Button>(PanelFpTit, "MenuFpTit3");
    ui::Button& MenuFpTit4 = addIn<ui::Button>(PanelFpTit, "MenuFpTit4");
    ui::Button& MenuFPTitEst = addIn<ui::Button>(PanelFpTit, "MenuFPTitEst");
    ui::Button& MenuFpTit5 = addIn<ui::Button>(PanelFpTit, "MenuFpTit5");
    ui::Button& MenuFpTit6 = addIn<ui::Button>(PanelFpTit, "MenuFpTit6");
    ui::Panel& PanelEstadistica = add<ui::Panel>("PanelEstadistica");
    ui::Button& ButtonEstad1 = addIn<ui::Button>(PanelEstadistica, "ButtonEstad1");
    ui::Button& ButtonEstad2 = addIn<ui::Button>(PanelEstadistica, "ButtonEstad2");
    ui::Button& ButtonEstad3 = addIn<ui::Button>(PanelEstadistica, "ButtonEstad3");

    ui::Button& botTodaFP = add<ui::Button>("botTodaFP");
    ui::Button& BotInternetC = add<ui::Button>("BotInternetC");
    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotRetrocederFP = add<ui::Button>("BotRetrocederFP");

    // Where it is taught (shared with the grado medio screen).
    lugares::VistaLugares Lugares{*this, lugares::Nivel::Superior};

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 16, 16);
    ui::Timer& TimerParpadeo = add<ui::Timer>("TimerParpadeo", 200);

    pantallas::DialogoImprimir impri{app};

    // Entries. Door 3 of the main screen: the menu, back to the main screen.
    void AbrirDesdePuerta();
    // The assistant: the screen as it was left, with its menu, back to the
    // assistant.
    void AbrirDesdeAsistente();
    bool DesdeAsistente = false;
    std::function<void()> MostrarAsistente;
    // The search: title `titulo` (a line of fp) opened from the menu through
    // group `grupo` and family `familia`, as a student browsing to it would
    // (no group: the title alone).
    void AbrirTituloBuscado(int titulo, int grupo, int familia);
    // The statistics screen: question 1, 2 or 3 about a title and its family.
    std::function<void(int boton, int titulo, int familia)> AbrirEstadisticas;

    // Handlers.
    void FormCreate();
    void CargarCatalogo();
    void Refrescar();
    void FormCloseQuery(bool& puede);
    void MenuFP1Click();
    void MenuFP2Click();
    void menuFP3Click();
    void ListPreFamMouseUp(int x, int y);
    void ListPreFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void AbrirTitulo(int titulo);
    void TimerParpadeoTimer();
    void MenuFpTit1Click();
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFPTitEstClick();
    void MenuFpTit5Click();
    void MenuFpTit6Click();
    // The family of the list a title belongs to; 0 when none.
    static int FamiliaDelTitulo(int titulo);
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void listSelFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BotRetrocederFPClick();
    void BotImprimirClick();
    void BotInternetCMouseUp();

    // State.
    bool NivelGrupos = true;
    int GrupoElegido = 0;
    std::vector<int> FilaFamilia{0};  // family of each row of ListPreFam (row 0: back)
    int FamiliaElegida = 0;
    int FilaTituloBajoRaton = 0;
    int TituloElegidoGS = 0;
    fp::Detalle DetalleLista;  // how listSelFP draws its rows
    int Parpadeos = 0;
    // The title menu's buttons already pressed for this title.
    bool Marcado(const ui::Button& b) const { return b.font.italic; }

private:
    void Disenar();
    void Conectar();
    void MostrarMenu();
    void OcultarTodo();
    void ListarGrupos();
    void PulsarGrupoYFamilia(int grupo, int familia);
    void MostrarDesplegable(bool visible);
    void Marcar(ui::Button& b);
    void Detalle(int cabecera, const std::vector<std::string>& lineas, int marca);
    void ImprimirTitulo(const std::vector<int>& regiones);
    void Estadistica(int boton);
    std::vector<ui::Button*> BotonesDelTitulo();
    bool catalogoCargado_ = false, vestida_ = false;
    ui::Font fuenteMenu_;  // the title menu's font, unmarked
};
