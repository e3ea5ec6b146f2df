// TForm2's school questionnaire: the grid of statements, the results, the
// details of a ranked itinerary, the printed and saved report.
#include <algorithm>

#include "ajustes.h"
#include "aviso.h"
#include "cargadores.h"
#include "comun.h"
#include "informe.h"
#include "itinerarios.h"

using namespace pantallas;
namespace g = globales;
namespace it = itinerarios;

// Enters questionnaire mode. It disables the questionnaire button, hides the chart's menu entries,
// resets the course to 4 and sets the number of questions. That number is kPrimeraParte for the
// first part alone, or the full count from Datos() for the whole questionnaire. SegundaParte is
// cleared, so Preparar loads from row 1.
void TForm2::Empezar(bool primeraParte) {
    ModoCuestionario = true;
    GraficoActivo = false;
    botCuestio.Enabled = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&BotItinerarios, &BotExplica, &PanelMenu2, &BitAcabarLogse}) c->Hide();
    PanelItiner.Show();
    PanelCuestio.Show();
    Curso = 4;
    PreguntasEnUso = primeraParte ? it::kPrimeraParte : it::Datos().cuestion.cuenta;
    SoloPrimeraParte = primeraParte;
    SegundaParte = false;
    Preparar();
}

// Puts the screen back on the grid view, with results hidden and the save, print and continue
// buttons hidden. It then loads the rows the grid needs. Empezar and BotContinuarClick set
// PreguntasEnUso and the part flags before calling this.
void TForm2::Preparar() {
    ListresCues.Hide();
    PanelCar.Hide();
    ResultadosVisibles = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelCuestio, &Gcuestio, &BotResCues, &AcabarCues}) c->Show();
    BotResCues.Caption = T(txt::VerResultados);
    grabar.Caption = T(txt::GuardarResultados);
    BotCerrar.Caption = T(txt::Cerrar);
    BotImpTit.Caption = T(txt::ImprimirEstaLista);
    AcabarCues.Caption = T(txt::BotonAcabar);
    // "Continuar": the button leads on to the second part or, below 5, to
    // the FP questionnaire, never to the university.
    BotContinuar.Caption = T(txt::Continuar);
    BotContinuar.Hide();
    grabar.Hide();
    ImpResul.Hide();
    // A questionnaire that was both loaded and finished asks whether to start again. Yes clears
    // both flags and the student's name, so the load below starts from empty answers. No, or no
    // TForm4 to ask with, keeps every answer.
    if (CuestionarioAcabado && CuestionarioCargado) {
        TForm4* caja = app.Find<TForm4>();
        if (caja && caja->Preguntar(T(txt::EmpezarDeNuevo))) {
            CuestionarioAcabado = false;
            CuestionarioCargado = false;
            g::NombreAlumno.clear();
            AvisoLimite = true;
        } else {
            // The answers stay and the whole questionnaire goes on.
            PreguntasEnUso = it::Datos().cuestion.cuenta;
            SoloPrimeraParte = false;
        }
    }
    // Help topic 30 goes with the second part and 31 with any other start.
    Ayuda(SegundaParte ? 30 : 31);
    // Row 0 is the fixed header, so there is one row more than the questions. For example, 20
    // questions give 21 rows, with the questions on rows 1 to 20.
    Gcuestio.SetRowCount(PreguntasEnUso + 1);
    Gcuestio.Row = 1;
    if (CuestionarioCargado) {
        // Rows the grid did not hold yet (the first part went on as the
        // whole questionnaire) are loaded; the answered ones stay.
        CargarFilas(Respuestas.Cuenta() + 1, PreguntasEnUso);
        return;
    }
    CuestionarioCargado = true;
    // The grid takes the focus only when no assistant is set or it is not running.
    if (!(AsistenteEnMarcha && AsistenteEnMarcha())) SetFocus(&Gcuestio);
    Gcuestio.Cell(0, 0) = T(txt::Cuestionario);
    Gcuestio.Cell(1, 0) = T(txt::TuRespuesta);
    Gcuestio.Cell(2, 0) = "Not";
    // Except in the second part, the answers restart as one placeholder at index 0, so question r
    // lives at filas[r]. In the second part the first part's answers are kept.
    if (!SegundaParte) Respuestas.filas.assign(1, it::Pregunta{});
    // The second part loads rows kPrimeraParte + 1 to the full count. Otherwise rows 1 to
    // PreguntasEnUso are loaded, and the grid scrolls to the first new row.
    const int desde = SegundaParte ? it::kPrimeraParte + 1 : 1;
    CargarFilas(desde, SegundaParte ? it::Datos().cuestion.cuenta : PreguntasEnUso);
    Gcuestio.Row = desde;
    Gcuestio.TopRow = desde - 1;
}

