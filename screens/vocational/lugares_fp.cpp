/*
 * Drives the places view shared by the FP screens: a map of regions, detailed maps of Catalonia's
 * comarcas and Madrid's zones, a list of provinces and then towns, and a three-column grid of
 * places. By title, AbrirTitulo marks the regions offering a title and a click on one lists its
 * places there. By place, EntrarPorLugar leads from region to province, comarca or zone and then
 * to the grid; a double click on a row opens that title after saving the whole state in regreso_,
 * which VolverALugares restores. The owner passes panels, buttons and callbacks through Enlazar,
 * and each is checked before use; RetrocederPorLugar undoes one step per call, and PedirRegiones
 * turns region clicks into a print choice.
 */
#include "lugares_fp.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "comun.h"
#include "imagenes.h"

using namespace pantallas;
namespace g = globales;

namespace lugares {

namespace {
constexpr int kAltoFila = 18;
constexpr int kAnchoPueblo = 160, kAnchoTelefono = 76, kAnchoBarra = 18;

std::string NombreComarca(int n) { return g::CatFp().comarca[static_cast<std::size_t>(n)].str(); }

// The zone's localities joined with " - ": three give "A - B - C"; a zone with none gives an empty
// string.
std::string NombreZona(int n) {
    const auto& c = g::CatFp();
    const auto z = static_cast<std::size_t>(n);
    std::string s;
    for (int i = 0; i < c.localidadesZona[z]; ++i) {
        if (i) s += " - ";
        s += c.zona[z][static_cast<std::size_t>(i)].vista();
    }
    return s;
}
}  // namespace

// Every component is created on the owning form, so the view has no window of its own; nivel_
// picks which level's titles and places the lookups read.
VistaLugares::VistaLugares(ui::Form& f, Nivel nivel)
    : PanelMapas(f.add<ui::Panel>("PanelMapas")),
      mapa(f.addIn<ui::Image>(PanelMapas, "mapa")),
      mapac(f.addIn<ui::Image>(PanelMapas, "mapac")),
      mapam(f.addIn<ui::Image>(PanelMapas, "mapam")),
      ListSelLugFP(f.add<ui::ListBox>("ListSelLugFP")),
      listBarcelona(f.add<ui::ListBox>("listBarcelona")),
      BotCerrar(f.add<ui::Button>("BotCerrar")),
      reja(f.add<ui::StringGrid>("reja")),
      LabelEjemplo(f.add<ui::Label>("LabelEjemplo")),
      PanelImp(f.add<ui::Panel>("PanelImp")),
      LabelImp1(f.addIn<ui::Label>(PanelImp, "LabelImp1")),
      LabelImp2(f.addIn<ui::Label>(PanelImp, "LabelImp2")),
      ListImp(f.addIn<ui::ListBox>(PanelImp, "ListImp")),
      BotAceptar(f.addIn<ui::Button>(PanelImp, "BotAceptar")),
      PanelMapa(f.add<ui::Panel>("PanelMapa")),
      TimerEstrellas(f.add<ui::Timer>("TimerEstrellas", 200)),
      f_(f),
      nivel_(nivel) {
    mapa.onMouseMove = [this](ui::Shift, int x, int y) { mapaMouseMove(x, y); };
    mapac.onMouseMove = [this](ui::Shift, int x, int y) { mapacMouseMove(x, y); };
    mapam.onMouseMove = [this](ui::Shift, int x, int y) { mapamMouseMove(x, y); };
    mapa.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { mapaMouseUp(x, y); };
    mapac.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { mapacMouseUp(x, y); };
    mapam.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { mapamMouseUp(x, y); };
    // Each map reports its parts by name through its own grid, count and naming function.
    mapa.onAccessibleItems = [] { return PartesDelMapa(g::Rejilla::Regiones, kRegiones, g::NombreRegion); };
    mapac.onAccessibleItems = [] { return PartesDelMapa(g::Rejilla::Comarcas, g::kComarcas, NombreComarca); };
    mapam.onAccessibleItems = [] { return PartesDelMapa(g::Rejilla::ZonasMadrid, g::kZonasMadrid, NombreZona); };
    listBarcelona.onClick = [this] { listBarcelonaClick(); };
    BotCerrar.onClick = [this] { BotCerrarClick(); };
    // Escape takes the same way back.
    BotCerrar.Cancel = true;
    ListSelLugFP.onClick = [this] { ListSelLugFPClick(); };
    reja.onDblClick = [this] { rejaDblClick(); };
    reja.onDrawCell = [this](ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s) {
        rejaDrawCell(c, col, fila, r, s);
    };
    reja.onMouseMove = [this](ui::Shift, int, int) { PanelMapa.Hide(); };
    TimerEstrellas.onTimer = [this] { TimerEstrellasTimer(); };
    ListImp.onClick = [this] { ListImpClick(); };
    BotAceptar.onClick = [this] { BotAceptarClick(); };
}

// The three maps stack in one panel at (izq, arriba); the lists and the close button go under it,
// and the grid starts 20 px right of the map and ends 10 px before x 1004.
void VistaLugares::Disenar(int izq, int arriba) {
    PanelMapas.SetBounds(izq, arriba, g::kAnchoMapa, g::kAltoMapaZona);
    PanelMapas.BevelOuter = ui::Bevel::None;
    mapa.SetBounds(0, 0, g::kAnchoMapa, g::kAltoMapa);
    mapac.SetBounds(0, 0, g::kAnchoMapa, g::kAltoMapaZona);
    mapam.SetBounds(0, 0, g::kAnchoMapa, g::kAltoMapaZona);
    ListSelLugFP.SetBounds(izq, arriba + g::kAltoMapaZona + 10, g::kAnchoMapa, 300);
    ListSelLugFP.ItemHeight = kAltoFila;
    listBarcelona.SetBounds(izq, arriba + g::kAltoMapaZona + 10, g::kAnchoMapa, 200);
    listBarcelona.ItemHeight = kAltoFila;
    BotCerrar.SetBounds(izq, arriba + g::kAltoMapaZona + 215, 100, 28);
    BotCerrar.Caption = "X";
    reja.SetBounds(izq + g::kAnchoMapa + 20, 110, 1004 - (izq + g::kAnchoMapa + 20) - 10, 510);
    // Town, centre (or what a place teaches), phone.
    reja.SetColCount(3);
    reja.SetRowCount(1);
    reja.FixedCols = 0;
    reja.FixedRows = 0;
    // The middle column takes what is left after the town, the phone and room for the scroll bar.
    reja.ColWidths = {kAnchoPueblo, reja.Width - kAnchoPueblo - kAnchoTelefono - kAnchoBarra, kAnchoTelefono};
    reja.DefaultRowHeight = kAltoFila;
    reja.GridLines = false;
    LabelEjemplo.SetBounds(reja.Left, reja.Top + reja.Height + 4, reja.Width, 36);
    LabelEjemplo.WordWrap = true;
    LabelEjemplo.Transparent = true;
    PanelImp.SetBounds(350, 200, 420, 330);
    LabelImp1.SetBounds(10, 8, 400, 40);
    LabelImp1.WordWrap = true;
    ListImp.SetBounds(10, 52, 400, 200);
    LabelImp2.SetBounds(10, 256, 400, 36);
    LabelImp2.WordWrap = true;
    BotAceptar.SetBounds(160, 294, 100, 30);
    PanelMapa.SetBounds(0, 0, 115, 17);
    PanelMapa.color = ui::colores::White;
    PanelMapa.BevelOuter = ui::Bevel::None;
    // The view starts hidden until an entry opens it.
    Ocultar();
}

void VistaLugares::CargarMapas() {
    ReponerMapa();
    mapac.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapac));
    mapam.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapam));
}

