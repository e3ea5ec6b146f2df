// TEstadisticas's handlers: preparing a chart, drawing it and growing the
// highlighted bar.
#include "estadistica.h"

#include <algorithm>

#include "comun.h"

using namespace pantallas;
namespace g = globales;
using namespace estad;

namespace {
// Green is used for every bar of the single chart and for the pair's studies bar; red is used for
// the pair's job bar and for heading labels; yellow fills each value box.
constexpr ui::Color kVerde = ui::colores::Green, kRojo = ui::colores::Red, kAmarillo = ui::colores::Yellow,
                    kAzul = ui::colores::Navy;

void Pluma(ui::Canvas& c) { c.pen = {ui::colores::Black, 1}; }

// A bar, its line to the value box, the box and its text: the look every bar
// has, still or growing.
void DibujarBarra(ui::Canvas& c, ui::Color color, int arriba, int abajo, int fin, int yLinea, int cajaArriba,
                  int cajaAbajo, int xTexto, int yTexto, const std::string& texto) {
    // The line leaves the bar's end at yLinea and the box begins kHueco further right. Box and
    // text positions are passed separately from the bar because the pair chart places its boxes
    // off its bars.
    Pluma(c);
    c.brush = {color, ui::BrushStyle::Solid};
    c.Rectangle({kInicioBarra, arriba, fin, abajo});
    c.Line(fin, yLinea, fin + kHueco, yLinea);
    c.brush = {kAmarillo, ui::BrushStyle::Solid};
    c.Rectangle({fin + kHueco, cajaArriba, fin + kHueco + kAnchoCaja, cajaAbajo});
    c.font.color = kAzul;
    c.TextOut(xTexto, yTexto, texto);
}

// Labels are right-aligned on kOrigen: a label 120 pixels wide starts 120 pixels to its left.
void Etiqueta(ui::Canvas& c, const std::string& texto, int y, ui::Color color) {
    c.brush.style = ui::BrushStyle::Clear;
    c.font.color = color;
    c.TextOut(kOrigen - c.TextWidth(texto), y, texto);
}

// Clears the whole box first, so rows that were scrolled away leave no bars behind.
void Fondo(ui::PaintBox& caja, ui::Canvas& c) {
    c.brush = {C(g::ColorPanel), ui::BrushStyle::Solid};
    c.FillRect({0, 0, caja.Width, caja.Height});
}
}  // namespace

void TEstadisticas::CargarUnaVez() {
    // CargarTablas marks the tables as loaded even when files are missing, so their warnings
    // appear only once.
    if (tablas_.cargadas) return;
    MostrarAvisos(CargarTablas(g::DirPrograma, tablas_));
}

void TEstadisticas::MostrarAvisos(const std::vector<std::string>& avisos) {
    for (const auto& a : avisos) app.ShowMessage(a);
}

void TEstadisticas::MostrarFuente(bool explica1, bool explica2) {
    // LabelExplica3 is shown or hidden with LabelExplica2. The sample-data notice depends on the
    // items, and an empty source hides its label.
    LabelExplica1.Visible = explica1;
    LabelExplica2.Visible = explica2;
    LabelExplica3.Visible = explica2;
    const bool ejemplos = std::any_of(datos_.items.begin(), datos_.items.end(), [](const Item& i) { return i.ejemplo; });
    LabelExplica0.Visible = ejemplos;
    LabelFuente.Caption = datos_.fuente;
    LabelFuente.Visible = !datos_.fuente.empty();
}

void TEstadisticas::PrepararUna(estad::Grafico gr, int elegido) {
    // The pair chart's timer stops first because both animations share progreso_ and animada_.
    // preparado_ is set before any drawing so that repaints and the screen-reader list use this
    // chart.
    Timer2.Stop();
    PanelEst1.Show();
    PanelEst2.Hide();
    datos_ = std::move(gr);
    preparado_ = Cual::Una;
    elegido_ = elegido;
    MostrarFuente(datos_.modo == Modo::Cuenta, false);
    MostrarAvisos(datos_.avisos);
    const Desplazamiento d = DesplazarUna(static_cast<int>(datos_.items.size()), elegido_);
    ScrollBar1.Max = d.maximo;
    ScrollBar1.Position = d.posicion;
    // Drawing now sets filaElegida_ and animada_, which the first tick of Timer1 grows from.
    ScrollBar1Change();
    progreso_ = 0;
    Timer1.Start();
}

