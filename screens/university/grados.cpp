// TForm1's handlers: each takes the rows of grados_filas and fills components.
#include "grados.h"

#include <algorithm>
#include <cctype>

#include "MapaEstrellas.h"
#include "cargadores.h"
#include "catalogo.h"
#include "comun.h"
#include "imprimir.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Each requirements line is cut to this many letters before it is listed.
constexpr int kAnchoPagina = 240;  // characters a requirements line keeps
}  // namespace

void TForm1::FormCloseQuery(bool& puede) {
    // Every timer is stopped before the exit question is asked, so they stay stopped even if the
    // user does not leave.
    if (Estrellas) Estrellas->TimerEstrellas.Stop();
    Timergrado.Stop();
    Timerfrase.Stop();
    puede = SalirSiSeConfirma(app);
}

void TForm1::botinformacionClick() { MostrarVista(Vista::Menu); }

void TForm1::OcultarSubmenus(bool menu2, bool menu4) {
    if (menu2) PanelMenu2.Hide();
    if (menu4) PanelMenu4.Hide();
}

void TForm1::menui5Click() {
    PanelMenu.Hide();
    // The assistant is shown only when both callbacks are set and the first one reports true;
    // otherwise the start screen is shown. This form hides either way.
    if (AsistenteEnMarcha && AsistenteEnMarcha() && MostrarAsistente)
        MostrarAsistente();
    else
        VolverAlInicio(app);
    Hide();
}

// ---- the browser -----------------------------------------------------------

void TForm1::menunuevo1Click() {
    RichSalidas.Top = LabelMaster.Top;
    MostrarVista(Vista::Ramas);
    Labelgrados.Caption = T(txt::RamasConocimiento);
    ComboAgru.Text = T(txt::EligeComoVerGrados);
    ComboAgru.Items = {T(txt::RamasConocimiento), T(txt::PorGruposGrados), T(txt::PorActividad), T(txt::PorItinerario), T(txt::TodosLosGrados)};
    // No grouping is chosen; ComboAgruChange treats -1 and 0 as a return to this branch view.
    ComboAgru.ItemIndex = -1;
    Listramas.Clear();
    // Five branch names from consecutive text ids, then the all-degrees entry as the sixth, which
    // gives the numbers 1 to 6 that ListramasClick reads.
    for (int s = 515; s <= 519; ++s) Listramas.Add(T(s));
    Listramas.Add(T(txt::TodosLosGradosMapa));
}

void TForm1::AbrirGrado(int grado, int rama) {
    menunuevo1Click();
    if (rama < 1 || rama > 5) rama = 6;  // the list of every degree
    // Choosing the list item and calling the click handler rebuilds FilaCarrera, which the search
    // below depends on.
    Listramas.ItemIndex = rama - 1;
    ListramasClick();
    for (std::size_t r = 1; r < FilaCarrera.size(); ++r) {
        if (FilaCarrera[r] != grado) continue;
        const int fila = static_cast<int>(r) - 1;
        listgrados.ItemIndex = fila;
        // Scrolls so that the degree sits mid-view: row 40 with 10 visible rows scrolls to 35. If
        // the degree is not in the list, nothing is chosen.
        listgrados.ScrollTo(fila - listgrados.VisibleCount() / 2);
        listgradosClick();
        return;
    }
}

void TForm1::ListramasDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
    c.FillRect(r);
    // A negative drawing number means the row has no icon.
    if (const int dibujo = grados::DibujoDeRama(i); dibujo >= 0) ImageListRamas.Draw(c, r.left + 10, r.top, dibujo);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 65, r.top + 10, Listramas.Items[static_cast<std::size_t>(i)]);
}