void VistaLugares::ReponerMapa() { mapa.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapa)); }

// Stops the blinking, hides every part but the region map itself (whose panel is hidden too) and
// ends any region picking for print.
void VistaLugares::Ocultar() {
    TimerEstrellas.Stop();
    Mostrar({&PanelMapas, &mapac, &mapam, &ListSelLugFP, &listBarcelona, &BotCerrar, &reja, &LabelEjemplo, &PanelImp,
             &PanelMapa},
            false);
    mapa.Show();
    EligiendoRegiones = false;
}

// ---- title first --------------------------------------------------------------

void VistaLugares::AbrirTitulo(int titulo) {
    // The flags are set before Ocultar; the map is restored so marks drawn on it before are gone,
    // and the blink starts at radius 1 in white.
    ModoPorTitulo = true;
    ModoPorLugar = false;
    Titulo = titulo;
    RegionConTitulo = RegionesConTitulo(nivel_, titulo);
    Ocultar();
    ReponerMapa();
    PanelMapas.Show();
    radio_ = 1;
    relleno_ = ui::colores::White;
    if (nivel_ != Nivel::Programas) TimerEstrellas.Start();  // the programmes' map has no marks
}

// Each tick draws a disc of radius radio_ in relleno_ at every region offering the title, then
// picks the next colour by the current radius and steps the radius 1, 2, 3, 1. Trace: radius 1
// white, then yellow at 2, navy at 3, maroon at 1, yellow at 2 again. Discs build up on the
// picture until ReponerMapa.
void VistaLugares::TimerEstrellasTimer() {
    ui::Canvas c = mapa.GetCanvas();
    c.brush = {relleno_, ui::BrushStyle::Solid};
    c.pen = {ui::colores::White, 1};
    for (int i = 1; i <= kRegiones; ++i) {
        if (!RegionConTitulo[static_cast<std::size_t>(i)]) continue;
        const g::Punto p = g::PuntoRegion(i);
        c.Ellipse({p.x - radio_, p.y - radio_, p.x + radio_, p.y + radio_});
    }
    static const ui::Color siguiente[] = {ui::Color(0xFF, 0xFF, 0x00), ui::Color(0x00, 0x00, 0x80),
                                          ui::Color(0x80, 0x00, 0x00)};
    relleno_ = siguiente[radio_ - 1];
    radio_ = radio_ % 3 + 1;
}

