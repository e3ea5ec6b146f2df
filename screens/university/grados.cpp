#include "grados.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "MapaEstrellas.h"
#include "cargadores.h"
#include "catalogo.h"
#include "comun.h"
#include "hub/aviso.h"
#include "informe.h"

using namespace pantallas;
namespace g = globales;
namespace campo = registros::GradoCampo;

namespace {

TForm1* unico = nullptr;

constexpr int kFilasRamas = 400;  // FilaCabecera's rows
constexpr int kAnchoTrabajo = 60;
constexpr const char* kRegistroTitulos = "https://www.educacion.gob.es/ruct/home";

std::string Recortar(std::string_view s) {
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return g::QuitarBlancosFinales(s.substr(a));
}

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// A mark in tenths as four characters: 65 -> " 6,5", 125 -> "12,5", 10 -> "  - ".
std::string TextoNota(int v) {
    if (v == registros::DatCarn::sinNota) return "  - ";
    char b[8];
    std::snprintf(b, sizeof b, "%3d", v % 1000);
    std::string s(b);
    return s.substr(0, 2) + "," + s.substr(2);
}

std::string Rama(int rama) { return rama >= 1 && rama <= 5 ? T(514 + rama) : std::string(); }

std::string_view Universidades(int grado) {
    if (grado < 1 || grado > registros::kGrados) return {};
    return g::Cat().datcarn.universidades[static_cast<std::size_t>(grado)].vista();
}
int NotaEn(int grado, std::size_t k) {
    const auto notas = g::Cat().datcarn.notas[static_cast<std::size_t>(grado)].vista();
    return k < notas.size() ? static_cast<unsigned char>(notas[k]) : registros::DatCarn::sinNota;
}
const g::Universidad& Universidad(int u) {
    static const g::Universidad vacia;
    return u >= 1 && u <= g::Cat().numUniversidades ? g::Cat().lugar[static_cast<std::size_t>(u)] : vacia;
}
std::string NombreUniversidad(int u) { return g::AjustarAncho(Universidad(u).nombre.vista(), 35); }

std::string Materia(int i) {
    return i >= 1 && i <= g::Cat().materiasp.cuenta ? Recortar(g::Cat().materiasp.linea(i)) : std::string();
}

ui::Control* Ctl(ui::Component* c) { return dynamic_cast<ui::Control*>(c); }

}  // namespace

TForm1* Form1() { return unico; }

TForm1::TForm1(ui::Application& app) : ui::Form(app, "TForm1") {
    unico = this;

    // Layout of the designer.
    PanelMenu.SetBounds(380, 190, 264, 7 * 44 + 8);
    ui::Button* menu[] = {&menunuevo1, &menuCarUni3, &BotDobles, &Botinfo, &Menui4, &menui6, &menui5};
    for (int i = 0; i < 7; ++i) menu[i]->SetBounds(8, 8 + 44 * i, 248, 38);
    PanelMenu2.SetBounds(0, 0, 260, 4 * 44 + 8);
    ui::Button* m2[] = {&BotMaster, &botinfo1, &botinfo2, &botinfo3};
    for (int i = 0; i < 4; ++i) m2[i]->SetBounds(8, 8 + 44 * i, 244, 38);
    PanelMenu4.SetBounds(0, 0, 260, 4 * 44 + 8);
    ui::Button* m4[] = {&BotArtesPlas, &BotMusica, &BotDanza, &BotDramatico};
    for (int i = 0; i < 4; ++i) m4[i]->SetBounds(8, 8 + 44 * i, 244, 38);

    PanelTree.SetBounds(30, 60, 330, 640);
    ButtonRetroN.SetBounds(8, 8, 100, 30);
    ComboAgru.SetBounds(116, 8, 206, 30);
    Labelgrados.SetBounds(8, 44, 314, 20);
    for (ui::Control* l : {static_cast<ui::Control*>(&Listramas), static_cast<ui::Control*>(&listgrados),
                           static_cast<ui::Control*>(&tree)})
        l->SetBounds(8, 68, 314, 564);
    Listramas.style = ui::ListStyle::OwnerDrawFixed;
    Listramas.ItemHeight = 40;
    listgrados.style = ui::ListStyle::OwnerDrawFixed;
    listgrados.ItemHeight = 17;
    tree.Images = &ImageList1;

    PanelSelTit.SetBounds(372, 40, 620, 30);
    PanelSel.SetBounds(372, 74, 620, 520);
    for (ui::Control* l : {static_cast<ui::Control*>(&ListSel), static_cast<ui::Control*>(&listSel2),
                           static_cast<ui::Control*>(&GridNotas)})
        l->SetBounds(4, 4, 612, 512);
    ListSel.style = ui::ListStyle::OwnerDrawFixed;
    ListSel.ItemHeight = 17;
    GridNotas.SetColCount(2);
    GridNotas.SetRowCount(1);
    GridNotas.FixedCols = 0;
    GridNotas.FixedRows = 0;
    GridNotas.ColWidths = {500, 90};
    GridNotas.DefaultRowHeight = 18;
    GridNotas.GridLines = false;
    PanelCarSel.SetBounds(372, 600, 620, 4);
    LabelMaster.SetBounds(376, 78, 612, 20);
    LabelMaster2.SetBounds(376, 100, 612, 20);
    LabelG4.SetBounds(376, 700, 300, 20);
    LabelG4.Hide();  // belongs to the degree-structure diagram, not built yet
    RichSalidas.SetBounds(376, 78, 612, 512);

    ui::Button* detalle[] = {&BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotCorte, &BotPonde, &BotImprimirN};
    // Two rows, so that every caption is read whole.
    for (int i = 0; i < 7; ++i) detalle[i]->SetBounds(372 + 156 * (i % 4), 648 + 38 * (i / 4), 152, 34);
    BotMaster.SetBounds(8, 8, 244, 38);
    // A university's view has no degree buttons: its own two take their row.
    BotIntUni.SetBounds(372, 648, 230, 34);
    BotImprimir.SetBounds(610, 648, 150, 34);
    BotRetroceder.SetBounds(30, 60, 120, 30);

    PanelEstrellas.SetBounds(20, 130, g::kAnchoMapa, g::kAltoMapa);
    PanelEstrellas.BevelOuter = ui::Bevel::None;
    mapa.SetBounds(0, 0, g::kAnchoMapa, g::kAltoMapa);
    ListComunidad.SetBounds(30, 100, 330, 560);
    ListComunidad.style = ui::ListStyle::OwnerDrawFixed;
    ListComunidad.ItemHeight = 20;
    PanelMapa.SetBounds(0, 0, 115, 17);
    PanelMapa.color = ui::colores::White;
    PanelMapa.BevelOuter = ui::Bevel::None;

    // Wiring, once.
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    menunuevo1.onClick = [this] { menunuevo1Click(); };
    menuCarUni3.onClick = [this] { MenuCarUni3Click(); };
    menui5.onClick = [this] { menui5Click(); };
    ComboAgru.onChange = [this] { ComboAgruChange(); };
    Listramas.onClick = [this] { ListramasClick(); };
    Listramas.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListramasDrawItem(c, i, r, s); };
    listgrados.onClick = [this] { listgradosClick(); };
    listgrados.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { listgradosDrawItem(c, i, r, s); };
    tree.onClick = [this] { TreeClick(); };
    tree.onPaintText = [this](ui::Canvas& c, int n) { treePaintText(c, n); };
    tree.onGetImageIndex = [this](int n, bool sel, int& i) { treeGetImageIndex(n, sel, i); };
    ButtonRetroN.onClick = [this] { ButtonRetroNClick(); };
    BotUni.onClick = [this] { BotUniClick(); };
    BotReq.onClick = [this] { BotReqClick(); };
    BotSal.onClick = [this] { BotSalClick(); };
    BotImprimirN.onClick = [this] { BotImprimirNClick(); };
    BotImprimir.onClick = [this] { BotImprimirClick(); };
    BotRetroceder.onClick = [this] { BotRetrocederClick(); };
    BotIntUni.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { BotIntUniMouseUp(); };
    mapa.onMouseMove = [this](ui::Shift, int x, int y) { mapaMouseMove(x, y); };
    mapa.onClick = [this] { mapaClick(); };
    ListComunidad.onClick = [this] { ListComunidadClick(); };
    ListComunidad.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListComunidadDrawItem(c, i, r, s); };
    ListSel.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListSelDrawItem(c, i, r, s); };
    GridNotas.onDblClick = [this] { GridNotasDblClick(); };
    GridNotas.onDrawCell = [this](ui::Canvas& c, int col, int f, ui::Rect r, ui::DrawState s) { GridNotasDrawCell(c, col, f, r, s); };
    // Hovering the menu opens and closes its sub-menus.
    Botinfo.onMouseMove = [this](ui::Shift, int, int) { OcultarSubmenus(false, true); PanelMenu2.Show(); };
    PanelMenu2.onMouseMove = Botinfo.onMouseMove;
    Menui4.onMouseMove = [this](ui::Shift, int, int) { OcultarSubmenus(true, false); PanelMenu4.Show(); };
    for (ui::Button* b : {&menuCarUni3, &BotDobles, &menui6})
        b->onMouseMove = [this](ui::Shift, int, int) { OcultarSubmenus(true, true); };
    degradeini.onMouseMove = [this](ui::Shift, int, int) {
        OcultarSubmenus(true, true);
        PanelMapa.Hide();
    };
    Panelinicio.onMouseMove = [this](ui::Shift, int, int) { PanelMapa.Hide(); };

    // The star map is created before this screen at start-up; a test that
    // builds this screen alone gets its own.
    Estrellas = dynamic_cast<TForm7*>(app.FindForm("TForm7"));
    if (!Estrellas) Estrellas = &app.CreateForm<TForm7>();
    Estrellas->Regiones = RegionConUniversidades.data();
    Estrellas->onRegion = [this](int region) {
        RegionActual = region;
        // Scroll the universities grid to the region's block, when it has one.
        if (region >= 1 && region <= 19 && PrimeraFilaRegion[static_cast<std::size_t>(region)] > 0)
            GridNotas.TopRow = PrimeraFilaRegion[static_cast<std::size_t>(region)];
    };

    FormCreate();
}

