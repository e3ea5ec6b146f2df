// Where FP is taught, as both FP screens show it: the map of regions with
// the marks of a title, the maps of Cataluña's comarcas and Madrid's zones,
// the provinces and towns lists, the places grid and the choice of regions
// for a long report. The host screen gives it its heading panels, its print
// button and its all-FP switch, and opens a title when the grid asks.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lugares_fp_filas.h"
#include "ui/ui.h"

namespace lugares {

class VistaLugares {
public:
    // The components are the host form's, with the names both screens use.
    VistaLugares(ui::Form& f, Nivel nivel);

    struct Enlaces {
        ui::Panel* PanelSelTit = nullptr;
        ui::Panel* PanelCarSel = nullptr;
        ui::Button* BotImprimir = nullptr;
        ui::Button* BotTodaFP = nullptr;  // the all-FP switch
        ui::Button* BotInternet = nullptr;  // the region's education site (grado superior)
        std::function<void(int titulo)> abrirTitulo;
        // A region clicked with a title: its rows have just been listed.
        std::function<void(int region, const std::vector<Fila>& filas)> lugaresDeTitulo;
        // The regions of a long report were chosen.
        std::function<void()> regionesElegidas;
    };
    void Enlazar(Enlaces e) { enl_ = std::move(e); }
    void Disenar(int izquierda, int arriba);
    // The three map pictures; the host calls it before first showing them.
    void CargarMapas();

    ui::Panel& PanelMapas;
    ui::Image& mapa;
    ui::Image& mapac;
    ui::Image& mapam;
    ui::ListBox& ListSelLugFP;
    ui::ListBox& listBarcelona;
    ui::Button& BotCerrar;
    ui::StringGrid& reja;
    ui::Label& LabelEjemplo;
    ui::Panel& PanelImp;
    ui::Label& LabelImp1;
    ui::Label& LabelImp2;
    ui::ListBox& ListImp;
    ui::Button& BotAceptar;
    ui::Panel& PanelMapa;  // hover label, above everything
    ui::Timer& TimerEstrellas;

    // Which question is being answered.
    bool ModoPorTitulo = false, ModoPorLugar = false;
    int Titulo = 0;
    int RegionElegida = 0;
    std::array<bool, kRegiones + 1> RegionConTitulo{};
    bool VerTodaFP = false;
    std::vector<int> FilaTitulo;  // title of each grid row (0: none)
    bool RejaConTitulos = false;
    std::string EtiquetaLugar;
    int Comarca = 0, Zona = 0;
    bool PueblosMostrados = false;
    // Regions chosen for a long report, in the order chosen.
    bool EligiendoRegiones = false;
    std::vector<int> RegionesElegidas;

    // Title first: the map with the marks of the regions that teach it.
    void AbrirTitulo(int titulo);
    // Place first: the map, then provinces, towns and places.
    void EntrarPorLugar();

    void mapaMouseMove(int x, int y);
    void mapacMouseMove(int x, int y);
    void mapamMouseMove(int x, int y);
    void mapaMouseUp(int x, int y);
    void mapacMouseUp(int x, int y);
    void mapamMouseUp(int x, int y);
    void ElegirRegion(int region);
    void ElegirComarca(int comarca);
    void ElegirZona(int zona);
    void listBarcelonaClick();
    void BotCerrarClick();
    void ListSelLugFPClick();
    void BotTodaFPClick();
    void rejaDblClick();
    void rejaDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s);
    void TimerEstrellasTimer();
    void ListImpClick();
    void BotAceptarClick();
    void PedirRegiones();

    // Back one step of the place-first view: what it led to.
    enum class Paso { Provincias, Mapa, Menu };
    Paso RetrocederPorLugar();
    // A title opened from the grid: Back returns to the places it was opened
    // from, as they were. False when no title was opened from the grid.
    bool VolverALugares();
    void OlvidarRegreso() { regreso_.activo = false; }
    // Hides every component and stops the marks.
    void Ocultar();
    void ReponerMapa();
    bool MapaVisible() const { return PanelMapas.Visible; }

    // Place first, printing: is a province, comarca or zone on show, and its
    // rows (place rows "-" + name with the phone, title rows).
    bool HayLugarElegido() const;
    std::vector<Fila> FilasDelLugar() const;
    // The report of the place on show: its heading, each place row ("-"
    // rows bold) and title row, and the note on the examples.
    struct Informe {
        std::vector<std::string> lineas;
        std::vector<int> negritas;
    };
    Informe InformeDelLugar() const;

private:
    void MostrarRejilla(const std::vector<Fila>& filas);
    void AbrirLugares();
    void MostrarCabeceraDeLugares();
    void ListarProvincias();
    void ListarPueblos();
    void AbrirComarca(int comarca);
    // "Only grado medio" or "only grado superior": the level's own titles.
    int SoloNivel() const { return nivel_ == Nivel::Medio ? 390 : 392; }
    // Heading of the place-first view.
    std::string TituloDeLugares() const;

    ui::Form& f_;
    Nivel nivel_;
    Enlaces enl_;
    std::vector<std::string> provincias_;
    int primera_ = 0;
    Ambito ambito_;
    std::vector<Pueblo> pueblos_;
    Rejilla rejilla_;
    bool largos_ = false;
    int radio_ = 1;
    ui::Color relleno_ = ui::colores::White;
    // The place-first view as it stood when a title was opened from its grid.
    struct Regreso {
        bool activo = false;
        Ambito ambito;
        Rejilla rejilla;
        std::vector<std::string> provincias;
        std::vector<Pueblo> pueblos;
        int primera = 0, region = 0, comarca = 0, zona = 0, filaArriba = 0;
        bool pueblosMostrados = false, verTodaFP = false, largos = false;
        bool lista = false, mapac = false, mapam = false;
        std::string etiqueta;
    } regreso_;
};

}  // namespace lugares