// Loads the inclusive range of questions. Each row gets its text in column 0, empty answer and
// mark columns, and a freshly read Pregunta in filas[r]. Any answer already stored for those rows
// is overwritten.
void TForm2::CargarFilas(int desde, int hasta) {
    const auto& cu = it::Datos().cuestion;
    if (hasta < desde) return;
    // filas grows to hasta + 1 entries so that index hasta is valid.
    if (Respuestas.Cuenta() < hasta) Respuestas.filas.resize(static_cast<std::size_t>(hasta + 1));
    for (int r = desde; r <= hasta; ++r) {
        it::Pregunta p = it::LeerPregunta(cu.linea(r));
        Gcuestio.Cell(0, r) = g::QuitarBlancosFinales(p.texto);
        Gcuestio.Cell(1, r).clear();
        Gcuestio.Cell(2, r).clear();
        Respuestas.filas[static_cast<std::size_t>(r)] = std::move(p);
    }
}

// The next answer of the selected row; Enter leaves the mark as it was.
void TForm2::EscribirFila(int fila, bool conMarca) {
    // Row 0, the header, and rows past the loaded answers are ignored.
    if (fila < 1 || fila >= static_cast<int>(Respuestas.filas.size())) return;
    it::Pregunta& p = Respuestas.filas[static_cast<std::size_t>(fila)];
    // The state advances before the label is looked up. When EtiquetaDe finds no label, the new
    // state stays but the cells keep their old text.
    p.estado = it::SiguienteEstado(p.escala, p.estado);
    int slot = 0;
    std::string marca;
    if (!it::EtiquetaDe(p.escala, p.estado, slot, marca)) return;
    // slot is a text identifier, so the answer is shown in the current language.
    Gcuestio.Cell(1, fila) = T(slot);
    if (conMarca) Gcuestio.Cell(2, fila) = marca;
}

void TForm2::GcuestioClick() { EscribirFila(Gcuestio.Row, true); }
void TForm2::GcuestioKeyPress() { EscribirFila(Gcuestio.Row, false); }

// Nothing happens without an opener for the FP questionnaire. The name is cleared first, and this
// screen hides only if the opener reports that it opened.
void TForm2::BotCuestio2Click() {
    if (!AbrirCuestionarioGM) return;
    g::NombreAlumno.clear();
    if (AbrirCuestionarioGM()) Hide();
}

void TForm2::BotResCuesClick() {
    // A second press returns to the grid and hides the save and print buttons again.
    if (ResultadosVisibles) {
        PanelCar.Hide();
        ListresCues.Hide();
        Gcuestio.Show();
        BotResCues.Caption = T(txt::VerResultados);
        grabar.Hide();
        ImpResul.Hide();
        ResultadosVisibles = false;
        return;
    }
    if (!SoloPrimeraParte) Ayuda(32);
    ResultadosVisibles = true;
    PanelCar.Hide();
    PanelMenu.Hide();
    Gcuestio.Hide();
    ListresCues.Show();
    BotResCues.Caption = T(txt::RevisarRespuestas);
    ImpResul.Caption = T(txt::ImprimirResultados);
    // The score is recomputed from the current answers on every press, so revised answers count.
    NotaFinal = it::Nota(Respuestas);
    const it::Grupos grupos = it::GruposDelCatalogo();
    // After the first part, the analysis decides whether a second part follows. The result sets
    // SegundaParte, and BotContinuar appears 8 px right of AcabarCues and 2 px higher.
    if (SoloPrimeraParte) {
        const it::PrimeraParte p = it::AnalizarPrimeraParte(Respuestas, PreguntasEnUso, NotaFinal, grupos, AvisoLimite);
        SegundaParte = p.segundaParte;
        LineasResultado = p.lineas;
        BotContinuar.SetBounds(AcabarCues.Left + AcabarCues.Width + 8, AcabarCues.Top - 2, BotContinuar.Width, BotContinuar.Height);
        BotContinuar.Show();
        ListresCues.font.size = g::AjusteLetra + 13;
    } else {
        // The full analysis is kept in Resultado, because the item drawing and the detail panel
        // read its ranked itineraries.
        Resultado = it::AnalizarCompleto(Respuestas, grupos);
        LineasResultado = it::ResultadosCompletos(Resultado, NotaFinal, grupos);
        grabar.Show();
        ImpResul.Show();
        ListresCues.font.size = g::AjusteLetra + 11;
    }
    ListresCues.Items = LineasResultado;
    ListresCues.ItemIndex = 0;
    ListresCues.TopIndex = 0;
}