void TForm1::FormCreate() {
    // 1. Geometry and bands.
    ReglaGeometria(*this);
    TilArr.SetBounds(0, 0, 1024, 30);
    TilIzq.SetBounds(0, 0, 20, 768);
    TilDer.SetBounds(1004, 0, 20, 768);
    Panelinicio.SetBounds(0, 0, 1024, 768);
    Panelinicio.BevelOuter = ui::Bevel::None;
    degradeini.SetBounds(0, 0, 1024, 768);
    labelCentro.SetBounds(372, 730, 620, 26);
    labelCentro.alignment = ui::Alignment::Center;
    // 2. The browser moves these; the back step puts them back.
    topSel_ = PanelSel.Top;
    topSelTit_ = PanelSelTit.Top;
    topCarSel_ = PanelCarSel.Top;
    // 3. State.
    CarreraActual = 0;
    RamasVisibles = true;
    ModoRegiones = ModoNavegacion = ModoDobles = ModoMaster = ModoOtros = ModoArtes = false;
    Informando = false;
    EntregaPendiente = false;
    // 4. Shared pictures and the lists of pictures.
    mapa.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapa));
    Mosaico(TilArr, g::ImagenCompartida::Marcoar);
    Mosaico(degradeini, g::ImagenCompartida::Suelo);
    Mosaico(TilDer, g::ImagenCompartida::Marcode);
    Mosaico(TilIzq, g::ImagenCompartida::Marcoiz);
    ImageList1.frames.Clear();
    ImageList1.AddStrip(ui::Bitmap::LoadFromFile(g::DirPrograma + "ImageListVinetas.png"));
    ImageListRamas.frames.Clear();
    ImageListRamas.AddStrip(ui::Bitmap::LoadFromFile(g::DirPrograma + "ImageListRamas.png"));
    // 5.
    Refrescar();
    // 6. One look for every component.
    for (const auto& comp : Components()) {
        ui::Component* c = comp.get();
        if (auto* l = dynamic_cast<ui::Label*>(c)) {
            l->font.name = "Sans", l->font.size = 10, l->font.bold = true;
        } else if (auto* b = dynamic_cast<ui::Button*>(c)) {
            b->font.name = "Sans", b->font.size = 10, b->font.color = ui::colores::Black;
            b->cursor = ui::Cursor::HandPoint;
        } else if (dynamic_cast<ui::ListBox*>(c) || dynamic_cast<ui::StringGrid*>(c)) {
            Ctl(c)->font.name = "Sans", Ctl(c)->font.size = 10;
            Ctl(c)->color = C(g::ColorFondo);
        } else if (auto* t = dynamic_cast<ui::TreeView*>(c)) {
            t->font.name = "Sans", t->font.size = 9;
            t->color = C(g::ColorFondo);
        } else if (auto* p = dynamic_cast<ui::Panel*>(c)) {
            p->color = C(g::ColorPanel);
        }
    }
    LabelG4.font.size = 9;
    PanelMapa.font.size = 9;
    // 7. The plain tables, unless start-up already failed.
    if (g::FalloArranque) {
        app.Terminate();
        return;
    }
    g::CargarCatalogoFijo();
    // 8. The menu state.
    labelCentro.font.size = 15;
    labelCentro.Caption = g::NombreCentro + " - " + "2013/14";
    PanelSelTit.Caption.clear();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &PanelMenu2, &PanelMenu4, &PanelTree, &PanelSel, &PanelSelTit, &PanelCarSel, &RichSalidas,
             &LabelMaster, &LabelMaster2, &BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotCorte, &BotPonde,
             &BotImprimirN, &BotIntUni, &BotImprimir, &BotRetroceder, &PanelEstrellas, &ListComunidad,
             &PanelMapa, &listSel2})
        c->Hide();
    PanelMenu.Show();
}

