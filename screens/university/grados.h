// TForm1: the university-studies screen. A menu, the degree browser (by
// branch, or grouped four ways in a tree), the pages of the chosen degree,
// where it is taught (grid, map, star map) and its printed report.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "grados_filas.h"
#include "grados_filas_otros.h"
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
    // The three sections of an artistic area.
    ui::Button& BotArtesTit = add<ui::Button>("BotArtesTit");
    ui::Button& BotArtesEsp = add<ui::Button>("BotArtesEsp");
    ui::Button& BotArtesLug = add<ui::Button>("BotArtesLug");

    // The degree-structure diagram: boxes and captions covered by white
    // panels that each step uncovers.
    ui::Panel& PanelGradosT = add<ui::Panel>("PanelGradosT");
    ui::Label& LabelG1 = addIn<ui::Label>(PanelGradosT, "LabelG1");
    ui::Label& LabelG2 = addIn<ui::Label>(PanelGradosT, "LabelG2");
    ui::Label& LabelG3 = addIn<ui::Label>(PanelGradosT, "LabelG3");
    ui::Label& LabelG4 = addIn<ui::Label>(PanelGradosT, "LabelG4");
    ui::Label& LabelG5 = addIn<ui::Label>(PanelGradosT, "LabelG5");
    ui::Label& LabelG6 = addIn<ui::Label>(PanelGradosT, "LabelG6");
    ui::Label& LabelG7 = addIn<ui::Label>(PanelGradosT, "LabelG7");
    ui::Label& LabelG8 = addIn<ui::Label>(PanelGradosT, "LabelG8");
    ui::Label& LabelG9 = addIn<ui::Label>(PanelGradosT, "LabelG9");
    ui::Label& LabelG10 = addIn<ui::Label>(PanelGradosT, "LabelG10");
    ui::Panel& PanelMueve1 = addIn<ui::Panel>(PanelGradosT, "PanelMueve1");
    ui::Panel& panelmueve2 = addIn<ui::Panel>(PanelGradosT, "panelmueve2");
    ui::Panel& Panelmueve3 = addIn<ui::Panel>(PanelGradosT, "Panelmueve3");
    ui::Panel& Panelmueve4 = addIn<ui::Panel>(PanelGradosT, "Panelmueve4");
    ui::Panel& Panelmueve5 = addIn<ui::Panel>(PanelGradosT, "Panelmueve5");
    ui::Panel& Panelmueve6 = addIn<ui::Panel>(PanelGradosT, "Panelmueve6");
    ui::Panel& Panelmueve7 = addIn<ui::Panel>(PanelGradosT, "Panelmueve7");
    ui::Label& LabelGTexto = addIn<ui::Label>(PanelGradosT, "LabelGTexto");
    ui::Button& BotAvanza = addIn<ui::Button>(PanelGradosT, "BotAvanza");
    ui::Button& BotAcabarG = addIn<ui::Button>(PanelGradosT, "BotAcabarG");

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
    // The search: degree `grado` of branch `rama` chosen in the branch's list,
    // as a student browsing to it would.
    void AbrirGrado(int grado, int rama);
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
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    void BotDoblesClick();
    void BotDoblesCarMouseUp();
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void AbrirArte(grados::Arte a);
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    void ListSelDblClick();
    void ListSelMouseMove(int x, int y);
    void menui6Click();
    void botinfo1Click();
    void BotAvanzaClick();
    void TimergradoTimer();
    void TimerfraseTimer();
    void BotAcabarGClick();
    void botinfo2Click();
    void botinfo3Click();

    // The views the screen can show: the menu, the browser (branches, a
    // branch's degrees, a grouping tree), the map of regions and a region's
    // universities. Each view shows its own components (one table) and the
    // back step leads from each to another (one table).
    // Beyond them: the degrees with double degrees, the masters page, the
    // other studies, an artistic area's three sections and the animated
    // structure of the degrees.
    enum class Vista {
        Menu, Ramas, GradosDeRama, Arbol, Mapa, Region,
        Dobles, Master, Otros, ArtesTitulos, ArtesEspecialidades, ArtesLugares, Estructura
    };
    // What the detail area shows.
    enum class Pagina {
        Ninguna, Universidades, Requisitos, Salidas, Universidad,
        DoblesDelGrado,   // a degree's pairs in the grid, under its buttons
        DoblesDeUnGrado,  // the pairs of a degree chosen in the double-degrees list
        Lineas,           // ListSel with the print button (other studies' subjects)
        LineasArte,       // ListSel in an artistic area
        Texto             // the masters page
    };
    Vista VistaActual() const { return vista_; }
    Pagina PaginaActual() const { return pagina_; }
    void MostrarVista(Vista v);
    void MostrarPagina(Pagina p);
    static Vista VistaAnterior(Vista v);

    // The screen's modes, as the rest of the program reads them.
    bool RamasVisibles() const { return vista_ == Vista::Ramas; }
    bool ModoRegiones() const { return vista_ != Vista::Menu && vista_ != Vista::Estructura; }
    bool ModoDobles() const { return vista_ == Vista::Dobles || pagina_ == Pagina::DoblesDelGrado; }
    bool ModoMaster() const { return vista_ == Vista::Master; }
    bool ModoOtros() const { return vista_ == Vista::Otros; }
    bool ModoArtes() const {
        return vista_ == Vista::ArtesTitulos || vista_ == Vista::ArtesEspecialidades || vista_ == Vista::ArtesLugares;
    }
    grados::Arte AreaArte() const { return arte_; }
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
    int PasoEstructura = 0;  // the animation's step, 0 before the first
    std::string frase_;      // the step's sentence, revealed a word a tick
    int palabrasFrase_ = 0;
    std::array<ui::Panel*, 7> Cubiertas();  // the diagram's covers, in the order steps lift them
    bool EntregaPendiente = false;

    // The star map, created with this screen.
    TForm7* Estrellas = nullptr;
    // Set by whoever creates the assistant: is it running, and show it.
    std::function<bool()> AsistenteEnMarcha;
    std::function<void()> MostrarAsistente;

    // The web address the university button opens; empty when the stored
    // address is not a plain http(s) host and path.
    static std::string DireccionWeb(std::string_view guardada);
    // The fixed web pages: entrance exams, grants, the three other-studies
    // links (1..3), the official registry of degrees.
    enum class Enlace { Pau, Becas, Otros1, Otros2, Otros3, Registro };
    static std::string DireccionDe(Enlace e);
    // The sports-studies centres document, in the program's pdf folder.
    static std::string PdfDeportes();

