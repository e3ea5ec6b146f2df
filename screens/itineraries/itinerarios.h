// TForm2: the itineraries screen. The animated chart of ESO and Bachillerato
// with its node lists and printed plans, the education-system panel, and the
// school questionnaire with its results, print and saved report.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "imprimir.h"
#include "itinerarios_filas.h"
#include "ui/ui.h"

// The small round "i" of the chart's nodes and the diagram's icons.
ui::Bitmap MarcaNodo();

class TForm2 : public ui::Form {
public:
    explicit TForm2(ui::Application& app);

    // Skin.
    ui::Image& degradeIti = add<ui::Image>("degradeIti");
    ui::Image& TilArr = add<ui::Image>("TilArr");

    // The left strip: menu, help bubble; in questionnaire mode it holds the grid.
    ui::Panel& PanelItiner = add<ui::Panel>("PanelItiner");
    // The school year and the school's name, in the strip: they show in every view.
    ui::ShadowLabel& LabelAno = addIn<ui::ShadowLabel>(PanelItiner, "LabelAno");
    ui::ShadowLabel& LabelNom = addIn<ui::ShadowLabel>(PanelItiner, "LabelNom");
    ui::Panel& PanelMenu = addIn<ui::Panel>(PanelItiner, "PanelMenu");
    ui::Button& BotItinerarios = addIn<ui::Button>(PanelMenu, "BotItinerarios");
    ui::Button& BotExplica = addIn<ui::Button>(PanelMenu, "BotExplica");
    ui::Button& botCuestio = addIn<ui::Button>(PanelMenu, "botCuestio");
    ui::Button& BotGradoMedio = addIn<ui::Button>(PanelMenu, "BotGradoMedio");
    ui::Button& BitAcabarLogse = addIn<ui::Button>(PanelMenu, "BitAcabarLogse");
    ui::Panel& PanelMenu2 = addIn<ui::Panel>(PanelItiner, "PanelMenu2");
    ui::Button& BotCuestio1 = addIn<ui::Button>(PanelMenu2, "BotCuestio1");
    ui::Button& BotCuestio3 = addIn<ui::Button>(PanelMenu2, "BotCuestio3");
    ui::Button& BotCuestio2 = addIn<ui::Button>(PanelMenu2, "BotCuestio2");
    ui::Label& LabelGM = addIn<ui::Label>(PanelMenu2, "LabelGM");

    // The questionnaire.
    ui::Panel& PanelCuestio = addIn<ui::Panel>(PanelItiner, "PanelCuestio");
    ui::StringGrid& Gcuestio = addIn<ui::StringGrid>(PanelCuestio, "Gcuestio");
    ui::ListBox& ListresCues = addIn<ui::ListBox>(PanelCuestio, "ListresCues");
    ui::Button& BotResCues = addIn<ui::Button>(PanelCuestio, "BotResCues");
    ui::Button& ImpResul = addIn<ui::Button>(PanelCuestio, "ImpResul");
    ui::Button& grabar = addIn<ui::Button>(PanelCuestio, "grabar");
    ui::Button& AcabarCues = addIn<ui::Button>(PanelCuestio, "AcabarCues");
    ui::Button& BotContinuar = addIn<ui::Button>(PanelCuestio, "BotContinuar");
    ui::Panel& PanelCar = addIn<ui::Panel>(PanelCuestio, "PanelCar");
    ui::ListBox& ListCar = addIn<ui::ListBox>(PanelCar, "ListCar");
    ui::Button& BotImpTit = addIn<ui::Button>(PanelCar, "BotImpTit");
    ui::Button& BotCerrar = addIn<ui::Button>(PanelCar, "BotCerrar");
    ui::Panel& LabelAviso = addIn<ui::Panel>(PanelCuestio, "LabelAviso");

    // The help bubble.
    ui::Panel& payuda = add<ui::Panel>("payuda");
    ui::Image& chica = addIn<ui::Image>(payuda, "chica");
    std::array<ui::Label*, 9> LabelAyu{};

    // The chart's node buttons (node k is button k - 2 here), its list and
    // the contextual button. Each node stands on a small panel of its own:
    // the chart is painted on the form, and only panels lie above it.
    std::array<ui::Image*, itinerarios::kNodos + 1> Nodos{};
    std::array<ui::Panel*, itinerarios::kNodos + 1> PanelesNodo{};
    ui::Panel& PanelLista = add<ui::Panel>("PanelLista");  // keeps the list above the chart
    ui::ListBox& List_Sel = addIn<ui::ListBox>(PanelLista, "List_Sel");
    ui::Button& BotCerrarV = add<ui::Button>("BotCerrarV");
    ui::Button& botContextual = add<ui::Button>("botContextual");