void TForm1::Refrescar() {
    // 1. Sub-menus beside the menu, 30 pixels above their buttons.
    const int derecha = PanelMenu.Left + PanelMenu.Width;
    PanelMenu2.SetBounds(derecha, PanelMenu.Top + Botinfo.Top - 30, PanelMenu2.Width, PanelMenu2.Height);
    PanelMenu4.SetBounds(derecha, PanelMenu.Top + Menui4.Top - 30, PanelMenu4.Width, PanelMenu4.Height);
    Panelinicio.Show();
    // 2. Captions and colours.
    Caption = T(338) + "  " + g::NombreCentro;
    menunuevo1.Caption = T(523);
    menuCarUni3.Caption = T(503);
    BotDobles.Caption = T(242);
    Botinfo.Caption = T(79);
    Menui4.Caption = T(524);
    menui6.Caption = T(300);
    menui5.Caption = T(82);
    BotMaster.Caption = T(551);
    botinfo1.Caption = T(553);
    botinfo2.Caption = T(111) + "  " + T(178);
    botinfo3.Caption = T(346) + "  " + T(347);
    BotArtesPlas.Caption = T(525);
    BotMusica.Caption = T(526);
    BotDanza.Caption = T(527);
    BotDramatico.Caption = T(528);
    ButtonRetroN.Caption = T(82);
    BotUni.Caption = T(276);
    BotReq.Caption = T(277);
    BotSal.Caption = T(311);
    BotDoblesCar.Caption = T(242);
    BotCorte.Caption = T(296);
    BotPonde.Caption = T(719);
    BotImprimirN.Caption = T(36);
    BotImprimir.Caption = T(36);
    BotRetroceder.Caption = T(82);
    ListSel.Hint = "Clic~Clic - " + T(173);
    BotIntUni.Caption = T(173);
    BotIntUni.Hint = T(174);
    LabelMaster.Caption = T(535) + " ?";
    LabelMaster2.Caption = kRegistroTitulos;
    LabelMaster2.Hint = T(174);
    labelCentro.font.color = C(g::ColorGranate);
    labelCentro.ShadowColor = C(g::ColorSombra);
    color = C(g::ColorFondo);
    PanelSelTit.font.color = C(g::ColorTexto);
    // 3-6. The language files.
    g::CargarCatalogoIdioma();
    // 7.
    ComboAgru.Text = T(373);
    ComboAgru.Items = {T(374), T(377), T(376), T(372)};
    ComboAgru.ItemIndex = -1;
    // 8.
    if (g::FalloArranque) {
        app.Terminate();
        return;
    }
    auto& cat = g::Cat();
    cat.carreran[0] = T(48);
    cat.itinerar[0] = T(281);
    cat.fp[0] = T(294);
    cat.reqfp[0] = T(277);
    cat.fpFamilias[0] = T(279);
    cat.familias[0] = T(280);
    ModoRegiones = false;
    ModoArtes = false;
}

void TForm1::FormCloseQuery(bool& puede) {
    if (Estrellas) Estrellas->TimerEstrellas.Stop();
    Timergrado.Stop();
    Timerfrase.Stop();
    puede = false;
    if (!Form4().Preguntar(T(49))) return;
    if (ui::Form* f = app.FindForm("Tform0")) f->Show();
    g::LiberarGlobales();
    puede = true;
    app.Terminate();
}

void TForm1::botinformacionClick() { PanelMenu.Show(); }

void TForm1::OcultarSubmenus(bool menu2, bool menu4) {
    if (menu2) PanelMenu2.Hide();
    if (menu4) PanelMenu4.Hide();
}

void TForm1::menui5Click() {
    PanelMenu.Hide();
    if (AsistenteEnMarcha && AsistenteEnMarcha() && MostrarAsistente) {
        MostrarAsistente();
    } else if (ui::Form* f = app.FindForm("Tform0")) {
        f->Show();
    }
    Hide();
}

// ---- the browser -----------------------------------------------------------

void TForm1::menunuevo1Click() {
    PanelSel.Top = topSel_ + 50;
    PanelSelTit.Top = topSelTit_ + 50;
    PanelCarSel.Top = topCarSel_ + 50;
    RichSalidas.Top = LabelMaster.Top;
    ModoRegiones = true;
    ModoNavegacion = true;
    PanelMenu.Hide();
    OcultarSubmenus(true, true);
    for (ui::Control* c : {static_cast<ui::Control*>(&PanelSel), static_cast<ui::Control*>(&PanelSelTit),
                           static_cast<ui::Control*>(&PanelTree), static_cast<ui::Control*>(&Listramas)})
        c->Show();
    listgrados.Hide();
    tree.Hide();
    Labelgrados.Caption = T(375);
    ComboAgru.Text = T(373);
    ComboAgru.Items = {T(375), T(374), T(377), T(376), T(372)};
    ComboAgru.ItemIndex = -1;
    Listramas.Clear();
    for (int s = 515; s <= 519; ++s) Listramas.Add(T(s));
    Listramas.Add(T(523));
    RamasVisibles = true;
}

void TForm1::ListramasDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
    static constexpr int kDibujo[] = {0, 5, 1, 4, 2, 3};
    c.FillRect(r);
    if (i >= 0 && i < 6) ImageListRamas.Draw(c, r.left + 10, r.top, kDibujo[i]);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 65, r.top + 10, Listramas.Items[static_cast<std::size_t>(i)]);
}

