// TForm1's design: the places of its components, the wiring of their events,
// and what its creation and a change of language set.
#include "grados.h"

#include "MapaEstrellas.h"
#include "catalogo.h"
#include "arranque_pantallas.h"
#include "comun.h"
#include "enganches.h"

using namespace pantallas;
namespace g = globales;

TForm1::TForm1(ui::Application& app) : ui::Form(app, "TForm1") {
    Disenar();
    Conectar();
    FormCreate();
}

// The places and fixed properties of the components, as designed.
void TForm1::Disenar() {
    PanelMenu.SetBounds(380, 190, 264, 7 * 44 + 8);
    ui::Button* menu[] = {&menunuevo1, &menuCarUni3, &BotDobles, &Botinfo, &Menui4, &menui6, &menui5};
    for (int i = 0; i < 7; ++i) menu[i]->SetBounds(8, 8 + 44 * i, 248, 38);
    PanelMenu2.SetBounds(0, 0, 260, 4 * 44 + 8);
    ui::Button* m2[] = {&BotMaster, &botinfo1, &botinfo2, &botinfo3};
    for (int i = 0; i < 4; ++i) m2[i]->SetBounds(8, 8 + 44 * i, 244, 38);
    PanelMenu4.SetBounds(0, 0, 260, 4 * 44 + 8);
    ui::Button* m4[] = {&BotArtesPlas, &BotMusica, &BotDanza, &BotDramatico};
    for (int i = 0; i < 4; ++i) m4[i]->SetBounds(8, 8 + 44 * i, 244, 38);

    // The lists leave the column's foot to the star map (TForm7), which
    // would cover the degree's title and headings anywhere on the right.
    PanelTree.SetBounds(30, 60, 330, 448);
    // The grouping combo gets the panel's whole width, so that its captions
    // read whole; the list's title sits beside the back button.
    ButtonRetroN.SetBounds(8, 8, 100, 30);
    Labelgrados.SetBounds(116, 5, 206, 36);
    Labelgrados.layout = ui::Layout::Center;
    Labelgrados.WordWrap = true;
    ComboAgru.SetBounds(8, 44, 314, 30);
    for (ui::Control* l : std::initializer_list<ui::Control*>{&Listramas, &listgrados, &tree})
        l->SetBounds(8, 80, 314, 360);
    Listramas.style = ui::ListStyle::OwnerDrawFixed;
    Listramas.ItemHeight = 40;
    listgrados.style = ui::ListStyle::OwnerDrawFixed;
    listgrados.ItemHeight = 17;
    tree.Images = &ImageList1;

    PanelSelTit.SetBounds(372, 40, 620, 30);
    PanelSel.SetBounds(372, 74, 620, 520);
    for (ui::Control* l : std::initializer_list<ui::Control*>{&ListSel, &listSel2, &GridNotas})
        l->SetBounds(4, 4, 612, 512);
    ListSel.style = ui::ListStyle::OwnerDrawFixed;
    ListSel.ItemHeight = 17;
    GridNotas.SetColCount(2);
    GridNotas.SetRowCount(1);
    GridNotas.FixedCols = 0;
    GridNotas.FixedRows = 0;
    GridNotas.ColWidths = {450, 140};  // room for "Nota de corte (ejemplo)"
    GridNotas.DefaultRowHeight = 18;
    GridNotas.GridLines = false;
    PanelCarSel.SetBounds(372, 600, 620, 4);
    LabelMaster.SetBounds(376, 78, 612, 20);
    LabelMaster2.SetBounds(376, 100, 612, 20);
    RichSalidas.SetBounds(376, 78, 612, 512);

    ui::Button* detalle[] = {&BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotCorte, &BotPonde, &BotImprimirN};
    // Two rows, so that every caption is read whole.
    for (int i = 0; i < 7; ++i) detalle[i]->SetBounds(372 + 156 * (i % 4), 648 + 38 * (i / 4), 152, 34);
    BotMaster.SetBounds(8, 8, 244, 38);
    // A university's view has no degree buttons: its own two take their row.
    BotIntUni.SetBounds(372, 648, 230, 34);
    BotImprimir.SetBounds(610, 648, 150, 34);
    BotRetroceder.SetBounds(30, 60, 120, 30);
    BotArtesTit.SetBounds(372, 648, 152, 34);
    BotArtesEsp.SetBounds(528, 648, 152, 34);
    BotArtesLug.SetBounds(684, 648, 152, 34);
    listSel2.style = ui::ListStyle::OwnerDrawFixed;
    listSel2.ItemHeight = 16;
    listSel2.font.size = 9;
    DisenarEstructura();

    PanelEstrellas.SetBounds(20, 130, kAnchoMapaRegiones, kAltoMapaRegiones);
    PanelEstrellas.BevelOuter = ui::Bevel::None;
    mapa.SetBounds(0, 0, kAnchoMapaRegiones, kAltoMapaRegiones);
    ListComunidad.SetBounds(30, 100, 330, 560);
    ListComunidad.style = ui::ListStyle::OwnerDrawFixed;
    ListComunidad.ItemHeight = 20;
    PanelMapa.SetBounds(0, 0, 115, 17);
    PanelMapa.color = ui::colores::White;
    PanelMapa.BevelOuter = ui::Bevel::None;
}

