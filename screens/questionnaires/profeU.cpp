// Tprofe's handlers: the statements, the pages, the results and leaving.
#include "profeU.h"

#include <algorithm>

#include "aviso.h"
#include "catalogo.h"
#include "comun.h"
#include "enganches.h"
#include "informe.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Icons of the first fifteen long sentences in the main screen's picture list.
constexpr int kIconoFrase[] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
// Colour of the heading lines in a profession's study details.
const ui::Color kVerde(0x00, 0x80, 0x00);

// The line of a rich text box at height y, 0-based; -1 off its lines.
int LineaDeCaja(const ui::RichView& r, int y) {
    // Adds up the row heights from `TopLine`. Example: with 20-pixel rows, y = 25 falls in 22..42,
    // which is line `TopLine` + 1; any y below 2 gives -1.
    int arriba = 2;  // the box's margin above its first line
    for (int k = r.TopLine; k < static_cast<int>(r.Lines.size()); ++k) {
        const int alto = r.ScrollRowHeight(k);
        if (y < arriba + alto) return y >= arriba ? k : -1;
        arriba += alto;
    }
    return -1;
}

// The line under the pointer, 1-based counting the list's top line.
int LineaBajo(const ui::ListBox& l, int y) {
    // Below 5, the item height falls back to the font's height plus 4, and `max` keeps it from
    // being zero. Example: height 20, `TopIndex` 3 and y 45 give 2 + 3 + 1 = 6.
    const int alto = l.ItemHeight >= 5 ? l.ItemHeight : std::abs(l.font.height) + 4;
    return y / std::max(1, alto) + l.TopIndex + 1;
}
}  // namespace

void Tprofe::Ocultar() {
    Mostrar({&PanelResul, &BotImp, &ListSel, &PanelSelTit0, &ListResProf, &ListPorque}, false);
}

// Starts the statements: the list is filled but disabled, and Next stays disabled until the end.
// `FraseActual` = -2 makes `Contestar` step to -1, the introduction, where the answer marks
// nothing; paging and the student name are reset.
void Tprofe::BotCuestioClick() {
    Ocultar();
    ListCues.Show();
    ListCues.Enabled = false;
    ListCues.cursor = ui::Cursor::No;
    BotFraSig.Show();
    BotFraSig.Enabled = false;
    BotFraSig.cursor = ui::Cursor::No;
    BotFraRet.Show();
    ListCues.Clear();
    for (const auto& f : datos.largas) ListCues.Add(f.texto);
    MarcasFrase.assign(datos.largas.size(), false);
    FraseActual = -2;
    PanelFrase.Show();
    Contestar(true);  // the introduction
    PaginaActual = 0;
    Reparto = {};
    Reparto.paginas = 1;
    ListaFinal = false;
    g::NombreAlumno.clear();
}

void Tprofe::AbrirPanelFrase(bool final) {
    // The end message is answered on the list itself: no yes, but the count.
    BotSi.Visible = !final;
    LabelCuenta.Visible = final;
    // The panel opens 10 high at its midpoint; `TimerFraseTimer` grows it back to full height and
    // top.
    PanelFrase.Height = 10;
    PanelFrase.Top = topFrase_ + altoFrase_ / 2;
    PanelFrase.Show();
    PanelFrase.BringToFront();
    TimerFrase.Start();
}

// Each answer belongs to the sentence shown before. At i = 0 sentence index 0 is shown and nothing
// is marked; at i = 1 index 1 is shown and sentence 1 (index 0) is marked. At i = n the last
// sentence is marked and the end panel opens; past n the panel closes.
void Tprofe::Contestar(bool si) {
    const int n = NumFrases();
    BotNo.Show();
    const int i = ++FraseActual;
    auto marcar = [this](int k) {  // long sentence k, 1-based
        if (k < 1 || k > NumFrases()) return;
        MarcasFrase[static_cast<std::size_t>(k - 1)] = true;
        ListCues.SetSelected(k - 1, true);
    };
    if (i > n) {
        TimerFrase.Stop();
        PanelFrase.Hide();
        return;
    }
    if (i == n) {
        if (si) marcar(n);
        AbrirPanelFrase(true);
        LabelFrase0.Caption = T(txt::FinPrimeraParte);
        ListCues.Enabled = true;
        ListCues.cursor = ui::Cursor::HandPoint;
        BotFraSig.Enabled = true;
        BotFraSig.cursor = ui::Cursor::HandPoint;
        MensajeFinal();
        BotNo.Hide();
        return;
    }
    AbrirPanelFrase();
    LabelFrase0.Caption = T(txt::EsTuCaso);
    // Here i < n, so the index is valid.
    if (i >= 0) LabelFrase.Caption = datos.largas[static_cast<std::size_t>(i)].texto;
    if (i == -1) {
        LabelFrase0.Caption = T(txt::CuestionarioProfesiones);
        LabelFrase.Caption = T(txt::InstruccionesProfesiones1) + " " + T(txt::InstruccionesProfesiones2);
        BotNo.Hide();
    }
    if (i >= 1 && si) marcar(i);
}