// ---- the maps -----------------------------------------------------------------

void VistaLugares::mapaMouseMove(int x, int y) {
    RegionBajoPuntero(mapa, PanelMapa, {PanelMapas.Left, PanelMapas.Top}, x, y);
}

void VistaLugares::mapacMouseMove(int x, int y) {
    ZonaBajoPuntero(mapac, PanelMapa, {PanelMapas.Left, PanelMapas.Top}, x, y, g::Rejilla::Comarcas, g::kComarcas,
                    NombreComarca, 115);
}

void VistaLugares::mapamMouseMove(int x, int y) {
    ZonaBajoPuntero(mapam, PanelMapa, {PanelMapas.Left, PanelMapas.Top}, x, y, g::Rejilla::ZonasMadrid,
                    g::kZonasMadrid, NombreZona, 250);
}

// A click out of range yields a number the Elegir methods reject.
void VistaLugares::mapaMouseUp(int x, int y) { ElegirRegion(NumeroEnMapa(g::Rejilla::Regiones, x, y, kRegiones)); }
void VistaLugares::mapacMouseUp(int x, int y) { ElegirComarca(NumeroEnMapa(g::Rejilla::Comarcas, x, y, g::kComarcas)); }
void VistaLugares::mapamMouseUp(int x, int y) {
    ElegirZona(NumeroEnMapa(g::Rejilla::ZonasMadrid, x, y, g::kZonasMadrid));
}

// While regions are picked for print a click adds a region once to the pick and the list, and does
// nothing more. Otherwise the provinces are listed first; by title the grid shows the region's
// places for the title, or a single row saying there are none (with a beep only on the programmes'
// level), then the owner's callback runs. By place a lone province opens at once; Catalonia and
// Madrid get their detailed map except on the programmes' level; any other region lists its
// provinces.
void VistaLugares::ElegirRegion(int region) {
    if (region < 1 || region > kRegiones) return;
    if (EligiendoRegiones) {
        if (std::find(RegionesElegidas.begin(), RegionesElegidas.end(), region) != RegionesElegidas.end()) return;
        RegionesElegidas.push_back(region);
        ListImp.Add(g::NombreRegion(region));
        return;
    }
    PanelMapa.Hide();
    RegionElegida = region;
    ListarProvincias();
    if (ModoPorTitulo) {
        if (enl_.PanelSelTit) enl_.PanelSelTit->Caption = T(txt::CentrosZonaElegida);
        auto filas = LugaresDeTituloEnRegion(nivel_, Titulo, region);
        if (filas.empty()) {
            if (nivel_ == Nivel::Programas) f_.app.Beep();
            filas.push_back({T(txt::NoHayCentros), "", 0});
        }
        RejaConTitulos = false;
        MostrarRejilla(filas);
        if (enl_.lugaresDeTitulo) enl_.lugaresDeTitulo(region, filas);
        return;
    }
    if (!ModoPorLugar) return;
    PueblosMostrados = false;
    Comarca = Zona = 0;
    Mostrar({&PanelMapas, &mapac, &mapam, &listBarcelona, &BotCerrar}, false);
    if (enl_.BotInternet) enl_.BotInternet->Show();
    if (provincias_.size() == 1) {
        ListSelLugFP.Clear();
        ListSelLugFP.Add(provincias_[0]);
        ListSelLugFP.ItemIndex = 0;
        ListSelLugFPClick();
        return;
    }
    // The programmes have no detailed maps: their provinces are listed.
    if ((region == kCataluna || region == kMadrid) && nivel_ != Nivel::Programas) {
        PanelMapas.Show();
        mapa.Hide();
        (region == kCataluna ? mapac : mapam).Show();
        return;
    }
    ListSelLugFP.Show();
}

