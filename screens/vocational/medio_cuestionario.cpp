// TForm3's second mode: the GM interest questionnaire. Page 1 (statements),
// page 2 (the items of the answered statements), the proposed titles by
// family, each opened on the map of where it is taught, and the printed
// questionnaire with the chosen title's places.
#include <algorithm>

#include "aviso.h"
#include "catalogo_fp.h"
#include "comun.h"
#include "cuestionario_gm.h"
#include "informe.h"
#include "medio.h"
#include "medio_filas.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Each statement row of page 1 is 38 px high, so eleven rows fit ListGM.
constexpr int kFilaEnunciado = 38;
// Item rows of page 2 and the proposed-title rows are 18 px high.
constexpr int kFilaItem = 18;

// Index 0 of a tick vector is unused. The result holds 1-based rows; for example, {false, true,
// false, true} gives {1, 3}.
std::vector<int> FilasMarcadas(const std::vector<bool>& marcadas) {
    std::vector<int> v;
    for (std::size_t i = 1; i < marcadas.size(); ++i)
        if (marcadas[i]) v.push_back(static_cast<int>(i));
    return v;
}

// Rows behave as independent tick boxes: the selection shows the ticks.
void MostrarMarcas(ui::ListBox& l, const std::vector<bool>& marcadas) {
    // List row i shows tick i + 1. Rows past the vector's end show as unticked, so an empty vector
    // clears every mark. ItemIndex -1 leaves no focused row.
    for (int i = 0; i < l.Count(); ++i) l.SetSelected(i, static_cast<std::size_t>(i + 1) < marcadas.size() && marcadas[static_cast<std::size_t>(i + 1)]);
    l.ItemIndex = -1;
}

bool Alternar(ui::ListBox& l, std::vector<bool>& marcadas, int x, int y) {
    const int fila = l.ItemAtPos({x, y}) + 1;
    // A click below the last row toggles nothing.
    if (fila < 1 || fila >= static_cast<int>(marcadas.size())) return false;
    marcadas[static_cast<std::size_t>(fila)] = !marcadas[static_cast<std::size_t>(fila)];
    MostrarMarcas(l, marcadas);
    return true;
}
}  // namespace

void TForm3::DisenarCuestionario() {
    ListGM.SetBounds(150, 120, 724, 11 * kFilaEnunciado + 6);
    ListGM.MultiSelect = true;
    ListGM2.SetBounds(ListGM.Left, ListGM.Top, ListGM.Width, 25 * kFilaItem + 6);
    ListGM2.MultiSelect = true;
    ListGM2.ItemHeight = kFilaItem;
    // ListGM's home rectangle is ListGM2's area plus one item row: 25 × 18 + 6 + 18 = 474 px high.
    // The results list and every restore use it.
    sitioListGM_ = {ListGM2.Left, ListGM2.Top, ListGM2.Left + ListGM2.Width, ListGM2.Top + ListGM2.Height + kFilaItem};
    BitFleGMiz.SetBounds(ListGM.Left + 20, 676, 120, 34);
    BitFleGMde.SetBounds(ListGM.Left + ListGM.Width - 120, 676, 120, 34);
    BitFleGMiz.Caption = "\xE2\x86\x90";  // arrows
    BitFleGMde.Caption = "\xE2\x86\x92";
    BotSalirCues.SetBounds(20, 676, 130, 34);
    BotImprimirCuesGM.SetBounds(842, 676, 158, 34);
    // Beside the map, clear of the places grid on its right.
    // Under the map and as wide: the proposed titles read whole.
    ListPeque.SetBounds(20, 110 + g::kAltoMapaZona + 50, g::kAnchoMapa, 270);
    ListPeque.style = ui::ListStyle::OwnerDrawFixed;
    ListPeque.ItemHeight = kFilaItem;
    LabelPeque.SetBounds(70, ListPeque.Top - 24, g::kAnchoMapa, 20);
    LabelPeque.Transparent = true;
    // The questionnaire's controls start hidden until it is opened.
    OcultarCuestionario();
}

