// TFormCat: the catalogue of titles. For one of the 26 professional families,
// every title in five columns (degrees, FP grado superior, FP grado medio,
// initial programmes, certificates); a click shows a title's access
// requirements under its column; the family's list prints.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "cat_filas.h"
#include "imprimir.h"
#include "ui/ui.h"

class TCertifica;

class TFormCat : public ui::Form {
public:
    explicit TFormCat(ui::Application& app);

    ui::Image& degradeMapa2 = add<ui::Image>("degradeMapa2");
    ui::Image& TilArr = add<ui::Image>("TilArr");
    ui::Image& TilIzq = add<ui::Image>("TilIzq");
    ui::Image& TilDer = add<ui::Image>("TilDer");
    ui::Label& LabelAyu0 = add<ui::Label>("LabelAyu0");
    ui::Label& LabelFami = add<ui::Label>("LabelFami");
    ui::ListBox& ListFam = add<ui::ListBox>("ListFam");
    ui::Label& Label1 = add<ui::Label>("Label1");
    ui::Label& Label2 = add<ui::Label>("Label2");
    ui::Label& Label3 = add<ui::Label>("Label3");
    ui::Label& Label4 = add<ui::Label>("Label4");
    ui::Label& Label5 = add<ui::Label>("Label5");
    ui::ListBox& ListCat1 = add<ui::ListBox>("ListCat1");
    ui::ListBox& ListCat2 = add<ui::ListBox>("ListCat2");
    ui::ListBox& ListCat3 = add<ui::ListBox>("ListCat3");
    ui::ListBox& ListCat4 = add<ui::ListBox>("ListCat4");
    ui::ListBox& ListCat5 = add<ui::ListBox>("ListCat5");
    ui::Panel& PanListSel = add<ui::Panel>("PanListSel");
    ui::ListBox& ListSel = addIn<ui::ListBox>(PanListSel, "ListSel");
    ui::Button& botcerrar = add<ui::Button>("botcerrar");
    ui::Button& BotImprimir = add<ui::Button>("BotImprimir");
    ui::Button& BotRetroceder = add<ui::Button>("BotRetroceder");

    ui::ImageList& ImageListIconos = add<ui::ImageList>("ImageListIconos", 32, 32);

    pantallas::DialogoImprimir impri{app};

    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void ListFamClick();
    void ListFamDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListCatMouseDown(int columna);
    void ListCatDrawItem(int columna, ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void ListCatMeasureItem(int columna, int i, int& alto);
    void botcerrarClick();
    void BotImprimirMouseUp();
    void BotRetrocederMouseUp();

    // Screen state.
    char FamiliaCodigo = ' ';
    std::string FamiliaNombre;
    titulos::Columnas Titulos;  // the rows of each column and their records

    // The tables this screen reads besides the shared catalogue; the
    // certificates are the certificates screen's, or loaded here when a test
    // builds this screen alone.
    titulos::TablasFp Tablas;
    const certificados::Certificados* Certificados = nullptr;

    // Set by whoever creates the assistant: is it running, and show it.
    std::function<bool()> AsistenteEnMarcha;
    std::function<void()> MostrarAsistente;

    ui::ListBox& Columna(int k);
    ui::Label& Cabecera(int k);

private:
    void Disenar();
    void Conectar();
    static int AltoEnvuelto(const ui::ListBox& l, int i);
    static void DibujarEnvuelto(ui::ListBox& l, ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    certificados::Certificados propios_;
};