void TForm1::ListramasClick() {
    const int b = Listramas.ItemIndex + 1;
    if (b < 1 || b > 6) return;
    listgrados.Show();
    Listramas.Hide();
    tree.Hide();
    FilaCabecera.fill(false);
    listgrados.Clear();
    FilaCarrera.assign(1, 0);
    bool lleno = false;
    auto anadir = [&](const std::string& texto, int grado, bool cabecera) {
        if (listgrados.Count() >= kFilasRamas) {
            lleno = true;
            return;
        }
        listgrados.Add(texto);
        FilaCarrera.push_back(grado);
        FilaCabecera[static_cast<std::size_t>(listgrados.Count())] = cabecera;
    };
    const int n = g::NumGrados();
    if (b == 1 || b == 3 || b == 4 || b == 6) {
        const auto& grupos = g::Cat().carreranb;
        for (int gr = 1; gr <= grupos.cuenta && !lleno; ++gr) {
            const int antes = listgrados.Count();
            anadir(Recortar(grupos.linea(gr)), 0, true);
            if (listgrados.Count() == antes) break;
            int puestos = 0;
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::grupo) == gr && (b == 6 || g::CampoGrado(d, campo::rama) == b)) {
                    anadir(g::NombreGrado(d), d, false);
                    ++puestos;
                }
            if (puestos == 0) {  // a heading with nothing under it is taken back
                listgrados.Items.pop_back();
                FilaCarrera.pop_back();
                FilaCabecera[static_cast<std::size_t>(antes + 1)] = false;
            }
        }
    } else {
        for (int d = 1; d <= n; ++d)
            if (g::CampoGrado(d, campo::rama) == b) anadir(g::NombreGrado(d), d, false);
    }
    if (lleno) g::Avisar(g::MensajeDesborde("carreranb", kFilasRamas));
    listgrados.ItemIndex = -1;
    listgrados.TopIndex = 0;
    RamasVisibles = false;
}

void TForm1::listgradosDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& texto = listgrados.Items[static_cast<std::size_t>(i)];
    if (FilaCabecera[static_cast<std::size_t>(std::min(i + 1, kFilasRamas))]) {
        c.brush.color = C(g::ColorRojo);
        c.FillRect(r);
        c.font.color = ui::colores::White;
        c.brush.style = ui::BrushStyle::Clear;
        c.TextOut(r.left, r.top, texto);
        return;
    }
    if (!s.selected) c.brush.color = listgrados.EffectiveColor();
    c.FillRect(r);
    ImageList1.Draw(c, r.left + 2, r.top, 3);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 20, r.top, texto);
}

void TForm1::ComboAgruChange() {
    listgrados.Hide();
    Listramas.Hide();
    tree.Show();
    const int item = ComboAgru.ItemIndex;
    if (item <= 0) {
        menunuevo1Click();
        return;
    }
    static constexpr int kTitulo[] = {375, 374, 377, 376, 372};
    Labelgrados.Caption = T(kTitulo[item]);
    tree.Clear();
    FilaCarrera.assign(1, 0);
    auto nodo = [&](int padre, const std::string& texto, int grado) {
        const int id = tree.AddChild(padre, texto);
        FilaCarrera.push_back(grado);
        return id;
    };
    const auto& cat = g::Cat();
    const int n = g::NumGrados();
    switch (item) {
    case 1: {  // by group
        std::vector<bool> hecho(static_cast<std::size_t>(cat.carreranb.cuenta) + 2, false);
        for (int d = 1; d <= n; ++d) {
            const int gr = g::CampoGrado(d, campo::grupo);
            if (gr <= 0 || gr > cat.carreranb.cuenta) {
                nodo(-1, g::NombreGrado(d), d);
                continue;
            }
            if (hecho[static_cast<std::size_t>(gr)]) continue;
            const int cab = nodo(-1, Recortar(cat.carreranb.linea(gr)), 0);
            for (int e = d; e <= n; ++e)
                if (g::CampoGrado(e, campo::grupo) == gr) nodo(cab, g::NombreGrado(e), e);
            hecho[static_cast<std::size_t>(gr)] = true;
        }
        break;
    }
    case 2: {  // by professional activity, without the 23rd and 24th
        for (int a = 1; a <= cat.numActividades; ++a) {
            if (a == 23 || a == 24) continue;
            const auto& act = cat.actividad[static_cast<std::size_t>(a)];
            const int cab = nodo(-1, Recortar(act.nombre.vista()), 0);
            std::vector<bool> profesion(static_cast<std::size_t>(g::kProfesiones) + 1, false);
            for (int p = 1; p <= cat.numProfesiones; ++p) {
                const auto& pr = cat.profesion[static_cast<std::size_t>(p)];
                profesion[static_cast<std::size_t>(p)] =
                    pr.codigoA.vista() == act.codigo.vista() || pr.codigoB.vista() == act.codigo.vista();
            }
            for (int d = 1; d <= n; ++d) {
                bool marcado = false;
                for (int k = 0; k < 4; ++k) {
                    const int p = g::CampoGrado(d, campo::profesion1 + k);
                    if (p >= 1 && p <= g::kProfesiones && profesion[static_cast<std::size_t>(p)]) marcado = true;
                }
                if (marcado) nodo(cab, g::NombreGrado(d), d);
            }
        }
        break;
    }
    case 3: {  // by itinerary; the 12th goes under the 11th
        int cab = -1;
        for (int i = 1; i <= g::kItinerarios; ++i) {
            if (i != 12) cab = nodo(-1, Recortar(cat.itinerar.linea(i)), 0);
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::itinerario1) == i) nodo(cab, g::NombreGrado(d), d);
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::itinerario2) == i) nodo(cab, g::NombreGrado(d), d);
        }
        break;
    }
    case 4: {  // all degrees; sorted only in the co-official languages
        std::vector<int> orden;
        for (int d = 1; d <= n; ++d) orden.push_back(d);
        if (g::UsarCarpetaIdioma) {
            auto clave = [](int d) { return std::string(g::CortarUtf8(g::AjustarAncho(g::Cat().carreran.linea(d), 10), 40)); };
            // Exchange sort that swaps only on strictly greater: equal keys keep file order.
            for (std::size_t i = 0; i + 1 < orden.size(); ++i)
                for (std::size_t j = 0; j + 1 < orden.size() - i; ++j)
                    if (clave(orden[j]) > clave(orden[j + 1])) std::swap(orden[j], orden[j + 1]);
        }
        for (int d : orden) nodo(-1, g::NombreGrado(d), d);
        break;
    }
    default: break;
    }
    tree.Selected = -1;
    tree.TopIndex = 0;
}

void TForm1::treePaintText(ui::Canvas& c, int n) {
    c.font.color = tree.Level(n) == 0 ? ui::colores::Maroon : ui::colores::Navy;
}

void TForm1::treeGetImageIndex(int n, bool seleccionado, int& indice) {
    indice = tree.Level(n) == 0 ? -1 : (seleccionado ? 2 : 1);
}

