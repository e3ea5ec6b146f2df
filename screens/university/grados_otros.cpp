// TForm1's handlers of the views beyond the browser and the map: double
// degrees, masters, other studies, the artistic areas, the degree-structure
// animation, the web links and the cut-off marks screen's two doors.
#include <filesystem>
#include <system_error>

#include "MapaEstrellas.h"
#include "catalogo.h"
#include "comun.h"
#include "grados.h"
#include "pasarelaFP.h"

using namespace pantallas;
namespace g = globales;

namespace {
// The sentence's first `palabras` words, with the blanks and line breaks
// between them as written.
std::string PrimerasPalabras(const std::string& frase, int palabras) {
    // Each round skips the blanks and line breaks before a word and then the word itself, so i
    // stops just after the last word taken and trailing blanks are left out; for "uno dos  tres"
    // and 2 words, i ends at 7 and the result is "uno dos". A count above the number of words
    // returns the whole sentence, and 0 or less returns an empty string.
    std::size_t i = 0;
    for (int n = 0; n < palabras && i < frase.size(); ++n) {
        while (i < frase.size() && (frase[i] == ' ' || frase[i] == '\n')) ++i;
        while (i < frase.size() && frase[i] != ' ' && frase[i] != '\n') ++i;
    }
    return frase.substr(0, i);
}
}  // namespace

// Any Enlace value that the switch does not name gets the empty string, and Abrir beeps on that.
std::string TForm1::DireccionDe(Enlace e) {
    switch (e) {
    case Enlace::Pau: return "https://www.educacion.gob.es/educacion/universidades/estudios/acceso.html";
    case Enlace::Becas: return "https://www.becaseducacion.gob.es/";
    case Enlace::Otros1: return "https://www.todofp.es/pruebas-convalidaciones/pruebas/cursos-acceso.html";
    case Enlace::Otros2: return "https://www.todofp.es/formacion-profesional-para-el-empleo.html";
    case Enlace::Otros3: return "https://www.educacion.gob.es/centros/home.do";
    case Enlace::Registro: return "https://www.educacion.gob.es/ruct/home";
    }
    return {};
}

std::string TForm1::PdfDeportes() { return g::DirPrograma + "pdf/DeportesCentros.pdf"; }

// The address goes through DireccionWeb first. An empty result and a failed OpenDocument both end
// in a beep, and no message is shown.
void TForm1::Abrir(const std::string& direccion) {
    const std::string url = DireccionWeb(direccion);
    if (url.empty() || !app.OpenDocument(url)) app.Beep();
}

// Besides replacing the lines, this clears the selection and scrolls to the top, so a new list
// never keeps an old row highlighted or an old scroll position.
void TForm1::LlenarLista(ui::ListBox& l, const std::vector<std::string>& lineas) {
    l.Clear();
    for (const auto& s : lineas) l.Add(s);
    l.ItemIndex = -1;
    l.TopIndex = 0;
}

// The grid always keeps at least one row. With no rows in filas, the single row's two cells are
// cleared; with 3 rows, rows 0 to 2 get name and mark. Cells are addressed as (column, row).
void TForm1::LlenarRejilla(const std::vector<grados::Fila>& filas) {
    GridNotas.SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
    GridNotas.Cell(0, 0).clear();
    GridNotas.Cell(1, 0).clear();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        GridNotas.Cell(0, static_cast<int>(i)) = filas[i].nombre;
        GridNotas.Cell(1, static_cast<int>(i)) = filas[i].nota;
    }
    GridNotas.TopRow = 0;
    GridNotas.Row = 0;
}

// ---- the cut-off marks screen ----------------------------------------------

namespace {
// Reuses the application's existing TForm6 when there is one, so reopening shows the same form
// with its last listing and already painted backgrounds.
TForm6& Pasarela(ui::Application& app) {
    if (TForm6* f = app.Find<TForm6>()) return *f;
    return app.CreateForm<TForm6>();  // a test that builds this screen alone
}
}  // namespace

// Both doors leave the degree's grid and the double-degrees page behind.
void TForm1::BotCorteMouseUp() { AbrirPasarela(false); }
void TForm1::BotPondeMouseUp() { AbrirPasarela(true); }