void TForm1::ListramasClick() {
    const int b = Listramas.ItemIndex + 1;
    if (b < 1 || b > 6) return;
    MostrarVista(Vista::GradosDeRama);
    bool lleno = false;
    const auto filas = grados::GradosDeRama(b, lleno);
    // Index 0 of FilaCarrera is a placeholder, so list row r (counting from 1) maps to
    // FilaCarrera[r]; FilaCabecera uses the same numbering because it is indexed by Count() after
    // each Add. A degree of 0 marks a heading.
    FilaCabecera.fill(false);
    listgrados.Clear();
    FilaCarrera.assign(1, 0);
    for (const auto& f : filas) {
        listgrados.Add(f.texto);
        FilaCarrera.push_back(f.grado);
        FilaCabecera[static_cast<std::size_t>(listgrados.Count())] = f.grado == 0;
    }
    // lleno reports that the rows were cut at kFilasRamas.
    if (lleno) g::Avisar(g::MensajeDesborde("carreranb", grados::kFilasRamas));
    listgrados.ItemIndex = -1;
    listgrados.TopIndex = 0;
}

void TForm1::listgradosDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    // A heading here is a group's name: the row knows it, not its text.
    const bool cabecera = FilaCabecera[static_cast<std::size_t>(std::min(i + 1, grados::kFilasRamas))];
    const FilaMarcada fila{cabecera ? TipoFila::Cabecera : TipoFila::Vineta, listgrados.Items[static_cast<std::size_t>(i)]};
    DibujarFila(c, r, fila, s, listgrados.EffectiveColor(), EstiloCabecera::Banda, ImageList1);
}

void TForm1::ComboAgruChange() {
    const int item = ComboAgru.ItemIndex;
    // -1, or the first entry (knowledge branches), rebuilds the branch list instead of a tree.
    if (item <= 0) {
        menunuevo1Click();
        return;
    }
    MostrarVista(Vista::Arbol);
    // A new listing has no row chosen: the degree's page (its double
    // degrees' title among them) does not stay over a list that lacks it.
    VaciarDetalle();
    static constexpr int kTitulo[] = {375, 374, 377, 376, 372};
    Labelgrados.Caption = T(kTitulo[item]);
    tree.Clear();
    FilaCarrera.assign(1, 0);
    std::vector<int> ids;
    for (const auto& n : grados::ArbolAgrupado(item)) {
        // Each node's parent is an index into earlier nodes, so parents must come before their
        // children; ids turns that index into the tree's node id, and -1 makes a top-level node.
        ids.push_back(tree.AddChild(n.padre < 0 ? -1 : ids[static_cast<std::size_t>(n.padre)], n.texto));
        // FilaCarrera follows node creation order, which lets TreeClick map Selected + 1 to a row.
        FilaCarrera.push_back(n.grado);
    }
    tree.Selected = -1;
    tree.TopIndex = 0;
}

void TForm1::treePaintText(ui::Canvas& c, int n) {
    c.font.color = tree.Level(n) == 0 ? ui::colores::Maroon : ui::colores::Navy;
}

void TForm1::treeGetImageIndex(int n, bool seleccionado, int& indice) {
    // Top-level group nodes have no image; degree nodes use image 2 when selected and 1 otherwise.
    indice = tree.Level(n) == 0 ? -1 : (seleccionado ? 2 : 1);
}

void TForm1::listgradosClick() {
    const int r = listgrados.ItemIndex + 1;
    // Rejects no selection (r = 0) and rows beyond FilaCarrera.
    if (r < 1 || r >= static_cast<int>(FilaCarrera.size())) return;
    ElegirFila(r);
}

void TForm1::TreeClick() {
    if (tree.Selected < 0) return;
    const int r = tree.Selected + 1;  // nodes are numbered in creation order
    if (r >= static_cast<int>(FilaCarrera.size())) return;
    ElegirFila(r);
}

// Row r of the list or tree: a heading empties the detail, a degree shows
// where it is taught.
void TForm1::ElegirFila(int r) {
    const int grado = FilaCarrera[static_cast<std::size_t>(r)];
    if (grado == 0) {
        VaciarDetalle();
        return;
    }
    ElegirGrado(grado);
}

