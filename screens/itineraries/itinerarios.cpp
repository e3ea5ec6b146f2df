// TForm2's chart: the presentation drawn step by step, the node lists and
// printed plans, the contextual button, the education panel, the help bubble
// and the ways out.
#include "itinerarios.h"

#include <algorithm>
#include <cmath>

#include "comun.h"
#include "enganches.h"
#include "informe.h"

using namespace pantallas;
namespace g = globales;
namespace it = itinerarios;

namespace {

// List sizes in pixels: the width, the normal height, the tall height used for long lists, and the
// height for nodes up to 20 that show the contextual button.
constexpr int kAnchoLista = 340, kAltoLista = 150, kAltoListaAlta = 225, kAltoListaContexto = 300;

// A box's bounds in chart rows and columns. EnCaja treats abajo and derecha as exclusive.
struct Caja {
    int arriba, izquierda, abajo, derecha;
};

void DibujarCaja(ui::Canvas& c, Caja k, bool roja) {
    const int x1 = it::XColumna(k.izquierda) - 1, y1 = it::YFila(k.arriba) + 1;
    const int x2 = it::XColumna(k.derecha), y2 = it::YFila(k.abajo);
    c.pen.width = 1;
    if (roja) {
        c.brush.color = ui::colores::Red;
        c.pen.color = ui::colores::Red;
        c.Rectangle(ui::Rect{x1, y1, x2, y2});
        return;
    }
    c.brush.color = ui::colores::Black;
    c.pen.color = ui::colores::Black;
    c.Rectangle(ui::Rect{x1 - 2, y1 + 2, x2 - 2, y2 + 2});
    c.brush.color = C(g::ColorVerde);
    c.pen.color = C(g::ColorVerde);
    c.Rectangle(ui::Rect{x1, y1, x2, y2});
    c.pen.color = ui::colores::White;
    c.MoveTo(x1 - 3, y2 + 3);
    c.LineTo(x1 - 3, y1 - 3);
    c.LineTo(x2 + 3, y1 - 3);
}

// The chart's green boxes (rows and columns).
constexpr Caja kCajas[] = {{4, 27, 13, 30},  {4, 31, 13, 36},  {4, 37, 13, 49},  {4, 50, 13, 69},
                           {15, 27, 35, 30}, {15, 31, 35, 36}, {15, 37, 35, 49}, {15, 50, 35, 69}, {15, 70, 35, 77},
                           {36, 27, 44, 30}, {36, 31, 44, 73}, {36, 74, 44, 81}};

// Whether a node's anchor lies on a green box: its panel takes the box's colour.
bool EnCaja(int fila, int columna) {
    // The ranges are half-open: row 12, column 28 lies in the first box, but row 13 falls in no
    // box, since the next band starts at row 15.
    for (Caja k : kCajas)
        if (fila >= k.arriba && fila < k.abajo && columna >= k.izquierda && columna < k.derecha) return true;
    return false;
}

// A line given in chart units.
void Divisoria(ui::Canvas& c, double a, double b, double cc, double d) {
    c.pen.color = ui::colores::Black;
    c.pen.width = 2;
    // Chart units to pixels: x is scaled by 1.25 and shifted by 48, y is shifted by 50, so (260,
    // 55) lands at (373, 105).
    c.MoveTo(static_cast<int>(std::lround(a * 1.25 + 48)), static_cast<int>(b + 50));
    c.LineTo(static_cast<int>(std::lround(cc * 1.25 + 48)), static_cast<int>(d + 50));
}

void TextoEn(ui::Canvas& c, int x, int y, const std::string& s, bool azul) {
    c.brush.style = ui::BrushStyle::Clear;
    c.font.name = "Sans";
    c.font.size = g::AjusteLetra + 9;
    c.font.bold = false;
    // Any text of exactly two characters is blue even when blue is not asked for, which covers
    // course numbers such as the ones NumeroDeCurso returns.
    c.font.color = azul || g::ContarCaracteres(s) == 2 ? ui::colores::Blue : ui::colores::Black;
    c.TextOut(x, y, s);
    // The brush is set back to solid so that later rectangles are filled again.
    c.brush.style = ui::BrushStyle::Solid;
}

void Texto(ui::Canvas& c, int fila, int columna, const std::string& s, bool azul = false) {
    TextoEn(c, it::XColumna(columna) + 2, it::YFila(fila) + 1, s, azul);
}

// A column heading in two lines: split after its hyphen ("Socia-" "les"),
// else at its first space ("Salud" "Tecnol."); never inside a word.
std::string Mitad(int slot, int cual) {
    // The column heading's text comes from T.
    const std::string s = T(slot);
    std::size_t corte = s.find('-');
    std::size_t resto = corte == std::string::npos ? std::string::npos : corte + 1;
    if (corte == std::string::npos) {
        corte = s.find(' ');
        resto = corte;
    } else {
        ++corte;
    }
    // Without a hyphen or a space, the halves are columns 1 to 7 and 8 to 14 of the text.
    if (corte == std::string::npos) return it::Columnas(s, cual == 1 ? 1 : 8, cual == 1 ? 7 : 14);
    const std::string parte = cual == 1 ? s.substr(0, corte) : s.substr(resto);
    const std::size_t a = parte.find_first_not_of(' '), b = parte.find_last_not_of(' ');
    // "Socia-les" splits into "Socia-" and "les", with the hyphen kept on the first half; "Salud
    // Tecnol." gives "Salud" and "Tecnol." once the spaces are trimmed.
    return a == std::string::npos ? std::string() : parte.substr(a, b - a + 1);
}

// The number of a course as its text writes it: "2º", "1r", "2n", "2.".
std::string NumeroDeCurso(const std::string& s) {
    const std::size_t d = s.find_first_of("0123456789");
    if (d == std::string::npos) return it::Primeros(s, 2);
    // From the first digit, two characters are taken when a non-space follows it, otherwise one:
    // "2º Bach" gives "2º" and "2 Bach" gives "2". Text with no digit gives its first two
    // characters.
    return it::Primeros(std::string_view(s).substr(d), s.size() > d + 1 && s[d + 1] != ' ' ? 2 : 1);
}

}  // namespace