// Resetting pagina_ matters because MostrarVista redraws the stored page: a later return to this
// view shows only PanelSel instead of bringing back the grid.
void TForm1::AbrirPasarela(bool ponderaciones) {
    GridNotas.Hide();
    if (pagina_ == Pagina::DoblesDelGrado) pagina_ = Pagina::Ninguna;
    OcultarEstrellas();
    TForm6& f6 = Pasarela(app);
    f6.Show();
    if (ponderaciones) f6.MostrarPonderacion();
    else f6.MostrarCorte();
}

// ---- double degrees ----------------------------------------------------------

void TForm1::BotDoblesClick() {
    OcultarSubmenus(true, true);
    pagina_ = Pagina::Ninguna;
    MostrarVista(Vista::Dobles);
    PanelSelTit.Caption = T(txt::DoblesGrados);
    ListComunidad.Clear();
    // FilaCarrera starts with one 0, so list row r is read from FilaCarrera[r + 1]. Row 0, for
    // example, maps to element 1, the first grado pushed.
    FilaCarrera.assign(1, 0);
    for (const auto& f : grados::GradosConDobles()) {
        ListComunidad.Add(f.texto);
        FilaCarrera.push_back(f.grado);
    }
    ListComunidad.ItemIndex = -1;
    ListComunidad.TopIndex = 0;
}

// fila is a ListComunidad row. The guard rejects rows with no matching FilaCarrera entry after the
// one-place offset.
void TForm1::DoblesDeUnGradoClick(int fila) {
    if (fila < 0 || fila + 1 >= static_cast<int>(FilaCarrera.size())) return;
    const int d = FilaCarrera[static_cast<std::size_t>(fila + 1)];
    if (d == 0) return;  // a branch's heading
    CarreraActual = d;
    PanelSelTit.Caption = T(txt::DoblesGrados);
    listSel2.Clear();
    for (const auto& f : grados::DoblesDeGrado(d)) listSel2.Add(f.texto);
    listSel2.TopIndex = 0;
    MostrarPagina(Pagina::DoblesDeUnGrado);
}

// CarreraActual must be a degree number from 1 to NumGrados, otherwise nothing changes.
void TForm1::BotDoblesCarMouseUp() {
    if (CarreraActual < 1 || CarreraActual > g::NumGrados()) return;
    PanelSelTit.Caption = T(txt::DoblesGrados);
    const auto dobles = grados::DoblesDelGrado(CarreraActual, 0);
    RegionConUniversidades = dobles.regiones;
    PrimeraFilaRegion.fill(0);
    MostrarPagina(Pagina::DoblesDelGrado);
    LlenarRejilla(dobles.filas);
    // MostrarPagina leaves the star map alone for this page, so this test alone decides whether
    // the map shows: it shows only when the doubles result reports regions.
    if (dobles.hay) MostrarEstrellas();
    else OcultarEstrellas();
}

// ---- masters -------------------------------------------------------------------

void TForm1::BotMasterClick() {
    OcultarSubmenus(true, true);
    pagina_ = Pagina::Ninguna;
    MostrarVista(Vista::Master);
    LabelMaster2.Hint = T(txt::Clic) + "~" + T(txt::Clic) + " - " + T(txt::AbreWebOficial);
    PanelSelTit.Caption = T(txt::Masteres);
    // The text box runs from 5 pixels below LabelMaster2 down to PanelSel's bottom. With the label
    // at Top 100 and Height 20, and PanelSel at Top 80 and Height 500, arriba is 125 and the
    // height is 455.
    const int arriba = LabelMaster2.Top + LabelMaster2.Height + 5;
    RichSalidas.SetBounds(PanelSel.Left, arriba, PanelSel.Width, PanelSel.Top + PanelSel.Height - arriba);
    // A copy of the box's own font, recoloured black, is used for every added line.
    ui::Font f = RichSalidas.font;
    f.color = ui::colores::Black;
    RichSalidas.Clear();
    for (const auto& l : grados::PaginaDeMasteres()) RichSalidas.AddLine(l, f);
    RichSalidas.TopLine = 0;
    MostrarPagina(Pagina::Texto);
}