void TEstadisticas::labelEstad1Click() {
    CargarUnaVez();
    PrepararUna(PlazasPorTitulo(tablas_), TituloElegidoGS);
}

void TEstadisticas::labelEstad3Click() {
    CargarUnaVez();
    PrepararUna(FamiliasEnPorcentaje(tablas_), FamiliaEstadistica);
}

void TEstadisticas::labelEstad4Click() {
    CargarUnaVez();
    // Works like PrepararUna but with the other panel, scroll bar and timer, and it always
    // highlights FamiliaEstadistica.
    Timer1.Stop();
    PanelEst2.Show();
    PanelEst1.Hide();
    datos_ = EstudiosYEmpleo(tablas_);
    preparado_ = Cual::Par;
    elegido_ = FamiliaEstadistica;
    MostrarFuente(false, true);
    MostrarAvisos(datos_.avisos);
    const Desplazamiento d = DesplazarPar(static_cast<int>(datos_.items.size()), elegido_);
    ScrollBar2.Max = d.maximo;
    ScrollBar2.Position = d.posicion;
    ScrollBar2Change();
    progreso_ = 0;
    Timer2.Start();
}

void TEstadisticas::ButtonRetroEstaClick() {
    // Both timers stop so that no tick draws on the hidden screen.
    Timer1.Stop();
    Timer2.Stop();
    Hide();
    if (AlVolver) AlVolver();
}

bool TEstadisticas::FormCloseQuery() {
    // The window's close button goes back as the back button does: the
    // screen is hidden, never destroyed.
    ButtonRetroEstaClick();
    return false;
}

void TEstadisticas::ScrollBar1Change() {
    ruedaMueve_ = Cual::Una;
    ui::Canvas c = chart1.GetCanvas();
    DibujarUna(c);
}

void TEstadisticas::ScrollBar2Change() {
    ruedaMueve_ = Cual::Par;
    ui::Canvas c = Chart2.GetCanvas();
    DibujarPar(c);
}

void TEstadisticas::DibujarUna(ui::Canvas& c) {
    Fondo(chart1, c);
    const int primero = ScrollBar1.Position;
    filaElegida_ = FilaDe(elegido_, primero, kFilasUna, static_cast<int>(datos_.items.size()));
    // Cleared on each drawing and set only when the highlighted row is drawn.
    animada_ = {};
    c.font = {"Sans", 9};
    for (const FilaUna& f : FilasUna(datos_, primero)) {
        const Barra& b = f.barra;
        Etiqueta(c, f.etiqueta, b.arriba + 2, f.roja ? kRojo : kAzul);
        if (f.fila == filaElegida_) animada_ = b;
        DibujarBarra(c, kVerde, b.arriba, b.abajo, b.fin, b.arriba + 10, b.arriba, b.abajo, f.xTexto, b.arriba + 2,
                     f.texto);
    }
}

// Studies bars lie above each centre and job bars below it, and only the job bar grows. The
// studies box sits a pixel above its bar and the job box a pixel below its bar.
void TEstadisticas::DibujarPar(ui::Canvas& c) {
    Fondo(Chart2, c);
    const int primero = ScrollBar2.Position;
    filaElegida_ = FilaDe(elegido_, primero, kFilasPar, static_cast<int>(datos_.items.size()));
    animada_ = {};
    c.font = {"Arial", 9};
    for (const FilaPar& f : FilasPar(datos_, primero)) {
        const int y = f.centro;
        const Barra &a = f.estudios, &b = f.empleo;
        Etiqueta(c, f.etiqueta, y + 2, kAzul);
        if (f.fila == filaElegida_) animada_ = b;
        DibujarBarra(c, kVerde, a.arriba, a.abajo, a.fin, y, y - 11, y + 9, a.fin + 18, y - 8, Porcentaje(a.valor));
        DibujarBarra(c, kRojo, b.arriba, b.abajo, b.fin, y + 20, y + 11, y + 31, b.fin + 18, y + 12,
                     Porcentaje(b.valor));
    }
}