// The diagram of the degree structure: three boxes in a row (degree, master,
// doctorate) with their captions, the other ways out beneath, each covered by
// a white panel until its step.
void TForm1::DisenarEstructura() {
    PanelGradosT.SetBounds(60, 60, 904, 640);
    LabelG6.SetBounds(30, 20, 400, 30);
    struct Caja {
        ui::Label* caja;
        ui::Label* pie;
        int x;
    };
    const Caja cajas[] = {{&LabelG1, &LabelG4, 40}, {&LabelG8, &LabelG2, 330}, {&LabelG5, &LabelG3, 620}};
    for (const Caja& c : cajas) {
        c.caja->SetBounds(c.x, 80, 240, 70);
        c.caja->Transparent = false;
        c.caja->color = ui::Color(250, 220, 160);
        c.caja->alignment = ui::Alignment::Center;
        c.caja->layout = ui::Layout::Center;
        c.pie->SetBounds(c.x, 156, 240, 50);
        c.pie->alignment = ui::Alignment::Center;
        c.pie->WordWrap = true;
    }
    LabelG9.SetBounds(40, 240, 240, 30);
    LabelG7.SetBounds(330, 240, 240, 30);
    LabelG10.SetBounds(620, 240, 240, 30);
    // Covers: the degree's box and caption, then master, doctorate, the row beneath.
    const ui::Rect cubre[] = {{36, 76, 284, 154}, {36, 152, 284, 210}, {326, 76, 574, 154}, {326, 152, 574, 210},
                              {616, 76, 864, 154}, {616, 152, 864, 210}, {36, 236, 864, 274}};
    auto p = Cubiertas();
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i]->SetBounds(cubre[i].left, cubre[i].top, cubre[i].right - cubre[i].left, cubre[i].bottom - cubre[i].top);
        p[i]->BevelOuter = ui::Bevel::None;
        cubiertas_[i] = p[i]->Width;
    }
    // Room for a two-slot sentence wrapped to four lines in any language.
    LabelGTexto.SetBounds(40, 320, 824, 110);
    LabelGTexto.WordWrap = true;
    BotAvanza.SetBounds(40, 580, 180, 36);
    BotAcabarG.SetBounds(684, 580, 180, 36);
    Timergrado.SetInterval(10);
    Timerfrase.SetInterval(100);
}