void TForm1::LabelMaster2MouseUp() { Abrir(DireccionDe(Enlace::Registro)); }

// ---- other studies -------------------------------------------------------------

void TForm1::menui6Click() {
    OcultarSubmenus(true, true);
    pagina_ = Pagina::Ninguna;
    MostrarVista(Vista::Otros);
    PanelSelTit.Caption = T(txt::OtrosEstudiosSuperiores);
    ListSel.Clear();
    LlenarLista(ListComunidad, grados::OtrosEstudios());
    // -1 means no other study is chosen; ImprimirOtraVista then prints nothing.
    otroActual_ = -1;
}

// The entry's action depends on its row and its text. The PDF and the three links act and return
// without changing the page, Nada does nothing, and only Asignaturas goes on to record the row and
// list its subjects.
void TForm1::OtrosClick(int k) {
    if (k < 0 || k >= ListComunidad.Count()) return;
    const std::string entrada = ListComunidad.Items[static_cast<std::size_t>(k)];
    switch (grados::AccionDeOtros(k, entrada)) {
    case grados::AccionOtros::Nada: return;
    case grados::AccionOtros::PdfDeportes: {
        const std::string doc = DocumentoDelPrograma(g::DirPrograma + "pdf/", "DeportesCentros.pdf");
        if (doc.empty() || !app.OpenDocument(doc)) app.Beep();
        return;
    }
    case grados::AccionOtros::Enlace1: Abrir(DireccionDe(Enlace::Otros1)); return;
    case grados::AccionOtros::Enlace2: Abrir(DireccionDe(Enlace::Otros2)); return;
    case grados::AccionOtros::Enlace3: Abrir(DireccionDe(Enlace::Otros3)); return;
    case grados::AccionOtros::Asignaturas: break;
    }
    otroActual_ = k;
    PanelSelTit.Caption = g::Recortar(entrada);
    LlenarLista(ListSel, grados::AsignaturasDeOtros(k));
    MostrarPagina(Pagina::Lineas);
}

// ---- artistic areas ------------------------------------------------------------

void TForm1::AbrirArte(grados::Arte a) {
    OcultarSubmenus(true, true);
    arte_ = a;
    area_ = grados::LeerAreaArtistica(a);
    tituloArte_ = T(529 + static_cast<int>(a));
    BotArtesTitClick();
}

void TForm1::BotArtesTitClick() {
    MostrarVista(Vista::ArtesTitulos);
    PanelSelTit.Caption = tituloArte_;
    LlenarLista(ListSel, area_.titulos);
    MostrarPagina(Pagina::LineasArte);
}

// ListSel is cleared because a specialty's centres appear only after EspecialidadClick. Lines of
// two characters or fewer are kept whole.
void TForm1::BotArtesEspClick() {
    MostrarVista(Vista::ArtesEspecialidades);
    PanelSelTit.Caption = tituloArte_ + " - " + T(txt::Especialidades);
    std::vector<std::string> v;
    for (const auto& l : area_.especialidades)
        // The plastic arts number their specialties in the first two characters.
        v.push_back(arte_ == grados::Arte::Plastica && l.size() > 2 ? l.substr(2) : l);
    LlenarLista(ListComunidad, v);
    ListSel.Clear();
    MostrarPagina(Pagina::LineasArte);
}

// For the plastic arts MostrarVista leaves the map showing, and ListSel waits for RegionDeArtes.
// The other areas list their places directly, since the map is hidden for them.
void TForm1::BotArtesLugClick() {
    MostrarVista(Vista::ArtesLugares);
    if (arte_ == grados::Arte::Plastica) {
        PanelSelTit.Caption = T(txt::HazClicComunidad);
        ListSel.Clear();
    } else {
        PanelSelTit.Caption = tituloArte_ + " - " + T(txt::DondeSeEstudiaArtes);
        LlenarLista(ListSel, area_.lugares);
    }
    MostrarPagina(Pagina::LineasArte);
}