void TForm1::MostrarDetalle(bool si) {
    for (ui::Button* b : {&BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotPonde, &BotCorte, &BotImprimirN})
        b->Visible = si;
    BotMaster.Visible = si || PanelMenu2.Visible;
}

void TForm1::listgradosClick() {
    const int r = listgrados.ItemIndex + 1;
    if (r < 1 || r >= static_cast<int>(FilaCarrera.size())) return;
    ElegirFila(r, true);
}

// Row r of the list or tree: a heading empties the detail, a degree shows
// where it is taught. Only the list clears the double-degrees flag.
void TForm1::ElegirFila(int r, bool desdeLista) {
    if (FilaCarrera[static_cast<std::size_t>(r)] == 0) {
        ListSel.Clear();
        RichSalidas.Clear();
        GridNotas.SetRowCount(1);
        GridNotas.Cell(0, 0).clear();
        GridNotas.Cell(1, 0).clear();
        OcultarEstrellas();
        PanelSelTit.Caption.clear();
        return;
    }
    CarreraActual = FilaCarrera[static_cast<std::size_t>(r)];
    if (desdeLista) ModoDobles = false;
    MostrarDetalle(true);
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    BotUniClick();
}

void TForm1::TreeClick() {
    if (tree.Selected < 0) return;
    tree.Show();
    listgrados.Hide();
    Listramas.Hide();
    const int r = tree.Selected + 1;  // nodes are numbered in creation order
    if (r >= static_cast<int>(FilaCarrera.size())) return;
    ElegirFila(r, false);
}

void TForm1::ButtonRetroNClick() {
    if (!RamasVisibles || tree.Visible) {
        menunuevo1Click();
        return;
    }
    PanelTree.Hide();
    OcultarEstrellas();
    BotRetrocederClick();
}

void TForm1::OcultarEstrellas() {
    if (!Estrellas) return;
    Estrellas->Hide();
    Estrellas->TimerEstrellas.Stop();
}

void TForm1::AnadirTrabajo(const std::string& s) {
    if (trabajo_.size() < static_cast<std::size_t>(g::kLineasInforme)) trabajo_.push_back(s);
}

// ---- where the degree is taught -------------------------------------------

void TForm1::BotUniClick() {
    ModoDobles = false;
    if (EntregaPendiente) {
        CarreraActual = CarreraEntregada;
        EntregaPendiente = false;  // taken once: a later choice must not bring it back
    }
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    RichSalidas.Hide();
    PanelSel.Show();
    if (CarreraActual == 0) {
        ListSel.Clear();
        GridNotas.Hide();
        OcultarEstrellas();
        return;
    }
    // Lines in stored order, then grouped by region.
    struct Linea {
        std::string universidad, nota;
        int region;
    };
    std::vector<Linea> lineas;
    const std::string_view us = Universidades(CarreraActual);
    for (std::size_t k = 0; k < us.size(); ++k) {
        const int u = static_cast<unsigned char>(us[k]);
        lineas.push_back({" < " + NombreUniversidad(u), TextoNota(NotaEn(CarreraActual, k)), Universidad(u).region});
    }
    RegionConUniversidades.fill(false);
    PrimeraFilaRegion.fill(0);
    std::vector<std::pair<std::string, std::string>> filas;
    filas.push_back({"-" + Blancos(17) + T(593), ""});
    filas.push_back({"", T(296)});
    for (int r = 1; r <= 19; ++r) {
        bool cabecera = false;
        for (const auto& l : lineas) {
            if (l.region != r) continue;
            if (!cabecera) {
                filas.push_back({"- " + g::NombreRegion(r), ""});
                RegionConUniversidades[static_cast<std::size_t>(r)] = true;
                PrimeraFilaRegion[static_cast<std::size_t>(r)] = static_cast<int>(filas.size());
                cabecera = true;
            }
            filas.push_back({l.universidad, " " + l.nota});
        }
    }
    if (Informando) {
        AnadirTrabajo("");
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (i == 0) negritas_.push_back(static_cast<int>(trabajo_.size()) + 1);
            AnadirTrabajo(g::AjustarAncho(filas[i].first, 50) + filas[i].second);
        }
        return;
    }
    GridNotas.Show();
    GridNotas.SetRowCount(static_cast<int>(filas.size()));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        GridNotas.Cell(0, static_cast<int>(i)) = filas[i].first;
        GridNotas.Cell(1, static_cast<int>(i)) = filas[i].second;
    }
    GridNotas.TopRow = 0;
    GridNotas.Row = 0;
    if (Estrellas) {
        Estrellas->RecargarMapa();
        Estrellas->Show();
        Estrellas->BringToFront();
        Estrellas->TimerEstrellas.Start();
    }
}

void TForm1::MenuCarUni3Click() {
    ModoRegiones = true;
    ModoNavegacion = false;
    EntregaPendiente = false;
    ModoDobles = false;
    PanelMenu.Hide();
    PanelMenu2.Hide();
    for (ui::Control* c : {static_cast<ui::Control*>(&PanelEstrellas), static_cast<ui::Control*>(&PanelSel),
                           static_cast<ui::Control*>(&PanelSelTit), static_cast<ui::Control*>(&BotRetroceder)})
        c->Show();
    mapa.Show();
    ListSel.cursor = ui::Cursor::HandPoint;
}

void TForm1::mapaMouseMove(int x, int y) {
    if (x < 1 || x >= 282 || y < 1 || y >= 197) return;
    PanelMapa.SetBounds(x, y + 130, 115, 17);
    PanelMapa.Show();
    PanelMapa.BringToFront();
    RegionBajoRaton = g::LugarEn(g::Rejilla::Regiones, x, y);
    if (RegionBajoRaton >= 1 && RegionBajoRaton <= 19) {
        PanelMapa.Caption = g::NombreRegion(RegionBajoRaton);
        mapa.cursor = ui::Cursor::HandPoint;
    } else {
        PanelMapa.Caption.clear();
        mapa.cursor = ui::Cursor::Default;
    }
}

