// TFormCon's handlers.
#include "formconsejo.h"

#include "ajustes.h"
#include "aviso.h"
#include "cargadores.h"
#include "comun.h"
#include "enganches.h"
#include "informe.h"

using namespace pantallas;
namespace g = globales;

namespace {
// Purple italic marks a menu button whose part has been opened.
const ui::Color kPurpura(0x80, 0x00, 0x80);

// Icons of itineraries 1 to 12 in the main screen's picture list.
constexpr int kIconoItinerario[consejo::kItinerarios + 1] = {0, 1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26};

// The help bubble's lines for each topic (text slots; 0 an empty line).
struct Tema {
    int numero;
    int lineas[8];
};
// Looked up by `numero` on each help tick; topics 4 and 5 differ only in their first line.
constexpr Tema kTemas[] = {
    {4, {355, 357, 358, 359, 360, 361, 362, 363}},
    {5, {356, 357, 358, 359, 360, 361, 362, 363}},
    {6, {364, 365, 366, 367, 368, 369, 370, 371}},
    {8, {378, 379, 380, 381, 382, 383, 384, 0}},
    {17, {0, 410, 411, 412, 413, 0, 0, 0}},
    {18, {0, 0, 415, 416, 417, 0, 0, 0}},
    {19, {22, 23, 24, 25, 26, 27, 28, 0}},
};

// 1-based numbers of the selected items, in list order.
std::vector<int> Seleccionados(const ui::ListBox& l) {
    std::vector<int> v;
    for (int i = 0; i < l.Count(); ++i)
        if (l.IsSelected(i)) v.push_back(i + 1);
    return v;
}
}  // namespace

// State is reset only when a part has been opened and the student confirms starting again.
// Clearing the open flags makes AbrirParte refill the lists and clear the marks, while the stored
// points stay until a part is scored again.
void TFormCon::FormShow() {
    Vestir();
    NombreConsejo.clear();
    if (!CualidadesAbiertas && !InteresesAbiertos) return;
    TForm4* caja = app.Find<TForm4>();
    if (!caja || !caja->Preguntar(T(txt::EmpezarDeNuevo))) return;
    // A fresh questionnaire: each list starts empty at its next opening.
    for (ui::Button* b : {&Menucua, &MenuGus, &MenuMedia}) {
        b->font.color = ui::colores::Black;
        b->font.italic = false;
    }
    if (DesdeAsistente(app)) Mostrar({&ListCua, &Listint}, false);
    CualidadesAbiertas = InteresesAbiertos = false;
    CualidadPuntuada = InteresPuntuado = false;
    ElegidosCualidad.clear();
    ElegidosInteres.clear();
}

// The close is always refused here; the timer stops first, and leaving goes through
// SalirSiSeConfirma.
void TFormCon::FormCloseQuery(bool& puede) {
    TimerAyuda.Stop();
    puede = false;
    SalirSiSeConfirma(app);
}

void TFormCon::AbrirParte(consejo::Parte p) {
    const bool cua = p == consejo::Parte::Cualidades;
    ui::Button& b = BotonDe(p);
    b.font.color = kPurpura;
    b.font.italic = true;
    MostrarAyuda(cua ? 4 : 5);
    ParteActual = p;
    MostrarVista(Vista::Lista);
    bool& abierta = cua ? CualidadesAbiertas : InteresesAbiertos;
    // Style, help and view change on every opening, but the list is filled only the first time, so
    // marks survive moving between the two parts.
    if (abierta) return;
    ui::ListBox& l = ListaDe(p);
    const auto& textos = cua ? textosCualidad_ : textosInteres_;
    l.Clear();
    l.Items = textos;
    auto& marcas = cua ? MarcasCualidad : MarcasInteres;
    // One mark per item, all off.
    marcas.assign(textos.size(), false);
    MarcasALista(l, marcas);
    abierta = true;
}

void TFormCon::MarcasALista(ui::ListBox& l, const std::vector<bool>& marcas) {
    for (int i = 0; i < l.Count() && i < static_cast<int>(marcas.size()); ++i)
        l.SetSelected(i, marcas[static_cast<std::size_t>(i)]);
}