// No degree on show: the title, the pages and the star map emptied;
// CarreraActual stays.
void TForm1::VaciarDetalle() {
    ListSel.Clear();
    RichSalidas.Clear();
    GridNotas.SetRowCount(1);
    GridNotas.Cell(0, 0).clear();
    GridNotas.Cell(1, 0).clear();
    PanelSelTit.Caption.clear();
    MostrarPagina(Pagina::Ninguna);
}

void TForm1::ElegirGrado(int grado) {
    // BotUniClick may replace this with a degree passed from GridNotasDblClick that is still
    // pending.
    CarreraActual = grado;
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    BotUniClick();
}

// ---- where the degree is taught -------------------------------------------

void TForm1::BotUniClick() {
    if (EntregaPendiente) {
        CarreraActual = CarreraEntregada;
        EntregaPendiente = false;  // taken once: a later choice must not bring it back
    }
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    // Degree 0 leaves an empty list and no page.
    if (CarreraActual == 0) {
        ListSel.Clear();
        MostrarPagina(Pagina::Ninguna);
        return;
    }
    const grados::DondeSeEstudia donde = grados::UniversidadesDelGrado(CarreraActual);
    RegionConUniversidades = donde.regiones;
    PrimeraFilaRegion = donde.primeraFila;
    MostrarPagina(Pagina::Universidades);
    GridNotas.SetRowCount(static_cast<int>(donde.filas.size()));
    for (std::size_t i = 0; i < donde.filas.size(); ++i) {
        GridNotas.Cell(0, static_cast<int>(i)) = donde.filas[i].nombre;
        GridNotas.Cell(1, static_cast<int>(i)) = donde.filas[i].nota;
    }
    GridNotas.TopRow = 0;
    GridNotas.Row = 0;
    MostrarEstrellas();
}

void TForm1::MostrarEstrellas() {
    if (!Estrellas) return;
    // The window goes under PanelTree's box, then the map is reloaded so earlier stars are cleared
    // before the timer starts drawing again.
    Estrellas->ColocarSobre(*this, PanelTree.BoundsRect());
    Estrellas->RecargarMapa();
    Estrellas->Show();
    Estrellas->BringToFront();
    Estrellas->TimerEstrellas.Start();
}

void TForm1::MenuCarUni3Click() {
    // Opening the map drops any degree still waiting to be passed on.
    EntregaPendiente = false;
    MostrarPagina(Pagina::Ninguna);
    MostrarVista(Vista::Mapa);
    PanelSelTit.Caption = T(txt::HazClicComunidad);  // what to do, until a region is chosen
}

void TForm1::mapaMouseMove(int x, int y) {
    // The map lies inside PanelEstrellas, so the panel's offset is passed with the pointer
    // position.
    const int region = RegionBajoPuntero(mapa, PanelMapa, {PanelEstrellas.Left, PanelEstrellas.Top}, x, y);
    if (region >= 0) RegionBajoRaton = region;
}

void TForm1::mapaClick() {
    if (RegionBajoRaton < 1 || RegionBajoRaton > kRegiones) return;
    // The choice is made: the name no longer follows the pointer, here nor in
    // the plastic arts, where the map stays on show.
    PanelMapa.Hide();
    if (vista_ == Vista::ArtesLugares) {
        RegionDeArtes(RegionBajoRaton);
        return;
    }
    RegionActual = RegionBajoRaton;
    // Ceuta and Melilla cannot be chosen: they list Andalucía.
    if (RegionActual == 18 || RegionActual == 19) RegionActual = 1;
    MostrarVista(Vista::Region);
    PanelSelTit.Caption = g::NombreRegion(RegionActual);
    ListComunidad.Clear();
    ListComunidad.ItemIndex = -1;
    // Same placeholder scheme as FilaCarrera: list row i reads FilaUniversidad[i + 1].
    FilaUniversidad.assign(1, 0);
    for (const auto& u : grados::UniversidadesDeRegion(RegionActual)) {
        ListComunidad.Add(u.nombre);
        FilaUniversidad.push_back(u.universidad);
    }
    // A region with no centres gets one row whose university is 0.
    if (ListComunidad.Count() == 0) {
        ListComunidad.Add(T(txt::NoHayCentros));
        FilaUniversidad.push_back(0);  // not a university: clicks do nothing
    }
}