// ---- the presentation ----------------------------------------------------------

void TForm2::DibujarPaso(ui::Canvas& c, int paso) {
    // The seven divider positions in chart units, one for each of steps 1 to 7. Step 7's divider
    // starts lower, at 165 instead of 55.
    constexpr double kDivisorias[] = {260, 312, 355, 420, 468, 516, 581};
    if (paso >= 1 && paso <= 7) {
        const double x = kDivisorias[paso - 1];
        Divisoria(c, x, paso == 7 ? 165 : 55, x, 440);
    }
    switch (paso) {
        case 0: {
            // Step 0 draws the frame: the red title strip, every green box and the horizontal
            // divider.
            DibujarCaja(c, {1, 31, 4, 77}, true);
            for (Caja k : kCajas) DibujarCaja(c, k, false);
            Divisoria(c, 232, 300, 548, 300);
            Texto(c, 2, 43, T(txt::ItinerariosDespuesEso));
            // "Tus Programas" down the narrow box in two columns, a word
            // each, so that it stays inside (rows 4 to 12).
            const std::string palabras[] = {T(txt::Tus), T(txt::Programas)};
            for (int p = 0; p < 2; ++p) {
                // At most nine letters of each word are drawn, one per row from row 4 down, so the
                // word stays inside the box.
                const std::size_t n = std::min<std::size_t>(g::ContarCaracteres(palabras[p]), 9);
                for (std::size_t i = 0; i < n; ++i) {
                    const std::string letra = it::Columnas(palabras[p], i + 1, i + 1);
                    // The second word sits 14 pixels right of the first.
                    TextoEn(c, it::XColumna(27) + 3 + 14 * p, it::YFila(static_cast<int>(4 + i)) + 1, letra, true);
                }
            }
            Texto(c, 19, 28, NumeroDeCurso(T(txt::SegundoBachillerato)));
            Texto(c, 29, 28, NumeroDeCurso(T(txt::PrimeroBachillerato)));
            Texto(c, 36, 28, "4");
            // The ESO label runs down rows 38 to 40, one letter per row, in blue.
            for (int i = 1; i <= 3; ++i) Texto(c, 37 + i, 28, it::Columnas(T(txt::Eso), static_cast<std::size_t>(i), static_cast<std::size_t>(i)), true);
            Texto(c, 42, 28, "3");
            break;
        }
        case 1:
            Texto(c, 30, 31, it::Primeros(T(txt::EtapaBachillerato), 5) + ".");
            Texto(c, 32, 31, T(txt::Artes));
            Texto(c, 4, 32, T(txt::Artes), true);
            break;
        case 2:
        case 3:
            if (paso == 2) {
                Texto(c, 4, 37, Mitad(txt::ColumnaHumanidades, 1), true);
                Texto(c, 5, 38, Mitad(txt::ColumnaHumanidades, 2), true);
            } else {
                Texto(c, 4, 43, Mitad(txt::ColumnaSociales, 1), true);
                Texto(c, 5, 43, Mitad(txt::ColumnaSociales, 2), true);
            }
            Texto(c, 30, 38, T(txt::EtapaBachillerato));
            Texto(c, 31, 38, T(txt::Humanidades));
            Texto(c, 33, 39, T(txt::YCienciasSociales));
            break;
        case 4:
            Texto(c, 4, 53, T(txt::Ciencias) + " - " + T(txt::Tecnologia), true);
            Texto(c, 5, 51, Mitad(txt::ColumnaSaludTecnologia, 1), true);
            break;
        case 5:
            Texto(c, 5, 57, Mitad(txt::ColumnaSaludTecnologia, 2), true);
            Texto(c, 30, 55, T(txt::EtapaBachillerato));
            Texto(c, 32, 51, T(txt::Ciencias));
            break;
        case 6:
            Texto(c, 5, 62, T(txt::Ciencias), true);
            Texto(c, 32, 59, T(txt::Tecnologia));
            break;
        case 7:
            Texto(c, 13, 71, T(txt::FpMedio), true);
            Texto(c, 30, 70, it::Primeros(T(txt::Ciclos), 8) + ".");
            Texto(c, 32, 70, it::Primeros(T(txt::Formativos), 8) + ".");
            Texto(c, 39, 63, T(txt::Diversificacion));
            Texto(c, 39, 74, T(txt::PcpiEtapa));
            Texto(c, 15, 46, T(txt::Pau), true);
            break;
        default:
            // Any step outside 0 to 7 redraws every step. FormPaint uses 8 for a full repaint.
            for (int p = 0; p <= 7; ++p) DibujarPaso(c, p);
    }
}