void TForm3::ConectarCuestionario() {
    // Escape takes the same way back.
    BotSalirCues.Cancel = true;
    ListGM.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListGMMouseUp(x, y); };
    ListGM2.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListGM2MouseUp(x, y); };
    ListGM.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListGMDrawItem(c, i, r, s); };
    // Every statement row gets the same fixed height, used while ListGM is OwnerDrawVariable.
    ListGM.onMeasureItem = [](int, int& alto) { alto = kFilaEnunciado; };
    BitFleGMde.onClick = [this] { BitFleGMdeClick(); };
    BitFleGMiz.onClick = [this] { BitFleGMizClick(); };
    TimerReduce.onTimer = [this] { TimerReduceTimer(); };
    ListPeque.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListPequeClick(); };
    ListPeque.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListPequeDrawItem(c, i, r, s); };
    BotImprimirCuesGM.onClick = [this] { BotImprimirCuesGMClick(); };
    BotSalirCues.onClick = [this] { BotSalirCuesClick(); };
}

void TForm3::OcultarCuestionario() {
    // The shrink timer stops too, so a shrink in progress cannot bring up the map after the
    // questionnaire is hidden.
    TimerReduce.Stop();
    Mostrar({&ListGM, &ListGM2, &BitFleGMde, &BitFleGMiz, &BotSalirCues, &BotImprimirCuesGM, &ListPeque, &LabelPeque},
            false);
}

void TForm3::AbrirCuestionario() {
    ModoCuestionarioGM = true;
    // The flag is cleared before Show, so that the activation Show may cause starts the
    // questionnaire. The check after Show then keeps it from starting twice.
    enCuestionario_ = false;
    CargarCatalogo();
    Show();
    if (!enCuestionario_) EmpezarCuestionario();
}

// ---- page 1 ---------------------------------------------------------------------

void TForm3::EmpezarCuestionario() {
    // The flag is set first, so a later activation, such as a dialog closing, does not restart the
    // questionnaire.
    enCuestionario_ = true;
    heli.Stop();
    piloto.Stop();
    Mostrar({&botTit2, &botLug2, &botSalir, &he}, false);
    OcultarNavegador();
    OcultarCuestionario();
    Pagina1Hecha = ResultadosMostrados = false;
    // There is one tick per statement, plus the unused index 0.
    Marcadas1.assign(cuesgm::kEnunciados + 1, false);
    Marcadas2.clear();
    Respuestas.clear();
    CodigosItems.clear();
    FilaResultado.clear();
    // ListGM returns to its home place at the height of eleven statement rows.
    ListGM.SetBounds(sitioListGM_.left, sitioListGM_.top, sitioListGM_.width(), 11 * kFilaEnunciado + 6);
    ListarEnunciados();
    LabelPeque.Caption = T(txt::CiclosQueEncajan);
    BotSalirCues.Caption = T(txt::Salir);
    BotImprimirCuesGM.Caption = T(txt::Imprimir);
    Mostrar({&BotSalirCues, &BitFleGMde, &ListGM}, true);
    Ayuda(T(txt::MarcaLasFrases), Width - 30, kArribaAyuda);
}

void TForm3::ListarEnunciados() {
    // Variable owner-draw applies the 38 px statement rows; the results list uses Standard.
    ListGM.style = ui::ListStyle::OwnerDrawVariable;
    ListGM.Clear();
    for (int i = 1; i <= cuesgm::kEnunciados; ++i) ListGM.Add(cuesgm::Enunciado(i));
    MostrarMarcas(ListGM, Marcadas1);
    ListGM.TopIndex = 0;
}

void TForm3::ListGMDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    if (!s.selected) c.brush.color = ListGM.EffectiveColor();
    c.FillRect(r);
    // Statements are 1-based, list rows 0-based.
    ImageListIconos.Draw(c, r.left + 2, r.top + 2, cuesgm::IconoDeEnunciado(i + 1));
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 35 + 6, r.top + 2 + 8, ListGM.Items[static_cast<std::size_t>(i)]);
}

