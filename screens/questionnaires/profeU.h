// Tprofe: the professions questionnaire. Statements answered yes or no, one
// to three of them kept, short sentences picked over a few pages and one of
// them chosen: the activities that fit best (and which sentences gave them
// their points), the professions of the chosen sentence and their studies.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "imprimir.h"
#include "profeU_filas.h"
#include "ui/ui.h"

class Tprofe : public ui::Form {
public:
    explicit Tprofe(ui::Application& app);

    // Skin.
    ui::Image& degradeMapa2 = add<ui::Image>("degradeMapa2");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");

    // Long sentences, the page lists and their title bar.
    ui::ListBox& ListCues = add<ui::ListBox>("ListCues");
    ui::Panel& PanelSelTit0 = add<ui::Panel>("PanelSelTit0");
    ui::Label& LabelTit0 = addIn<ui::Label>(PanelSelTit0, "LabelTit0");
    ui::ListBox& ListSel = add<ui::ListBox>("ListSel");
    ui::Button& BotFraRet = add<ui::Button>("BotFraRet");
    ui::Button& BotFraSig = add<ui::Button>("BotFraSig");

    // Results.
    ui::Panel& PanelResul = add<ui::Panel>("PanelResul");
    ui::Label& LabelTitulo = addIn<ui::Label>(PanelResul, "LabelTitulo");
    ui::Label& LabelActi = addIn<ui::Label>(PanelResul, "LabelActi");
    ui::Label& LabelTit1 = addIn<ui::Label>(PanelResul, "LabelTit1");
    ui::Label& Labeltit2 = addIn<ui::Label>(PanelResul, "Labeltit2");
    ui::Label& LabelTit3 = addIn<ui::Label>(PanelResul, "LabelTit3");
    ui::Label& LabelTitExpli = addIn<ui::Label>(PanelResul, "LabelTitExpli");
    ui::ListBox& ListResulAct = addIn<ui::ListBox>(PanelResul, "ListResulAct");
    ui::ListBox& ListResulProf = addIn<ui::ListBox>(PanelResul, "ListResulProf");
    ui::RichView& ListTit = addIn<ui::RichView>(PanelResul, "ListTit");
    ui::ListBox& ListResProf = addIn<ui::ListBox>(PanelResul, "ListResProf");
    ui::ListBox& ListPorque = addIn<ui::ListBox>(PanelResul, "ListPorque");
    ui::Button& BotPorque = addIn<ui::Button>(PanelResul, "BotPorque");
    ui::Button& BotImp = add<ui::Button>("BotImp");
    ui::Button& BotAcabar = add<ui::Button>("BotAcabar");

    // The statement panel, over everything.
    ui::Panel& PanelFrase = add<ui::Panel>("PanelFrase");
    ui::Label& LabelFrase0 = addIn<ui::Label>(PanelFrase, "LabelFrase0");
    ui::Label& LabelFrase = addIn<ui::Label>(PanelFrase, "LabelFrase");
    ui::Label& LabelCuenta = addIn<ui::Label>(PanelFrase, "LabelCuenta");
    ui::Button& BotSi = addIn<ui::Button>(PanelFrase, "BotSi");
    ui::Button& BotNo = addIn<ui::Button>(PanelFrase, "BotNo");

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::Timer& TimerFrase = add<ui::Timer>("TimerFrase", 1);

    pantallas::DialogoImprimir impr{app};

    // Handlers.
    void FormCreate();
    void FormCloseQuery(bool& puede);
    void BotCuestioClick();
    void botSiClick() { Contestar(true); }
    void BotNoClick() { Contestar(false); }
    void ListCuesMouseUp();
    void ListCuesDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void BotFraSigClick();
    void ListSelMouseUp();
    void BotFraRetClick();
    void ListResulActMouseMove(int y);
    void ListResulProfMouseMove(int y);
    void ListResulActMouseUp();
    void ListResulProfMouseUp();
    void PanelResulMouseMove() { ResultadoFijado = false; }
    void degradeMapa2MouseMove();
    void ListTitMouseDown(int y);
    void BotPorqueClick();
    void BotImpClick();
    void BotAcabarClick();
    void TimerFraseTimer();

    // Screen state.
    profe::Datos datos;
    profe::Indice indice;
    int FraseActual = -2;
    std::vector<bool> MarcasFrase;
    std::vector<int> CortasCandidatas;
    profe::Reparto Reparto;
    std::array<std::vector<int>, profe::kPaginas + 2> ElegidasPagina;  // 1-based places per page
    int PaginaActual = 0;
    std::vector<int> CortasFinales;
    bool ListaFinal = false;
    std::vector<bool> MarcasCorta;
    std::vector<profe::PuntoActividad> ActividadesOrden;
    std::vector<int> ProfesionesResultado;
    bool DetalleActivo = false, ResultadoFijado = false, SalidaConAviso = false;

    int NumPaginas() const { return Reparto.paginas; }
    int NumFrases() const { return static_cast<int>(datos.largas.size()); }

    // Set by whoever creates the assistant: leaving while it runs goes back to it.
    std::function<void()> MostrarAsistente;

private:
    void Disenar();
    void Conectar();
    void Contestar(bool si);
    // The statement panel opens from its centre, under the list, so that
    // the list's ticks show as they are answered and stay free to click.
    void AbrirPanelFrase(bool final = false);
    void MensajeFinal();
    bool AbrirEstudio(const profe::EstudioEnLinea& e);
    void ConstruirPaginas();
    void CambiarPagina();
    void MostrarPagina(int p);
    void Resultados();
    void DetalleProfesion(int r);
    void DetalleActividad(int r);
    void SeleccionarSolo(ui::ListBox& l, int i);
    std::vector<int> Marcadas() const;
    std::vector<std::string> LineasInforme(std::vector<int>& negritas) const;
    void Ocultar();

    int topFrase_ = 0, altoFrase_ = 0;
    int ultimaAct_ = 0, ultimaProf_ = 0;
    int profesionCaja_ = 0;              // the profession the studies box shows
    profe::EstudioEnLinea estudioElegido_;  // the study clicked in it
    bool vestida_ = false;
};