// consejo::MarcarCualidad changes the marks, which are then copied back, so the list shows the
// marks rather than the click's own toggle.
void TFormCon::ListCuaMouseUp() {
    consejo::MarcarCualidad(MarcasCualidad, ListCua.ItemIndex);
    MarcasALista(ListCua, MarcasCualidad);
}

void TFormCon::ListintMouseUp() {
    const int i = Listint.ItemIndex;
    // A click outside the items leaves the marks as they were.
    if (i >= 0 && i < static_cast<int>(MarcasInteres.size()))
        MarcasInteres[static_cast<std::size_t>(i)] = !MarcasInteres[static_cast<std::size_t>(i)];
    MarcasALista(Listint, MarcasInteres);
}

// Scores one part and keeps what was chosen, so its reasons can be rebuilt later for any ranked
// row.
void TFormCon::VerResulClick() {
    MostrarAyuda(6);
    const bool cua = ParteActual == consejo::Parte::Cualidades;
    // The scores read what the list shows selected.
    auto& elegidos = cua ? ElegidosCualidad : ElegidosInteres;
    elegidos = Seleccionados(ListaDe(ParteActual));
    const int n = consejo::NumItinerarios();
    auto& puntos = cua ? PuntosCualidad : PuntosInteres;
    puntos = consejo::Puntuar(elegidos, cua ? listasCualidad_ : listasInteres_, n);
    (cua ? CualidadPuntuada : InteresPuntuado) = true;
    const consejo::Ranking r = consejo::Clasificar(puntos, n);
    (cua ? LineasCualidad : LineasInteres) = r.lineas;
    PanelResCon.Caption = T(txt::TuClasificacionSegun) + "    " + T(cua ? 279 : 280);
    sobreMedias_ = false;
    MostrarVista(Vista::Ranking);
    LlenarRanking(r);
}

void TFormCon::MenuMediaClick() {
    // Averages need both parts opened; otherwise help topic 18 shows and nothing else changes.
    if (!CualidadesAbiertas || !InteresesAbiertos) {
        MostrarAyuda(18);
        return;
    }
    MenuMedia.font.color = kPurpura;
    MenuMedia.font.italic = true;
    const int n = consejo::NumItinerarios();
    // A part never scored counts with the scores it last held.
    const consejo::Ranking r = consejo::Clasificar(consejo::Medias(PuntosInteres, PuntosCualidad, n), n);
    LineasMedia = r.lineas;
    MostrarAyuda(8);
    PanelResCon.Caption = T(txt::MediaDosPartes);
    sobreMedias_ = true;
    MostrarVista(Vista::Medias);
    LlenarRanking(r);
}

void TFormCon::LlenarRanking(const consejo::Ranking& r) {
    // The new order replaces the old one, so row clicks, reasons and the report follow the ranking
    // last shown.
    OrdenConsejo = r.orden;
    ListResul.SetRowCount(static_cast<int>(r.lineas.size()));
    for (std::size_t i = 0; i < r.lineas.size(); ++i) {
        const std::string& l = r.lineas[i];
        ListResul.Cell(0, static_cast<int>(i)) = g::QuitarBlancosFinales(g::AjustarAncho(l, 50));
        // Column 1 takes the line's last four characters, its score; shorter lines are shown
        // whole.
        ListResul.Cell(1, static_cast<int>(i)) = l.size() >= 4 ? l.substr(l.size() - 4) : l;
    }
    ListResul.Row = 0;
    ListResul.TopRow = 0;
}

void TFormCon::ListResulDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState) {
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    const std::string& texto = ListResul.Cell(col, fila);
    if (col == 0) {
        // Text starts 35 pixels in, leaving room for the 32-pixel icon drawn at the cell's left.
        c.TextOut(r.left + 35, r.top + 6, texto);
        const int it = fila >= 0 && fila < static_cast<int>(OrdenConsejo.size()) ? OrdenConsejo[static_cast<std::size_t>(fila)] : 0;
        if (it >= 1 && it <= consejo::kItinerarios) ImageListIconos.Draw(c, r.left, r.top, kIconoItinerario[it]);
    } else {
        c.TextOut(r.left + 5, r.top + 6, texto);
    }
}