// The rows in view, as drawn: a bar named by its row's label, its figure as the value.
std::vector<ui::AccessibleItem> TEstadisticas::BarrasUna() const {
    std::vector<ui::AccessibleItem> v;
    if (preparado_ != Cual::Una) return v;
    for (const FilaUna& f : FilasUna(datos_, ScrollBar1.Position)) {
        const Barra& b = f.barra;
        // The right edge is kept at least one pixel past kInicioBarra, so a zero or short bar
        // still has an area.
        v.push_back({f.etiqueta + ": " + f.texto, ui::AccessibleRole::Bar, {kInicioBarra, b.arriba, std::max(b.fin, kInicioBarra + 1), b.abajo},
                     f.texto});
    }
    return v;
}

std::vector<ui::AccessibleItem> TEstadisticas::BarrasPar() const {
    std::vector<ui::AccessibleItem> v;
    if (preparado_ != Cual::Par) return v;
    for (const FilaPar& f : FilasPar(datos_, ScrollBar2.Position))
        for (const auto& [b, que] : {std::pair{f.estudios, LabelVerde.Caption}, std::pair{f.empleo, LabelRojo.Caption}}) {
            const std::string valor = Porcentaje(b.valor);
            v.push_back({f.etiqueta + ", " + que + ": " + valor, ui::AccessibleRole::Bar,
                         {kInicioBarra, b.arriba, std::max(b.fin, kInicioBarra + 1), b.abajo}, valor});
        }
    return v;
}

void TEstadisticas::FormPaint() {
    if (preparado_ == Cual::Par) ScrollBar2Change();
    else ScrollBar1Change();
}

void TEstadisticas::FormMouseWheel(int delta) {
    ui::ScrollBar* s = ruedaMueve_ == Cual::Una ? &ScrollBar1 : ruedaMueve_ == Cual::Par ? &ScrollBar2 : nullptr;
    // One notch of 120 moves one row: a delta of 240 moves two rows toward the first, and a delta
    // under 120 moves nothing.
    if (s) s->SetPosition(s->Position - delta / 120);
}

void TEstadisticas::PasoAnimacion(ui::PaintBox& caja, ui::Timer& t, bool roja, int margen, int extraAbajo) {
    // Redrawing first recomputes the highlighted row for the current scroll and paints its bar at
    // full length before that bar is covered.
    FormPaint();
    // Scrolled away from the highlighted item: nothing of it to grow.
    if (filaElegida_ == 0) {
        t.Stop();
        return;
    }
    const Barra b = animada_;
    ui::Canvas c = caja.GetCanvas();
    c.brush = {C(g::ColorPanel), ui::BrushStyle::Solid};
    // Covers the bar, its line and its box up to margen pixels past the bar's end; extraAbajo
    // reaches the job box's lower pixel.
    c.FillRect({kInicioBarra, b.arriba, b.fin + margen, b.abajo + extraAbajo});
    const Paso p = Avanzar(progreso_, b.fin);
    progreso_ = p.progreso;
    if (p.acabado) t.Stop();
    // roja means the pair chart, whose growing bar is always a percentage. Passing creciendo below
    // shows a zero count as 0 rather than ----.
    const Modo m = roja ? Modo::Porcentaje : datos_.modo;
    c.font = roja ? ui::Font{"Arial", 9} : ui::Font{"Sans", 9};
    DibujarBarra(c, roja ? kRojo : kVerde, b.arriba, b.abajo, p.fin, b.arriba + 10, b.arriba, b.abajo,
                 XTexto(m, p.fin), b.arriba + 2, TextoValor(m, b.valor, true));
}

void TEstadisticas::Timer1Timer() { PasoAnimacion(chart1, Timer1, false, 58, 0); }
void TEstadisticas::Timer2Timer() { PasoAnimacion(Chart2, Timer2, true, 57, 2); }