void TForm2::FormPaint() {
    ui::Canvas c = GetCanvas();
    // With Paso 0 only the frame is painted. The full chart is repainted only once the
    // presentation has ended and the chart is active; during the presentation, steps are drawn by
    // Avanzar.
    if (Paso == 0) DibujarPaso(c, 0);
    else if (!Presentando && GraficoActivo) DibujarPaso(c, 8);
}

// A click on the chart closes an open list and takes the presentation a step on.
void TForm2::FormClick() {
    if (!ListaCerrada) CerrarLista();
    // Avanzar returns at once when no presentation runs, so afterwards a click only closes a list.
    Avanzar();
}

void TForm2::AbrirGrafico() {
    ReiniciarGrafico();
    BotItinerarios.Show();
    BotExplica.Show();
    botCuestio.Hide();
    PanelMenu2.Hide();
    // The grado medio button appears only when the AbrirGradoMedio hook has been set.
    BotGradoMedio.Visible = static_cast<bool>(AbrirGradoMedio);
}

void TForm2::AbrirCuestionario() {
    ReiniciarGrafico();
    BotItinerarios.Hide();
    BotExplica.Hide();
    botCuestio.Show();
    BotGradoMedio.Visible = static_cast<bool>(AbrirGradoMedio);
    // The floor picture is made to fill the form.
    degradeIti.align = ui::Align::Client;
}

void TForm2::BotItinerariosClick() {
    PanelExplica.Hide();
    PanelMenu2.Hide();
    PanelCuestio.Hide();
    botCuestio.Hide();
    GraficoActivo = true;
    Presentando = true;
    TilArr.Hide();
    PanelItiner.Show();
    // The chart panel reaches 3 pixels past the help bubble's right edge.
    PanelItiner.SetBounds(0, 0, payuda.Left + payuda.Width + 3, 768);
    // The floor goes under the chart, painted with it: a picture left on
    // top would take the clicks that advance the presentation.
    Layer() = ui::Bitmap();
    degradeIti.Hide();
    if (!degradeIti.Picture.Empty()) {
        ui::Canvas c = GetCanvas();
        c.Draw(0, 0, degradeIti.Picture);
    }
    // Paso -1 with PrimerAvance set makes this first Avanzar show help 9 and then draw step 0.
    Paso = -1;
    PrimerAvance = true;
    Avanzar();
}