// Specialties are numbered from 1, so list row 0 asks for specialty 1. An empty result gets a
// placeholder line so the list is never left blank.
void TForm1::EspecialidadClick(int fila) {
    if (arte_ != grados::Arte::Plastica || fila < 0 || fila >= ListComunidad.Count()) return;
    PanelSelTit.Caption = g::Recortar(ListComunidad.Items[static_cast<std::size_t>(fila)]);
    LlenarLista(ListSel, grados::CentrosDeEspecialidad(area_, fila + 1));
    if (ListSel.Count() == 0) ListSel.Add(T(txt::NoHayCentros));
}

// Regions outside 1 to kRegiones are ignored.
void TForm1::RegionDeArtes(int region) {
    if (region < 1 || region > kRegiones) return;
    PanelSelTit.Caption = g::NombreRegion(region);
    LlenarLista(ListSel, grados::CentrosDeRegion(area_, region));
    if (ListSel.Count() == 0) ListSel.Add(T(txt::NoHayCentros));
}

// A line that is a web address opens it.
void TForm1::ListSelDblClick() {
    const int i = ListSel.ItemIndex;
    // rfind at position 0 is a prefix test: only trimmed lines that begin with "http" are opened.
    if (!ModoArtes() || i < 0 || i >= ListSel.Count()) return;
    const std::string l = g::Recortar(ListSel.Items[static_cast<std::size_t>(i)]);
    if (l.rfind("http", 0) == 0) Abrir(l);
}

// The pointer says which lines open something.
void TForm1::ListSelMouseMove(int x, int y) {
    // This is the same test as the double-click, so the hand appears exactly over the lines a
    // double-click would open. Outside the arts views the cursor MostrarVista set is left
    // unchanged.
    if (!ModoArtes()) return;
    const int i = ListSel.ItemAtPos({x, y});
    const bool web = i >= 0 && i < ListSel.Count() && g::Recortar(ListSel.Items[static_cast<std::size_t>(i)]).rfind("http", 0) == 0;
    ListSel.cursor = web ? ui::Cursor::HandPoint : ui::Cursor::Default;
}

// ---- the degree-structure animation ----------------------------------------------

void TForm1::botinfo1Click() {
    OcultarSubmenus(true, true);
    // Both timers stop before the reset so a pending step or word cannot land on the fresh screen.
    Timergrado.Stop();
    Timerfrase.Stop();
    PasoEstructura = 0;
    BotAcabarG.Caption = T(txt::BotonAcabar);
    LabelG6.Caption = T(txt::TuCamino);
    LabelG4.Caption = T(txt::CreditosGrado);
    LabelG9.Caption = T(txt::OtrasSalidas);
    LabelG5.Caption = T(txt::Doctorado);
    LabelG10.Caption = T(txt::Doctorado);
    LabelG1.Caption = T(txt::GradoCorto);
    LabelG8.Caption = T(txt::Masteres);
    LabelG2.Caption = T(txt::GradoNivel) + " " + T(txt::SignoMas) + " " + T(txt::Master);
    LabelG3.Caption = T(txt::Master) + " " + T(txt::SignoMas) + " " + T(txt::DoctoradoNivel);
    LabelG7.Caption = T(txt::TituloNivel);
    // Every box covered again.
    for (std::size_t i = 0; i < cubiertas_.size(); ++i) Cubiertas()[i]->Width = cubiertas_[i];
    MostrarCajasDescubiertas();
    LabelGTexto.Caption.clear();
    MostrarVista(Vista::Estructura);
}

// Steps are capped at kPasosEstructura. The step's sentence and box are drawn later, when
// Timergrado fires.
void TForm1::BotAvanzaClick() {
    if (PasoEstructura >= grados::kPasosEstructura) return;
    ++PasoEstructura;
    Timergrado.Start();
}

// Runs once per press: the step's sentence, and its box uncovered.
void TForm1::TimergradoTimer() {
    // Stopping first makes the timer fire once per start.
    Timergrado.Stop();
    MostrarPaso();
}

