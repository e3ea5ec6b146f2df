// TForm5: the assistant. The student says whether they are in ESO or in the
// Bachillerato; a text panel slides in, three texts scroll up beside three
// blinking arrows, and clicking an arrow flies a helicopter to it and shows
// the buttons of that route, each opening the screen it names. Screens opened
// from here come back here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "asistente_filas.h"
#include "ui/ui.h"

class TForm5 : public ui::Form {
public:
    explicit TForm5(ui::Application& app);

    ui::Image& Fondo = add<ui::Image>("Fondo");

    // The start panel.
    ui::Panel& PInicio = add<ui::Panel>("PInicio");
    ui::Image& TiledBitmap8 = addIn<ui::Image>(PInicio, "TiledBitmap8");
    ui::Panel& Panel2 = addIn<ui::Panel>(PInicio, "Panel2");
    ui::Panel& Panel3 = addIn<ui::Panel>(PInicio, "Panel3");
    ui::Panel& Panel9 = addIn<ui::Panel>(PInicio, "Panel9");
    ui::Label& Textoinicio = addIn<ui::Label>(Panel9, "Textoinicio");
    ui::Button& BotEso = add<ui::Button>("BotEso");
    ui::Button& BotBachi = add<ui::Button>("BotBachi");

    // The ESO route.
    ui::Panel& PanelEso = add<ui::Panel>("PanelEso");
    ui::Label& L41 = addIn<ui::Label>(PanelEso, "L41");
    ui::Panel& p4 = addIn<ui::Panel>(PanelEso, "p4");
    ui::Image& TiledBitmap2 = addIn<ui::Image>(p4, "TiledBitmap2");
    ui::Label& LabelCentro = addIn<ui::Label>(p4, "LabelCentro");
    ui::Label& LabelT1 = addIn<ui::Label>(p4, "LabelT1");
    ui::Label& LabelT2 = addIn<ui::Label>(p4, "LabelT2");
    ui::Label& LabelT3 = addIn<ui::Label>(p4, "LabelT3");
    ui::Panel& Panel1 = addIn<ui::Panel>(p4, "Panel1");
    ui::Label& texto4 = addIn<ui::Label>(Panel1, "texto4");
    ui::Image& Image2 = addIn<ui::Image>(PanelEso, "Image2");
    ui::Image& Image3 = addIn<ui::Image>(PanelEso, "Image3");
    ui::Image& Image4 = addIn<ui::Image>(PanelEso, "Image4");
    ui::Button& BGarantia = addIn<ui::Button>(PanelEso, "BGarantia");
    ui::Button& BDejar = addIn<ui::Button>(PanelEso, "BDejar");
    ui::Button& BotDiversi = addIn<ui::Button>(PanelEso, "BotDiversi");
    ui::Button& BtGM = addIn<ui::Button>(PanelEso, "BtGM");
    ui::Button& Biti = addIn<ui::Button>(PanelEso, "Biti");
    ui::Button& CatTit = addIn<ui::Button>(PanelEso, "CatTit");
    ui::Button& BcBachi = addIn<ui::Button>(PanelEso, "BcBachi");
    ui::Button& BotProfe = addIn<ui::Button>(PanelEso, "BotProfe");
    ui::Image& he = addIn<ui::Image>(PanelEso, "he");

    // The Bachillerato route.
    ui::Panel& PanelBachi = add<ui::Panel>("PanelBachi");
    ui::Label& Lb1 = addIn<ui::Label>(PanelBachi, "Lb1");
    ui::Panel& Pb = addIn<ui::Panel>(PanelBachi, "Pb");
    ui::Image& TiledBitmap1 = addIn<ui::Image>(Pb, "TiledBitmap1");
    ui::Label& LabelCentroB = addIn<ui::Label>(Pb, "LabelCentroB");
    ui::Label& LabelT5 = addIn<ui::Label>(Pb, "LabelT5");
    ui::Label& LabelT6 = addIn<ui::Label>(Pb, "LabelT6");
    ui::Label& LabelT7 = addIn<ui::Label>(Pb, "LabelT7");
    ui::Panel& Panel5 = addIn<ui::Panel>(Pb, "Panel5");
    ui::Label& TextoBa = addIn<ui::Label>(Panel5, "TextoBa");
    ui::Image& Image5 = addIn<ui::Image>(PanelBachi, "Image5");
    ui::Image& Image6 = addIn<ui::Image>(PanelBachi, "Image6");
    ui::Image& Image7 = addIn<ui::Image>(PanelBachi, "Image7");
    ui::Image& Image8 = addIn<ui::Image>(PanelBachi, "Image8");
    ui::Button& BotFP = addIn<ui::Button>(PanelBachi, "BotFP");
    ui::Button& BotFP2 = addIn<ui::Button>(PanelBachi, "BotFP2");
    ui::Button& BFpTitGsAsis = addIn<ui::Button>(PanelBachi, "BFpTitGsAsis");
    ui::Button& BiCar = addIn<ui::Button>(PanelBachi, "BiCar");
    ui::Button& CatTitB = addIn<ui::Button>(PanelBachi, "CatTitB");
    ui::Button& BitiB = addIn<ui::Button>(PanelBachi, "BitiB");
    ui::Button& BConsejoAsis = addIn<ui::Button>(PanelBachi, "BConsejoAsis");
    ui::Button& BotProfeB = addIn<ui::Button>(PanelBachi, "BotProfeB");
    ui::Image& HeB = addIn<ui::Image>(PanelBachi, "HeB");