void TForm1::ListComunidadDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& texto = ListComunidad.Items[static_cast<std::size_t>(i)];
    // University names are plain rows, whatever they start with.
    // The other studies' "- 1" entries are links, not headings.
    const bool cabecera = !texto.empty() && texto[0] == '-' && vista_ != Vista::Otros;
    const FilaMarcada fila{cabecera ? TipoFila::Cabecera : TipoFila::Normal, texto};
    DibujarFila(c, r, fila, s, ListComunidad.EffectiveColor(), EstiloCabecera::Banda, ImageList1);
}

void TForm1::ListComunidadClick() {
    const int fila = ListComunidad.ItemIndex;
    // The same list serves several views; only the region view goes on to open a university.
    switch (vista_) {
    case Vista::Dobles: DoblesDeUnGradoClick(fila); return;
    case Vista::Otros: OtrosClick(fila); return;
    case Vista::ArtesEspecialidades: EspecialidadClick(fila); return;
    case Vista::Region: break;
    default: return;
    }
    if (fila < 0 || fila + 1 >= static_cast<int>(FilaUniversidad.size())) return;
    const int u = FilaUniversidad[static_cast<std::size_t>(fila + 1)];
    if (u == 0) return;
    PanelSelTit.Caption = ListComunidad.Items[static_cast<std::size_t>(fila)];
    UniversidadActual = u;
    // The degree list is limited to FilaGrado's size, and the array is zeroed first so rows left
    // over from an earlier university read 0.
    const auto filas = grados::GradosDeUniversidad(u, FilaGrado.size());
    FilaGrado.fill(0);
    for (std::size_t i = 0; i < filas.size(); ++i) FilaGrado[i] = filas[i].grado;
    MostrarPagina(Pagina::Universidad);
    // At least one row is kept, and row 0 is cleared so that an empty result shows one blank row.
    GridNotas.SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
    GridNotas.Cell(0, 0).clear();
    GridNotas.Cell(1, 0).clear();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        GridNotas.Cell(0, static_cast<int>(i)) = filas[i].nombre;
        GridNotas.Cell(1, static_cast<int>(i)) = " " + filas[i].nota;
    }
    GridNotas.TopRow = 0;
    GridNotas.Row = 0;
}

// A degree of a university's list opens that degree in the browser.
void TForm1::GridNotasDblClick() {
    // Only the map and region views list a university's degrees.
    if (vista_ != Vista::Mapa && vista_ != Vista::Region) return;
    const int fila = GridNotas.Row;
    if (fila < 0 || fila >= static_cast<int>(FilaGrado.size())) return;
    const int d = FilaGrado[static_cast<std::size_t>(fila)];
    if (d == 0) return;
    // menunuevo1Click rebuilds the browser, then ElegirGrado calls BotUniClick, which takes the
    // pending degree and clears the flag.
    CarreraEntregada = d;
    EntregaPendiente = true;
    menunuevo1Click();
    ElegirGrado(d);
}

void TForm1::GridNotasDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s) {
    DibujarFila(c, r, LeerMarca(GridNotas.CellText(col, fila)), s, GridNotas.EffectiveColor(), EstiloCabecera::Granate,
                ImageList1);
}

void TForm1::ListSelDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    DibujarFila(c, r, LeerMarca(ListSel.Items[static_cast<std::size_t>(i)]), s, ListSel.EffectiveColor(),
                EstiloCabecera::Granate, ImageList1);
}

std::string TForm1::DireccionWeb(std::string_view guardada) { return pantallas::DireccionWeb(guardada); }

void TForm1::BotIntUniMouseUp() {
    const int u = UniversidadActual;
    // A university number outside 1..numUniversidades, or an empty address, beeps instead of
    // opening anything.
    const bool hay = u >= 1 && u <= g::Cat().numUniversidades;
    const std::string url = hay ? DireccionWeb(g::Cat().lugar[static_cast<std::size_t>(u)].web.vista()) : std::string();
    if (url.empty()) {
        app.Beep();
        return;
    }
    app.OpenDocument(url);
}