// primera_ is the region's first province number; ListSelLugFPClick adds the row to it to find the
// one chosen.
void VistaLugares::ListarProvincias() {
    provincias_ = ProvinciasDeRegion(RegionElegida);
    primera_ = PrimeraProvincia(RegionElegida);
    ListSelLugFP.Clear();
    for (const auto& p : provincias_) ListSelLugFP.Add(p);
    ListSelLugFP.ItemIndex = -1;
}

void VistaLugares::ElegirComarca(int comarca) {
    if (comarca < 1 || comarca > g::kComarcas) return;
    PanelMapa.Hide();
    // The Barcelonès is not opened: its parts, stored after the kComarcas comarcas in the
    // catalogue, are offered in listBarcelona above the other controls.
    if (comarca == kBarcelones) {
        listBarcelona.Clear();
        for (int i = g::kComarcas + 1; i <= g::CatFp().numComarcas; ++i)
            listBarcelona.Add(g::CatFp().comarca[static_cast<std::size_t>(i)].str());
        Mostrar({&listBarcelona, &BotCerrar}, true);
        listBarcelona.BringToFront();
        BotCerrar.BringToFront();
        return;
    }
    AbrirComarca(comarca);
}

void VistaLugares::AbrirComarca(int comarca) {
    Comarca = comarca;
    Zona = 0;
    ambito_ = AmbitoDeComarca(comarca);
    EtiquetaLugar = g::CatFp().comarca[static_cast<std::size_t>(comarca)].str();
    AbrirLugares();
}

void VistaLugares::listBarcelonaClick() {
    // No selection gives ItemIndex -1 and so r 0, ignored. Row r opens comarca kComarcas + r, but
    // row 5 opens the Barcelonès; the upper check skips a part the catalogue lacks.
    const int r = listBarcelona.ItemIndex + 1;
    if (r < 1) return;
    Mostrar({&listBarcelona, &BotCerrar}, false);
    // The fifth row is the rest of the Barcelonès: the comarca itself.
    const int c = r == 5 ? kBarcelones : g::kComarcas + r;
    if (c <= g::CatFp().numComarcas) AbrirComarca(c);
}

void VistaLugares::BotCerrarClick() { Mostrar({&listBarcelona, &BotCerrar}, false); }

void VistaLugares::ElegirZona(int zona) {
    if (zona < 1 || zona > g::kZonasMadrid) return;
    PanelMapa.Hide();
    Zona = zona;
    Comarca = 0;
    ambito_ = AmbitoDeZona(zona);
    EtiquetaLugar = "Madrid";
    AbrirLugares();
}

// ---- provinces, towns and places ----------------------------------------------

void VistaLugares::EntrarPorLugar() {
    regreso_.activo = false;
    ModoPorLugar = true;
    ModoPorTitulo = false;
    Ocultar();
    ReponerMapa();
    PanelMapas.Show();
    if (enl_.PanelCarSel) enl_.PanelCarSel->Caption.clear();
    VerTodaFP = false;
    if (enl_.PanelSelTit) enl_.PanelSelTit->Caption = TituloDeLugares();
    reja.cursor = ui::Cursor::HandPoint;
    MostrarRejilla({});
    reja.Show();
    RejaConTitulos = true;
    VerTodaFP = false;
    PueblosMostrados = false;
    Comarca = Zona = 0;
    ambito_ = {};
    RegionElegida = 0;
}