void TForm1::mapaClick() {
    if (RegionBajoRaton < 1 || RegionBajoRaton > 19) return;
    RegionActual = RegionBajoRaton;
    PanelMapa.Hide();
    // Ceuta and Melilla cannot be chosen: they list Andalucía.
    if (RegionActual == 18 || RegionActual == 19) RegionActual = 1;
    if (ModoArtes) return;  // the artistic studies list their own centres
    std::vector<std::string> filas;
    FilaUniversidad.assign(1, 0);
    const auto& cat = g::Cat();
    if (ModoDobles) {
        for (int gr = 1; gr <= cat.numDobles; ++gr)
            if (cat.dobles[static_cast<std::size_t>(gr)].codigo == RegionActual) {
                filas.push_back(Recortar(cat.doblesNombre.linea(gr)));
                FilaUniversidad.push_back(gr);
            }
    } else {
        for (int u = 1; u <= cat.numUniversidades; ++u)
            if (cat.lugar[static_cast<std::size_t>(u)].region == RegionActual) {
                filas.push_back(Recortar(cat.lugar[static_cast<std::size_t>(u)].nombre.vista()));
                FilaUniversidad.push_back(u);
            }
    }
    PanelEstrellas.Hide();
    PanelMapa.Hide();
    ListComunidad.Clear();
    ListComunidad.ItemIndex = -1;
    ListComunidad.Show();
    if (filas.empty()) {
        if (ModoDobles) {
            ListSel.Clear();
            ListSel.Add(T(292));
        } else {
            ListComunidad.Add(T(292));
            FilaUniversidad.push_back(0);  // not a university: clicks do nothing
        }
        return;
    }
    for (const auto& f : filas) ListComunidad.Add(f);
}

void TForm1::ListComunidadDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& texto = ListComunidad.Items[static_cast<std::size_t>(i)];
    const bool cab = !texto.empty() && texto[0] == '-';
    if (cab) {
        c.brush.color = C(g::ColorRojo);
        c.font.color = ui::colores::White;
    } else if (!s.selected) {
        c.brush.color = ListComunidad.EffectiveColor();
    }
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    c.TextOut(r.left + 2, r.top + 1, texto);
}

void TForm1::ListComunidadClick() {
    const int fila = ListComunidad.ItemIndex;
    if (fila < 0 || fila + 1 >= static_cast<int>(FilaUniversidad.size())) return;
    if (ModoDobles || ModoOtros || ModoArtes || ModoNavegacion) return;  // their own lists
    const int u = FilaUniversidad[static_cast<std::size_t>(fila + 1)];
    if (u == 0) return;
    PanelSelTit.Caption = ListComunidad.Items[static_cast<std::size_t>(fila)];
    UniversidadActual = u;
    BotIntUni.Show();

    struct Linea {
        std::string nombre, nota;
        int grado, rama;
    };
    std::vector<Linea> lineas;
    const int n = g::NumGrados();
    for (int d = 1; d <= n; ++d) {
        const std::string_view us = Universidades(d);
        for (std::size_t k = 0; k < us.size(); ++k)
            if (static_cast<unsigned char>(us[k]) == u)
                lineas.push_back({g::AjustarAncho(g::Cat().carreran.linea(d), 50), TextoNota(NotaEn(d, k)), d,
                                  g::CampoGrado(d, campo::rama)});
    }
    std::vector<std::pair<std::string, std::string>> filas;
    FilaGrado.fill(0);
    auto anadir = [&](const std::string& a, const std::string& b, int grado) {
        if (filas.size() >= FilaGrado.size()) return;
        FilaGrado[filas.size()] = grado;
        filas.push_back({a, b});
    };
    if (lineas.size() >= 16) {
        for (int b = 1; b <= 5; ++b) {
            bool cab = false;
            for (const auto& l : lineas) {
                if (l.rama != b) continue;
                if (!cab) anadir("-   " + Rama(b), "", 0), cab = true;
                anadir(l.nombre, l.nota, l.grado);
            }
        }
    } else {
        for (const auto& l : lineas) anadir(l.nombre, l.nota, l.grado);
    }
    // Its double degrees: the group whose name is the university's.
    const auto& cat = g::Cat();
    const std::string nombre = Recortar(Universidad(u).nombre.vista());
    for (int gr = 1; gr <= cat.numDobles; ++gr) {
        if (Recortar(cat.doblesNombre.linea(gr)) != nombre) continue;
        const auto& grupo = cat.dobles[static_cast<std::size_t>(gr)];
        if (grupo.cuenta == 0) break;
        anadir("", "", 0);
        anadir("-" + Blancos(16) + T(242), "", 0);
        for (int k = 1; k <= grupo.cuenta; ++k) {
            const auto& par = grupo.par[static_cast<std::size_t>(k)];
            // An unknown code reads as no degree, never as the table's title line.
            anadir(g::AjustarAncho(g::NombreGrado(par.grado1), 50), std::string(par.nota.vista()), 0);
            anadir(" + " + g::NombreGrado(par.grado2), "", 0);
            anadir(Blancos(17) + "-----" + Blancos(5), "", 0);
        }
        break;
    }
    ListSel.Hide();
    GridNotas.Show();
    GridNotas.SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
    GridNotas.Cell(0, 0).clear();
    GridNotas.Cell(1, 0).clear();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        GridNotas.Cell(0, static_cast<int>(i)) = filas[i].first;
        GridNotas.Cell(1, static_cast<int>(i)) = " " + filas[i].second;
    }
    GridNotas.TopRow = 0;
    GridNotas.Row = 0;
    BotImprimir.Show();
}

void TForm1::GridNotasDblClick() {
    if (!ModoRegiones || ModoNavegacion) return;
    const int fila = GridNotas.Row;
    if (fila < 0 || fila >= static_cast<int>(FilaGrado.size())) return;
    const int d = FilaGrado[static_cast<std::size_t>(fila)];
    if (d == 0) return;
    CarreraEntregada = d;
    EntregaPendiente = true;
    ModoNavegacion = true;
    BotRetrocederClick();
    menunuevo1Click();
    MostrarDetalle(true);
    PanelSelTit.Caption = g::NombreGrado(d);
    BotUniClick();
}

void TForm1::GridNotasDrawCell(ui::Canvas& c, int col, int fila, ui::Rect r, ui::DrawState s) {
    const std::string texto = GridNotas.CellText(col, fila);
    if (!s.selected) c.brush.color = GridNotas.EffectiveColor();
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    if (texto.rfind(" < ", 0) == 0) {
        ImageList1.Draw(c, r.left + 2, r.top + 1, 3);
        c.TextOut(r.left + 20, r.top + 1, texto.substr(3));
    } else {
        if (!texto.empty() && texto[0] == '-') c.font.color = ui::colores::Maroon;
        c.TextOut(r.left + 2, r.top + 1, texto);
    }
}

void TForm1::ListSelDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
    const std::string& texto = ListSel.Items[static_cast<std::size_t>(i)];
    if (!s.selected) c.brush.color = ListSel.EffectiveColor();
    c.FillRect(r);
    c.brush.style = ui::BrushStyle::Clear;
    if (!texto.empty() && texto[0] == '<') {
        ImageList1.Draw(c, r.left + 2, r.top, 3);
        c.TextOut(r.left + 20, r.top, Recortar(texto.substr(1)));
    } else {
        if (!texto.empty() && texto[0] == '-') c.font.color = ui::colores::Maroon;
        c.TextOut(r.left, r.top, texto);
    }
}

