/*
 * Shows a copy of the shared region map and, on every timer tick, draws a star at the point of
 * each region flagged in Regiones, changing size and fill colour from tick to tick so the stars
 * pulse. Stars are painted onto the picture and pile up until RecargarMapa puts a fresh copy back.
 * A mouse move records the region under the pointer, and a click passes that region to onRegion.
 * ColocarSobre moves the window under a box of another screen, wherever that screen sits on the
 * desktop.
 */
#include "MapaEstrellas.h"

#include <algorithm>

#include "catalogo.h"
#include "comun.h"
#include "ui/placement.h"

using namespace pantallas;
namespace g = globales;

TForm7::TForm7(ui::Application& app) : ui::Form(app, "TForm7") {
    borderStyle = ui::BorderStyle::ToolWindow;
    StayOnTop = true;  // the star map stays over the degree screen
    Minimize = false;
    CenterOnScreen = false;
    MapaEstrellas.SetBounds(0, 0, kAnchoMapaRegiones, kAltoMapaRegiones);
    PanelMapa.Hide();
    PanelMapa.Transparent = false;
    PanelMapa.color = ui::colores::White;
    TimerEstrellas.onTimer = [this] { TimerEstrellasTimer(); };
    MapaEstrellas.onMouseMove = [this](ui::Shift, int x, int y) { MapaEstrellasMouseMove(x, y); };
    MapaEstrellas.onClick = [this] { MapaEstrellasClick(); };
    MapaEstrellas.onAccessibleItems = [] { return PartesDelMapa(g::Rejilla::Regiones, kRegiones, g::NombreRegion); };
    // FormCreate runs last, once the handlers are set, so its sizing and placement replace the
    // full-map bounds set above.
    FormCreate();
}

void TForm7::FormCreate() {
    RecargarMapa();
    const int w = MapaEstrellas.Picture.Empty() ? kAnchoMapaRegiones : MapaEstrellas.Picture.Width();
    const int h = MapaEstrellas.Picture.Empty() ? kAltoMapaRegiones : MapaEstrellas.Picture.Height();
    // The client area is 10 pixels narrower and 20 shorter than the picture; a 400 by 300 picture
    // gives 390 by 280.
    SetClientSize(w - 10, h - 20);
    // The window shows the map's top-left part; the picture is cut to it.
    MapaEstrellas.SetBounds(0, 0, Width, Height);
    ScreenTop = 0;
    // Puts the picture's right edge at x = 1004: a 400-pixel-wide picture starts at 604.
    ScreenLeft = 1004 - w;
    Caption = "";
}

void TForm7::ColocarSobre(const ui::Form& pantalla, ui::Rect columna) {
    const ui::Rect escritorio = ui::Rect::Bounds(0, 0, app.ScreenWidth(), app.ScreenHeight());
    const ui::Point talla = ui::WindowClientSize(escritorio, pantalla.Width, pantalla.Height, pantalla.Scrollable);
    const ui::Point origen = pantalla.CenterOnScreen ? ui::CentredWindowOrigin(escritorio, talla.x, talla.y)
                                                     : ui::Point{pantalla.ScreenLeft, pantalla.ScreenTop};
    // Room for a window manager's title bar between the column and the map.
    constexpr int kSeparacion = 24;
    // Centres the window on the column: a column from 100 to 500 and a Width of 200 give 100 +
    // (400 - 200) / 2 = 200.
    const int izquierda = columna.left + (columna.right - columna.left - Width) / 2;
    const int arriba = columna.bottom + kSeparacion;
    // A window smaller than the screen keeps the map inside it.
    ScreenLeft = origen.x + std::clamp(izquierda, 0, std::max(0, talla.x - Width));
    ScreenTop = origen.y + std::clamp(arriba, 0, std::max(0, talla.y - Height));
}

void TForm7::RecargarMapa() {
    // A copy: the stars must not be drawn on the shared map.
    MapaEstrellas.Picture = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Mapa)).Clone();
    // With no shared map, a blank bitmap of the map's size lets the timer's canvas and
    // FormCreate's sizing still work.
    if (MapaEstrellas.Picture.Empty()) MapaEstrellas.Picture = ui::Bitmap(kAnchoMapaRegiones, kAltoMapaRegiones);
}

void TForm7::TimerEstrellasTimer() {
    // A star of 8 to 12 pixels across, pulsing.
    const int s = TamanoEstrella + 3;
    if (Regiones) {
        ui::Canvas c = MapaEstrellas.Picture.GetCanvas();
        c.pen = {ui::colores::White, 1};
        c.brush = {Relleno, ui::BrushStyle::Solid};
        for (int r = 1; r <= kRegiones; ++r) {
            // Regiones is read from index 1 to kRegiones, so it needs kRegiones + 1 entries; entry
            // 0 is never read.
            if (!Regiones[r]) continue;
            const g::Punto p = g::PuntoRegion(r);
            c.Ellipse({p.x - s, p.y - s, p.x + s, p.y + s});
        }
    }
    // The colour is set after drawing, so each tick paints with the colour the previous tick
    // chose: yellow at size 1, then yellow at size 2, navy at 3, maroon at 1, and so on.
    Relleno = TamanoEstrella == 1 ? ui::colores::Yellow : TamanoEstrella == 2 ? ui::colores::Navy : ui::colores::Maroon;
    TamanoEstrella = TamanoEstrella % 3 + 1;
}

void TForm7::MapaEstrellasMouseMove(int x, int y) {
    const int region = RegionBajoPuntero(MapaEstrellas, PanelMapa, {0, 0}, x, y);
    // A negative result keeps the last region found, so a click acts on the last region the
    // pointer was over.
    if (region >= 0) RegionBajoRaton = region;
}

void TForm7::MapaEstrellasClick() {
    // 0, the value before any region was found, and out-of-range values do nothing.
    if (RegionBajoRaton < 1 || RegionBajoRaton > kRegiones) return;
    if (onRegion) onRegion(RegionBajoRaton);
}
