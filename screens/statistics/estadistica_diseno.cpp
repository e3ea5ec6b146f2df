// TEstadisticas's design: places, wiring and what its creation sets.
#include "estadistica.h"

#include "comun.h"

using namespace pantallas;
namespace g = globales;

// Placement runs first, then wiring, then FormCreate, which sets captions, colours and fonts on
// the placed controls.
TEstadisticas::TEstadisticas(ui::Application& app) : ui::Form(app, "TEstadisticas") {
    Disenar();
    Conectar();
    FormCreate();
}

void TEstadisticas::Disenar() {
    ButtonRetroEsta.SetBounds(40, 8, 75, 25);
    LabelExplica3.SetBounds(140, 9, 600, 20);

    // The two panels overlap; each chart's handler shows its own panel and hides the other.
    PanelEst1.SetBounds(72, 56, 841, 576);
    chart1.SetBounds(32, 40, 761, 500);
    ScrollBar1.SetBounds(792, 40, 13, 497);

    PanelEst2.SetBounds(64, 56, 848, 594);
    Chart2.SetBounds(6, 33, 665, 465);
    ScrollBar2.SetBounds(670, 33, 13, 465);
    Shape1.SetBounds(700, 185, 27, 20);
    LabelVerde.SetBounds(736, 187, 100, 20);
    Shape2.SetBounds(700, 224, 27, 20);
    LabelRojo.SetBounds(736, 218, 84, 34);
    // Long legend and source texts wrap inside their labels.
    LabelRojo.WordWrap = true;

    // Below both panels, where neither chart covers them.
    LabelExplica1.SetBounds(72, 656, 880, 20);
    // Shares LabelExplica1's place, because MostrarFuente never shows both together.
    LabelExplica2.SetBounds(72, 656, 880, 20);
    LabelExplica0.SetBounds(72, 682, 880, 20);
    LabelFuente.SetBounds(72, 704, 880, 40);
    LabelFuente.WordWrap = true;

    // Positions count from 1, which is the first item's number; each chart sets Max when it is
    // prepared.
    for (ui::ScrollBar* s : {&ScrollBar1, &ScrollBar2}) {
        s->Vertical = true;
        s->Min = 1;
        s->Max = 1;
        s->Position = 1;
    }
    // The legend swatches match the pair chart's bars: green for studies, red for job posts.
    Shape1.brush = {ui::colores::Green, ui::BrushStyle::Solid};
    Shape2.brush = {ui::colores::Red, ui::BrushStyle::Solid};
}

void TEstadisticas::Conectar() {
    // Escape takes the same way back.
    ButtonRetroEsta.Cancel = true;
    ButtonRetroEsta.onClick = [this] { ButtonRetroEstaClick(); };
    ScrollBar1.onChange = [this] { ScrollBar1Change(); };
    ScrollBar2.onChange = [this] { ScrollBar2Change(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
    onMouseWheel = [this](int delta, ui::Shift, ui::Point) {
        FormMouseWheel(delta);
        // The wheel is reported as handled whatever the delta.
        return true;
    };
    onCloseQuery = [this](bool& puede) { puede = FormCloseQuery(); };
    // Each list is built on request from the scroll position at that moment.
    chart1.onAccessibleItems = [this] { return BarrasUna(); };
    Chart2.onAccessibleItems = [this] { return BarrasPar(); };
}

void TEstadisticas::FormCreate() {
    ReglaGeometria(*this);
    Caption = T(txt::Estadisticas);
    color = C(g::ColorFondo);
    ButtonRetroEsta.Caption = T(txt::Volver);
    LabelVerde.Caption = T(txt::LeyendaEstudios);
    LabelRojo.Caption = T(txt::LeyendaPuestos);
    LabelExplica3.Caption = T(txt::NotaRojoSobreVerde);
    LabelExplica0.Caption = T(txt::DatosDeEjemplo);
    LabelExplica1.Caption = T(txt::GraficoCentros1) + " " + T(txt::GraficoCentros2);
    LabelExplica2.Caption = T(txt::GraficoPuestos1) + " " + T(txt::GraficoPuestos2);
    AspectoComun(*this);
    // These fonts and colours are set after AspectoComun, so they are the ones that stand.
    for (ui::Label* l : {&LabelExplica3, &LabelVerde, &LabelRojo, &LabelExplica0, &LabelExplica1, &LabelExplica2,
                         &LabelFuente}) {
        l->font.bold = false;
        l->font.color = ui::colores::Navy;
    }
    LabelVerde.font.color = ui::colores::Green;
    LabelRojo.font.color = ui::colores::Maroon;
    LabelExplica0.font.color = ui::colores::Maroon;
    for (ui::PaintBox* p : {&chart1, &Chart2}) p->font = {"Sans", 9};
    // Both panels and all notes stay hidden until a chart is prepared.
    PanelEst1.Hide();
    PanelEst2.Hide();
    Mostrar({&LabelExplica0, &LabelExplica1, &LabelExplica2, &LabelExplica3, &LabelFuente}, false);
    // The tables are read when a chart is first prepared: most runs never
    // open this screen, and start-up should not wait for it.
}