void TForm3::ListGMMouseUp(int x, int y) {
    // ListGM plays two roles: the statements of page 1, and later the proposed titles.
    if (!ResultadosMostrados) {
        Alternar(ListGM, Marcadas1, x, y);
        return;
    }
    // The result list: a title opens on the map, a family heading does nothing.
    const int fila = ListGM.ItemAtPos({x, y});
    // A 0 in FilaResultado marks a family heading.
    if (fila < 0 || fila >= static_cast<int>(FilaResultado.size()) || FilaResultado[static_cast<std::size_t>(fila)] == 0)
        return;
    TituloElegidoGM = FilaResultado[static_cast<std::size_t>(fila)];
    Lugares.ModoPorTitulo = true;
    Lugares.ModoPorLugar = false;
    Mostrar({&LabAyuGM, &HeliPeque}, false);
    TimerAyu.Stop();
    // The list first shrinks towards ListPeque; TimerReduceTimer then opens the title on the map.
    PasoReduce = 0;
    TimerReduce.Start();
}

void TForm3::ListGM2MouseUp(int x, int y) { Alternar(ListGM2, Marcadas2, x, y); }

// ---- forward and back ---------------------------------------------------------------

void TForm3::BitFleGMdeClick() {
    if (!Pagina1Hecha) {
        // Ticking the way-out statement leaves for the place-first view, whatever else is ticked.
        if (Marcadas1[cuesgm::kFilaSalida]) {
            // The way out: where to study, place first.
            OcultarCuestionario();
            Mostrar({&LabAyuGM, &HeliPeque}, false);
            ModoCuestionarioGM = false;
            enCuestionario_ = false;
            botLug2Click();
            return;
        }
        const auto filas = FilasMarcadas(Marcadas1);
        if (filas.empty()) return;
        BitFleGMiz.Show();
        InformeCuestionarioGM.assign(1, "");
        CabeceraPagina1 = 1;
        InformeCuestionarioGM.push_back(T(txt::FrasesMarcadas));
        InformeCuestionarioGM.push_back("");
        for (int f : filas)
            if (f <= 10) InformeCuestionarioGM.push_back(cuesgm::Enunciado(f));
        Respuestas = cuesgm::Respuestas(filas);
        Pagina1Hecha = true;
        // The help moves on only if it is still showing.
        if (LabAyuGM.Visible) Ayuda(T(txt::MarcaLosCampos1) + " " + T(txt::MarcaLosCampos2), Width, kArribaAyuda);
        ListGM2.Clear();
        CodigosItems.clear();
        // CodigosItems runs parallel to ListGM2's rows; it is read by row when page 2 is
        // confirmed.
        for (int it : cuesgm::ItemsDePagina2(Respuestas)) {
            ListGM2.Add(cuesgm::TextoItem(it));
            CodigosItems.push_back(cuesgm::CodigoItem(it));
        }
        // As on page 1, index 0 of the ticks is unused.
        Marcadas2.assign(CodigosItems.size() + 1, false);
        MostrarMarcas(ListGM2, Marcadas2);
        ListGM.Hide();
        ListGM2.Show();
        return;
    }
    // Once the results are shown, Forward does nothing.
    if (ResultadosMostrados) return;
    const auto filas = FilasMarcadas(Marcadas2);
    if (filas.empty()) return;
    ResultadosMostrados = true;
    if (LabAyuGM.Visible) Ayuda(T(txt::CiclosQueMasEncajan), Width, kArribaAyuda);
    // Page 2's part of the report is written anew each time it is confirmed.
    InformeCuestionarioGM.resize(static_cast<std::size_t>(std::min<int>(
        static_cast<int>(InformeCuestionarioGM.size()), 3 + static_cast<int>(Respuestas.size()))));
    InformeCuestionarioGM.push_back("");
    // This is the index of page 2's heading, printed in bold.
    CabeceraPagina2 = static_cast<int>(InformeCuestionarioGM.size());
    // Page 2 ticks activities: the report says so.
    InformeCuestionarioGM.push_back(T(txt::ActividadesMarcadas));
    InformeCuestionarioGM.push_back("");
    cuesgm::Marcas m;
    for (int f : filas) {
        InformeCuestionarioGM.push_back(ListGM2.Items[static_cast<std::size_t>(f - 1)]);
        // The tick rows are 1-based, while the items and codes are 0-based; each code adds to the
        // marks the result is built from.
        cuesgm::Marcar(CodigosItems[static_cast<std::size_t>(f - 1)], m);
    }
    // The places block starts after this blank line, and LugaresDelCuestionario truncates back to
    // it.
    InicioLugares = static_cast<int>(InformeCuestionarioGM.size());
    InformeCuestionarioGM.push_back("");
    ListGM2.Hide();
    // Results use standard rows, so the 38 px statement height does not apply.
    ListGM.style = ui::ListStyle::Standard;
    ListGM.Clear();
    FilaResultado.clear();
    for (const auto& r : cuesgm::Resultado(m, T(txt::Familia))) {
        ListGM.Add(r.texto);
        FilaResultado.push_back(r.titulo);
    }
    // An empty vector clears every selection mark.
    MostrarMarcas(ListGM, {});
    ListGM.TopIndex = 0;
    ListGM.Show();
    BitFleGMde.Hide();
}

