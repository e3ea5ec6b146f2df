// TForm1: the university-studies screen. A menu, the degree browser (by
// branch, or grouped four ways in a tree), the pages of the chosen degree,
// where it is taught (grid, map, star map) and its printed report.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "grados_filas.h"
#include "imprimir.h"
#include "ui/ui.h"

class TForm7;

class TForm1 : public ui::Form {
public:
    explicit TForm1(ui::Application& app);

    // Skin. Panelinicio covers the whole form at (0, 0): the pictures, labels
    // and views that lie on the background are its children, so that they
    // stack under the panels as the form is designed.
    ui::Panel& Panelinicio = add<ui::Panel>("Panelinicio");
    ui::Image& degradeini = addIn<ui::Image>(Panelinicio, "degradeini");
    ui::Image& TilArr = addIn<ui::Image>(Panelinicio, "TilArr");
    ui::Image& TilIzq = addIn<ui::Image>(Panelinicio, "TilIzq");
    ui::Image& TilDer = addIn<ui::Image>(Panelinicio, "TilDer");
    ui::ShadowLabel& labelCentro = addIn<ui::ShadowLabel>(Panelinicio, "labelCentro");

    // Menu and its sub-menus.
    ui::Panel& PanelMenu = add<ui::Panel>("PanelMenu");
    ui::Button& menunuevo1 = addIn<ui::Button>(PanelMenu, "menunuevo1");
    ui::Button& menuCarUni3 = addIn<ui::Button>(PanelMenu, "menuCarUni3");
    ui::Button& BotDobles = addIn<ui::Button>(PanelMenu, "BotDobles");
    ui::Button& Botinfo = addIn<ui::Button>(PanelMenu, "Botinfo");
    ui::Button& Menui4 = addIn<ui::Button>(PanelMenu, "Menui4");
    ui::Button& menui6 = addIn<ui::Button>(PanelMenu, "menui6");
    ui::Button& menui5 = addIn<ui::Button>(PanelMenu, "menui5");
    ui::Panel& PanelMenu2 = add<ui::Panel>("PanelMenu2");
    ui::Button& BotMaster = addIn<ui::Button>(PanelMenu2, "BotMaster");
    ui::Button& botinfo1 = addIn<ui::Button>(PanelMenu2, "botinfo1");
    ui::Button& botinfo2 = addIn<ui::Button>(PanelMenu2, "botinfo2");
    ui::Button& botinfo3 = addIn<ui::Button>(PanelMenu2, "botinfo3");
    ui::Panel& PanelMenu4 = add<ui::Panel>("PanelMenu4");
    ui::Button& BotArtesPlas = addIn<ui::Button>(PanelMenu4, "BotArtesPlas");
    ui::Button& BotMusica = addIn<ui::Button>(PanelMenu4, "BotMusica");
    ui::Button& BotDanza = addIn<ui::Button>(PanelMenu4, "BotDanza");
    ui::Button& BotDramatico = addIn<ui::Button>(PanelMenu4, "BotDramatico");

    // Browser.
    ui::Panel& PanelTree = add<ui::Panel>("PanelTree");
    ui::Button& ButtonRetroN = addIn<ui::Button>(PanelTree, "ButtonRetroN");
    ui::ComboBox& ComboAgru = addIn<ui::ComboBox>(PanelTree, "ComboAgru");
    ui::Label& Labelgrados = addIn<ui::Label>(PanelTree, "Labelgrados");
    ui::ListBox& Listramas = addIn<ui::ListBox>(PanelTree, "Listramas");
    ui::ListBox& listgrados = addIn<ui::ListBox>(PanelTree, "listgrados");
    ui::TreeView& tree = addIn<ui::TreeView>(PanelTree, "tree");

    // Detail area.
    ui::Panel& PanelSelTit = add<ui::Panel>("PanelSelTit");
    ui::Panel& PanelSel = add<ui::Panel>("PanelSel");
    ui::ListBox& ListSel = addIn<ui::ListBox>(PanelSel, "ListSel");
    ui::ListBox& listSel2 = addIn<ui::ListBox>(PanelSel, "listSel2");
    ui::StringGrid& GridNotas = addIn<ui::StringGrid>(PanelSel, "GridNotas");
    ui::Panel& PanelCarSel = add<ui::Panel>("PanelCarSel");
    ui::Label& LabelMaster = addIn<ui::Label>(Panelinicio, "LabelMaster");
    ui::Label& LabelMaster2 = addIn<ui::Label>(Panelinicio, "LabelMaster2");
    ui::Label& LabelG4 = addIn<ui::Label>(Panelinicio, "LabelG4");
    ui::RichView& RichSalidas = addIn<ui::RichView>(Panelinicio, "RichSalidas");
    ui::Button& BotUni = add<ui::Button>("BotUni");
    ui::Button& BotReq = add<ui::Button>("BotReq");
    ui::Button& BotSal = add<ui::Button>("BotSal");
    ui::Button& BotDoblesCar = add<ui::Button>("BotDoblesCar");
    ui::Button& BotCorte = add<ui::Button>("BotCorte");
    ui::Button& BotPonde = add<ui::Button>("BotPonde");
    ui::Button& BotImprimirN = add<ui::Button>("BotImprimirN");
    ui::Button& BotIntUni = add<ui::Button>("BotIntUni");
    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotRetroceder = add<ui::Button>("BotRetroceder");