void TForm1::MostrarPaso() {
    std::string frase;
    // The step's lines are joined with line breaks: ["a", "b"] gives "a\nb".
    for (const auto& l : grados::FraseDePaso(PasoEstructura)) frase += (frase.empty() ? "" : "\n") + l;
    // Revealed a word at a time in its whole box: no word is ever shown cut.
    frase_ = frase;
    palabrasFrase_ = 0;
    LabelGTexto.Caption.clear();
    Timerfrase.Start();
    // Step 4 uncovers the first box (two covers), each later step the next
    // cover; presses quicker than the timer skip no box.
    for (int paso = 1; paso <= PasoEstructura; ++paso) {
        const int p = grados::PanelDePaso(paso);
        if (p == 1) Cubiertas()[0]->Width = 0;
        if (p >= 1) Cubiertas()[static_cast<std::size_t>(p)]->Width = 0;
    }
    MostrarCajasDescubiertas();
}

// A box still under its white cover is not shown at all, so that nothing
// (a screen reader included) finds it before its step.
void TForm1::MostrarCajasDescubiertas() {
    // bajo[i] lists the labels under cover i, in the same order as Cubiertas(); the last cover
    // hides three labels.
    const std::array<std::vector<ui::Label*>, 7> bajo = {{{&LabelG1},
                                                          {&LabelG4},
                                                          {&LabelG8},
                                                          {&LabelG2},
                                                          {&LabelG5},
                                                          {&LabelG3},
                                                          {&LabelG9, &LabelG7, &LabelG10}}};
    const auto cubiertas = Cubiertas();
    for (std::size_t i = 0; i < bajo.size(); ++i)
        for (ui::Label* l : bajo[i]) l->Visible = cubiertas[i]->Width == 0;
}

void TForm1::TimerfraseTimer() {
    // Each tick adds one word. The timer stops once the caption is as long as the sentence: for
    // "uno dos", tick 1 shows "uno" (3 < 7) and tick 2 shows "uno dos" (7 >= 7). An empty sentence
    // stops on its first tick.
    LabelGTexto.Caption = PrimerasPalabras(frase_, ++palabrasFrase_);
    if (LabelGTexto.Caption.size() >= frase_.size()) Timerfrase.Stop();
}

void TForm1::BotAcabarGClick() {
    // Both timers stop so neither one writes to the structure labels after the view is left.
    Timergrado.Stop();
    Timerfrase.Stop();
    MostrarVista(Vista::Menu);
}

std::array<ui::Panel*, 7> TForm1::Cubiertas() {
    // The order fixes each cover's index, shared with cubiertas_ and with
    // MostrarCajasDescubiertas.
    return {&PanelMueve1, &panelmueve2, &Panelmueve3, &Panelmueve4, &Panelmueve5, &Panelmueve6, &Panelmueve7};
}

// ---- web links and printing ------------------------------------------------------

void TForm1::botinfo2Click() { Abrir(DireccionDe(Enlace::Pau)); }
void TForm1::botinfo3Click() { Abrir(DireccionDe(Enlace::Becas)); }

// Returns true for the three views it handles, even when nothing is printed (no single degree's
// page, or no chosen study). Any other view returns false, leaving it to the caller.
bool TForm1::ImprimirOtraVista() {
    switch (vista_) {
    case Vista::Dobles:
        if (pagina_ == Pagina::DoblesDeUnGrado && CarreraActual > 0) Imprimir(grados::InformeDeDobles(CarreraActual), false);
        return true;
    case Vista::Master: {
        grados::Informe inf;
        inf.titulo = T(txt::Masteres);
        inf.lineas = grados::PaginaDeMasteres();
        Imprimir(inf, false);
        return true;
    }
    case Vista::Otros: {
        if (otroActual_ < 0 || pagina_ != Pagina::Lineas) return true;
        grados::Informe inf;
        // otroActual_ is a row of ListComunidad as menui6Click filled it, so the title reads that
        // row's text.
        inf.titulo = T(txt::OtrosEstudios) + ": " + g::Recortar(ListComunidad.Items[static_cast<std::size_t>(otroActual_)]);
        inf.lineas = grados::AsignaturasDeOtros(otroActual_);
        Imprimir(inf, false);
        return true;
    }
    default: return false;
    }
}