// The list plays two parts by PueblosMostrados: provinces first, towns after. With a single
// province n is 1 whatever the row. Example: primera_ 7 and the second row give n 2 and province
// ProvinciaLeida(nivel_, 8). A province fills the grid and its towns replace the provinces in the
// list; a town scrolls the grid to its place's row.
void VistaLugares::ListSelLugFPClick() {
    const int fila = ListSelLugFP.ItemIndex;
    if (!PueblosMostrados) {
        const int n = provincias_.size() == 1 ? 1 : fila + 1;
        if (n < 1 || n > static_cast<int>(provincias_.size())) return;
        Comarca = Zona = 0;
        const int provincia = ProvinciaLeida(nivel_, primera_ + n - 1);
        ambito_ = AmbitoDeProvincia(provincia);
        EtiquetaLugar = provincias_[static_cast<std::size_t>(n - 1)];
        largos_ = NombresLargos(ClaveProvincia(provincia), nivel_);
        AbrirLugares();
        ListarPueblos();
        ListSelLugFP.Show();
        PueblosMostrados = true;
        return;
    }
    if (fila < 0 || fila >= static_cast<int>(pueblos_.size())) return;
    reja.TopRow = rejilla_.FilaDe(pueblos_[static_cast<std::size_t>(fila)].lugar);
    reja.Row = reja.TopRow;
}

// What heads the places grid: its buttons and titles.
void VistaLugares::MostrarCabeceraDeLugares() {
    if (enl_.BotImprimir) enl_.BotImprimir->Show();
    if (enl_.BotTodaFP) {
        enl_.BotTodaFP->Show();
        enl_.BotTodaFP->Caption = VerTodaFP ? T(SoloNivel()) : T(txt::TodaLaFp);
    }
    if (enl_.PanelSelTit) enl_.PanelSelTit->Caption = TituloDeLugares();
    if (enl_.PanelCarSel) enl_.PanelCarSel->Caption = EtiquetaLugar;
}

// The grid of every kept place of the current province, comarca or zone.
void VistaLugares::AbrirLugares() {
    if (ambito_.tabla == 0) return;
    MostrarCabeceraDeLugares();
    rejilla_ = FilasDeLugares(nivel_, ambito_, LugaresDe(nivel_, ambito_, VerTodaFP), VerTodaFP, T(txt::Pcpi));
    RejaConTitulos = true;
    MostrarRejilla(rejilla_.filas);
}

// The grid keeps at least one row, so an empty list leaves a single blank row; row 0 is cleared
// for that case. FilaTitulo runs parallel to the rows and holds each row's title, 0 for none. A
// place keeps its '-' in column 0 only, which is what rejaDrawCell checks.
void VistaLugares::MostrarRejilla(const std::vector<Fila>& filas) {
    reja.SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
    for (int c = 0; c < 3; ++c) reja.Cell(c, 0).clear();
    FilaTitulo.assign(static_cast<std::size_t>(reja.RowCount()), 0);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int r = static_cast<int>(i);
        const Fila& f = filas[i];
        std::string pueblo, resto = f.texto;
        if (f.lugar) {
            // A place: its town and its centre in columns of their own.
            const bool cabecera = !f.texto.empty() && f.texto[0] == '-';
            const PartesLugar p = PartesDeLugar(cabecera ? std::string_view(f.texto).substr(1) : f.texto);
            pueblo = (cabecera ? "-" : "") + p.pueblo;
            resto = p.centro;
        } else if (!f.texto.empty() && f.texto[0] == '-' && f.titulo == 0 && f.texto.rfind("- ", 0) == 0) {
            // A province's heading reads from the first column.
            pueblo = g::QuitarBlancosFinales(f.texto);
            resto.clear();
        }
        reja.Cell(0, r) = pueblo;
        reja.Cell(1, r) = resto;
        reja.Cell(2, r) = f.telefono;
        FilaTitulo[i] = f.titulo;
    }
    reja.TopRow = 0;
    reja.Row = 0;
    reja.Show();
    // The note is shown only when there are rows.
    LabelEjemplo.Caption = NotaDeEjemplo(RegionElegida);
    LabelEjemplo.Visible = !filas.empty();
}

// Works only by place with an area chosen; flips the level and rebuilds the grid and, if shown,
// the towns.
void VistaLugares::BotTodaFPClick() {
    if (!ModoPorLugar || ambito_.tabla == 0) return;
    VerTodaFP = !VerTodaFP;
    AbrirLugares();
    if (PueblosMostrados) ListarPueblos();
}