// Back steps one level: from the map to the results, from the results to page 2, from page 2 to
// page 1.
void TForm3::BitFleGMizClick() {
    BotImprimirCuesGM.Hide();
    // TimerReduce being enabled also covers a click made while the list is still shrinking.
    if (ResultadosMostrados && (ListPeque.Visible || TimerReduce.Enabled())) {
        // From the map back to the proposed titles.
        TimerReduce.Stop();
        TimerParpadeo.Stop();
        ListGM.SetBounds(sitioListGM_.left, sitioListGM_.top, sitioListGM_.width(), sitioListGM_.height());
        Mostrar({&PanelSelTit, &PanelCarSel, &PanelSelec, &listSelFP, &ListFPExpli, &ListPeque, &LabelPeque}, false);
        Lugares.ReponerMapa();
        Lugares.Ocultar();
        ListGM.Show();
        return;
    }
    // From the results to page 2: page 2's ticks are kept. ListGM is refilled with statements
    // while hidden, ready for page 1, and the next Forward rebuilds the results.
    if (ResultadosMostrados) {
        ResultadosMostrados = false;
        Mostrar({&BitFleGMde, &ListGM2}, true);
        ListGM.Hide();
        ListarEnunciados();
        return;
    }
    // On page 1 there is nothing to go back to.
    if (!Pagina1Hecha) return;
    Pagina1Hecha = false;
    BitFleGMde.Show();
    BitFleGMiz.Hide();
    ListGM2.Hide();
    ListGM.SetBounds(sitioListGM_.left, sitioListGM_.top, sitioListGM_.width(), 11 * kFilaEnunciado + 6);
    ListarEnunciados();
    ListGM.Show();
}

// ---- a proposed title -------------------------------------------------------------------

void TForm3::TimerReduceTimer() {
    // The step grows by 2 each tick, so the shrink speeds up. After three ticks the top has moved
    // 2 + 4 + 6 = 12 px. The width and height never go under 20.
    PasoReduce += 2;
    ListGM.SetBounds(ListGM.Left, ListGM.Top + PasoReduce, std::max(20, ListGM.Width - PasoReduce * 3 / 2),
                     std::max(20, ListGM.Height - PasoReduce));
    // The shrink ends once ListGM's top passes below ListPeque's top.
    if (ListGM.Top <= ListPeque.Top) return;
    TimerReduce.Stop();
    ListGM.Hide();
    // The list is restored to its home rectangle while hidden, so Back shows it full size.
    ListGM.SetBounds(sitioListGM_.left, sitioListGM_.top, sitioListGM_.width(), sitioListGM_.height());
    ListPeque.Clear();
    // ListPeque copies the results row for row, so FilaResultado indexes its rows too.
    for (const auto& t : ListGM.Items) ListPeque.Add(t);
    ListPeque.ItemIndex = -1;
    Mostrar({&ListPeque, &LabelPeque, &PanelSelTit, &PanelCarSel}, true);
    PanelSelTit.Caption.clear();
    listSelFP.Clear();
    // The map with the marks of the regions that teach it; the title blinks.
    Lugares.AbrirTitulo(TituloElegidoGM);
    PanelCarSel.Caption = medio::NombreTitulo(TituloElegidoGM);
    Parpadeos = 0;
    TimerParpadeo.Start();
}