void Tprofe::ListCuesMouseUp() {
    const int i = ListCues.ItemIndex;
    if (i >= 0 && i < static_cast<int>(MarcasFrase.size()))
        MarcasFrase[static_cast<std::size_t>(i)] = !MarcasFrase[static_cast<std::size_t>(i)];
    for (int k = 0; k < ListCues.Count() && k < static_cast<int>(MarcasFrase.size()); ++k)
        ListCues.SetSelected(k, MarcasFrase[static_cast<std::size_t>(k)]);
    // The end message follows the ticks as they change.
    if (PanelFrase.Visible && FraseActual == NumFrases()) MensajeFinal();
}

// The end of the statements: how many sentences are ticked and, when that is
// not one to three, plainly how many to keep and how. Next only goes on from
// one to three, so the message must say so rather than repeat itself.
void Tprofe::MensajeFinal() {
    const int t = static_cast<int>(Marcadas().size());
    auto conCuenta = [t](std::string s) {
        const auto p = s.find("%n");
        // Only the first "%n" takes the count.
        if (p != std::string::npos) s.replace(p, 2, std::to_string(t));
        return s;
    };
    LabelCuenta.Caption = conCuenta(T(txt::FrasesMarcadasN));
    // Black for one to three ticks, garnet otherwise, matching the range that Next accepts.
    LabelCuenta.font.color = t >= 1 && t <= 3 ? ui::colores::Black : C(g::ColorGranate);
    if (t > 3) LabelFrase.Caption = conCuenta(T(txt::TienesNFrases)) + " " + T(txt::ClicMarcaFrase);
    else if (t == 0) LabelFrase.Caption = T(txt::NingunaFraseMarcada) + " " + T(txt::ClicMarcaFrase);
    else LabelFrase.Caption = T(txt::PocasFrasesMarcadas) + " " + T(txt::PulsaLaFlecha);
}

void Tprofe::ListCuesDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 30, r.top + 5, ListCues.Items[static_cast<std::size_t>(i)]);
    // Icons exist only for the first fifteen rows; later rows show text alone, still indented by
    // 30.
    if (i >= 0 && i < static_cast<int>(std::size(kIconoFrase))) ImageListIconos.Draw(c, r.left, r.top, kIconoFrase[i]);
}

// 0-based indices of the ticked long sentences.
std::vector<int> Tprofe::Marcadas() const {
    std::vector<int> v;
    for (std::size_t i = 0; i < MarcasFrase.size(); ++i)
        if (MarcasFrase[i]) v.push_back(static_cast<int>(i));
    return v;
}

void Tprofe::BotFraSigClick() {
    // Short-sentence ticks are cleared before any branch; on the final list, Next computes the
    // results.
    std::fill(MarcasCorta.begin(), MarcasCorta.end(), false);
    if (ListaFinal) {
        Resultados();
        return;
    }
    const std::size_t t = Marcadas().size();
    if (t > 3 || t == 0) {
        // Between one and three: the end message again.
        FraseActual = NumFrases() - 1;
        Contestar(false);
        return;
    }
    TimerFrase.Stop();
    PanelFrase.Hide();
    // `PaginaActual` never passes `NumPaginas()` + 1, the final list. Page 1 builds the pages;
    // every later step saves the previous page's picks in `CambiarPagina`.
    if (PaginaActual <= NumPaginas()) ++PaginaActual;
    if (PaginaActual == 1) ConstruirPaginas();
    else CambiarPagina();
}