// If the analysis called for a second part, both loaded flags are cleared while SegundaParte stays
// true. Preparar then loads rows kPrimeraParte + 1 to the end and keeps the first part's answers.
// Otherwise the questionnaire closes and the FP questionnaire opens, if an opener is set.
void TForm2::BotContinuarClick() {
    BotContinuar.Hide();
    if (SegundaParte) {
        CuestionarioAcabado = false;
        CuestionarioCargado = false;
        SoloPrimeraParte = false;
        PreguntasEnUso = it::Datos().cuestion.cuenta;
        Preparar();
        return;
    }
    Acabar();
    if (AbrirCuestionarioGM) AbrirCuestionarioGM();
}

// The warning follows the pointer over the six ranked lines, items 16 to 21. The band moves with
// the scroll. For example, with h = 20 and t = 0 it spans y 320 to 439, and at t = 2 it spans y
// 280 to 399.
void TForm2::ListresCuesMouseMove(int x, int y) {
    const int h = ListresCues.ItemHeight, t = ListresCues.TopIndex;
    if (!SoloPrimeraParte && ResultadosVisibles && y >= (15 + 1 - t) * h && y < (15 + 7 - t) * h) {
        LabelAviso.SetBounds(ListresCues.Left + x, ListresCues.Top + y + 17, LabelAviso.Width, LabelAviso.Height);
        LabelAviso.Show();
        LabelAviso.BringToFront();
    } else {
        LabelAviso.Hide();
    }
}

void TForm2::ListresCuesClick() {
    if (SoloPrimeraParte || !ResultadosVisibles) return;
    const int k = ListresCues.ItemIndex + 1;
    if (k < 17 || k > 22) return;
    LineasDetalle = it::Detalles(Resultado.orden[static_cast<std::size_t>(k - 16)]);
    ListCar.Items = LineasDetalle;
    ListCar.TopIndex = 0;
    PanelCar.Show();
    PanelCar.BringToFront();
}

void TForm2::BotImpTitMouseUp() {
    if (LineasDetalle.empty()) return;
    g::TablaInforme& t = g::Informe(1);
    t[0] = LineasDetalle[0];
    t[1] = std::string(13, ' ') + T(txt::Titulos);
    int n = 1;
    for (std::size_t i = 1; i < LineasDetalle.size() && n < g::kLineasInforme; ++i) t[static_cast<std::size_t>(++n)] = LineasDetalle[i];
    g::Negritas().Vaciar();
    if (impr.Execute() && !ImprimirUnaColumna(app, t, n, true, 10)) g::Avisar(kNoSeHaPodidoImprimir);
}

// Each item is filled with the list colour and written 24 px in, leaving the 20 px icon box free.
// Lines that begin with two spaces are drawn in dark red.
void TForm2::ListresCuesDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
    const std::string& linea = ListresCues.Items[static_cast<std::size_t>(i)];
    c.brush.color = ListresCues.color;
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.font = ListresCues.font;
    c.font.color = linea.rfind("  ", 0) == 0 ? ui::Color(0x80, 0, 0) : ListresCues.font.color;
    c.TextOut(r.left + 24, r.top + 2, linea);
    c.brush.style = ui::BrushStyle::Solid;
    // The frame crosses several rows: each row that it crosses draws it again
    // over its own fill, so the whole frame stands once the rows are drawn.
    if (ListresCues.TopIndex == 0 && r.top < 141 && r.bottom > 19) {
        c.brush.style = ui::BrushStyle::Clear;
        c.pen.color = C(g::ColorGranate);
        c.pen.width = 2;
        c.RoundRect(ui::Rect{0, 20, ListresCues.Width - 22, 140}, 30, 30);
        c.brush.style = ui::BrushStyle::Solid;
    }
    // First-part results draw no icons, and Resultado may be stale then.
    if (SoloPrimeraParte) return;
    const int linea1 = i + 1;
    int itinerario = 0;
    ui::Rect caja{r.left, r.top, r.left + 20, r.bottom};
    if (linea1 == 10) itinerario = Resultado.principal, caja = ui::Rect{r.left + 50, r.top, r.left + 75, r.bottom};
    if (linea1 >= 17 && linea1 <= 22) itinerario = Resultado.orden[static_cast<std::size_t>(linea1 - 16)];
    if (linea1 == 25) itinerario = Resultado.segunda ? Resultado.segunda : Resultado.principal;
    if (itinerario == 0) return;
    if (const ui::Bitmap* icono = Iconos.frames.Frame(it::IconoDe(itinerario))) c.StretchDraw(caja, *icono);
}