// ---- the degree's pages -----------------------------------------------------

void TForm1::BotSalClick() {
    if (CarreraActual < 1 || CarreraActual > g::NumGrados()) return;
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    MostrarPagina(Pagina::Salidas);
    if (PanelSelTit.Visible) {
        // The page starts 4 pixels below the title and is at least 100 high: a PanelSel with Top
        // 100 and Height 400, and a title ending at 150, give a top of 154 and a height of 346.
        const int arriba = PanelSelTit.Top + PanelSelTit.Height + 4;
        RichSalidas.SetBounds(PanelSel.Left, arriba, PanelSel.Width,
                              std::max(100, PanelSel.Top + PanelSel.Height - arriba));
    }
    ui::Font f;
    f.name = "Sans";
    f.size = 10;
    f.color = ui::colores::Maroon;
    RichSalidas.font = f;
    RichSalidas.Clear();
    const auto pagina = grados::SalidasDelGrado(CarreraActual);
    for (const auto& l : pagina) RichSalidas.AddLine(l, f);
    // No page: blank lines, so that the view is cleared all the way down.
    if (pagina.empty())
        for (int i = 0; i < 101; ++i) RichSalidas.AddLine("  ", f);
    RichSalidas.TopLine = 0;
}

void TForm1::BotReqClick() {
    // Same pending hand-over as BotUniClick.
    if (EntregaPendiente) {
        CarreraActual = CarreraEntregada;
        EntregaPendiente = false;
    }
    if (CarreraActual == 0) return;
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    MostrarPagina(Pagina::Requisitos);
    ListSel.Clear();
    for (const auto& s : grados::RequisitosDelGrado(CarreraActual))
        ListSel.Add(std::string(g::CortarLetras(s, kAnchoPagina)));
    ListSel.TopIndex = 0;
}

// ---- printed reports ---------------------------------------------------------

void TForm1::Imprimir(const grados::Informe& inf, bool tresColumnas) {
    // Report table 1 holds the title in entry 0 and the lines from entry 1 on; n ends as the line
    // count.
    g::TablaInforme& t = g::Informe(1);
    t[0] = inf.titulo;
    int n = 0;
    for (const auto& s : inf.lineas) t[static_cast<std::size_t>(++n)] = s;
    auto& negritas = g::Negritas();
    // The bold list is emptied before it is filled, and emptied again when the print dialog is
    // cancelled, so no bold rows carry over to another report.
    negritas.Vaciar();
    for (int b : inf.negritas) negritas.Anadir(b);
    if (!impri.Execute()) {
        negritas.Vaciar();
        return;
    }
    const bool hecho = tresColumnas ? ImprimirTresColumnas(app, t, n, false) : ImprimirUnaColumna(app, t, n, true, 10);
    if (!hecho) g::Avisar(kNoSeHaPodidoImprimir);
}

void TForm1::BotImprimirNClick() {
    // In the plastic arts mode the report covers the current area, not a degree.
    if (ModoArtes()) {
        Imprimir(grados::InformeDeArea(area_, arte_, tituloArte_), true);
        return;
    }
    if (CarreraActual == 0) return;
    Imprimir(grados::InformeDelGrado(CarreraActual), true);
}

void TForm1::BotImprimirClick() {
    // When another view handles the printing, nothing else is done here.
    if (ImprimirOtraVista()) return;
    const int fila = ListComunidad.ItemIndex;
    // Same checks as ListComunidadClick: a selected row with a non-zero university.
    if (fila < 0 || fila + 1 >= static_cast<int>(FilaUniversidad.size()) ||
        FilaUniversidad[static_cast<std::size_t>(fila + 1)] == 0)
        return;
    Imprimir(grados::InformeDeUniversidad(FilaUniversidad[static_cast<std::size_t>(fila + 1)],
                                          ListComunidad.Items[static_cast<std::size_t>(fila)]),
             false);
}