void Tprofe::ConstruirPaginas() {
    for (auto& e : ElegidasPagina) e.clear();
    // Candidates come from the codes of the ticked long sentences and are split into pages.
    CortasCandidatas = profe::Candidatas(datos, profe::Codigos(datos, Marcadas()));
    Reparto = profe::Repartir(CortasCandidatas);
    PanelSelTit0.Show();
    LabelTit0.Caption = T(txt::EligeHastaDosFrases);
    MostrarPagina(1);
    ListCues.Hide();
}

void Tprofe::MostrarPagina(int p) {
    ListSel.Show();
    PanelSelTit0.Show();
    ListSel.Clear();
    // Page entries are 1-based short-sentence numbers; saved picks are 1-based positions on the
    // page.
    for (int s : Reparto.Pagina(p)) ListSel.Add(datos.cortas[static_cast<std::size_t>(s - 1)].texto);
    MarcasCorta.assign(static_cast<std::size_t>(ListSel.Count()), false);
    for (int plaza : ElegidasPagina[static_cast<std::size_t>(p)])
        if (plaza >= 1 && plaza <= ListSel.Count()) MarcasCorta[static_cast<std::size_t>(plaza - 1)] = true;
    for (int k = 0; k < ListSel.Count(); ++k) ListSel.SetSelected(k, MarcasCorta[static_cast<std::size_t>(k)]);
}

void Tprofe::CambiarPagina() {
    // The picks of the list being left belong to the page before.
    const int dejada = PaginaActual - 1;
    if (dejada >= 1 && dejada <= profe::kPaginas) {
        auto& e = ElegidasPagina[static_cast<std::size_t>(dejada)];
        e.clear();
        for (int k = 0; k < ListSel.Count(); ++k)
            if (ListSel.IsSelected(k)) e.push_back(k + 1);
    }
    if (PaginaActual <= NumPaginas()) {
        MostrarPagina(PaginaActual);
        return;
    }
    // Past the last page, the picks of every page are gathered in page order and turned back into
    // sentence numbers to make the final list; `ListaFinal` makes the next Next compute the
    // results.
    LabelTit0.Caption = T(txt::EligeLaMejor);
    CortasFinales.clear();
    for (int p = 1; p <= NumPaginas(); ++p) {
        const auto pagina = Reparto.Pagina(p);
        for (int plaza : ElegidasPagina[static_cast<std::size_t>(p)])
            if (plaza >= 1 && plaza <= static_cast<int>(pagina.size()))
                CortasFinales.push_back(pagina[static_cast<std::size_t>(plaza - 1)]);
    }
    ListSel.Show();
    PanelSelTit0.Show();
    ListSel.Clear();
    for (int s : CortasFinales) ListSel.Add(datos.cortas[static_cast<std::size_t>(s - 1)].texto);
    MarcasCorta.assign(CortasFinales.size(), false);
    ListaFinal = true;
}

void Tprofe::ListSelMouseUp() {
    // The marks follow the list's length; `profe::Elegir` applies the picking rule, which also
    // depends on whether this is the final list.
    MarcasCorta.resize(static_cast<std::size_t>(ListSel.Count()), false);
    profe::Elegir(MarcasCorta, ListSel.ItemIndex, ListaFinal);
    for (int k = 0; k < ListSel.Count(); ++k) ListSel.SetSelected(k, MarcasCorta[static_cast<std::size_t>(k)]);
}

void Tprofe::BotFraRetClick() {
    // From the results on the final list, Back only hides the results.
    if (PaginaActual == NumPaginas() + 1 && PanelResul.Visible) {
        Mostrar({&PanelResul, &BotImp, &ListResProf, &ListTit, &ListPorque}, false);
        return;
    }
    BotFraSig.Show();
    ListaFinal = false;
    if (PaginaActual > 0) --PaginaActual;
    // Page 0 returns to the long list and shows its end message.
    if (PaginaActual == 0) {
        Mostrar({&ListSel, &PanelSelTit0}, false);
        ListCues.Show();
        // Back at the list: its count and what to keep, as at the end.
        FraseActual = NumFrases() - 1;
        Contestar(false);
        return;
    }
    LabelTit0.Caption = T(txt::EligeHastaDosFrases);
    MostrarPagina(PaginaActual);
}