std::string TForm1::DireccionWeb(std::string_view guardada) {
    std::string s = Recortar(guardada);
    std::string resto = s;
    for (const char* esquema : {"http://", "https://"})
        if (s.rfind(esquema, 0) == 0) resto = s.substr(std::string(esquema).size());
    if (resto.empty() || resto[0] == '-' || resto[0] == '/' || resto[0] == '.') return {};
    // Host and path characters only: nothing a handler could read as an option
    // or another kind of address.
    const std::string permitidos = "-._~/?#[]@!$&'()*+,;=%:";
    for (unsigned char c : resto)
        if (!std::isalnum(c) && permitidos.find(static_cast<char>(c)) == std::string::npos) return {};
    const auto dosPuntos = resto.find(':'), barra = resto.find('/');
    if (dosPuntos != std::string::npos && (barra == std::string::npos || dosPuntos < barra)) {
        // Only a port may follow the host.
        const std::string puerto = resto.substr(dosPuntos + 1, barra == std::string::npos ? std::string::npos : barra - dosPuntos - 1);
        if (puerto.empty() || !std::all_of(puerto.begin(), puerto.end(), ::isdigit)) return {};
    }
    return s.size() != resto.size() ? s : "http://" + resto;
}

void TForm1::BotIntUniMouseUp() {
    const std::string url = DireccionWeb(Universidad(UniversidadActual).web.vista());
    if (url.empty()) {
        app.Beep();
        return;
    }
    app.OpenDocument(url);
}

void TForm1::BotImprimirClick() {
    if (ModoDobles || ModoOtros || ModoArtes || ModoMaster) return;  // those views print their own lists
    const int fila = ListComunidad.ItemIndex;
    if (fila < 0 || fila + 1 >= static_cast<int>(FilaUniversidad.size()) ||
        FilaUniversidad[static_cast<std::size_t>(fila + 1)] == 0)
        return;
    g::TablaInforme& t = g::Informe(1);
    t[0] = std::string(g::CortarUtf8(T(289) + ": " + Recortar(ListComunidad.Items[static_cast<std::size_t>(fila)]), 65));
    auto& negritas = g::Negritas();
    negritas.Vaciar();
    int n = 0;
    auto anadir = [&](const std::string& s) {
        if (n >= g::kLineasInforme) return false;
        t[static_cast<std::size_t>(++n)] = std::string(g::CortarUtf8(s, 65));
        if (n == 1 || s.rfind("-", 0) == 0 || s.rfind("   ", 0) == 0) negritas.Anadir(n);
        return true;
    };
    anadir("    " + T(48) + Blancos(24) + T(296));
    // Every row of the grid: the list has no header rows to skip.
    for (int r = 0; r < GridNotas.RowCount(); ++r)
        if (!anadir(g::AjustarAncho(GridNotas.CellText(0, r), 50) + GridNotas.CellText(1, r))) break;
    if (!impri.Execute()) {
        negritas.Vaciar();
        return;
    }
    if (!ImprimirUnaColumna(app, t, n, true, 10)) g::Avisar("No se ha podido imprimir.");
}

void TForm1::BotRetrocederClick() {
    // 1. The masters page.
    if (ModoMaster) {
        ModoMaster = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMaster, &LabelMaster2, &PanelSel, &PanelSelTit,
                                                                   &RichSalidas, &BotRetroceder, &BotImprimir})
            c->Hide();
        PanelMenu.Show();
        return;
    }
    // 2.
    Informando = false;
    ListSel.cursor = ui::Cursor::No;
    PanelSel.Top = topSel_;
    PanelSelTit.Top = topSelTit_;
    PanelCarSel.Top = topCarSel_;
    if (ModoArtes) {
        ModoArtes = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&BotImprimirN, &BotRetroceder, &ListComunidad,
                                                                   &PanelCarSel, &PanelSel, &PanelSelTit, &ListSel})
            c->Hide();
        PanelSelTit.Caption.clear();
        ListSel.Clear();
        PanelMenu.Show();
        return;
    }
    // 3.
    if (ModoRegiones) {
        if (ListComunidad.Visible && !ModoNavegacion) {
            ListComunidad.Hide();
            PanelEstrellas.Show();
            // The university that was open belongs to the list just left.
            GridNotas.Hide();
            BotIntUni.Hide();
            BotImprimir.Hide();
            PanelSelTit.Caption.clear();
            return;
        }
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &BotIntUni, &BotImprimir, &BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotPonde, &BotCorte,
                 &BotImprimirN, &PanelSel, &PanelSelTit, &PanelCarSel, &ListSel, &GridNotas, &RichSalidas,
                 &BotRetroceder, &ListComunidad, &PanelEstrellas})
            c->Hide();
        ListSel.Clear();
        PanelMenu.Show();
        ModoRegiones = false;
        return;
    }
    // 4.
    if (ModoDobles && ListComunidad.Visible && !ModoNavegacion) {
        ListComunidad.Hide();
        PanelEstrellas.Show();
        return;
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelSel, &PanelSelTit, &ListSel, &GridNotas,
                                                               &BotIntUni, &BotImprimir})
        c->Hide();
    PanelSelTit.Caption.clear();
    ListSel.Clear();
    if (ModoDobles) {
        ModoDobles = false;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&PanelEstrellas, &ListComunidad, &listSel2,
                                                                   &BotRetroceder})
            c->Hide();
        PanelMenu.Show();
    } else if (ModoOtros) {
        ModoOtros = false;
        ListComunidad.Hide();
        BotRetroceder.Hide();
        PanelMenu.Show();
    } else if (PanelEstrellas.Visible) {
        PanelEstrellas.Hide();
        BotRetroceder.Hide();
        PanelMenu.Show();
    } else if (ListComunidad.Visible) {
        ListComunidad.Hide();
        PanelEstrellas.Show();
    }
}

// ---- the degree's pages -----------------------------------------------------

