// Tprofe's design: places, wiring, and what its creation loads.
#include "cargadores.h"
#include "catalogo.h"
#include "comun.h"
#include "profeU.h"
#include "registros.h"

using namespace pantallas;
namespace g = globales;

// Disenar must run before FormCreate. FormCreate reads PanelFrase.Top and Height into topFrase_
// and altoFrase_, so it needs the designed place to be set first. Conectar only hooks handlers, so
// its position between the two does not matter.
Tprofe::Tprofe(ui::Application& app) : ui::Form(app, "Tprofe") {
    Disenar();
    Conectar();
    FormCreate();
}

void Tprofe::Disenar() {
    ColocarPiel({degradeMapa2, TilArr, TilIzq, TilDer});

    // This leaves room for fifteen 30-pixel rows plus 4 pixels, so the list ends at y 514, just
    // above PanelFrase at y 520.
    ListCues.SetBounds(40, 60, 944, 15 * 30 + 4);
    ListCues.style = ui::ListStyle::OwnerDrawFixed;
    ListCues.ItemHeight = 30;
    ListCues.MultiSelect = true;
    // The title bar takes y 60 to 92, ListSel starts at 96, and ListSel ends at 328, above
    // PanelResul at 336.
    PanelSelTit0.SetBounds(40, 60, 944, 32);
    // The page lists' title stands whole from the start.
    LabelTit0.SetBounds(80, 6, 944 - 80 - 12, 20);
    ListSel.SetBounds(40, 96, 944, 232);
    ListSel.MultiSelect = true;
    ListSel.ItemHeight = 21;
    BotFraRet.SetBounds(40, 700, 120, 40);
    BotFraSig.SetBounds(864, 700, 120, 40);

    PanelResul.SetBounds(40, 336, 944, 356);
    LabelTitulo.SetBounds(12, 6, 600, 22);
    LabelActi.SetBounds(20, 36, 432, 20);
    ListResulAct.SetBounds(12, 60, 440, 66);
    LabelTit1.SetBounds(20, 134, 432, 20);
    ListResulProf.SetBounds(12, 158, 440, 188);
    Labeltit2.SetBounds(472, 6, 460, 22);
    LabelTit3.SetBounds(472, 30, 460, 22);
    // All three right-hand views share one 460x236 rectangle, between LabelTit3 (ending at y 52)
    // and LabelTitExpli (starting at y 296).
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ListTit, &ListResProf, &ListPorque})
        c->SetBounds(472, 56, 460, 236);
    // Its rows are painted by the onDrawItem handler set in Conectar.
    ListPorque.style = ui::ListStyle::OwnerDrawFixed;
    ListPorque.ItemHeight = 19;
    LabelTitExpli.SetBounds(472, 296, 350, 44);
    LabelTitExpli.WordWrap = true;
    BotPorque.SetBounds(830, 300, 102, 40);
    BotImp.SetBounds(600, 700, 120, 40);
    BotAcabar.SetBounds(730, 700, 120, 40);

    // Between the list's last line and the buttons.
    PanelFrase.SetBounds(212, 520, 600, 174);
    LabelFrase0.SetBounds(20, 10, 330, 24);
    LabelCuenta.SetBounds(360, 10, 220, 24);
    LabelCuenta.alignment = ui::Alignment::Right;
    LabelFrase.SetBounds(20, 38, 560, 84);
    LabelFrase.WordWrap = true;
    BotSi.SetBounds(170, 128, 120, 38);
    BotNo.SetBounds(310, 128, 120, 38);
}

void Tprofe::Conectar() {
    // Escape takes the same way back.
    BotAcabar.Cancel = true;
    onCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
    // vestida_ is passed by reference so the skin helper can keep its own record across later
    // shows of the form.
    onShow = [this] { VestirUnaVez(vestida_, {degradeMapa2, TilArr, TilIzq, TilDer}); };
    BotSi.onClick = [this] { botSiClick(); };
    BotNo.onClick = [this] { BotNoClick(); };
    ListCues.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListCuesMouseUp(); };
    ListCues.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) { ListCuesDrawItem(c, i, r, s); };
    BotFraSig.onClick = [this] { BotFraSigClick(); };
    BotFraRet.onClick = [this] { BotFraRetClick(); };
    ListSel.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListSelMouseUp(); };
    ListResulAct.onMouseMove = [this](ui::Shift, int, int y) { ListResulActMouseMove(y); };
    ListResulProf.onMouseMove = [this](ui::Shift, int, int y) { ListResulProfMouseMove(y); };
    ListResulAct.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListResulActMouseUp(); };
    ListResulProf.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { ListResulProfMouseUp(); };
    PanelResul.onMouseMove = [this](ui::Shift, int, int) { PanelResulMouseMove(); };
    degradeMapa2.onMouseMove = [this](ui::Shift, int, int) { degradeMapa2MouseMove(); };
    ListTit.onMouseDown = [this](ui::MouseButton, ui::Shift, int, int y) { ListTitMouseDown(y); };
    // The whole row is filled with the list colour before the brush is cleared, so the text is
    // drawn over a clean background.
    ListPorque.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
        c.brush.color = ListPorque.color;
        c.FillRect(r);
        c.brush.style = ui::BrushStyle::Clear;
        const std::string& s = ListPorque.Items[static_cast<std::size_t>(i)];
        // A line that does not start with a blank is a header, such as LineasPorque's "name:
        // score" line, and is drawn bold in garnet. Lines starting with blanks are drawn as plain
        // black detail. An empty string also counts as a header, because rfind returns npos for
        // it.
        const bool cabecera = s.rfind(' ', 0) != 0;
        c.font.bold = cabecera;
        c.font.color = cabecera ? C(g::ColorGranate) : ui::colores::Black;
        c.TextOut(r.left + 4, r.top + 2, s);
    };
    BotPorque.onClick = [this] { BotPorqueClick(); };
    BotImp.onClick = [this] { BotImpClick(); };
    BotAcabar.onClick = [this] { BotAcabarClick(); };
    TimerFrase.onTimer = [this] { TimerFraseTimer(); };
}