// Every event to its handler, once.
void TForm1::Conectar() {
    // Escape takes the same way back.
    menui5.Cancel = true;
    ButtonRetroN.Cancel = true;
    BotRetroceder.Cancel = true;
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    onKeyDown = [this](int& k, ui::Shift s) { TeclaBuscar(*this, k, s); };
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
    mapa.onAccessibleItems = [] { return PartesDelMapa(g::Rejilla::Regiones, kRegiones, g::NombreRegion); };
    ListComunidad.onClick = [this] { ListComunidadClick(); };
    ListComunidad.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListComunidadDrawItem(c, i, r, s); };
    ListSel.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListSelDrawItem(c, i, r, s); };
    GridNotas.onDblClick = [this] { GridNotasDblClick(); };
    auto alSoltar = [](std::function<void()> f) { return [f](ui::MouseButton, ui::Shift, int, int) { f(); }; };
    BotCorte.onMouseUp = alSoltar([this] { BotCorteMouseUp(); });
    BotPonde.onMouseUp = alSoltar([this] { BotPondeMouseUp(); });
    BotDoblesCar.onMouseUp = alSoltar([this] { BotDoblesCarMouseUp(); });
    LabelMaster2.onMouseUp = alSoltar([this] { LabelMaster2MouseUp(); });
    BotDobles.onClick = [this] { BotDoblesClick(); };
    BotMaster.onClick = [this] { BotMasterClick(); };
    BotArtesPlas.onClick = [this] { AbrirArte(grados::Arte::Plastica); };
    BotMusica.onClick = [this] { AbrirArte(grados::Arte::Musica); };
    BotDanza.onClick = [this] { AbrirArte(grados::Arte::Danza); };
    BotDramatico.onClick = [this] { AbrirArte(grados::Arte::Drama); };
    BotArtesTit.onClick = [this] { BotArtesTitClick(); };
    BotArtesEsp.onClick = [this] { BotArtesEspClick(); };
    BotArtesLug.onClick = [this] { BotArtesLugClick(); };
    ListSel.onDblClick = [this] { ListSelDblClick(); };
    ListSel.onMouseMove = [this](ui::Shift, int x, int y) { ListSelMouseMove(x, y); };
    menui6.onClick = [this] { menui6Click(); };
    botinfo1.onClick = [this] { botinfo1Click(); };
    botinfo2.onClick = [this] { botinfo2Click(); };
    botinfo3.onClick = [this] { botinfo3Click(); };
    BotAvanza.onClick = [this] { BotAvanzaClick(); };
    BotAcabarG.onClick = [this] { BotAcabarGClick(); };
    Timergrado.onTimer = [this] { TimergradoTimer(); };
    Timerfrase.onTimer = [this] { TimerfraseTimer(); };
    listSel2.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
        // A university's heading is the line indented by eight blanks.
        const std::string& t = listSel2.Items[static_cast<std::size_t>(i)];
        const bool cabecera = t.rfind("        ", 0) == 0;
        DibujarFila(c, r, {cabecera ? TipoFila::Cabecera : TipoFila::Normal, cabecera ? g::Recortar(t) : t}, s,
                    listSel2.EffectiveColor(), EstiloCabecera::Granate, ImageList1);
    };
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
    Estrellas = app.Find<TForm7>();
    if (!Estrellas) Estrellas = &app.CreateForm<TForm7>();
    Estrellas->Regiones = RegionConUniversidades.data();
    Estrellas->onRegion = [this](int region) {
        RegionActual = region;
        // A degree's pairs: only those of the region's universities.
        if (pagina_ == Pagina::DoblesDelGrado) {
            LlenarRejilla(grados::DoblesDelGrado(CarreraActual, region).filas);
            return;
        }
        // Scroll the universities grid to the region's block, when it has one.
        if (region >= 1 && region <= kRegiones && PrimeraFilaRegion[static_cast<std::size_t>(region)] > 0)
            GridNotas.TopRow = PrimeraFilaRegion[static_cast<std::size_t>(region)];
    };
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
    EntregaPendiente = false;
    // 4. Shared pictures and the lists of pictures.
    mapa.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapa));
    // Skins tiled when the screen is first seen, not at start-up.
    onShow = [this] { VestirUnaVez(vestida_, {degradeini, TilArr, TilIzq, TilDer}); };
    ImageList1.frames.Clear();
    ImageList1.AddStrip(DibujoDelPrograma("ImageListVinetas.png"));
    ImageListRamas.frames.Clear();
    ImageListRamas.AddStrip(DibujoDelPrograma("ImageListRamas.png"));
    // 5.
    Refrescar();
    // 6. One look for every component.
    AspectoComun(*this);
    LabelG4.font.size = 9;
    for (ui::Label* l : {&LabelG1, &LabelG8, &LabelG5}) l->font.size = 16;
    LabelG6.font.size = 14;
    LabelGTexto.font.size = 13;
    LabelGTexto.font.color = ui::colores::Navy;
    // The diagram and its covers are white, so that a cover hides its box.
    PanelGradosT.color = ui::colores::White;
    for (ui::Panel* p : Cubiertas()) p->color = ui::colores::White;
    listSel2.font.size = 9;
    PanelMapa.font.size = 9;
    // 7. The plain tables, unless start-up already failed.
    if (FalloAlArrancar()) {
        app.Terminate();
        return;
    }
    g::CargarCatalogoFijo();
    // 8. The menu state.
    labelCentro.font.size = 15;
    labelCentro.Caption = PieDePantalla();
    PanelSelTit.Caption.clear();
    MostrarVista(Vista::Menu);
}