void TForm2::Avanzar() {
    if (!Presentando) return;
    if (PrimerAvance) {
        PrimerAvance = false;
        GraficoActivo = true;
        if (Paso < 8) Ayuda(9);
    }
    // The help topic shown after each step from 0 to 7; 0 shows none, so help 9 stays up over the
    // frame.
    static const int kAyudaDePaso[] = {0, 12, 13, 14, 15, 16, 17, 19};
    // One step is drawn per call. The call after step 7 ends the presentation, which is the ninth
    // call counting the one that draws step 0.
    if (Paso < 7) {
        ++Paso;
        ui::Canvas c = GetCanvas();
        DibujarPaso(c, Paso);
        if (kAyudaDePaso[Paso]) Ayuda(kAyudaDePaso[Paso]);
        return;
    }
    TerminarPresentacion();
}

void TForm2::TerminarPresentacion() {
    Presentando = false;
    // Nodes 2 up to kNodos get a panel at their anchor, coloured green when the anchor lies in a
    // green box, and get their hint.
    for (int k = 2; k <= it::kNodos; ++k) {
        ui::Panel& p = *PanelesNodo[static_cast<std::size_t>(k)];
        const it::Nodo& n = it::NodoDe(k);
        p.Left = it::XColumna(n.columna);
        p.Top = it::YFila(n.fila);
        p.color = C(EnCaja(n.fila, n.columna) ? g::ColorVerde : g::ColorFondo);
        Nodos[static_cast<std::size_t>(k)]->Hint = it::PistaDe(k);
        p.Show();
    }
    botCuestio.Hide();
    BotItinerarios.Show();
    Ayuda(22);
}

void TForm2::FormKeyDown(int& tecla, ui::Shift) {
    // Escape first closes PanelCar. Setting the key to 0 consumes it so that nothing else acts on
    // it.
    if (tecla == ui::key::Escape && PanelCar.Visible) {
        PanelCar.Hide();
        tecla = 0;
        return;
    }
    // Return submits the questionnaire answer only while the grid is shown and no results are
    // visible.
    if (tecla == ui::key::Return && ModoCuestionario && Gcuestio.Visible && !ResultadosVisibles) {
        GcuestioKeyPress();
        tecla = 0;
        return;
    }
    // Any other key moves the presentation on, like a click.
    if (Presentando) {
        Avanzar();
        tecla = 0;
    }
}

// ---- nodes -----------------------------------------------------------------------

void TForm2::b48Click(int nodo) {
    // Node clicks do nothing until the presentation has started; while a list is open, a click
    // only closes it.
    if (!GraficoActivo) return;
    if (!ListaCerrada) {
        CerrarLista();
        return;
    }
    NodoActual = nodo;
    ContextualArmado = false;
    const it::Accion a = it::AccionDe(nodo);
    if (a.tipo == it::Accion::Tipo::Plan) {
        // A plan is printed instead of listed. Its title goes in row 0 and its lines in rows 1 to
        // n, and lines past kLineasInforme are dropped.
        const it::Plan p = it::PlanImpreso(a.plan);
        g::TablaInforme& t = g::Informe(1);
        t[0] = p.titulo;
        int n = 0;
        for (const auto& s : p.lineas)
            if (n < g::kLineasInforme) t[static_cast<std::size_t>(++n)] = s;
        g::Negritas().Vaciar();
        // Cancelling the dialog prints nothing. Only a failed print raises the notice.
        if (impr.Execute() && !ImprimirTresColumnas(app, t, n, false)) g::Avisar(kNoSeHaPodidoImprimir);
        return;
    }
    if (a.tipo == it::Accion::Tipo::Nada) return;
    std::vector<std::string> lineas = it::LineasDe(a);
    // Only information lists may carry the contextual button.
    ContextualArmado = a.tipo == it::Accion::Tipo::Informacion;
    MostrarLista(std::move(lineas), a.alta);
}