void VistaLugares::ListarPueblos() {
    pueblos_ = Pueblos(ambito_, LugaresDe(nivel_, ambito_, VerTodaFP), largos_, nivel_);
    ListSelLugFP.Clear();
    for (const auto& p : pueblos_) ListSelLugFP.Add(p.nombre);
    ListSelLugFP.ItemIndex = -1;
}

// Only rows carrying a title open anything, and only when the owner gave abrirTitulo; the full
// state is saved first so VolverALugares can bring this grid back.
void VistaLugares::rejaDblClick() {
    const int fila = reja.Row;
    if (!RejaConTitulos || !enl_.abrirTitulo || fila < 0 || fila >= static_cast<int>(FilaTitulo.size())) return;
    const int t = FilaTitulo[static_cast<std::size_t>(fila)];
    if (t == 0) return;
    regreso_ = {true,      ambito_,          rejilla_,           provincias_,   pueblos_,
                primera_,  RegionElegida,    Comarca,            Zona,          reja.TopRow,
                PueblosMostrados, VerTodaFP, largos_,            ListSelLugFP.Visible, mapac.Visible,
                mapam.Visible, EtiquetaLugar};
    RejaConTitulos = false;
    Ocultar();
    ModoPorTitulo = true;
    ModoPorLugar = false;
    if (enl_.abrirTitulo) enl_.abrirTitulo(t);
}

// A band row fills maroon with white text and column 0 drops its '-'; other rows use the grid's
// colour unless selected, then print the text 1 px higher than a band.
void VistaLugares::rejaDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s) {
    const std::string& texto = reja.CellText(col, fila);
    // A row whose first column starts with "-" (a place or a province) is a
    // band across the row.
    const std::string& primera = reja.CellText(0, fila);
    if (!primera.empty() && primera[0] == '-') {
        c.brush.color = ui::colores::Maroon;
        c.FillRect(r);
        c.font.color = ui::colores::White;
        c.brush.style = ui::BrushStyle::Clear;
        c.TextOut(r.left + 2, r.top + 2, col == 0 ? texto.substr(1) : texto);
        return;
    }
    if (!s.selected) c.brush.color = reja.EffectiveColor();
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 2, r.top + 1, texto);
}

// The programmes' level has one fixed heading; the other levels name the level shown.
std::string VistaLugares::TituloDeLugares() const {
    if (nivel_ == Nivel::Programas) return T(txt::DondeSeImparten);
    return T(txt::Titulos) + " - " + T(VerTodaFP ? 391 : SoloNivel());
}

// ---- back ---------------------------------------------------------------------

bool VistaLugares::VolverALugares() {
    if (!regreso_.activo) return false;
    Regreso r = std::move(regreso_);
    regreso_.activo = false;
    Ocultar();
    ReponerMapa();
    ModoPorLugar = true;
    ModoPorTitulo = false;
    ambito_ = r.ambito;
    rejilla_ = std::move(r.rejilla);
    provincias_ = std::move(r.provincias);
    pueblos_ = std::move(r.pueblos);
    primera_ = r.primera;
    RegionElegida = r.region;
    Comarca = r.comarca;
    Zona = r.zona;
    PueblosMostrados = r.pueblosMostrados;
    VerTodaFP = r.verTodaFP;
    largos_ = r.largos;
    EtiquetaLugar = r.etiqueta;
    ListSelLugFP.Clear();
    if (PueblosMostrados)
        for (const auto& p : pueblos_) ListSelLugFP.Add(p.nombre);
    else
        for (const auto& p : provincias_) ListSelLugFP.Add(p);
    ListSelLugFP.ItemIndex = -1;
    ListSelLugFP.Visible = r.lista;
    if (r.mapac || r.mapam) {
        PanelMapas.Show();
        mapa.Hide();
        mapac.Visible = r.mapac;
        mapam.Visible = r.mapam;
    }
    if (enl_.BotInternet && RegionElegida > 0) enl_.BotInternet->Show();
    MostrarCabeceraDeLugares();
    reja.cursor = ui::Cursor::HandPoint;
    MostrarRejilla(rejilla_.filas);
    reja.TopRow = r.filaArriba;
    RejaConTitulos = true;
    return true;
}