    // The education-system panel.
    ui::Panel& PanelExplica = add<ui::Panel>("PanelExplica");
    ui::Label& LabelNota = addIn<ui::Label>(PanelExplica, "LabelNota");
    std::vector<ui::Label*> Etapas;        // as itinerarios::Etapas()
    std::vector<ui::Label*> NotasExplica;  // as itinerarios::Rotulos()
    std::vector<ui::Image*> IconosExplica; // by stage; null where none
    ui::Image* IconoFamilias = nullptr;
    ui::Label& LabelFamilias = addIn<ui::Label>(PanelExplica, "LabelFamilias");
    std::vector<ui::Image*> FlechasExplica;  // as itinerarios::Flechas()
    std::array<ui::Panel*, std::size(itinerarios::kTapas)> Tapas{};
    ui::Button& BotCerrarExplica = addIn<ui::Button>(PanelExplica, "BotCerrarExplica");
    ui::Panel& PanelEx = addIn<ui::Panel>(PanelExplica, "PanelEx");
    ui::ListBox& ListBoxEx = addIn<ui::ListBox>(PanelEx, "ListBoxEx");
    ui::Button& BotCerrarEx = addIn<ui::Button>(PanelEx, "BotCerrarEx");

    // Pictures: bullets of the lists and the itinerary icons of the results.
    ui::ImageList& Vinetas = add<ui::ImageList>("Vinetas", 16, 16);
    ui::ImageList& Iconos = add<ui::ImageList>("Iconos", 32, 32);

    ui::Timer& TimerAyuda = add<ui::Timer>("TimerAyuda", 200);
    ui::Timer& TimerParpadeo = add<ui::Timer>("TimerParpadeo", 200);
    ui::Timer& TimerLista = add<ui::Timer>("TimerLista", 10);
    ui::Timer& Timergrado = add<ui::Timer>("Timergrado", 10);
    ui::Timer& TimerGradoDer = add<ui::Timer>("TimerGradoDer", 10);

    pantallas::DialogoImprimir impr{app};

    // ---- handlers: the chart ------------------------------------------------
    void FormCreate();
    void Refrescar();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void FormKeyDown(int& tecla, ui::Shift s);
    void FormPaint();
    void FormClick();
    void BotItinerariosClick();
    void Avanzar();
    void b48Click(int nodo);
    void BotCerrarVMouseUp();
    void botContextualMouseUp();
    void TimerParpadeoTimer();
    void TimerListaTimer();
    void BotExplicaClick();
    void ExplicaTema(int cual);
    void FlechaClick(int codigo);
    void TimergradoTimer() { Descubrir(Timergrado, CodigoIzq); }
    void TimerGradoDerTimer() { Descubrir(TimerGradoDer, CodigoDer); }
    void TimerAyudaTimer();
    void Ayuda(int tema);
    void BitAcabarLogseClick();
    void List_SelDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);

    // ---- handlers: the questionnaire ---------------------------------------
    void BotCuestio1Click() { Empezar(false); }
    void BotCuestio3Click() { Empezar(true); }
    void BotCuestio2Click();
    void GcuestioClick();
    void GcuestioKeyPress();
    void BotResCuesClick();
    void ListresCuesClick();
    void ListresCuesMouseMove(int x, int y);
    void ListresCuesDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ImpResulClick();
    void grabarClick();
    void BotImpTitMouseUp();
    void acabarCuesClick();
    void BotContinuarClick();

    // Chart state, readable by tests.
    int Paso = -1;            // presentation step, -1 before the first
    bool Presentando = false;
    bool PrimerAvance = true;
    bool GraficoActivo = false;
    int NodoActual = 0;
    bool ListaCerrada = true;
    bool ContextualArmado = false;
    int ContadorAyuda = 9;
    int CodigoIzq = 0, CodigoDer = 0;  // the diagram's codes being revealed
    std::array<std::string, 9> LineasAyuda{};

    // Questionnaire state.
    bool ModoCuestionario = false, CuestionarioCargado = false, CuestionarioAcabado = false;
    bool SoloPrimeraParte = false, SegundaParte = false, ResultadosVisibles = false;
    bool AvisoLimite = true;
    int PreguntasEnUso = 0;
    int Curso = 4;
    itinerarios::Respuestas Respuestas;
    itinerarios::Analisis Resultado;
    std::vector<std::string> LineasResultado, LineasDetalle;
    double NotaFinal = 0;

    // Set by whoever creates the other screens: the assistant and what the
    // contextual button and the GM questionnaire open; false while absent.
    std::function<bool()> AsistenteEnMarcha;
    std::function<void()> MostrarAsistente;
    std::function<bool()> AbrirCertificados, AbrirIniciales, AbrirGradoMedio, AbrirCuestionarioGM;

    // The two doors of the main screen.
    void AbrirGrafico();
    void AbrirCuestionario();

private:
    void Disenar();
    void Conectar();
    void DibujarPaso(ui::Canvas& c, int paso);
    void TerminarPresentacion();
    void MostrarLista(std::vector<std::string> lineas, bool alta);
    void CerrarLista();
    void ReiniciarGrafico();
    void DisenarExplica();
    void CubrirDiagrama();
    void Descubrir(ui::Timer& t, int codigo);
    void AcabarDescubrir(int codigo);
    void MostrarFlechas();
    void Empezar(bool primeraParte);
    void Preparar();
    void CargarFilas(int desde, int hasta);
    void EscribirFila(int fila, bool conMarca);
    void Acabar();
    bool InformeListo();
    int DestinoAncho_ = 0, DestinoAlto_ = 0;
    int ayudaLeft_ = 0, ayudaTop_ = 0;
    bool parpadeo_ = false;
    bool vestida_ = false;  // skins tiled (on first show)
    bool flechasPintadas_ = false;
};
