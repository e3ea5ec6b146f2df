// Tform0: the main screen, a room whose doors lead to every section. The
// guide walks in, speaks, and each door opens and zooms before its screen.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/ui.h"

class Tform0 : public ui::Form {
public:
    explicit Tform0(ui::Application& app);

    // Background and doors.
    ui::Image& mosaico = add<ui::Image>("mosaico");
    ui::Label& LabelCarreras = add<ui::Label>("LabelCarreras");
    ui::Label& LabelCat = add<ui::Label>("LabelCat");
    ui::Label& LabelFpS = add<ui::Label>("LabelFpS");
    ui::Label& LabelIti = add<ui::Label>("LabelIti");
    ui::Label& LabelFPM = add<ui::Label>("LabelFPM");
    ui::Label& LabelFPip = add<ui::Label>("LabelFPip");
    ui::Label& LabelProfe = add<ui::Label>("LabelProfe");
    ui::Label& LabelCuesB = add<ui::Label>("LabelCuesB");
    ui::Label& LabelCuesE = add<ui::Label>("LabelCuesE");
    ui::Label& LabelConfig = add<ui::Label>("LabelConfig");
    ui::Label& LabelAsistente = add<ui::Label>("LabelAsistente");
    ui::Image& ImageDejar = add<ui::Image>("ImageDejar");
    ui::Label& LabelDejar = add<ui::Label>("LabelDejar");
    ui::Image& Imagefaraon = add<ui::Image>("Imagefaraon");
    ui::ShadowLabel& LabelCentro = add<ui::ShadowLabel>("LabelCentro");
    ui::ShadowLabel& LabelAno = add<ui::ShadowLabel>("LabelAno");

    // Education-law news panel.
    ui::Panel& Panellomce = add<ui::Panel>("Panellomce");
    ui::Image& Image3 = addIn<ui::Image>(Panellomce, "Image3");
    ui::Label& LabelLOMCE = addIn<ui::Label>(Panellomce, "LabelLOMCE");
    ui::Label& Label1 = addIn<ui::Label>(Panellomce, "Label1");

    // Language configuration.
    ui::Panel& PanelConfig = add<ui::Panel>("PanelConfig");
    ui::Label& Label11 = addIn<ui::Label>(PanelConfig, "Label11");
    ui::Panel& PanelCofiIdioma = addIn<ui::Panel>(PanelConfig, "PanelCofiIdioma");
    ui::RadioButton& cas = addIn<ui::RadioButton>(PanelCofiIdioma, "cas");
    ui::RadioButton& cat = addIn<ui::RadioButton>(PanelCofiIdioma, "cat");
    ui::RadioButton& gal = addIn<ui::RadioButton>(PanelCofiIdioma, "gal");
    ui::RadioButton& eus = addIn<ui::RadioButton>(PanelCofiIdioma, "eus");
    ui::Label& Label12 = addIn<ui::Label>(PanelConfig, "Label12");
    ui::Button& ButtonGrabar = addIn<ui::Button>(PanelConfig, "ButtonGrabar");
    ui::Button& ButtonRetroConf = addIn<ui::Button>(PanelConfig, "ButtonRetroConf");

    ui::Button& BotRetroce = add<ui::Button>("BotRetroce");
    ui::Button& BotBuscar = add<ui::Button>("BotBuscar");  // the search by name

    // The guide's speech bubble.
    ui::Image& Bocadillo1 = add<ui::Image>("Bocadillo1");
    ui::Label& LabelBocadillo1 = add<ui::Label>("LabelBocadillo1");
    ui::Label& labelBocadillo2 = add<ui::Label>("labelBocadillo2");

    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 56, 168);
    ui::ImageList& ImageListPuerta = add<ui::ImageList>("ImageListPuerta", 56, 168);

    ui::Timer& piloto = add<ui::Timer>("piloto", 200);
    ui::Timer& TimerPuerta = add<ui::Timer>("TimerPuerta", 200);
    ui::Timer& TimerZoom = add<ui::Timer>("TimerZoom", 100);
    ui::Timer& TimerTexto = add<ui::Timer>("TimerTexto", 3000);

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool& puede);
    void FormKeyDown(int& tecla, ui::Shift s);
    void PuertaClick(int puerta);
    void LabelDejarClick();
    void lomceClick();
    void LabelConfigClick();
    void ButtonRetroConfClick();
    void ButtonGrabarClick();
    void BotRetroceClick() { Close(); }
    void BotBuscarClick();
    // The room left for a screen the search opened: the guide and her
    // bubble go as when a door is used.
    void DejarSala();
    void mosaicoMouseMove();
    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();

    // The captions under the pointer: dark enough to read on the pale doors
    // and on the sign's wood (contrast above 4.5 to 1).
    static constexpr ui::Color kResaltePuerta = ui::Color::Rgb(0x800000);
    static constexpr ui::Color kResalteCartel = ui::Color::Rgb(0x0000A0);

    // What each door opens, set by the room when it is made (Enganchar,
    // principal_enganches.cpp): each finds its screen when used and returns
    // false while that screen does not exist yet.
    std::array<std::function<bool()>, 12> AbrirPuerta;
    std::function<bool()> AbrirCertificados, AbrirLomce;

    // Shared with the screens that return to the assistant.
    int Puerta = 0;              // door being opened, 1..11
    bool DesdeAsistente = false;

    // Animation state, readable by tests.
    int Paso = 0;       // guide ticks, door ticks, then the zoom counter
    int Fotograma = 0;  // guide frame
    bool SpriteVisible = false;
    ui::Rect RectGuia;  // the guide's last rectangle
    int PuertaX = 0, PuertaBaseY = 0, PuertaUltimaY = 0;

    ui::Label* LabelDePuerta(int puerta);
    bool Animando() const;

private:
    // Sets the doors and the hooks the areas call (enganches.h).
    void Enganchar();
    void AbrirPuertaCon(ui::Label& l, int puerta);
    void Restaurar(const ui::Bitmap& guardado, int x, int y);
    void Guardar(ui::Bitmap& destino, int x, int y);
    void Navegar();
    void MostrarBocadillo(int cual);

    ui::Bitmap fondo_;                 // the background tile
    ui::Bitmap bajoGuia_, bajoPuerta_; // save-under bitmaps
    int anchoTesela_ = 0, altoTesela_ = 0;
    bool guiaAnda_ = false;           // the guide's walk is over once a door is used
    int bocadillo_ = 0;               // which speech the bubble shows (0 none)
    int idiomaGrabado_ = -1;          // the language saved in this run, for the next start
};