// The report lines, once the student has a name; false when none was given.
bool TForm2::InformeListo() {
    // Only questionnaire mode gives a report.
    if (!ModoCuestionario) return false;
    if (g::NombreAlumno.empty()) {
        TForm4* caja = app.Find<TForm4>();
        if (!caja) return false;
        std::string nombre;
        // The name is asked again while it trims to empty. A cancel, or no TForm4 to ask with,
        // returns false and leaves no name.
        do {
            if (!caja->PedirNombre(T(txt::EscribeTuNombre), "", nombre)) return false;
        } while (g::Recortar(nombre).empty());
        // The course is said in the student's language: "#" stands for its number.
        std::string curso = T(txt::CursoDeEso);
        if (const auto h = curso.find('#'); h != std::string::npos) curso.replace(h, 1, std::to_string(Curso));
        // The name, limited by Primeros to 45, is joined to the course with a hyphen, and the
        // whole is limited by Primeros to 45 again.
        g::NombreAlumno = it::Primeros(it::Primeros(nombre, 45) + "-" + curso, 45);
    }
    g::TablaInforme& t = g::Informe(1);
    t[0] = g::NombreAlumno;
    t[1] = "";
    int n = 1;
    for (const auto& l : LineasResultado)
        if (n < g::kLineasInforme) t[static_cast<std::size_t>(++n)] = l;
    return true;
}

void TForm2::ImpResulClick() {
    if (!InformeListo()) return;
    g::Negritas().Vaciar();
    // n is the last index filled. For example, 30 result lines occupy indices 2 to 31, so n = 31.
    const int n = static_cast<int>(LineasResultado.size()) + 1;
    if (impr.Execute() && !ImprimirUnaColumna(app, g::Informe(1), n, true, 12)) g::Avisar(kNoSeHaPodidoImprimir);
}

// Asks for a file name and offers the student's name with a TXT extension. A cancelled dialog
// stops silently. A failed write warns and stops, and only a written file shows help topic 20.
void TForm2::grabarClick() {
    if (!InformeListo()) return;
    ui::SaveOptions o;
    o.fileName = g::NombreAlumno;
    o.defaultExt = "TXT";
    const auto ruta = app.SaveDialog(o);
    if (!ruta) return;
    if (!g::EscribirFicheroEntero(*ruta, it::TextoGuardado(g::NombreAlumno, LineasResultado), g::Enlace::Sustituir)) {
        g::Avisar(T(txt::NoPuedoGrabar));
        return;
    }
    Ayuda(20);
}

// Leaves the questionnaire for the menu. CuestionarioAcabado makes the next Preparar ask whether
// to start again.
void TForm2::Acabar() {
    botCuestio.Show();
    botCuestio.Enabled = true;
    BitAcabarLogse.Show();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&BotContinuar, &PanelCar, &PanelCuestio, &ListresCues,
                                                              &BotResCues, &AcabarCues, &ImpResul, &grabar})
        c->Hide();
    PanelMenu2.Show();
    PanelMenu.Show();
    ModoCuestionario = false;
    CuestionarioAcabado = true;
    ResultadosVisibles = false;
}

// When an assistant is running, this screen hides and hands control back to it.
void TForm2::acabarCuesClick() {
    Acabar();
    if (AsistenteEnMarcha && AsistenteEnMarcha()) {
        Hide();
        if (MostrarAsistente) MostrarAsistente();
    }
}
