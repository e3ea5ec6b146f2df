// TFlomce: the news of the new education law. The right half is a diagram
// of the school system, from 2º of ESO up to university; the arrows on the
// left walk through ten steps, each writing its text and adding, with a
// short blink, the parts of the diagram it talks about. The forty small
// buttons of the diagram open an explanation or a subject list in a panel;
// another opens the calendar of the changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formlomce_filas.h"
#include "ui/ui.h"

// Component order. The hints 1..44 are given to the diagram buttons and the
// picture buttons in the order they are created here, so it must follow the hint lines of
// `informa_l`: 1-40 the diagram buttons in the order of
// lomce::kBotonesDiagrama (BitESO1-4, BitMej1-2, BitBas1-5, BitFleESO1-2,
// BitFleDejar, BitGM1-2, BitFleFP, BitFleGM, BitEva1-2, BitFleSel, BitSal1,
// BitCie1, BitSoc1, BitArt1, BitIng1, BitHu1, BitArt2, BitHu2, BitSoc2,
// BitIng2, BitSal2, BitCie2, BitGS, BitArt3, BitHu3, BitSoc3, BitIng3,
// BitSal3, BitCie3), then 41 BitImplanta, 42 BitFleIz, 43 BitFleDe,
// 44 BitRetro, which get the empty hints.
class TFlomce : public ui::Form {
public:
    explicit TFlomce(ui::Application& app);

    ui::Image& degradeIti = add<ui::Image>("degradeIti");

    // The diagram.
    ui::Panel& Paneliti = add<ui::Panel>("Paneliti");
    std::array<ui::PaintBox*, 14> Cajas = CrearCajas();  // PaintBox1..PaintBox14
    ui::Image& ImageMuro1 = addIn<ui::Image>(Paneliti, "ImageMuro1");
    ui::Image& ImageMuro2 = addIn<ui::Image>(Paneliti, "ImageMuro2");
    std::array<ui::Shape*, 8> Barras = CrearBarras();  // Shape1..Shape8
    ui::Label& Label5 = addIn<ui::Label>(Paneliti, "Label5");
    ui::Label& Label6 = addIn<ui::Label>(Paneliti, "Label6");
    ui::Label& Label7 = addIn<ui::Label>(Paneliti, "Label7");
    ui::Label& Label8 = addIn<ui::Label>(Paneliti, "Label8");
    ui::Label& Label9 = addIn<ui::Label>(Paneliti, "Label9");
    ui::Label& Label10 = addIn<ui::Label>(Paneliti, "Label10");
    ui::Label& Label25 = addIn<ui::Label>(Paneliti, "Label25");
    ui::Label& Label26 = addIn<ui::Label>(Paneliti, "Label26");
    ui::Label& Label29 = addIn<ui::Label>(Paneliti, "Label29");
    ui::Label& Label30 = addIn<ui::Label>(Paneliti, "Label30");
    ui::Label& LabelFPGM = addIn<ui::Label>(Paneliti, "LabelFPGM");
    ui::Label& LabelFPGS = addIn<ui::Label>(Paneliti, "LabelFPGS");
    ui::Label& LabelEva1 = addIn<ui::Label>(Paneliti, "LabelEva1");
    ui::Label& LabelEva2 = addIn<ui::Label>(Paneliti, "LabelEva2");
    ui::Label& LabelEnsAca = addIn<ui::Label>(Paneliti, "LabelEnsAca");
    ui::Label& LabelEnsApli = addIn<ui::Label>(Paneliti, "LabelEnsApli");
    ui::Label& LabelMej1 = addIn<ui::Label>(Paneliti, "LabelMej1");
    ui::Label& LabelMej2 = addIn<ui::Label>(Paneliti, "LabelMej2");
    ui::Label& LabelFPB1 = addIn<ui::Label>(Paneliti, "LabelFPB1");
    ui::Label& LabelFPB2 = addIn<ui::Label>(Paneliti, "LabelFPB2");
    ui::Label& LabelIti1 = addIn<ui::Label>(Paneliti, "LabelIti1");
    ui::Label& LabelIti2 = addIn<ui::Label>(Paneliti, "LabelIti2");
    ui::Label& LabelIti3 = addIn<ui::Label>(Paneliti, "LabelIti3");
    ui::Label& LabelIti4 = addIn<ui::Label>(Paneliti, "LabelIti4");
    ui::Label& LabelIti5 = addIn<ui::Label>(Paneliti, "LabelIti5");
    ui::Label& LabelIti6 = addIn<ui::Label>(Paneliti, "LabelIti6");
    ui::Label& LabelBach1 = addIn<ui::Label>(Paneliti, "LabelBach1");
    ui::Label& LabelBach2 = addIn<ui::Label>(Paneliti, "LabelBach2");
    ui::Label& LabelBach3 = addIn<ui::Label>(Paneliti, "LabelBach3");
    // The forty diagram buttons are plain 32 x 32 pictures that take clicks:
    // a toolkit button would pad them larger than their place.
    std::array<ui::Image*, lomce::kBotones> Botones = CrearBotones();  // lomce::kBotonesDiagrama
    ui::PictureButton& BitImplanta = addIn<ui::PictureButton>(Paneliti, "BitImplanta");
    ui::Panel& PanelEx = addIn<ui::Panel>(Paneliti, "PanelEx");
    ui::ListBox& ListBit = addIn<ui::ListBox>(PanelEx, "ListBit");
    ui::StringGrid& grid = addIn<ui::StringGrid>(PanelEx, "grid");
    ui::Button& BotCerrar = addIn<ui::Button>(PanelEx, "BotCerrar");