void TForm1::BotSalClick() {
    if (CarreraActual < 1 || CarreraActual > g::NumGrados()) return;
    GridNotas.Hide();
    OcultarEstrellas();
    ModoDobles = false;
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    RichSalidas.Show();
    // The text page takes the list panel's place, under the title panel.
    PanelSel.Hide();
    if (PanelSelTit.Visible) {
        const int arriba = PanelSelTit.Top + PanelSelTit.Height + 4;
        RichSalidas.SetBounds(PanelSel.Left, arriba, PanelSel.Width,
                              std::max(100, PanelSel.Top + PanelSel.Height - arriba));
    }
    std::error_code ec;
    std::string ruta = g::CarpetaIdioma + "grados.txt";
    if (!std::filesystem::exists(ruta, ec)) ruta = g::DirPrograma + "grados.txt";
    const auto lineas = g::LeerLineasFichero(ruta).value_or(std::vector<std::string>{});
    char clave[16];
    std::snprintf(clave, sizeof clave, "<<%3d", g::CampoGrado(CarreraActual, campo::codigo) % 1000);
    std::ptrdiff_t inicio = -1, fin = -1;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].find(clave) != std::string::npos) {
            inicio = static_cast<std::ptrdiff_t>(i) + 3;
            break;
        }
    if (inicio >= 0)
        for (std::size_t i = static_cast<std::size_t>(inicio); i < lineas.size(); ++i)
            if (lineas[i].find("<<") != std::string::npos) {
                fin = static_cast<std::ptrdiff_t>(i);
                break;
            }
    ui::Font f;
    f.name = "Sans";
    f.size = 10;
    f.color = ui::colores::Maroon;
    RichSalidas.font = f;
    RichSalidas.Clear();
    if (inicio >= 0 && fin >= 0) {
        for (std::ptrdiff_t i = inicio - 1; i <= fin - 1; ++i) {
            const std::string& l = lineas[static_cast<std::size_t>(i)];
            if (l.rfind("<<", 0) == 0) continue;
            RichSalidas.AddLine(g::ConvertirPantalla(l), f);
        }
    } else {
        for (int i = 0; i < 101; ++i) RichSalidas.AddLine("  ", f);
    }
    RichSalidas.TopLine = 0;
}

void TForm1::BotReqClick() {
    if (EntregaPendiente) {
        CarreraActual = CarreraEntregada;
        EntregaPendiente = false;
    }
    if (CarreraActual == 0) return;
    GridNotas.Hide();
    OcultarEstrellas();
    ModoDobles = false;
    PanelSelTit.Caption = g::NombreGrado(CarreraActual);
    std::vector<std::string> l;
    l.push_back("-     " + T(277));
    l.push_back("");
    l.push_back(T(674));
    // The cut-off level: marks of 1.1 or less are no marks.
    int cuantas = 0, suma = 0, sobre6 = 0, sobre5 = 0;
    const std::string_view us = Universidades(CarreraActual);
    for (std::size_t k = 0; k < us.size(); ++k) {
        const int v = NotaEn(CarreraActual, k);
        if (v <= 11) continue;
        ++cuantas, suma += v;
        if (v > 60) ++sobre6;
        if (v > 50) ++sobre5;
    }
    if (cuantas > 0) {
        const double media = suma / 10.0 / cuantas;
        if (media >= 6.0) {
            char b[16];
            std::snprintf(b, sizeof b, "%3.1f", media);
            l.push_back(T(721) + " " + b);
        } else {
            l.push_back(T(720));
            if (sobre6 > 0 && sobre5 * 5 > cuantas) l.push_back(T(722));
        }
    }
    l.push_back("");
    l.push_back(T(723));
    l.push_back(T(724));
    const int rama = g::CampoGrado(CarreraActual, campo::rama);
    l.push_back(Rama(rama));
    l.push_back("");
    l.push_back("-  " + T(725));
    l.push_back(T(726));
    std::array<bool, 101> puesta{};
    for (int k = 0; k < 4; ++k) {
        const int m = g::CampoGrado(CarreraActual, campo::materia1 + k);
        if (m == campo::finMaterias) {
            l.push_back("    " + T(55));
            break;
        }
        if (m > 0) {
            l.push_back("<  " + Materia(m));
            if (m <= 100) puesta[static_cast<std::size_t>(m)] = true;
        }
    }
    l.push_back("");
    l.push_back(T(727));
    auto materias = [&](std::initializer_list<int> lista) {
        for (int m : lista)
            if (!puesta[static_cast<std::size_t>(m)]) l.push_back("<  " + Materia(m));
    };
    switch (rama) {
    case 1: l.push_back("<  " + T(728)); break;
    case 2: materias({3, 21, 4, 10, 23}); break;
    case 3:
        materias({9, 16, 13, 15, 18});
        l.push_back("<  " + T(729));
        l.push_back("<  " + T(728));
        break;
    case 4: materias({4, 21, 7, 3, 10, 23, 8, 9}); break;
    case 5: materias({19, 11, 4}); break;
    default: break;
    }
    l.push_back("");
    l.push_back(T(730));
    l.push_back(T(731));
    l.push_back(T(732));
    l.push_back("");
    l.push_back("- " + T(717));
    for (int s = 711; s <= 715; ++s) l.push_back(T(s));

    if (Informando) {
        AnadirTrabajo("");
        negritas_.push_back(static_cast<int>(trabajo_.size()) + 1);
        for (const auto& s : l) AnadirTrabajo(s);
        return;
    }
    RichSalidas.Hide();
    PanelSel.Show();
    ListSel.Clear();
    for (const auto& s : l) ListSel.Add(std::string(g::CortarUtf8(s, 4 * kAnchoTrabajo)));
    ListSel.Show();
    ListSel.TopIndex = 0;
}

void TForm1::BotImprimirNClick() {
    if (ModoArtes || CarreraActual == 0) return;  // the artistic lists print their own report
    Informando = true;
    trabajo_.clear();
    negritas_.clear();
    g::TablaInforme& t = g::Informe(1);
    const std::string nombre = g::NombreGrado(CarreraActual);
    t[0] = std::string(g::CortarUtf8(g::ContarCaracteres(nombre) > 49 ? nombre : T(522) + ": " + nombre, 65));
    BotUniClick();
    BotReqClick();
    BotSalClick();
    int n = 0;
    auto anadir = [&](const std::string& s) {
        if (n < g::kLineasInforme) t[static_cast<std::size_t>(++n)] = std::string(g::CortarUtf8(s, 65));
    };
    for (const auto& s : trabajo_) anadir(s);
    anadir("             " + T(278));
    for (const auto& linea : RichSalidas.Lines) anadir(linea.text);
    Informando = false;
    auto& negritas = g::Negritas();
    negritas.Vaciar();
    for (int b : negritas_) negritas.Anadir(b);
    if (!impri.Execute()) {
        negritas.Vaciar();
        return;
    }
    if (!ImprimirTresColumnas(app, t, n, false)) g::Avisar("No se ha podido imprimir.");
}