void TForm3::ListPequeClick() {
    // The print button stays hidden until the new title's places fill the report again.
    BotImprimirCuesGM.Hide();
    const int fila = ListPeque.ItemIndex;
    if (fila < 0 || fila >= static_cast<int>(FilaResultado.size()) || FilaResultado[static_cast<std::size_t>(fila)] == 0)
        return;
    TituloElegidoGM = FilaResultado[static_cast<std::size_t>(fila)];
    // The marks and the places must be the new title's.
    Lugares.AbrirTitulo(TituloElegidoGM);
    PanelSelTit.Caption.clear();
    PanelCarSel.Caption = medio::NombreTitulo(TituloElegidoGM);
    Parpadeos = 0;
    TimerParpadeo.Start();
}

void TForm3::ListPequeDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& t = ListPeque.Items[static_cast<std::size_t>(i)];
    // Rows starting with " -" are family headings, drawn white on red.
    const bool familia = t.rfind(" -", 0) == 0;
    if (familia) c.brush.color = C(g::ColorRojo);
    else if (!s.selected) c.brush.color = ListPeque.EffectiveColor();
    c.FillRect(r);
    if (familia) c.font.color = ui::colores::White;
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 2, r.top + 1, t);
}

// The places of the last region clicked replace the report's places block.
void TForm3::LugaresDelCuestionario(const std::vector<lugares::Fila>& filas) {
    // Printing becomes possible once a places block exists.
    BotImprimirCuesGM.Show();
    // This keeps the report up to the blank line at InicioLugares, dropping the previous places
    // block.
    InformeCuestionarioGM.resize(static_cast<std::size_t>(InicioLugares) + 1);
    InformeCuestionarioGM.push_back(T(txt::TituloElegido) + ": " + medio::NombreTitulo(TituloElegidoGM));
    InformeCuestionarioGM.push_back("");
    InformeCuestionarioGM.push_back(T(txt::CentrosDeEstudio) + ":");
    InformeCuestionarioGM.push_back("");
    auto todas = filas;
    // The example note is added as one last text row, with no phone and no title.
    todas.push_back({lugares::NotaDeEjemplo(Lugares.RegionElegida), "", 0});
    for (const auto& f : todas)
        for (const auto& l : lugares::LineasDeInforme(f)) InformeCuestionarioGM.push_back(l);
}

void TForm3::BotImprimirCuesGMClick() {
    TForm4* aviso = app.Find<TForm4>();
    // Without the dialog, or with no report, nothing prints.
    if (!aviso || InformeCuestionarioGM.empty()) return;
    std::string nombre;
    // The name is asked until it is not empty after trimming; cancelling returns without printing.
    do {
        if (!aviso->PedirNombre(T(txt::EscribeTuNombre), "", nombre)) return;
        nombre = g::Recortar(nombre);
    } while (nombre.empty());
    auto lineas = InformeCuestionarioGM;
    lineas[0] = std::string(g::CortarLetras(nombre, 45));
    // The bold lines are the two page headings and the chosen-title line just after the places'
    // blank line. The questionnaire is not printed in three columns.
    Imprimir(lineas, {CabeceraPagina1, CabeceraPagina2, InicioLugares + 1}, false);
}

// The questionnaire's state is dropped and the student's name is cleared. The exit then goes to
// the itineraries screen, the assistant, MostrarItinerarios when set, or the start screen.
void TForm3::BotSalirCuesClick() {
    ModoCuestionarioGM = false;
    enCuestionario_ = false;
    g::NombreAlumno.clear();
    OcultarCuestionario();
    OcultarNavegador();
    degradeMapa2.Show();
    Hide();
    if (DesdeItinerarios) {
        DesdeItinerarios = false;
        return;
    }
    if (DesdeAsistente && MostrarAsistente) {
        MostrarAsistente();
        return;
    }
    if (MostrarItinerarios) MostrarItinerarios();
    else VolverAlInicio(app);
}