void TForm1::Refrescar() {
    // 1. Sub-menus beside the menu, 30 pixels above their buttons.
    const int derecha = PanelMenu.Left + PanelMenu.Width;
    PanelMenu2.SetBounds(derecha, PanelMenu.Top + Botinfo.Top - 30, PanelMenu2.Width, PanelMenu2.Height);
    PanelMenu4.SetBounds(derecha, PanelMenu.Top + Menui4.Top - 30, PanelMenu4.Width, PanelMenu4.Height);
    Panelinicio.Show();
    // 2. Captions and colours.
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    menunuevo1.Caption = T(txt::TodosLosGradosMapa);
    menuCarUni3.Caption = T(txt::UniversidadesMapa);
    BotDobles.Caption = T(txt::DoblesGrados);
    Botinfo.Caption = T(txt::InformacionUtil);
    Menui4.Caption = T(txt::EnsenanzasArtisticas);
    menui6.Caption = T(txt::OtrosEstudiosSuperiores);
    menui5.Caption = T(txt::Volver);
    BotMaster.Caption = T(txt::Masteres);
    botinfo1.Caption = T(txt::ComoSonEstudios);
    botinfo2.Caption = T(txt::Pau) + "  " + T(txt::EnInternet);
    botinfo3.Caption = T(txt::BecasAyudas) + "  " + T(txt::EnInternetBecas);
    BotArtesPlas.Caption = T(txt::ArtesPlasticasDiseno);
    BotMusica.Caption = T(txt::Musica);
    BotDanza.Caption = T(txt::Danza);
    BotDramatico.Caption = T(txt::ArteDramatico);
    ButtonRetroN.Caption = T(txt::Volver);
    BotUni.Caption = T(txt::DondeEstudiar);
    BotReq.Caption = T(txt::RequisitosAccesoCorto);
    BotSal.Caption = T(txt::PerfilSalidas);
    BotDoblesCar.Caption = T(txt::DoblesGrados);
    BotCorte.Caption = T(txt::NotaDeCorte);
    BotPonde.Caption = T(txt::Ponderaciones);
    BotImprimirN.Caption = T(txt::Imprimir);
    BotImprimir.Caption = T(txt::Imprimir);
    BotRetroceder.Caption = T(txt::Volver);
    ListSel.Hint = T(txt::Clic) + "~" + T(txt::Clic) + " - " + T(txt::WebUniversidad);
    BotIntUni.Caption = T(txt::WebUniversidad);
    BotIntUni.Hint = T(txt::AbreWebOficial);
    LabelMaster.Caption = T(txt::DondeSeEstudiaArtes) + " ?";
    LabelMaster2.Caption = DireccionDe(Enlace::Registro);
    BotArtesTit.Caption = T(txt::TitulosArtisticos);
    BotArtesEsp.Caption = T(txt::Especialidades);
    BotArtesLug.Caption = T(txt::DondeSeEstudiaArtes);
    BotAvanza.Caption = T(txt::Avanzar);
    LabelMaster2.Hint = T(txt::AbreWebOficial);
    labelCentro.font.color = C(g::ColorGranate);
    labelCentro.ShadowColor = C(g::ColorSombra);
    color = C(g::ColorFondo);
    PanelSelTit.font.color = C(g::ColorTexto);
    // 3-6. The language files.
    g::CargarCatalogoIdioma();
    // 7.
    ComboAgru.Text = T(txt::EligeComoVerGrados);
    ComboAgru.Items = {T(txt::PorGruposGrados), T(txt::PorActividad), T(txt::PorItinerario), T(txt::TodosLosGrados)};
    ComboAgru.ItemIndex = -1;
    // 8.
    if (FalloAlArrancar()) {
        app.Terminate();
        return;
    }
    auto& cat = g::Cat();
    cat.carreran[0] = T(txt::Grado);
    cat.itinerar[0] = T(txt::ItinerariosGrado);
    cat.fp[0] = T(txt::DondeSeImparten);
    cat.reqfp[0] = T(txt::RequisitosAccesoCorto);
    cat.fpFamilias[0] = T(txt::Cualidades);
    cat.familias[0] = T(txt::Intereses);
}