void Tprofe::Resultados() {
    // The final list's ticks map by position onto `CortasFinales`.
    std::vector<bool> elegidas(CortasFinales.size(), false);
    for (int k = 0; k < ListSel.Count() && k < static_cast<int>(elegidas.size()); ++k)
        elegidas[static_cast<std::size_t>(k)] = ListSel.IsSelected(k);
    ActividadesOrden = profe::PuntuarActividades(datos, CortasFinales, elegidas);
    PanelResul.Show();
    BotImp.Show();
    Mostrar({&ListTit, &ListResProf, &ListPorque}, false);
    ListResulAct.Clear();
    ListResulAct.Add(std::string(9, ' ') + T(txt::TusActividades));
    for (std::size_t k = 0; k < 2 && k < ActividadesOrden.size(); ++k)
        ListResulAct.Add(std::to_string(k + 1) + ". " +
                         datos.actividades[static_cast<std::size_t>(ActividadesOrden[k].actividad - 1)].nombre);
    // The best-fitting sentence: the last one picked.
    int frase = 0;
    // The last ticked sentence in list order wins; 0 when none is ticked.
    for (std::size_t k = 0; k < elegidas.size(); ++k)
        if (elegidas[k]) frase = CortasFinales[k];
    ProfesionesResultado = profe::ProfesionesDeFrase(datos, frase);
    ListResulProf.Clear();
    if (ProfesionesResultado.empty()) return;
    ListResulProf.Add("");
    for (int p : ProfesionesResultado) ListResulProf.Add("- " + datos.profesiones[static_cast<std::size_t>(p - 1)].nombre);
    // With `DetalleActivo` off, both detail calls clear their boxes; resetting the last rows lets
    // any hover redraw.
    DetalleActivo = false;
    ultimaAct_ = ultimaProf_ = 0;
    DetalleProfesion(2);
    DetalleActividad(2);
    SeleccionarSolo(ListResulAct, 1);
    SeleccionarSolo(ListResulProf, 1);
}

void Tprofe::SeleccionarSolo(ui::ListBox& l, int i) {
    for (int k = 0; k < l.Count(); ++k) l.SetSelected(k, k == i);
    if (i >= 0 && i < l.Count()) l.ItemIndex = i;
}

void Tprofe::DetalleProfesion(int r) {
    // Row 1 of the profession list is blank, so row r (r ≥ 2) is profession r - 2; any other row
    // gives 0.
    const int p = r - 2 >= 0 && r - 2 < static_cast<int>(ProfesionesResultado.size())
                      ? ProfesionesResultado[static_cast<std::size_t>(r - 2)] : 0;
    profesionCaja_ = DetalleActivo ? p : 0;
    LabelTit3.Caption = DetalleActivo && r - 1 < ListResulProf.Count() ? ListResulProf.Items[static_cast<std::size_t>(r - 1)] : "";
    ListTit.Show();
    ListResProf.Hide();
    ListPorque.Hide();
    ListTit.Clear();
    if (!DetalleActivo) return;
    for (const auto& s : profe::LineasEstudios(indice, p)) {
        ui::Font f = ListTit.font;
        // A line that starts with six blanks is a heading, drawn bold and green.
        const bool cabecera = s.rfind("      ", 0) == 0;
        f.color = cabecera ? kVerde : ui::colores::Black;
        f.bold = cabecera;
        ListTit.AddLine(s, f);
    }
}

void Tprofe::DetalleActividad(int r) {
    LabelTit3.Caption.clear();  // it names a profession, not an activity
    ListResProf.Show();
    ListTit.Hide();
    ListPorque.Hide();
    ListResProf.Clear();
    // Row 1 is the heading, so rows 2 and 3 are the two activities.
    if (!DetalleActivo || r < 2 || r - 2 >= static_cast<int>(ActividadesOrden.size())) return;
    ListResProf.Add(std::string(5, ' ') + T(txt::ProfesionesActividad) + (r == 2 ? " 1." : " 2."));
    for (int p : profe::ProfesionesDeActividad(datos, ActividadesOrden[static_cast<std::size_t>(r - 2)].actividad))
        ListResProf.Add("- " + datos.profesiones[static_cast<std::size_t>(p - 1)].nombre);
}

