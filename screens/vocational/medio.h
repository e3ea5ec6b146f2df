// TForm3: FP grado medio. A menu (its buttons flown in by a helicopter), the
// browser of titles by group and family, a title's pages and where it is
// taught, the places of a region, province, comarca or town, and the title's
// printed report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "imprimir.h"
#include "lugares_fp.h"
#include "ui/ui.h"

class TForm3 : public ui::Form {
public:
    // The sliding help text runs along the free band above the bottom buttons.
    static constexpr int kArribaAyuda = 600;
    explicit TForm3(ui::Application& app);

    // Skin.
    ui::Image& degradeMapa2 = add<ui::Image>("degradeMapa2");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");
    ui::ShadowLabel& LabelFP1 = add<ui::ShadowLabel>("LabelFP1");
    ui::Label& LabelFPGM = add<ui::Label>("LabelFPGM");
    ui::Label& LabelAno = add<ui::Label>("LabelAno");

    // Menu and its fly-in.
    ui::Button& botTit2 = add<ui::Button>("botTit2");
    ui::Button& botLug2 = add<ui::Button>("botLug2");
    ui::Button& botSalir = add<ui::Button>("botSalir");
    ui::Image& he = add<ui::Image>("he");
    ui::Label& LabAyuGM = add<ui::Label>("LabAyuGM");
    ui::Image& HeliPeque = add<ui::Image>("HeliPeque");

    // Browser.
    ui::Panel& PanelSelec = add<ui::Panel>("PanelSelec");
    ui::ListBox& ListPreFam = addIn<ui::ListBox>(PanelSelec, "ListPreFam");
    ui::Label& Labeltitulo = add<ui::Label>("Labeltitulo");
    ui::Label& LabelTitulo2 = add<ui::Label>("LabelTitulo2");
    ui::ListBox& ListTitFP = add<ui::ListBox>("ListTitFP");
    ui::ListBox& ListFPExpli = add<ui::ListBox>("ListFPExpli");

    // The chosen title.
    ui::Panel& PanelSelTit = add<ui::Panel>("PanelSelTit");
    ui::Panel& PanelCarSel = add<ui::Panel>("PanelCarSel");
    ui::ListBox& listSelFP = add<ui::ListBox>("listSelFP");
    ui::Button& BotRequisitos = add<ui::Button>("BotRequisitos");
    ui::Button& BotPuesto = add<ui::Button>("BotPuesto");
    ui::Button& botAsig = add<ui::Button>("botAsig");
    ui::Button& BotTelefono = add<ui::Button>("BotTelefono");
    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotRetrocederFP = add<ui::Button>("BotRetrocederFP");

    // Where it is taught (shared with the grado superior screen).
    lugares::VistaLugares Lugares{*this, lugares::Nivel::Medio};

    // The GM interest questionnaire.
    ui::ListBox& ListGM = add<ui::ListBox>("ListGM");
    ui::ListBox& ListGM2 = add<ui::ListBox>("ListGM2");
    ui::Button& BitFleGMde = add<ui::Button>("BitFleGMde");
    ui::Button& BitFleGMiz = add<ui::Button>("BitFleGMiz");
    ui::Button& BotSalirCues = add<ui::Button>("BotSalirCues");
    ui::Button& BotImprimirCuesGM = add<ui::Button>("BotImprimirCuesGM");
    ui::Label& LabelPeque = add<ui::Label>("LabelPeque");
    ui::ListBox& ListPeque = add<ui::ListBox>("ListPeque");
    ui::Timer& TimerReduce = add<ui::Timer>("TimerReduce", 100);

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 16, 16);
    ui::Timer& heli = add<ui::Timer>("heli", 1);
    ui::Timer& piloto = add<ui::Timer>("piloto", 300);
    ui::Timer& TimerAyu = add<ui::Timer>("TimerAyu", 100);
    ui::Timer& TimerParpadeo = add<ui::Timer>("TimerParpadeo", 200);

    pantallas::DialogoImprimir impri{app};

    // Entries.
    void AbrirDesdePuerta();  // door 5 of the main screen
    bool VueloMenu = false;
    bool PrimeraAyuda = false;
    // Set by the assistant and the itineraries screen: where the exit returns.
    bool DesdeAsistente = false, DesdeItinerarios = false;
    std::function<void()> MostrarAsistente;
    // The search: title `titulo` (a line of fp2) opened from the menu through
    // group `grupo` and family `familia`, as a student browsing to it would
    // (no group: the title alone).
    void AbrirTituloBuscado(int titulo, int grupo, int familia);
    // The itineraries screen opens the questionnaire; leaving it goes back there.
    void AbrirCuestionario();
    std::function<void()> MostrarItinerarios;

    // Handlers.
    void FormCreate();
    void CargarCatalogo();
    void Refrescar();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void heliTimer();
    void pilotoTimer();
    void TimerAyuTimer();
    void botTit2Click();
    void botLug2Click();
    void ListPreFamMouseUp(int x, int y);
    void ListPreFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BotRetroFamiClick();
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void AbrirTitulo(int titulo);
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void listSelFPDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void TimerParpadeoTimer();
    void BotRetrocederFPClick();
    void BotImprimirClick();
    void botSalirClick();
    void ListGMMouseUp(int x, int y);
    void ListGM2MouseUp(int x, int y);
    void ListGMDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void TimerReduceTimer();
    void ListPequeClick();
    void ListPequeDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();

    // State.
    bool NivelGrupos = true;
    int GrupoElegido = 0;
    std::vector<int> FilaFamilia{0};  // family of each row of ListPreFam (row 0: back)
    int FamiliaElegida = 0;
    int FilaTituloBajoRaton = 0;
    int TituloElegidoGM = 0;
    bool ModoPorTitulo() const { return Lugares.ModoPorTitulo; }
    bool ModoPorLugar() const { return Lugares.ModoPorLugar; }
    int MarcaLista = 1001;  // listSelFP: rows after the heading at this row get bullets
    int Fase = 1, Paso = 0, Desnivel = 0;  // the fly-in
    int Parpadeos = 0;
    // The questionnaire: its phases, ticks, codes, results and report.
    bool ModoCuestionarioGM = false;
    bool Pagina1Hecha = false, ResultadosMostrados = false;
    std::vector<bool> Marcadas1, Marcadas2;
    std::vector<int> Respuestas;
    std::vector<std::string> CodigosItems;
    std::vector<int> FilaResultado;  // fp2 line of each result row, 0 for a family
    std::vector<std::string> InformeCuestionarioGM;
    int CabeceraPagina1 = 0, CabeceraPagina2 = 0, InicioLugares = 0;
    int PasoReduce = 0;

private:
    void Disenar();
    void Conectar();
    void OcultarNavegador();
    void MostrarMenu();
    void Detalle(const std::string& cabecera, const std::vector<std::string>& lineas, int marca);
    void ImprimirTitulo(const std::vector<int>& regiones);
    void ImprimirLugar();
    void Imprimir(const std::vector<std::string>& lineas, const std::vector<int>& negritas, bool tresColumnas);
    void Ayuda(const std::string& texto, int izquierda, int arriba);
    void DisenarCuestionario();
    void ConectarCuestionario();
    void EmpezarCuestionario();
    void ListarEnunciados();
    void OcultarCuestionario();
    void LugaresDelCuestionario(const std::vector<lugares::Fila>& filas);
    bool enCuestionario_ = false;
    bool catalogoCargado_ = false;
    ui::Rect sitioListGM_{};
};
