// TForm3's design: the places of its components, the wiring of their events,
// and what its creation and a change of language set.
#include "catalogo_fp.h"
#include "comun.h"
#include "enganches.h"
#include "fp_comun.h"
#include "imagenes.h"
#include "medio.h"

using namespace pantallas;
namespace g = globales;

namespace {
constexpr int kFilaGrupo = 36;
}  // namespace

// Layout, then event wiring, then the look and texts: this order means the handlers are already
// attached when FormCreate shows the menu at its end.
TForm3::TForm3(ui::Application& app) : ui::Form(app, "TForm3") {
    Disenar();
    Conectar();
    FormCreate();
}

void TForm3::Disenar() {
    // The form is laid out on a fixed 1024×768 frame. The background fills it, a 30-pixel strip
    // runs along the top, and two 20-pixel strips run down the sides.
    degradeMapa2.SetBounds(0, 0, 1024, 768);
    TilArr.SetBounds(0, 0, 1024, 30);
    TilIzq.SetBounds(0, 0, 20, 768);
    // 1004 = 1024 − 20, so the right strip ends exactly at the frame's edge.
    TilDer.SetBounds(1004, 0, 20, 768);
    LabelFP1.SetBounds(40, 36, 600, 30);
    LabelFPGM.SetBounds(40, 730, 600, 20);
    LabelAno.SetBounds(800, 730, 200, 20);
    // The menu buttons' resting places: where the fly-in leaves them.
    botTit2.SetBounds(240, 130, 300, 50);
    botLug2.SetBounds(240, 250, 300, 50);
    botSalir.SetBounds(240, 370, 300, 50);
    he.SetBounds(0, 150, 140, 60);
    he.Transparent = true;
    he.Stretch = true;
    // x = 1024 is just past the right edge of the frame, so this label starts outside the visible
    // area until something moves it.
    LabAyuGM.SetBounds(1024, 80, 400, 60);
    LabAyuGM.WordWrap = true;
    LabAyuGM.Transparent = true;
    // 939 + 70 = 1009, which puts the small picture in the top-right corner, inside the right
    // strip's edge.
    HeliPeque.SetBounds(939, 68, 70, 30);
    HeliPeque.Stretch = true;
    HeliPeque.Transparent = true;

    // The panel is 9 × 36 + 8 = 332 high: nine group rows of kFilaGrupo plus the 4-pixel margin
    // above and below the list inside it.
    PanelSelec.SetBounds(560, 110, 420, 9 * kFilaGrupo + 8);
    ListPreFam.SetBounds(4, 4, 412, 9 * kFilaGrupo);
    // Owner-drawn rows of a fixed kFilaGrupo height are painted by ListPreFamDrawItem, which is
    // wired in Conectar.
    ListPreFam.style = ui::ListStyle::OwnerDrawFixed;
    ListPreFam.ItemHeight = kFilaGrupo;
    ListTitFP.SetBounds(100, 110, 440, 100);
    ListTitFP.ItemHeight = 18;
    // Five 18-pixel rows plus 8 pixels of margin give 98. Conectar wires no handler to this list,
    // and the No cursor matches that.
    ListFPExpli.SetBounds(100, 260, 440, 5 * 18 + 8);
    ListFPExpli.ItemHeight = 18;
    ListFPExpli.cursor = ui::Cursor::No;
    Labeltitulo.SetBounds(115, 80, 420, 20);
    LabelTitulo2.SetBounds(100, 230, 420, 20);

    PanelSelTit.SetBounds(320, 76, 674, 28);
    PanelCarSel.SetBounds(20, 76, 290, 28);
    listSelFP.SetBounds(320, 110, 674, 510);
    listSelFP.style = ui::ListStyle::OwnerDrawFixed;
    listSelFP.ItemHeight = 18;
    ui::Button* detalle[] = {&BotRequisitos, &BotPuesto, &botAsig, &BotTelefono, &BotImprimir};
    // The five buttons sit at x = 190 + 163·i and are 158 wide, leaving 5-pixel gaps. The last one
    // spans 842 to 1000, and the back button at 20 to 150 stays clear of the first.
    for (int i = 0; i < 5; ++i) detalle[i]->SetBounds(190 + 163 * i, 676, 158, 34);
    BotRetrocederFP.SetBounds(20, 676, 130, 34);
    // The places view is laid out from the same left margin and top (110) as the detail list.
    Lugares.Disenar(20, 110);
    DisenarCuestionario();
}