void TFormCon::ListResulMouseMove(int y) {
    // The notice follows the pointer, 80 pixels below its height over the grid.
    LabelAviso.Top = ListResul.Top + y + 80;
    LabelAviso.Show();
    LabelAviso.BringToFront();
}

void TFormCon::ListResulClick() {
    const int k = ListResul.Row;
    // Clicks outside the ranked rows are ignored.
    if (k < 0 || k >= static_cast<int>(OrdenConsejo.size())) return;
    ListCarreras.Clear();
    ListCarreras.Items = consejo::EstudiosDelItinerario(OrdenConsejo[static_cast<std::size_t>(k)]);
    ListCarreras.ItemIndex = 0;
    MostrarVista(Vista::Estudios);
}

// The itinerary's name comes first, then the reasons of each scored part: both over the averages,
// otherwise only the current part. Rows outside the last ranking give nothing.
std::vector<std::string> TFormCon::PorqueDeFila(int fila) const {
    if (fila < 0 || fila >= static_cast<int>(OrdenConsejo.size())) return {};
    const int it = OrdenConsejo[static_cast<std::size_t>(fila)];
    std::vector<std::string> v{consejo::NombreItinerario(it)};
    auto parte = [&](bool puntuada, int slot, const std::vector<int>& elegidos, const consejo::Listas& listas,
                     const std::vector<std::string>& textos) {
        if (!puntuada) return;
        for (auto& s : consejo::LineasPorque(T(slot), consejo::PorqueDe(it, elegidos, listas, textos))) v.push_back(s);
    };
    // sobreMedias_ is cleared only when a single part is ranked, so studies or reasons opened from
    // the averages still show both parts.
    const bool medias = sobreMedias_ || vista_ == Vista::Medias;
    if (medias || ParteActual == consejo::Parte::Cualidades)
        parte(CualidadPuntuada, txt::Cualidades, ElegidosCualidad, listasCualidad_, textosCualidad_);
    if (medias || ParteActual == consejo::Parte::Intereses)
        parte(InteresPuntuado, txt::Intereses, ElegidosInteres, listasInteres_, textosInteres_);
    return v;
}

void TFormCon::BotPorqueClick() {
    ListPorque.Clear();
    ListPorque.Items = PorqueDeFila(ListResul.Row);
    // The score the reasons explain, beside the itinerary's name.
    if (!ListPorque.Items.empty()) ListPorque.Items[0] += "   " + g::Recortar(ListResul.Cell(1, ListResul.Row));
    MostrarVista(Vista::Porque);
}

void TFormCon::ListPorqueDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
    c.brush.color = ListPorque.color;
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    const std::string& s = ListPorque.Items[static_cast<std::size_t>(i)];
    // The name and every line not starting with a blank are bold; lines starting " + " are green,
    // " - " gray, the rest black.
    c.font.bold = i == 0 || s.rfind(' ', 0) != 0;
    if (i == 0) c.font.color = C(g::ColorGranate);
    else if (s.rfind(" + ", 0) == 0) c.font.color = ui::Color(0x00, 0x80, 0x00);
    else if (s.rfind(" - ", 0) == 0) c.font.color = ui::colores::Gray;
    else c.font.color = ui::colores::Black;
    c.TextOut(r.left + 4, r.top + 2, s);
}

consejo::Entrada TFormCon::EntradaInforme() const {
    consejo::Entrada e;
    e.nombre = NombreConsejo;
    e.cualidad = LineasCualidad;
    e.interes = LineasInteres;
    e.media = LineasMedia;
    e.orden = OrdenConsejo;
    // The reasons of the top three rows; a row past the ranking gives an empty block.
    for (int k = 0; k < 3; ++k) {
        auto v = PorqueDeFila(k);
        if (!v.empty()) v.erase(v.begin());  // the name heads the block already
        e.porque[static_cast<std::size_t>(k)] = v;
    }
    return e;
}

