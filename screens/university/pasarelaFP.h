// TForm6: cut-off marks and weightings. Two panels over the whole window, one
// at a time: the degrees whose cut-off marks reach a threshold, and the
// documents that weight each Bachillerato subject, per university.
#pragma once

#include <string>
#include <vector>

#include "pasarelaFP_filas.h"
#include "ui/ui.h"

class TForm6 : public ui::Form {
public:
    explicit TForm6(ui::Application& app);

    // The cut-off marks panel.
    ui::Panel& PanelCorte = add<ui::Panel>("PanelCorte");
    ui::Image& Imagecorte = addIn<ui::Image>(PanelCorte, "Imagecorte");
    ui::Label& LabelCorteSelecti = addIn<ui::Label>(PanelCorte, "LabelCorteSelecti");
    ui::Label& LabelCorte1 = addIn<ui::Label>(PanelCorte, "LabelCorte1");
    ui::Label& LabelCorte2 = addIn<ui::Label>(PanelCorte, "LabelCorte2");
    ui::Button& Buttoncorte6 = addIn<ui::Button>(PanelCorte, "Buttoncorte6");
    ui::Button& Buttoncorte7 = addIn<ui::Button>(PanelCorte, "Buttoncorte7");
    ui::Button& ButtonCorte8 = addIn<ui::Button>(PanelCorte, "ButtonCorte8");
    ui::Label& LabelMasde = addIn<ui::Label>(PanelCorte, "LabelMasde");
    ui::Label& LabelTotal = addIn<ui::Label>(PanelCorte, "LabelTotal");
    ui::StringGrid& L = addIn<ui::StringGrid>(PanelCorte, "L");
    ui::Label& LabelCapacidad = addIn<ui::Label>(PanelCorte, "LabelCapacidad");
    ui::Label& LabelCorte3 = addIn<ui::Label>(PanelCorte, "LabelCorte3");
    ui::StringGrid& listCalc = addIn<ui::StringGrid>(PanelCorte, "listCalc");
    ui::Label& LabelLeyenda = addIn<ui::Label>(PanelCorte, "LabelLeyenda");  // what "*" means
    ui::Button& BotCerrar3 = addIn<ui::Button>(PanelCorte, "BotCerrar3");

    // The weightings panel.
    ui::Panel& PanelPonderacion = add<ui::Panel>("PanelPonderacion");
    ui::Image& ImagePonderacion = addIn<ui::Image>(PanelPonderacion, "ImagePonderacion");
    ui::Label& LabelUnis = addIn<ui::Label>(PanelPonderacion, "LabelUnis");
    ui::Label& LabelPondera1 = addIn<ui::Label>(PanelPonderacion, "LabelPondera1");
    ui::ListBox& ListUnis = addIn<ui::ListBox>(PanelPonderacion, "ListUnis");
    ui::Button& Botcerrar4 = addIn<ui::Button>(PanelPonderacion, "Botcerrar4");

    ui::Timer& Timermueve = add<ui::Timer>("Timermueve", 100);

    void FormCreate();
    void MostrarCorte();
    void MostrarPonderacion();
    void Buttoncorte6Click() { Umbral(0); }
    void Buttoncorte7Click() { Umbral(1); }
    void ButtonCorte8Click() { Umbral(2); }
    void LClick();
    void ListUnisDblClick();
    void BotCerrar3Click();
    void Botcerrar4Click();
    void FormClose();

    // The listing the grid shows (row i of L is Lista().filas[i]).
    const corte::ListaCorte& Lista() const { return lista_; }
    // The folder of the weighting documents.
    static std::string CarpetaPdf();

private:
    void Disenar();
    void Conectar();
    void Umbral(int i);
    void PintarFondo(ui::Image& fondo, bool& pintado);

    corte::ListaCorte lista_;
    bool fondoCorte_ = false, fondoPonderacion_ = false;
    std::vector<std::string> pdfs_;  // the names ListUnis shows, as listed
};