// Three steps, one per call: towns back to provinces (only when there were several); any list, a
// filled grid or a detailed map back to the region map; else to the caller's menu, with the view
// hidden. enListas is taken before anything changes. Example: a region with one province goes from
// its towns straight to the map.
VistaLugares::Paso VistaLugares::RetrocederPorLugar() {
    const bool enListas = ListSelLugFP.Visible || (reja.Visible && ambito_.tabla != 0);
    if (PueblosMostrados && provincias_.size() > 1) {
        PueblosMostrados = false;
        ambito_ = {};
        MostrarRejilla({});
        LabelEjemplo.Hide();
        ListarProvincias();
        ListSelLugFP.Show();
        if (enl_.PanelCarSel) enl_.PanelCarSel->Caption.clear();
        return Paso::Provincias;
    }
    if (enListas || mapac.Visible || mapam.Visible) {
        Mostrar({&ListSelLugFP, &mapac, &mapam, &listBarcelona, &BotCerrar, &LabelEjemplo}, false);
        if (enl_.BotImprimir) enl_.BotImprimir->Hide();
        if (enl_.BotTodaFP) enl_.BotTodaFP->Hide();
        PanelMapas.Show();
        mapa.Show();
        ambito_ = {};
        Comarca = Zona = 0;
        PueblosMostrados = false;
        MostrarRejilla({});
        LabelEjemplo.Hide();
        if (enl_.PanelCarSel) enl_.PanelCarSel->Caption.clear();
        VerTodaFP = false;
        if (enl_.PanelSelTit) enl_.PanelSelTit->Caption = TituloDeLugares();
        return Paso::Mapa;
    }
    if (enl_.BotImprimir) enl_.BotImprimir->Hide();
    if (enl_.BotTodaFP) enl_.BotTodaFP->Hide();
    if (enl_.BotInternet) enl_.BotInternet->Hide();
    ReponerMapa();
    Ocultar();
    RejaConTitulos = false;
    return Paso::Menu;
}

// ---- printing -------------------------------------------------------------------

bool VistaLugares::HayLugarElegido() const { return ModoPorLugar && ambito_.tabla != 0 && !rejilla_.filas.empty(); }

std::vector<Fila> VistaLugares::FilasDelLugar() const { return rejilla_.filas; }

VistaLugares::Informe VistaLugares::InformeDelLugar() const {
    Informe inf;
    // The report names the level it lists: grado medio or grado superior.
    inf.lineas.push_back(T(txt::OfertaDeEstudios) + ": " + g::Recortar(EtiquetaLugar) + " - " + T(nivel_ == Nivel::Superior ? 47 : 113));
    auto filas = FilasDelLugar();
    // The example note goes last, as a row of its own with no phone.
    filas.push_back({NotaDeEjemplo(RegionElegida), "", 0});
    for (const auto& f : filas) {
        // A row starting with '-' makes its first report line bold; the index is taken before its
        // lines are added.
        if (!f.texto.empty() && f.texto[0] == '-') inf.negritas.push_back(static_cast<int>(inf.lineas.size()));
        for (const auto& l : LineasDeInforme(f)) inf.lineas.push_back(l);
    }
    return inf;
}

// Earlier picks are cleared and the print panel stands over the region map; until Aceptar, map
// clicks go to the pick in ElegirRegion.
void VistaLugares::PedirRegiones() {
    LabelImp1.Caption = T(txt::ImprimirComunidades1) + " " + T(txt::ImprimirComunidades2);
    LabelImp2.Caption = T(txt::ImprimirComunidades3) + " " + T(txt::ImprimirComunidades4);
    BotAceptar.Caption = T(txt::Aceptar);
    ListImp.Clear();
    RegionesElegidas.clear();
    EligiendoRegiones = true;
    Mostrar({&PanelImp, &PanelMapas, &mapa}, true);
    Mostrar({&mapac, &mapam}, false);
    PanelImp.BringToFront();
}

// Clicking a picked region removes it; the pick and the list stay in step by index.
void VistaLugares::ListImpClick() {
    const int i = ListImp.ItemIndex;
    if (i < 0 || i >= static_cast<int>(RegionesElegidas.size())) return;
    RegionesElegidas.erase(RegionesElegidas.begin() + i);
    ListImp.Items.erase(ListImp.Items.begin() + i);
}

// Picking ends, then the owner's callback runs; RegionesElegidas still holds the picks.
void VistaLugares::BotAceptarClick() {
    PanelImp.Hide();
    EligiendoRegiones = false;
    ListImp.Clear();
    if (enl_.regionesElegidas) enl_.regionesElegidas();
}

}  // namespace lugares