namespace {
// The GM titles and the professions of each, read for the studies index.
void LeerMedio(std::vector<std::string>& nombres, std::vector<std::array<int, 3>>& filas) {
    // The names keep file order. Each fpm row t holds the three profession numbers of name t.
    if (auto l = g::LeerLineasFichero(g::RutaIdioma("fp2")))
        for (const auto& s : *l) nombres.push_back(g::Recortar(g::ConvertirPantalla(s)));
    else
        g::AvisarFaltaFichero(g::RutaIdioma("fp2"));
    // If the DatFpm file cannot be read, the names are kept but filas stays empty.
    // IndiceDeEstudios stops at the shorter of the two, so it then indexes no GM studies.
    registros::DatFpm fpm;
    if (!registros::LeerFichero(registros::DatFpm::fichero, fpm)) {
        g::AvisarFaltaFichero(registros::DatFpm::fichero);
        return;
    }
    // Rows are 1-based in fpm.r, and they are capped both by the number of names and by kFilasFp.
    for (std::size_t t = 1; t <= nombres.size() && t <= static_cast<std::size_t>(registros::kFilasFp); ++t)
        filas.push_back({fpm.r.en(t, 1), fpm.r.en(t, 2), fpm.r.en(t, 3)});
}
}  // namespace

void Tprofe::FormCreate() {
    ReglaGeometria(*this);
    Caption = T(txt::TituloPrograma) + "  " + g::NombreCentro;
    BotSi.Caption = T(txt::Si);
    BotNo.Caption = T(txt::No);
    LabelTitulo.Caption = T(txt::ResultadosProfesiones);
    LabelActi.Caption = T(txt::ActividadesQueEncajan) + " " + T(txt::SegunTusRespuestas);
    LabelTit1.Caption = T(txt::ProfesionesQueInteresan);
    Labeltit2.Caption = T(txt::EstudiosPorProfesion);
    LabelTitExpli.Caption = T(txt::PasaRatonProfesion) + "\r" + T(txt::ClicParaFijar);
    BotImp.Caption = T(txt::Imprimir);
    BotAcabar.Caption = T(txt::Salir);
    BotFraRet.Caption = "<<  " + T(txt::Volver);
    BotFraSig.Caption = ">>";
    BotPorque.Caption = T(txt::PorQue);

    // CargarProfesiones must run before ProfesionesDelCatalogo, because that function reads the
    // loaded catalogue through g::Cat().
    datos.largas = profe::LeerLargas(g::RutaIdioma("fralargas"));
    datos.cortas = profe::LeerCortas(g::RutaIdioma("fracortas"));
    datos.actividades = profe::LeerActividades(g::RutaIdioma("activida"));
    g::CargarProfesiones(g::RutaIdioma("profesio"));
    datos.profesiones = profe::ProfesionesDelCatalogo();
    std::vector<std::string> fp2;
    std::vector<std::array<int, 3>> fpm;
    LeerMedio(fp2, fpm);
    // The studies index is built once here, and both the studies box and its click lookups read it
    // afterwards.
    indice = profe::IndiceDeEstudios(fp2, fpm);
    ImageListIconos.frames.Clear();
    ImageListIconos.AddStrip(DibujoDelPrograma("ImageListIconos.png"));

    AspectoComun(*this);
    // AspectoComun's bold is first removed from every label, and the chosen labels are made bold
    // again just after. Swapping these two steps would unbold them.
    for (const auto& comp : Components())
        if (auto* l = dynamic_cast<ui::Label*>(comp.get())) l->font.bold = false;
    LabelTitExpli.font.size = 9;
    LabelTitulo.font.bold = LabelTit0.font.bold = LabelFrase0.font.bold = LabelCuenta.font.bold = true;
    LabelTit0.font.color = C(g::ColorGranate);
    LabelFrase.font.size = 12;
    ListCues.font.size = 11;
    ListTit.color = C(g::ColorFondo);
    for (ui::Panel* p : {&PanelSelTit0, &PanelResul, &PanelFrase}) {
        p->font.name = "Sans";
        p->font.bold = true;
    }
    color = C(g::ColorFondo);
    // This is the designed place that AbrirPanelFrase opens the statement panel from.
    topFrase_ = PanelFrase.Top;
    altoFrase_ = PanelFrase.Height;
    // Setting one page makes NumPaginas return 1 before any candidates are shared out.
    Reparto = {};
    Reparto.paginas = 1;
    Ocultar();
    Mostrar({&ListCues, &BotFraSig, &BotFraRet}, false);
    PanelFrase.Hide();
}