    // Map of regions and the region's list.
    ui::Panel& PanelEstrellas = add<ui::Panel>("PanelEstrellas");
    ui::Image& mapa = addIn<ui::Image>(PanelEstrellas, "mapa");
    ui::ListBox& ListComunidad = addIn<ui::ListBox>(Panelinicio, "ListComunidad");
    ui::Panel& PanelMapa = add<ui::Panel>("PanelMapa");  // above the map panel

    // Pictures other screens share: bullets 1 to 3 and the branch pictures.
    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 16, 16);
    ui::ImageList& ImageListRamas = add<ui::ImageList>("ImageListRamas", 40, 40);

    ui::Timer& Timergrado = add<ui::Timer>("Timergrado", 100);
    ui::Timer& Timerfrase = add<ui::Timer>("Timerfrase", 3000);

    // The shared print dialog.
    pantallas::DialogoImprimir impri{app};

    // Handlers.
    void FormCreate();
    void Refrescar();
    void FormCloseQuery(bool& puede);
    void botinformacionClick();
    void menunuevo1Click();
    void ComboAgruChange();
    void ListramasClick();
    void ListramasDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void listgradosClick();
    void ElegirFila(int r);
    void listgradosDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void TreeClick();
    void treePaintText(ui::Canvas& c, int nodo);
    void treeGetImageIndex(int nodo, bool seleccionado, int& indice);
    void ButtonRetroNClick();
    void menui5Click();
    void OcultarSubmenus(bool menu2, bool menu4);
    void BotSalClick();
    void BotReqClick();
    void BotImprimirNClick();
    void BotUniClick();
    void MenuCarUni3Click();
    void mapaMouseMove(int x, int y);
    void mapaClick();
    void ListComunidadClick();
    void ListComunidadDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void GridNotasDblClick();
    void GridNotasDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s);
    void ListSelDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BotIntUniMouseUp();
    void BotImprimirClick();
    void BotRetrocederClick();

    // The views the screen can show: the menu, the browser (branches, a
    // branch's degrees, a grouping tree), the map of regions and a region's
    // universities. Each view shows its own components (one table) and the
    // back step leads from each to another (one table).
    enum class Vista { Menu, Ramas, GradosDeRama, Arbol, Mapa, Region };
    // What the detail area shows in the browser and map views.
    enum class Pagina { Ninguna, Universidades, Requisitos, Salidas, Universidad };
    Vista VistaActual() const { return vista_; }
    Pagina PaginaActual() const { return pagina_; }
    void MostrarVista(Vista v);
    void MostrarPagina(Pagina p);
    static Vista VistaAnterior(Vista v);

    // The screen's modes, as the rest of the program reads them.
    bool RamasVisibles() const { return vista_ == Vista::Ramas; }
    bool ModoRegiones() const { return vista_ != Vista::Menu; }
    bool ModoNavegacion() const {
        return vista_ == Vista::Ramas || vista_ == Vista::GradosDeRama || vista_ == Vista::Arbol;
    }

    // Screen state shared by the views (1-based arrays, element 0 unused).
    int CarreraActual = 0;
    std::vector<int> FilaCarrera{0};
    std::array<bool, 401> FilaCabecera{};
    int RegionBajoRaton = 1;
    int RegionActual = 0;
    int UniversidadActual = 0;
    std::array<bool, 20> RegionConUniversidades{};
    std::array<int, 20> PrimeraFilaRegion{};
    std::vector<int> FilaUniversidad{0};
    std::array<int, 351> FilaGrado{};
    int CarreraEntregada = 0;
    bool EntregaPendiente = false;

    // The star map, created with this screen.
    TForm7* Estrellas = nullptr;
    // Set by whoever creates the assistant: is it running, and show it.
    std::function<bool()> AsistenteEnMarcha;
    std::function<void()> MostrarAsistente;

    // The web address the university button opens; empty when the stored
    // address is not a plain http(s) host and path.
    static std::string DireccionWeb(std::string_view guardada);

private:
    void Disenar();
    void Conectar();
    void ElegirGrado(int grado);
    void OcultarEstrellas();
    void Imprimir(const grados::Informe& inf, bool tresColumnas);

    Vista vista_ = Vista::Menu;
    Pagina pagina_ = Pagina::Ninguna;
    int topSel_ = 0, topSelTit_ = 0, topCarSel_ = 0;
};
