// TFormCon: the advice questionnaire. The student ticks qualities and
// interests; each list is scored against the itineraries, ranked, averaged,
// and every ranked itinerary shows the studies it leads to and why it stands
// where it does. The result prints and saves.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "formconsejo_filas.h"
#include "imprimir.h"
#include "textofijo.h"
#include "ui/ui.h"

class TFormCon : public ui::Form {
public:
    explicit TFormCon(ui::Application& app);

    // Skin.
    ui::Image& degradecon = add<ui::Image>("degradecon");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzqC = add<ui::Image>("TilIzqC");
    ui::Image& TilDerC = add<ui::Image>("TilDerC");
    ui::ShadowLabel& labelCentro = add<ui::ShadowLabel>("labelCentro");

    // Menu.
    ui::Panel& PanelMenuCon = add<ui::Panel>("PanelMenuCon");
    ui::Button& Menucua = addIn<ui::Button>(PanelMenuCon, "Menucua");
    ui::Button& MenuGus = addIn<ui::Button>(PanelMenuCon, "MenuGus");
    ui::Button& MenuMedia = addIn<ui::Button>(PanelMenuCon, "MenuMedia");
    ui::Button& MenuRetroCon = addIn<ui::Button>(PanelMenuCon, "MenuRetroCon");

    // Work area.
    ui::Panel& PanelListCon = add<ui::Panel>("PanelListCon");
    ui::Panel& PanelResCon = addIn<ui::Panel>(PanelListCon, "PanelResCon");
    ui::ListBox& ListCua = addIn<ui::ListBox>(PanelListCon, "ListCua");
    ui::ListBox& Listint = addIn<ui::ListBox>(PanelListCon, "Listint");
    ui::StringGrid& ListResul = addIn<ui::StringGrid>(PanelListCon, "ListResul");
    ui::ListBox& ListCarreras = addIn<ui::ListBox>(PanelListCon, "ListCarreras");
    ui::ListBox& ListPorque = addIn<ui::ListBox>(PanelListCon, "ListPorque");
    ui::Button& VerResul = addIn<ui::Button>(PanelListCon, "VerResul");
    ui::Button& revisa = addIn<ui::Button>(PanelListCon, "revisa");
    ui::Button& acabarCua = addIn<ui::Button>(PanelListCon, "acabarCua");
    ui::Button& BotPorque = addIn<ui::Button>(PanelListCon, "BotPorque");
    ui::Button& ImpResul = addIn<ui::Button>(PanelListCon, "ImpResul");
    ui::Button& grabar = addIn<ui::Button>(PanelListCon, "grabar");
    ui::Label& LabelAviso = addIn<ui::Label>(PanelListCon, "LabelAviso");

    // Help bubble.
    ui::Panel& payuda = add<ui::Panel>("payuda");
    ui::Image& chica = addIn<ui::Image>(payuda, "chica");
    std::array<ui::Label*, 9> LabelAyu{};  // 1..8

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::Timer& TimerAyuda = add<ui::Timer>("TimerAyuda", 200);

    pantallas::DialogoImprimir impri{app};

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool& puede);
    void MenucuaClick() { AbrirParte(consejo::Parte::Cualidades); }
    void MenuGusClick() { AbrirParte(consejo::Parte::Intereses); }
    void ListCuaMouseUp();
    void ListintMouseUp();
    void VerResulClick();
    void MenuMediaClick();
    void ListResulDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s);
    void ListResulMouseMove(int y);
    void ListResulClick();
    void ListCarrerasClick();
    void BotPorqueClick();
    void ListPorqueDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void revisaClick();
    void acabarCuaClick();
    void ImpResulClick();
    void grabarClick();
    void MenuRetroConClick();
    void TimerAyudaTimer();
    void MostrarAyuda(int tema);

    // Views of the work area: the menu alone, a part's list, a part's
    // ranking, the averages ranking, and the studies or the reasons of one
    // ranked itinerary over either ranking.
    enum class Vista { Menu, Lista, Ranking, Medias, Estudios, Porque };
    Vista VistaActual() const { return vista_; }
    void MostrarVista(Vista v);

    // Screen state.
    consejo::Parte ParteActual = consejo::Parte::Cualidades;
    bool CualidadesAbiertas = false, InteresesAbiertos = false;
    std::vector<bool> MarcasCualidad, MarcasInteres;
    std::array<double, consejo::kItinerarios + 1> PuntosCualidad{}, PuntosInteres{};
    std::vector<std::string> LineasCualidad, LineasInteres, LineasMedia;
    std::vector<int> OrdenConsejo;  // itinerary of each row of the last ranking
    std::string NombreConsejo;
    int TemaAyuda = 0, LineaAyuda = 0;

    // The items the scores of each part were computed from.
    std::vector<int> ElegidosCualidad, ElegidosInteres;
    bool CualidadPuntuada = false, InteresPuntuado = false;

    // The reasons of ranked row `fila` (0-based) of the last ranking.
    std::vector<std::string> PorqueDeFila(int fila) const;

    // Set by whoever creates the assistant: leaving while it runs goes back to it.
    std::function<void()> MostrarAsistente;

private:
    void Disenar();
    void Conectar();
    void Vestir();
    void AbrirParte(consejo::Parte p);
    void LlenarRanking(const consejo::Ranking& r);
    void MarcasALista(ui::ListBox& l, const std::vector<bool>& marcas);
    bool PedirNombre();
    consejo::Entrada EntradaInforme() const;
    ui::ListBox& ListaDe(consejo::Parte p) { return p == consejo::Parte::Cualidades ? ListCua : Listint; }
    ui::Button& BotonDe(consejo::Parte p) { return p == consejo::Parte::Cualidades ? Menucua : MenuGus; }

    globales::TablaLineas<60> cualidad_, interes_;
    std::vector<std::string> textosCualidad_, textosInteres_;
    consejo::Listas listasCualidad_, listasInteres_;
    Vista vista_ = Vista::Menu;
    bool sobreMedias_ = false;
    bool vestida_ = false;  // the studies or reasons are over the averages ranking
};