void TForm2::MostrarLista(std::vector<std::string> lineas, bool alta) {
    for (auto& l : lineas) l = g::Recortar(l);
    // The button needs an information list, no running assistant, and a node that has a context.
    const bool contexto = ContextualArmado && !(AsistenteEnMarcha && AsistenteEnMarcha()) && it::TieneContexto(NodoActual);
    // More than eight lines always take the tall height.
    if (lineas.size() > 8) alta = true;
    List_Sel.Items = std::move(lineas);
    List_Sel.ItemIndex = -1;
    List_Sel.TopIndex = 0;
    List_Sel.font.size = g::AjusteLetra + 9;
    int alto = alta ? kAltoListaAlta : kAltoLista;
    if (contexto && NodoActual <= 20) alto = kAltoListaContexto;
    const it::Nodo& n = it::NodoDe(NodoActual);
    int x = it::XColumna(n.columna), y = it::YFila(n.fila);
    // Node 0 has no place on the chart and always opens at (320, 60).
    if (NodoActual == 0) x = 320, y = 60;
    // The buttons go in a strip under the list, never over its lines.
    constexpr int kTira = 30;
    // The list and its strip are kept on a 1024 by 768 screen. A list at x 800 moves to 1024 - 30
    // - 340 = 654.
    if (x + kAnchoLista > 1024 - 30) x = 1024 - 30 - kAnchoLista;
    if (y + alto + kTira > 768 - 10) y = 768 - 10 - kTira - alto;
    // Nodes the list and its buttons lie over are out of reach till it closes.
    const ui::Rect sitio{x, y, x + kAnchoLista, y + alto + kTira};
    for (int k = 2; k <= it::kNodos; ++k) {
        ui::Panel& p = *PanelesNodo[static_cast<std::size_t>(k)];
        const ui::Rect b = p.BoundsRect();
        // Edges that only touch do not count as overlap.
        const bool debajo = b.left < sitio.right && sitio.left < b.right && b.top < sitio.bottom && sitio.top < b.bottom;
        // Nodes are hidden only once the chart is fully shown, matching the condition CerrarLista
        // uses to show them again.
        if (!Presentando && GraficoActivo) p.Visible = !debajo;
    }
    // Both the panel and the list start at 4 by 4; the targets are stored for TimerListaTimer.
    PanelLista.SetBounds(x, y, 4, 4);
    List_Sel.SetBounds(0, 0, 4, 4);
    DestinoAncho_ = kAnchoLista;
    DestinoAlto_ = alto;
    PanelLista.Show();
    ListaCerrada = false;
    BotCerrarV.SetBounds(x + kAnchoLista - BotCerrarV.Width, y + alto + 2, BotCerrarV.Width, BotCerrarV.Height);
    BotCerrarV.Show();
    if (contexto) {
        botContextual.SetBounds(x, y + alto + 2, botContextual.Width, botContextual.Height);
        botContextual.Show();
        TimerParpadeo.Start();
    } else {
        botContextual.Hide();
        TimerParpadeo.Stop();
    }
    TimerLista.Start();
}

// The list grows from 4 x 4 pixels to its size.
void TForm2::TimerListaTimer() {
    // Each tick adds 4 pixels to each side, capped at the target. The 340 width needs 84 ticks and
    // the 150 height 37, and the timer stops only when both are reached.
    List_Sel.Width = std::min(DestinoAncho_, List_Sel.Width + 4);
    List_Sel.Height = std::min(DestinoAlto_, List_Sel.Height + 4);
    PanelLista.Width = List_Sel.Width;
    PanelLista.Height = List_Sel.Height;
    if (List_Sel.Width >= DestinoAncho_ && List_Sel.Height >= DestinoAlto_) TimerLista.Stop();
}

void TForm2::CerrarLista() {
    // Nodes are shown again only when a list was really open over a finished, active chart.
    if (!ListaCerrada && !Presentando && GraficoActivo)
        for (int k = 2; k <= it::kNodos; ++k) PanelesNodo[static_cast<std::size_t>(k)]->Show();
    PanelLista.Hide();
    botContextual.Hide();
    BotCerrarV.Hide();
    TimerLista.Stop();
    TimerParpadeo.Stop();
    ListaCerrada = true;
}

void TForm2::BotCerrarVMouseUp() { CerrarLista(); }

void TForm2::List_SelDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const FilaMarcada f = LeerMarca(List_Sel.Items[static_cast<std::size_t>(i)]);
    DibujarFila(c, r, f, s, List_Sel.color, EstiloCabecera::Granate, Vinetas);
}

void TForm2::TimerParpadeoTimer() {
    parpadeo_ = !parpadeo_;
    // Each tick toggles between orange and yellow.
    botContextual.color = parpadeo_ ? ui::Color(255, 160, 0) : ui::colores::Yellow;
}