void Tprofe::ListResulActMouseMove(int y) {
    DetalleActivo = true;
    ListPorque.Hide();
    ListResProf.Show();
    // While a result is fixed by a click, hovering shows the detail boxes but changes no row.
    if (ResultadoFijado) return;
    const int r = LineaBajo(ListResulAct, y);
    // r > 1 skips the heading, and the same row is not redrawn twice.
    if (r > 1 && r <= ListResulAct.Count() && r != ultimaAct_) {
        SeleccionarSolo(ListResulAct, r - 1);
        ultimaAct_ = r;
        DetalleActividad(r);
    }
}

void Tprofe::ListResulProfMouseMove(int y) {
    DetalleActivo = true;
    ListPorque.Hide();
    ListTit.Show();
    if (ResultadoFijado) return;
    const int r = LineaBajo(ListResulProf, y);
    if (r > 1 && r <= ListResulProf.Count() && r != ultimaProf_) {
        SeleccionarSolo(ListResulProf, r - 1);
        ultimaProf_ = r;
        DetalleProfesion(r);
    }
}

void Tprofe::ListResulActMouseUp() {
    // Both result lists share one fixed flag, so a click on either one releases the other.
    ResultadoFijado = !ResultadoFijado;
    SeleccionarSolo(ListResulAct, ListResulAct.ItemIndex);
}

void Tprofe::ListResulProfMouseUp() {
    ResultadoFijado = !ResultadoFijado;
    SeleccionarSolo(ListResulProf, ListResulProf.ItemIndex);
}

void Tprofe::degradeMapa2MouseMove() { Mostrar({&ListTit, &ListResProf}, false); }

void Tprofe::ListTitMouseDown(int y) {
    // A heading names no study: nothing to open.
    const auto e = profe::EstudioDeLinea(indice, profesionCaja_, LineaDeCaja(ListTit, y));
    if (e.clase == profe::Clase::Ninguna) return;
    // Kept for `BotAcabarClick`, which announces the study and then opens it.
    estudioElegido_ = e;
    SalidaConAviso = true;
    BotAcabarClick();
}

// The study on its own screen, chosen there as a student browsing to it
// would (the room opens it: enganches.h); false when that screen or the
// study is not to be found.
bool Tprofe::AbrirEstudio(const profe::EstudioEnLinea& e) {
    if (e.clase == profe::Clase::Ninguna) return false;
    // Any class other than `Grado` or `Superior` opens as `Medio`.
    const ClaseEstudio clase = e.clase == profe::Clase::Grado      ? ClaseEstudio::Grado
                               : e.clase == profe::Clase::Superior ? ClaseEstudio::Superior
                                                                   : ClaseEstudio::Medio;
    return pantallas::AbrirEstudio(app, clase, e.numero);
}

void Tprofe::BotPorqueClick() {
    ListPorque.Clear();
    for (std::size_t k = 0; k < 2 && k < ActividadesOrden.size(); ++k)
        for (auto& s : profe::LineasPorque(datos, ActividadesOrden[k])) ListPorque.Add(s);
    LabelTit3.Caption = BotPorque.Caption;
    Mostrar({&ListTit, &ListResProf}, false);
    ListPorque.Show();
}

