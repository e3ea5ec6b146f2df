// TCertifica: the professional certificates. Nine families, a family's
// groups (shown on hover, fixed by a click), a group's certificates and one
// certificate's requirements, hours and description; a group's printed list
// and the employment service's web site.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "certifi_filas.h"
#include "imprimir.h"
#include "ui/ui.h"

// Prints a report of these screens: the print dialog, then the single column
// in the proportional font at size 12.
void ImprimirInforme(ui::Application& app, pantallas::DialogoImprimir& impri, const certificados::Informe& inf);

class TCertifica : public ui::Form {
public:
    explicit TCertifica(ui::Application& app);

    // Skin.
    ui::Image& degradeMapa2 = add<ui::Image>("degradeMapa2");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");

    // Families, groups, certificates.
    ui::Panel& PanelSelTit0 = add<ui::Panel>("PanelSelTit0");
    ui::Label& LabelTit1 = addIn<ui::Label>(PanelSelTit0, "LabelTit1");
    ui::ListBox& ListSelFp = add<ui::ListBox>("ListSelFp");
    ui::Panel& PanelSelTit1 = add<ui::Panel>("PanelSelTit1");
    ui::Label& LabelTit2 = addIn<ui::Label>(PanelSelTit1, "LabelTit2");
    ui::ListBox& ListTitFP = add<ui::ListBox>("ListTitFP");
    ui::Panel& PanelSelTit2 = add<ui::Panel>("PanelSelTit2");
    ui::Label& LabelTit3 = addIn<ui::Label>(PanelSelTit2, "LabelTit3");
    ui::ListBox& ListFPExpli = add<ui::ListBox>("ListFPExpli");

    // One certificate.
    ui::Panel& PanelResul = add<ui::Panel>("PanelResul");
    ui::Label& LabelTitulo = addIn<ui::Label>(PanelResul, "LabelTitulo");
    ui::Label& LabelReq = addIn<ui::Label>(PanelResul, "LabelReq");
    ui::Label& LabelRequisitos = addIn<ui::Label>(PanelResul, "LabelRequisitos");
    ui::Label& LabelHor = addIn<ui::Label>(PanelResul, "LabelHor");
    ui::Label& LabelHoras = addIn<ui::Label>(PanelResul, "LabelHoras");
    ui::Label& LabelDes = addIn<ui::Label>(PanelResul, "LabelDes");

    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotInternet = add<ui::Button>("BotInternet");
    ui::Button& BotRetrocederFP = add<ui::Button>("BotRetrocederFP");

    // The guide and her help bubble.
    ui::Image& chica = add<ui::Image>("chica");
    ui::Panel& PanelAyuda = add<ui::Panel>("PanelAyuda");
    ui::Label& LabelAyu1 = addIn<ui::Label>(PanelAyuda, "LabelAyu1");
    ui::Label& LabelAyu2 = addIn<ui::Label>(PanelAyuda, "LabelAyu2");
    ui::Label& LabelAyu3 = addIn<ui::Label>(PanelAyuda, "LabelAyu3");
    ui::Label& LabelAyu4 = addIn<ui::Label>(PanelAyuda, "LabelAyu4");
    ui::Label& LabelAyu5 = addIn<ui::Label>(PanelAyuda, "LabelAyu5");
    ui::Label& LabelAyu6 = addIn<ui::Label>(PanelAyuda, "LabelAyu6");
    ui::Label& LabelAyu7 = addIn<ui::Label>(PanelAyuda, "LabelAyu7");

    // The main screen's family icons and guide pictures.
    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);
    ui::ImageList& ImageListGuia = add<ui::ImageList>("ImageListGuia", 56, 168);

    ui::Timer& TimerAyuda = add<ui::Timer>("TimerAyuda", 300);

    pantallas::DialogoImprimir impri{app};

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void ListSelFpMouseMove(int x, int y);
    void ListSelFpMouseUp(int x, int y);
    void ListSelFpDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void ListFPExpliMouseUp(int x, int y);
    void BotImprimirClick();
    void BotInternetMouseUp();
    void BotRetrocederFPClick();
    void TimerAyudaTimer();

    // Screen state (rows are 1-based, element 0 unused).
    int FamiliaActual = 0;
    int GrupoActual = 0;
    std::vector<int> FilaGrupo{0};
    std::vector<int> FilaCertificado{0};
    bool GrupoFijado = false;
    int PasoAyuda = 0;

    // The tables, split at creation.
    certificados::Certificados Tabla;

    // Who opened the screen decides where its back button leads: the
    // assistant while it runs (its creator sets these two), the
    // itineraries screen (its creator calls AbrirDesdeItinerarios, which
    // leaves that screen underneath), else the main screen.
    std::function<bool()> AsistenteEnMarcha;
    std::function<void()> MostrarAsistente;
    bool DesdeItinerarios = false;
    void AbrirDesdeItinerarios();
    // The search: certificate line `linea` of family `familia` under the
    // group heading on line `cabecera`, chosen as a student browsing to it
    // would: the family, its group fixed, the certificate's detail.
    void AbrirCertificadoBuscado(int linea, int familia, int cabecera);

    // The employment service's address: the setting when it is a plain
    // http(s) address, else the service's own.
    static std::string DireccionEmpleo();
    static constexpr const char* kWebEmpleo = "https://www.sepe.es";

private:
    void Disenar();
    void Conectar();
    // The row under the pointer at height y of a list (-1 past its rows).
    static int FilaEn(const ui::ListBox& l, int y);
    static void Ajustar(ui::ListBox& l);
};