void TForm2::botContextualMouseUp() {
    const it::Contexto k = it::ContextoDe(NodoActual);
    using Tp = it::Contexto::Tipo;
    switch (k.tipo) {
        case Tp::Rama:
            // The list is replaced with the branch's studies, always tall and without the button,
            // because ContextualArmado is cleared first.
            ContextualArmado = false;
            CerrarLista();
            MostrarLista(it::EstudiosDeRama(k.rama, T(k.cabecera)), true);
            break;
        case Tp::Certificados:
            // The list closes only when a hook exists and reports that it opened its screen.
            if (AbrirCertificados && AbrirCertificados()) CerrarLista();
            break;
        case Tp::Iniciales:
            if (AbrirIniciales && AbrirIniciales()) CerrarLista();
            break;
        case Tp::GradoMedio:
            if (AbrirGradoMedio && AbrirGradoMedio()) CerrarLista();
            break;
        case Tp::Nada:
            break;
    }
}

// ---- help bubble -----------------------------------------------------------------

void TForm2::Ayuda(int tema) {
    // All eight labels are cleared and reset before the new topic's lines are loaded.
    for (int i = 1; i <= 8; ++i) {
        ui::Label& l = *LabelAyu[static_cast<std::size_t>(i)];
        l.Caption.clear();
        l.font.color = ui::colores::Black;
        l.font.size = g::AjusteLetra + 10;
    }
    it::LineasAyuda(tema, LineasAyuda);
    ContadorAyuda = 0;
    // A bubble with nothing to say is not drawn as an empty frame.
    const bool algo = std::any_of(LineasAyuda.begin(), LineasAyuda.end(), [](const std::string& l) { return !l.empty(); });
    // The bubble is shown only when some line has text; otherwise its timer is stopped too.
    payuda.Visible = algo;
    if (algo) TimerAyuda.Start();
    else TimerAyuda.Stop();
}

void TForm2::TimerAyudaTimer() {
    ++ContadorAyuda;
    if (ContadorAyuda <= 8) {
        // One line appears per tick, at indices 1 to 8, along with guide frame n - 1 when one is
        // returned. The timer stops at the eighth line.
        LabelAyu[static_cast<std::size_t>(ContadorAyuda)]->Caption = LineasAyuda[static_cast<std::size_t>(ContadorAyuda)];
        if (const ui::Bitmap* f = FotogramaGuia(app, ContadorAyuda - 1)) chica.Picture = *f;
    }
    if (ContadorAyuda >= 8) TimerAyuda.Stop();
}

void TForm2::FormActivate() {
    if (botCuestio.Visible) Ayuda(1);
    // The GM label shows only when no GM questionnaire hook is set.
    LabelGM.Visible = !AbrirCuestionarioGM;
}

// ---- leaving -----------------------------------------------------------------------

void TForm2::ReiniciarGrafico() {
    CerrarLista();
    Paso = -1;
    Presentando = false;
    PrimerAvance = true;
    GraficoActivo = false;
    BotItinerarios.Enabled = true;
    // The node panels are hidden and the bubble returns to its saved place.
    for (int k = 2; k <= it::kNodos; ++k) PanelesNodo[static_cast<std::size_t>(k)]->Hide();
    payuda.SetBounds(ayudaLeft_, ayudaTop_, payuda.Width, payuda.Height);
    PanelItiner.SetBounds(0, 0, 1024, 768);
    PanelItiner.Show();
    degradeIti.Show();
    PanelMenu.Show();
    Layer() = ui::Bitmap();
}

void TForm2::BitAcabarLogseClick() {
    TilArr.Show();
    PanelExplica.Hide();
    TimerParpadeo.Stop();
    PanelItiner.SetBounds(0, 0, 1024, 768);
    // The screen is reset only if the chart was started.
    if (GraficoActivo || Paso >= 0) {
        ReiniciarGrafico();
        botCuestio.Show();
        BotItinerarios.Show();
        BotExplica.Show();
    }
    Hide();
    // It returns to the assistant when one is running and can be shown, and to the home room
    // otherwise.
    if (AsistenteEnMarcha && AsistenteEnMarcha() && MostrarAsistente)
        MostrarAsistente();
    else
        VolverAlInicio(app);
}

void TForm2::FormCloseQuery(bool& puede) {
    TimerParpadeo.Stop();
    TimerLista.Stop();
    Timergrado.Stop();
    TimerGradoDer.Stop();
    // All four timers are stopped before the question. Whether the form closes is the answer
    // SalirSiSeConfirma gives.
    puede = SalirSiSeConfirma(app);
}
