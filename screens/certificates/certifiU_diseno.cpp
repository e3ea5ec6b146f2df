// TCertifica's design: the places of its components, the wiring of their
// events, and what its creation sets.
#include "certifiU.h"

#include "comun.h"
#include "enganches.h"

using namespace pantallas;
namespace g = globales;

// Builds the certificates screen in three steps: Disenar places every component at fixed pixels,
// Conectar routes the form-library events to the screen's handler methods, and FormCreate sets the
// window rule, icon strips, captions, the certificate tables and colours. Order matters inside
// FormCreate: AspectoComun gives every component the shared look, and only the lines after it
// change the title bars, titles, help labels and result labels. FormCreate ends by hiding every
// part except the first title bar and the family list. So the screen opens on the choice among the
// nine families read into Tabla.
TCertifica::TCertifica(ui::Application& app) : ui::Form(app, "TCertifica") {
    Disenar();
    Conectar();
    FormCreate();
}

void TCertifica::Disenar() {

    PanelSelTit0.SetBounds(40, 50, 420, 32);
    // Same box as PanelSelTit0. FormCreate hides this one, so only the first bar shows at start.
    PanelSelTit1.SetBounds(40, 50, 420, 32);
    PanelSelTit2.SetBounds(480, 100, 500, 32);
    // Each title stands at its place from the start, inside its bar.
    LabelTit1.SetBounds(30, 6, PanelSelTit0.Width - 30 - 8, 20);
    // Each title fills its bar after its left inset, less 8 pixels on the right: 420 - 50 - 8 =
    // 362 pixels here.
    LabelTit2.SetBounds(50, 6, PanelSelTit1.Width - 50 - 8, 20);
    LabelTit3.SetBounds(80, 6, PanelSelTit2.Width - 80 - 8, 20);
    for (ui::Label* l : {&LabelTit1, &LabelTit2, &LabelTit3}) l->Transparent = true;
    // Nine rows of 40 pixels plus 8 for the border gives 368 pixels, enough to show all nine
    // families without scrolling.
    ListSelFp.SetBounds(40, 90, 420, 9 * 40 + 8);
    // Owner-drawn rows of fixed height: ListSelFpDrawItem, wired in Conectar, paints each 40-pixel
    // row.
    ListSelFp.style = ui::ListStyle::OwnerDrawFixed;
    ListSelFp.ItemHeight = 40;
    // Same place as the family list. It is hidden at creation.
    ListTitFP.SetBounds(40, 90, 420, 100);
    ListTitFP.ItemHeight = 24;
    ListFPExpli.SetBounds(480, 132, 500, 100);
    ListFPExpli.ItemHeight = 20;
    for (ui::ListBox* l : {&ListSelFp, &ListTitFP, &ListFPExpli}) l->cursor = ui::Cursor::HandPoint;

    PanelResul.SetBounds(40, 560, 944, 148);
    LabelTitulo.SetBounds(10, 8, 924, 22);
    LabelReq.SetBounds(10, 36, 130, 20);
    LabelRequisitos.SetBounds(140, 36, 320, 60);
    LabelRequisitos.WordWrap = true;
    LabelHor.SetBounds(480, 36, 200, 20);
    LabelHoras.SetBounds(690, 36, 100, 20);
    LabelDes.SetBounds(10, 100, 924, 44);
    LabelDes.WordWrap = true;

    BotRetrocederFP.SetBounds(40, 718, 130, 34);
    BotImprimir.SetBounds(180, 718, 150, 34);
    BotInternet.SetBounds(340, 718, 240, 34);

    chica.SetBounds(930, 50, 56, 168);
    chica.Transparent = true;
    // Seven help lines of 20 pixels plus 16 of margin gives 156 pixels. This matches the labels
    // placed below at 8 + 20·i, the last one ending at 148.
    PanelAyuda.SetBounds(690, 50, 236, 7 * 20 + 16);
    ui::Label* ayuda[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7};
    for (int i = 0; i < 7; ++i) ayuda[i]->SetBounds(8, 8 + 20 * i, 222, 20);
}