    // The left side.
    ui::Label& LabelLOMCE = add<ui::Label>("LabelLOMCE");
    ui::Label& LabelFle = add<ui::Label>("LabelFle");
    ui::PictureButton& BitFleIz = add<ui::PictureButton>("BitFleIz");
    ui::PictureButton& BitFleDe = add<ui::PictureButton>("BitFleDe");
    ui::PictureButton& BitRetro = add<ui::PictureButton>("BitRetro");
    ui::ListBox& ListExplica = add<ui::ListBox>("ListExplica");

    ui::ImageList& ImageList1 = add<ui::ImageList>("ImageList1", 16, 16);  // the list bullets
    ui::Timer& TimerPar = add<ui::Timer>("TimerPar", 500);
    ui::Timer& Timerfle = add<ui::Timer>("Timerfle", 300);

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& puede);
    void BitFleDeClick();
    void BitFleIzClick();
    void BitFleESO1Click(int boton);  // every diagram button, 0..39
    void BitImplantaClick();
    void BotCerrarClick();
    void TimerParTimer();
    void TimerfleTimer();
    void PaintBoxPaint(ui::PaintBox& caja, ui::Canvas& c);
    void ListExplicaDrawItem(ui::ListBox& lista, ui::Canvas& c, int i, ui::Rect r);
    void gridDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r);
    void BitRetroClick();

    ui::Image& Boton(std::string_view nombre);  // a diagram button by name

    // The screen's tables and state, readable by tests.
    lomce::Tablas Tablas;
    int Paso = 0;
    static constexpr int UltimoPaso = lomce::kUltimoPaso;
    int TicksPaso = 0;    // blink ticks of the current step
    int TicksFlecha = 0;  // blink ticks of the invitation; never reset
    std::array<std::string, lomce::kAyudas + 1> Ayudas{};
    std::string Continuacion, Cabecera;

    // The diagram's colours: white at the top of each box, green at the bottom.
    static constexpr ui::Color kArribaCaja = ui::Color::Rgb(0xFFFFFF);
    static constexpr ui::Color kAbajoCaja = ui::Color::Rgb(0x008000);
    // The ground of the names the red bars and the walls would cross.
    static constexpr ui::Color kFondoRotulo = ui::Color::Rgb(0xFFFFF0);

private:
    std::array<ui::PaintBox*, 14> CrearCajas();
    std::array<ui::Shape*, 8> CrearBarras();
    std::array<ui::Image*, lomce::kBotones> CrearBotones();
    void Disenar();
    void DisenarDiagrama();
    void Conectar();
    void Vestir();
    void CargarTextos();
    void Rellenar(ui::ListBox& lista, const std::vector<std::string>& lineas);
    void EscribirPaso(int codigo);
    void MostrarPaso();
    void MostrarTodo();
    void AbrirPanel();
    std::vector<ui::Control*> Parpadean(int paso);
    std::vector<ui::Control*> AlFinal(int paso);

    bool vestida_ = false;
    // The drawn height of each line of the two lists: long lines wrap.
    std::vector<int> altosExplica_, altosBit_;
};