void TForm3::Conectar() {
    // Escape takes the same way back.
    botSalir.Cancel = true;
    BotRetrocederFP.Cancel = true;
    // The handler decides whether closing goes ahead by setting `puede`.
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    // The questionnaire's page is no place to start a search.
    onKeyDown = [this](int& k, ui::Shift s) {
        // TeclaBuscar gets the key by reference, so it can change or consume it.
        if (!ModoCuestionarioGM) TeclaBuscar(*this, k, s);
    };
    // FormActivate is bound to both activation and showing, so it runs on either event and must
    // not assume it runs once per opening.
    onActivate = [this] { FormActivate(); };
    onShow = [this] { FormActivate(); };
    heli.onTimer = [this] { heliTimer(); };
    piloto.onTimer = [this] { pilotoTimer(); };
    TimerAyu.onTimer = [this] { TimerAyuTimer(); };
    TimerParpadeo.onTimer = [this] { TimerParpadeoTimer(); };
    botTit2.onClick = [this] { botTit2Click(); };
    botLug2.onClick = [this] { botLug2Click(); };
    botSalir.onClick = [this] { botSalirClick(); };
    ListPreFam.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListPreFamMouseUp(x, y); };
    ListPreFam.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListPreFamDrawItem(c, i, r, s); };
    ListTitFP.onMouseMove = [this](ui::Shift, int x, int y) { ListTitFPMouseMove(x, y); };
    ListTitFP.onMouseUp = [this](ui::MouseButton, ui::Shift, int x, int y) { ListTitFPMouseUp(x, y); };
    BotRequisitos.onClick = [this] { BotRequisitosClick(); };
    BotPuesto.onClick = [this] { BotPuestoClick(); };
    botAsig.onClick = [this] { botAsigClick(); };
    // This is the button captioned "toda la FP" in Refrescar. Its click belongs to the places
    // view, which also receives it as BotTodaFP below.
    BotTelefono.onClick = [this] { Lugares.BotTodaFPClick(); };
    BotImprimir.onClick = [this] { BotImprimirClick(); };
    BotRetrocederFP.onClick = [this] { BotRetrocederFPClick(); };
    listSelFP.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { listSelFPDrawItem(c, i, r, s); };
    // Moving over the background hides the places view's map panel.
    degradeMapa2.onMouseMove = [this](ui::Shift, int, int) { Lugares.PanelMapa.Hide(); };

    // These links give the places view the form's panels and buttons plus three callbacks. All
    // fields are filled before the struct is moved into Lugares.
    lugares::VistaLugares::Enlaces e;
    e.PanelSelTit = &PanelSelTit;
    e.PanelCarSel = &PanelCarSel;
    e.BotImprimir = &BotImprimir;
    e.BotTodaFP = &BotTelefono;
    e.abrirTitulo = [this](int t) {
        PrimeraAyuda = true;  // Back from the map must not reopen a family's list
        AbrirTitulo(t);
    };
    // The title number is ignored. The detail list is always hidden, and the rows reach the
    // questionnaire only in questionnaire mode.
    e.lugaresDeTitulo = [this](int, const std::vector<lugares::Fila>& filas) {
        listSelFP.Hide();
        if (ModoCuestionarioGM) LugaresDelCuestionario(filas);
    };
    // With no regions chosen, nothing is printed.
    e.regionesElegidas = [this] {
        if (!Lugares.RegionesElegidas.empty()) ImprimirTitulo(Lugares.RegionesElegidas);
    };
    Lugares.Enlazar(std::move(e));
    ConectarCuestionario();
}

void TForm3::FormCreate() {
    // The shared geometry and look are applied first, so the fonts and colours set after them
    // override the common ones.
    ReglaGeometria(*this);
    AspectoComun(*this);
    Lugares.PanelMapa.font.size = 9;
    LabelFP1.font.size = 18;
    LabelFP1.font.color = C(g::ColorGranate);
    LabelFP1.ShadowColor = C(g::ColorSombra);
    // The help label's size follows the global letter adjustment: 11 plus AjusteLetra.
    LabAyuGM.font.size = 11 + g::AjusteLetra;
    LabAyuGM.font.color = C(g::ColorGranate);
    Refrescar();
    LabelFPGM.Caption = g::NombreCentro;
    // After a start-up failure the form keeps its captions but neither hides the navigator nor
    // shows the menu.
    if (g::FalloArranque) return;
    OcultarNavegador();
    MostrarMenu();
}

// The pictures of the skin, the maps and the icons, and the vocational
// tables, are made ready when the screen is first shown, not at start-up:
// most sessions never open it.
void TForm3::CargarCatalogo() {
    // The flag is set before any picture is loaded, so later calls return at once. Under
    // FalloArranque nothing is loaded and the flag stays false.
    if (catalogoCargado_ || g::FalloArranque) return;
    catalogoCargado_ = true;
    Mosaico(TilArr, g::ImagenCompartida::Marcoar);
    Mosaico(degradeMapa2, g::ImagenCompartida::Suelo);
    Mosaico(TilDer, g::ImagenCompartida::Marcode);
    Mosaico(TilIzq, g::ImagenCompartida::Marcoiz);
    he.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Heli));
    // The small picture shares the big one's bitmap instead of loading it again.
    HeliPeque.Picture = he.Picture;
    // This fills the icon lists that the owner-drawn rows draw from, and prepares the places view.
    fp::PrepararPrimeraVista(ImageListIconos, ImageList1, Lugares);
}

void TForm3::Refrescar() {
    // Refrescar re-reads every caption through T, so calling it again after a language change
    // switches all of these texts. Captions not set here keep their earlier text.
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    color = C(g::ColorFondo);
    botTit2.Caption = T(txt::Titulos);
    botLug2.Caption = T(txt::DondeEstudiar);
    botSalir.Caption = T(txt::Salir);
    Labeltitulo.Caption = T(txt::EligeUnTitulo);
    LabelTitulo2.Caption = T(txt::InformacionTitulo) + "  ";
    BotRequisitos.Caption = T(txt::RequisitosAcceso);
    BotPuesto.Caption = T(txt::SalidasProfesionales);
    botAsig.Caption = T(txt::QueSeEstudia);
    BotTelefono.Caption = T(txt::TodaLaFp);
    BotImprimir.Caption = T(txt::Imprimir);
    BotRetrocederFP.Caption = T(txt::Volver);
    LabelFP1.Caption = T(txt::FpMedio);
    LabelAno.Caption = T(txt::Curso) + "  2013/14";
    PanelSelTit.font.color = C(g::ColorTexto);
}