void TCertifica::Conectar() {
    // Escape takes the same way back.
    BotRetrocederFP.Cancel = true;
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    // The key code goes by reference, so TeclaBuscar may change or clear it before the form goes
    // on.
    onKeyDown = [this](int& k, ui::Shift s) { TeclaBuscar(*this, k, s); };
    ListSelFp.onMouseMove = [this](ui::Shift, int x, int y) { ListSelFpMouseMove(x, y); };
    ListSelFp.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListSelFpMouseUp(x, y); };
    // Needed because ListSelFp is owner-drawn. Without a handler its rows would not be painted by
    // this screen.
    ListSelFp.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListSelFpDrawItem(c, i, r, s); };
    ListTitFP.onMouseMove = [this](ui::Shift, int x, int y) { ListTitFPMouseMove(x, y); };
    ListTitFP.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListTitFPMouseUp(x, y); };
    ListFPExpli.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListFPExpliMouseUp(x, y); };
    BotImprimir.onClick = [this] { BotImprimirClick(); };
    // This button answers its mouse-up, not onClick.
    BotInternet.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotInternetMouseUp(); };
    BotRetrocederFP.onClick = [this] { BotRetrocederFPClick(); };
    TimerAyuda.onTimer = [this] { TimerAyudaTimer(); };
}

void TCertifica::FormCreate() {
    // Fixes the 1024 x 768 client area that the fixed places in Disenar assume.
    ReglaGeometria(*this);
    // Emptied first, so the list holds only the frames of the program's own strip.
    ImageListIconos.frames.Clear();
    ImageListIconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));
    ImageListGuia.frames.Clear();
    ImageListGuia.AddStrip(DibujoDelPrograma("ImageListGuia.png"));

    Caption = T(txt::CertificadosProfesionalidad);
    LabelTit1.Caption = T(txt::EligeAreaProfesional);
    LabelTit2.Caption = T(txt::FamiliasProfesionalesPunto);
    LabelTit3.Caption = T(txt::EligeCertificado);
    LabelReq.Caption = T(txt::Requisitos);
    LabelHor.Caption = T(txt::HorasFormacion);
    BotRetrocederFP.Caption = T(txt::Volver);
    BotImprimir.Caption = T(txt::Imprimir);
    BotInternet.Caption = "SEPE";
    // The hint shows the address DireccionEmpleo returns.
    BotInternet.Hint = DireccionEmpleo();
    BotInternet.ShowHint = true;

    // Loads only while start-up has not already failed, and marks the failure otherwise. Cargar
    // fills Tabla through Separar even when a file is missing, so the list below is still built.
    if (!g::FalloArranque && !certificados::Cargar(Tabla)) g::FalloArranque = true;
    ListSelFp.Clear();
    // Families are numbered 1..9; slot 0 of the arrays is unused.
    for (int k = 1; k <= certificados::kFamilias; ++k) ListSelFp.Add(Tabla.nombreFamilia[static_cast<std::size_t>(k)]);

    // Applied after the captions and list are set. The lines that follow override its label size
    // 10 bold and its panel colour.
    AspectoComun(*this);
    color = C(g::ColorFondo);
    for (ui::Panel* p : {&PanelSelTit0, &PanelSelTit1, &PanelSelTit2}) {
        p->color = C(g::ColorGranate);
        p->BevelOuter = ui::Bevel::None;
    }
    for (ui::Label* l : {&LabelTit1, &LabelTit2, &LabelTit3}) {
        l->font.color = ui::colores::White;
        l->font.size = 12;
    }
    PanelAyuda.color = ui::colores::White;
    for (ui::Label* l : {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7}) {
        // The help text follows the program-wide letter adjustment on top of 10 points.
        l->font.size = 10 + g::AjusteLetra;
        l->font.bold = false;
        l->font.color = ui::colores::Navy;
    }
    LabelTitulo.font.size = 12;
    LabelTitulo.font.color = C(g::ColorGranate);
    for (ui::Label* l : {&LabelRequisitos, &LabelHoras, &LabelDes}) l->font.bold = false;
    Mostrar({&PanelSelTit1, &PanelSelTit2, &ListTitFP, &ListFPExpli, &PanelResul, &BotImprimir, &BotInternet}, false);
}
