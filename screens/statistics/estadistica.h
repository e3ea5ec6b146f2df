// TEstadisticas: three bar charts about vocational training for the FP grado
// superior screen: places that teach each title, each family's share of the
// students, and each family's share of students against its share of job
// posts. The caller prepares one chart (labelEstadNClick) and then shows the
// screen; the chosen item's bar grows from the left.
#pragma once

#include <functional>

#include "estadistica_filas.h"
#include "ui/ui.h"

class TEstadisticas : public ui::Form {
public:
    explicit TEstadisticas(ui::Application& app);

    // Set by the caller before preparing a chart.
    int TituloElegidoGS = 0;     // line of fp
    int FamiliaEstadistica = 5;  // family number of familias, in line order
    // Called by the back button once the screen is hidden.
    std::function<void()> AlVolver;

    ui::Button& ButtonRetroEsta = add<ui::Button>("ButtonRetroEsta");
    ui::Label& LabelExplica3 = add<ui::Label>("LabelExplica3");

    ui::Panel& PanelEst1 = add<ui::Panel>("PanelEst1");
    ui::PaintBox& chart1 = addIn<ui::PaintBox>(PanelEst1, "chart1");
    ui::ScrollBar& ScrollBar1 = addIn<ui::ScrollBar>(PanelEst1, "ScrollBar1");

    ui::Panel& PanelEst2 = add<ui::Panel>("PanelEst2");
    ui::PaintBox& Chart2 = addIn<ui::PaintBox>(PanelEst2, "Chart2");
    ui::ScrollBar& ScrollBar2 = addIn<ui::ScrollBar>(PanelEst2, "ScrollBar2");
    ui::Shape& Shape1 = addIn<ui::Shape>(PanelEst2, "Shape1");
    ui::Label& LabelVerde = addIn<ui::Label>(PanelEst2, "LabelVerde");
    ui::Shape& Shape2 = addIn<ui::Shape>(PanelEst2, "Shape2");
    ui::Label& LabelRojo = addIn<ui::Label>(PanelEst2, "LabelRojo");

    // Under the charts: what the bars mean and where the figures come from.
    ui::Label& LabelExplica1 = add<ui::Label>("LabelExplica1");
    ui::Label& LabelExplica2 = add<ui::Label>("LabelExplica2");
    ui::Label& LabelExplica0 = add<ui::Label>("LabelExplica0");
    ui::Label& LabelFuente = add<ui::Label>("LabelFuente");

    ui::Timer& Timer1 = add<ui::Timer>("Timer1", 200);
    ui::Timer& Timer2 = add<ui::Timer>("Timer2", 100);

    void FormCreate();
    void labelEstad1Click();
    void labelEstad3Click();
    void labelEstad4Click();
    void ButtonRetroEstaClick();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void FormMouseWheel(int delta);
    void FormPaint();
    void Timer1Timer();
    void Timer2Timer();
    bool FormCloseQuery();

    // What is prepared, for tests and the printed look.
    enum class Cual { Ninguno, Una, Par };
    Cual Preparado() const { return preparado_; }
    const estad::Grafico& Datos() const { return datos_; }
    int Elegido() const { return elegido_; }
    int FilaElegida() const { return filaElegida_; }
    const estad::Barra& BarraAnimada() const { return animada_; }
    int Progreso() const { return progreso_; }

private:
    void Disenar();
    void Conectar();
    void CargarUnaVez();
    void PrepararUna(estad::Grafico g, int elegido);
    void MostrarAvisos(const std::vector<std::string>& avisos);
    void MostrarFuente(bool explica1, bool explica2);
    void DibujarUna(ui::Canvas& c);
    void DibujarPar(ui::Canvas& c);
    void PasoAnimacion(ui::PaintBox& caja, ui::Timer& t, bool roja, int margen, int extraAbajo);
    std::vector<ui::AccessibleItem> BarrasUna() const;  // what a screen reader finds on each chart
    std::vector<ui::AccessibleItem> BarrasPar() const;

    estad::Tablas tablas_;
    estad::Grafico datos_;
    Cual preparado_ = Cual::Ninguno;
    Cual ruedaMueve_ = Cual::Ninguno;  // which scroll bar the wheel moves
    int elegido_ = 0;
    int filaElegida_ = 0;       // row of the highlighted item in the last drawing; 0 out of view
    estad::Barra animada_;
    int progreso_ = 0;
};