    // The information panels.
    ui::Panel& PanelDiversifi = add<ui::Panel>("PanelDiversifi");
    ui::ListBox& ListBox1 = addIn<ui::ListBox>(PanelDiversifi, "ListBox1");
    ui::Button& BotCerrar = addIn<ui::Button>(PanelDiversifi, "BotCerrar");
    ui::Panel& PanelFP2 = add<ui::Panel>("PanelFP2");
    ui::ListBox& ListFP2 = addIn<ui::ListBox>(PanelFP2, "ListFP2");
    ui::Button& BotCerrar2 = addIn<ui::Button>(PanelFP2, "BotCerrar2");

    ui::Button& BotRetroAsis = add<ui::Button>("BotRetroAsis");

    ui::ImageList& ImageListFlechas = add<ui::ImageList>("ImageListFlechas", 32, 32);

    ui::Timer& TimerComienzo = add<ui::Timer>("TimerComienzo", 50);
    ui::Timer& TimerMueTexFleESO = add<ui::Timer>("TimerMueTexFleESO", 100);
    ui::Timer& TimerMueTexFleBACHI = add<ui::Timer>("TimerMueTexFleBACHI", 100);
    ui::Timer& TimerMueTexBotBACHI = add<ui::Timer>("TimerMueTexBotBACHI", 70);
    ui::Timer& TimerVuela = add<ui::Timer>("TimerVuela", 100);
    ui::Timer& TimerVuela2 = add<ui::Timer>("TimerVuela2", 100);

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void L41Click();
    void TiledBitmap2Click() { L41Click(); }
    void Lb1Click();
    void TiledBitmap1Click() { Lb1Click(); }
    void ImageClick(int flecha);  // Image2Click ... Image8Click
    void TimerComienzoTimer();
    void TimerMueTexFleESOTimer();
    void TimerMueTexFleBACHITimer();
    void TimerMueTexBotBACHITimer();
    void TimerVuelaTimer();
    void TimerVuela2Timer();
    void BGarantiaClick();
    void BDejarClick();
    void BotDiversiClick();
    void BtGMClick();
    void BitiClick();
    void CatTitClick();
    void BcBachiClick();
    void BotProfeClick();
    void BotFPClick();
    void BotFP2Click();
    void BFpTitGsAsisClick();
    void BiCarClick();
    void BConsejoAsisClick();
    void BotCerrarClick();
    void BotCerrar2Click();
    void BotRetroAsisClick();

    // Gives the screens opened from here their way back; every screen
    // exists by the time the assistant is first shown.
    void EngancharVueltas();
    // Shown again by a screen opened from here.
    void Volver();

    // Assistant state, readable by tests.
    int Paso = 0;     // 2..8 the arrow flown to, 9 the start panel
    int Fase = 0;     // 1..3 the route's texts, 6 the introduction
    int Cuenta = 0;   // ticks of the running animation
    int Dx = 0, Dy = 0;
    bool PrimeraVez = true;
    bool DeslizaEso = false, DeslizaBachi = false;
    int DestinoDeslizar = 0;  // the moving text panel stops left of this
    static constexpr int kPasoTexto = 2;

    // The buttons each flight reveals (none for arrow 5).
    std::vector<ui::Button*> BotonesDePaso(int paso);
    ui::Image* Flecha(int n);

private:
    // What the two routes share, so that one routine drives both.
    struct Ruta {
        ui::Panel& panel;
        ui::Panel& textos;  // p4 / Pb
        ui::Panel& movil;   // Panel1 / Panel5
        ui::Label& texto;   // texto4 / TextoBa
        std::array<ui::Label*, 3> etiquetas;
        std::array<ui::Image*, 3> flechas;  // the arrow of each text, in order
        ui::Image& heli;
        ui::Timer& mueve;
        ui::Timer& vuela;
        std::array<std::string, 3> frases;
    };
    Ruta eso_{PanelEso, p4, Panel1, texto4, {&LabelT1, &LabelT2, &LabelT3}, {&Image4, &Image3, &Image2},
              he, TimerMueTexFleESO, TimerVuela, {}};
    Ruta bachi_{PanelBachi, Pb, Panel5, TextoBa, {&LabelT5, &LabelT6, &LabelT7}, {&Image8, &Image7, &Image6},
                HeB, TimerMueTexFleBACHI, TimerVuela2, {}};

    void Disenar();
    void Conectar();
    void Textos();
    void Vestir();
    void PararTimers();
    void ElegirRuta(Ruta& r, Ruta& otra, bool& desliza);
    void MoverTexto(Ruta& r);
    void Volar(Ruta& r);
    // Opens a screen: stops everything, and hides the assistant when it opened.
    void Ir(const std::function<bool()>& abrir);
    // An information panel takes the place of its route's text panel, which
    // comes back when it closes.
    void MostrarInformacion(Ruta& r, ui::Panel& panel, ui::ListBox& lista, const std::vector<std::string>& lineas);
    void CerrarInformacion();
    // A text caught scrolling is put to rest: its panel goes, the labels
    // beneath say the three texts.
    void AcabarTextos(Ruta& r);
    const globales::Tabla75& Informa();

    bool vestida_ = false;
    ui::Panel* tapada_ = nullptr;  // the text panel an information panel covers
    std::unique_ptr<globales::Tabla75> informa_;
};