std::vector<std::string> Tprofe::LineasInforme(std::vector<int>& negritas) const {
    std::vector<std::string> l;
    // Records the 1-based number of the line just added.
    auto negrita = [&] { negritas.push_back(static_cast<int>(l.size())); };
    l.push_back(LabelTitulo.Caption);
    negrita();
    l.push_back("");
    l.push_back(T(txt::ResultadoCuestionario));
    l.push_back(LabelTit1.Caption);
    negrita();
    l.push_back("");
    // Starts at 1 to skip the blank first row; row r is profession r - 1.
    for (std::size_t r = 1; r < static_cast<std::size_t>(ListResulProf.Count()); ++r) {
        l.push_back(ListResulProf.Items[r]);
        negrita();
        const int p = r - 1 < ProfesionesResultado.size() ? ProfesionesResultado[r - 1] : 0;
        for (const auto& s : profe::LineasEstudios(indice, p)) l.push_back("    " + s);
    }
    l.push_back("");
    l.push_back(T(txt::ActividadesQueEncajan));
    negrita();
    for (const auto& s : ListResulAct.Items) l.push_back(s);
    // Where the activities' points came from.
    for (std::size_t k = 0; k < 2 && k < ActividadesOrden.size(); ++k)
        for (const auto& s : profe::LineasPorque(datos, ActividadesOrden[k])) l.push_back("  " + s);
    l.push_back("");
    l.push_back(std::string(5, ' ') + T(txt::ProfesionesActividad) + " 1.:");
    if (!ActividadesOrden.empty())
        for (int p : profe::ProfesionesDeActividad(datos, ActividadesOrden[0].actividad))
            l.push_back(" - " + datos.profesiones[static_cast<std::size_t>(p - 1)].nombre);
    return l;
}

void Tprofe::BotImpClick() {
    TForm4* caja = app.Find<TForm4>();
    // Asks again until a name is given; a cancel, or no name box, abandons the print.
    while (g::NombreAlumno.empty()) {
        if (!caja || !caja->PedirNombreAlumno()) return;
    }
    std::vector<int> negritas;
    const auto lineas = LineasInforme(negritas);
    g::TablaInforme& t = g::Informe(1);
    t[0] = g::NombreAlumno;
    int n = 0;
    for (const auto& s : lineas) {
        if (n >= g::kLineasInforme) break;
        for (const auto& trozo : g::LineasDeInforme(s)) {
            if (n >= g::kLineasInforme) break;
            t[static_cast<std::size_t>(++n)] = trozo;
        }
    }
    auto& lista = g::Negritas();
    lista.Vaciar();
    for (int b : negritas) lista.Anadir(b);
    // A cancelled print dialog empties the bold list so it does not carry over to another print.
    if (!impr.Execute()) {
        lista.Vaciar();
        return;
    }
    if (!ImprimirUnaColumna(app, t, n, false, 12)) g::Avisar(kNoSeHaPodidoImprimir);
}

void Tprofe::BotAcabarClick() {
    auto salir = [this] {
        Ocultar();
        Mostrar({&ListCues, &ListTit}, false);
        Hide();
    };
    TForm4* caja = app.Find<TForm4>();
    bool si = false;
    // There are three exits: through a study (confirm, open it, or go home if it cannot be
    // opened), through the assistant, or after a plain question.
    if (SalidaConAviso) {
        // Leaving through the studies box: what it announces, it opens.
        SalidaConAviso = false;
        const profe::EstudioEnLinea e = estudioElegido_;
        // Cleared before asking, so a refusal does not keep the study.
        estudioElegido_ = {};
        if (!caja || !caja->Avisar(T(txt::SalirCuestionarioProfesiones), T(txt::SeAbriranEstudios))) return;
        salir();
        if (!AbrirEstudio(e)) VolverAlInicio(app);
        return;
    } else if (DesdeAsistente(app) && MostrarAsistente) {
        salir();
        MostrarAsistente();
        return;
    } else {
        si = caja && caja->Preguntar(T(txt::SalirCuestionarioProfesiones));
    }
    if (!si) return;
    salir();
    VolverAlInicio(app);
}

void Tprofe::FormCloseQuery(bool& puede) {
    TimerFrase.Stop();
    // The window never closes itself: `BotAcabarClick` hides it when leaving is confirmed.
    puede = false;
    BotAcabarClick();
}

void Tprofe::TimerFraseTimer() {
    // Open in four steps: a tick takes a frame or more on a busy display, and
    // a sentence that takes seconds to show is not read.
    const int paso = (altoFrase_ + 3) / 4;
    if (PanelFrase.Height < altoFrase_) PanelFrase.Height = std::min(altoFrase_, PanelFrase.Height + paso);
    if (PanelFrase.Top > topFrase_) PanelFrase.Top = std::max(topFrase_, PanelFrase.Top - (paso + 1) / 2);
    if (PanelFrase.Height >= altoFrase_ && PanelFrase.Top <= topFrase_) TimerFrase.Stop();
}