bool TFormCon::PedirNombre() {
    TForm4* caja = app.Find<TForm4>();
    if (!caja) return false;
    std::string nombre = NombreConsejo;
    // Asks again until the name holds more than blanks. Cancelling returns false and keeps the
    // previous name, which also prefills the box.
    do {
        if (!caja->PedirNombre(T(txt::EscribeTuNombre), nombre, nombre)) return false;
    } while (g::Recortar(nombre).empty());
    NombreConsejo = nombre;
    return true;
}

namespace {
// One report into the first report table, with its bold lines.
int LlenarTabla(const consejo::Informe& inf) {
    g::TablaInforme& t = g::Informe(1);
    t[0] = inf.titulo;
    int n = 0;
    for (const auto& s : inf.lineas)
        if (n < g::kLineasInforme) t[static_cast<std::size_t>(++n)] = s;
    auto& negritas = g::Negritas();
    negritas.Vaciar();
    for (int b : inf.negritas) negritas.Anadir(b);
    return n;
}
}  // namespace

void TFormCon::ImpResulClick() {
    if (!PedirNombre()) return;
    if (!impri.Execute()) return;
    const consejo::Entrada e = EntradaInforme();
    // The rankings on one page in a fixed font, the studies in columns.
    int n = LlenarTabla(consejo::PrimeraPagina(e));
    bool hecho = ImprimirUnaColumna(app, g::Informe(1), n, true, 12);
    n = LlenarTabla(consejo::SegundaPagina(e));
    // The print call comes before `&& hecho`, so the second page prints even when the first
    // failed.
    hecho = ImprimirTresColumnas(app, g::Informe(1), n, false) && hecho;
    if (!hecho) g::Avisar(kNoSeHaPodidoImprimir);
    MostrarAyuda(17);
}

void TFormCon::grabarClick() {
    if (!PedirNombre()) return;
    ui::SaveOptions o;
    // The file takes the student's name by default and asks before replacing an existing one.
    o.fileName = NombreConsejo;
    o.defaultExt = "TXT";
    o.filter = "*.TXT";
    o.confirmReplace = true;
    if (auto ruta = app.SaveDialog(o)) {
        ListResul.Hide();
        if (!g::EscribirFicheroEntero(*ruta, consejo::Fichero(EntradaInforme()), g::Enlace::Sustituir))
            g::Avisar(T(txt::NoPuedoGrabar));
    }
    MostrarAyuda(19);
}

void TFormCon::MenuRetroConClick() {
    payuda.Hide();
    TimerAyuda.Stop();
    // Returns to the assistant when the screen came from it and the callback is set, otherwise to
    // the start.
    if (DesdeAsistente(app) && MostrarAsistente) MostrarAsistente();
    else VolverAlInicio(app);
    Hide();
}

void TFormCon::MostrarAyuda(int tema) {
    // Clears the eight bubble lines and resets their font before the timer writes the topic line
    // by line.
    for (int i = 1; i <= 8; ++i) {
        ui::Label& l = *LabelAyu[static_cast<std::size_t>(i)];
        l.Caption.clear();
        l.font.color = ui::colores::Black;
        l.font.size = g::AjusteLetra + 10;
    }
    TemaAyuda = tema;
    TimerAyuda.Start();
    payuda.Show();
}

void TFormCon::TimerAyudaTimer() {
    // The line counter runs on from where a topic shown mid-way left it.
    if (++LineaAyuda > 8) {
        TimerAyuda.Stop();
        LineaAyuda = 0;
        return;
    }
    for (const Tema& t : kTemas) {
        if (t.numero != TemaAyuda) continue;
        // Slot 0 writes an empty line.
        const int slot = t.lineas[LineaAyuda - 1];
        LabelAyu[static_cast<std::size_t>(LineaAyuda)]->Caption = slot ? T(slot) : std::string();
    }
    if (const ui::Bitmap* b = FotogramaGuia(app, LineaAyuda - 1)) chica.Picture = *b;
}