private:
    void Disenar();
    void DisenarEstructura();
    void Conectar();
    void ElegirGrado(int grado);
    void OcultarEstrellas();
    void MostrarCajasDescubiertas();
    void VaciarDetalle();
    void Imprimir(const grados::Informe& inf, bool tresColumnas);
    void Abrir(const std::string& direccion);
    void AbrirPasarela(bool ponderaciones);
    void LlenarLista(ui::ListBox& l, const std::vector<std::string>& lineas);
    void LlenarRejilla(const std::vector<grados::Fila>& filas);
    void DoblesDeUnGradoClick(int fila);
    void OtrosClick(int fila);
    void EspecialidadClick(int fila);
    void RegionDeArtes(int region);
    void MostrarPaso();
    bool ImprimirOtraVista();
    void MostrarEstrellas();

    Vista vista_ = Vista::Menu;
    Pagina pagina_ = Pagina::Ninguna;
    grados::Arte arte_ = grados::Arte::Plastica;
    grados::AreaArtistica area_;         // the open artistic area's file
    std::string tituloArte_;
    int otroActual_ = -1;                // the other study listed, from 0
    std::array<int, 7> cubiertas_{};     // the covers' widths as designed
    int topSel_ = 0, topSelTit_ = 0, topCarSel_ = 0;
    bool vestida_ = false;  // skins tiled (on first show)
};
