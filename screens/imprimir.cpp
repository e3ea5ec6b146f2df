/*
 * Turns a laid-out report into printer output. HojaDe and MedidaDe give the layout routines the
 * printer's sheet and its text widths, and the layout returns a Documento of strokes, each tagged
 * with a page number. DibujarDocumento then draws that Documento page by page. The two Imprimir
 * routines set portrait orientation before reading the sheet, so the layout sees the page they
 * will print on.
 */
#include "imprimir.h"

#include <algorithm>

#include "imagenes.h"

namespace pantallas {

namespace g = globales;

g::Hoja HojaDe(const ui::Printer& p) {
    g::Hoja h;
    h.ppiX = p.XDPI();
    h.ppiY = p.YDPI();
    const bool vertical = p.orientation == ui::Orientation::Portrait;
    // The sides are swapped when the printer is not in portrait, so ancho is always the shorter
    // portrait width: a landscape page reporting 3300 by 2550 gives ancho 2550 and alto 3300.
    h.ancho = vertical ? p.PageWidth() : p.PageHeight();
    h.alto = vertical ? p.PageHeight() : p.PageWidth();
    return h;
}

namespace {

// Draws one stroke. Frames and lines use a fixed black pen of width 3, `chica` is the one small
// picture shared by all image strokes, and dpi caps that picture's size.
void Dibujar(ui::Canvas& c, const g::Trazo& t, const ui::Bitmap& chica, int dpi) {
    switch (t.tipo) {
    case g::Trazo::Tipo::Rectangulo:
        c.brush = {ui::colores::White, ui::BrushStyle::Clear};
        c.pen = {ui::colores::Black, 3};
        c.Rectangle({t.x, t.y, t.x2, t.y2});
        break;
    case g::Trazo::Tipo::Linea:
        c.pen = {ui::colores::Black, 3};
        c.Line(t.x, t.y, t.x2, t.y2);
        break;
    case g::Trazo::Tipo::Imagen: {
        // An empty picture leaves its box blank.
        if (chica.Empty()) break;
        // A square of at most 0.45 inch, so that it stays clear of the title
        // that starts half an inch into the frame.
        const int lado = std::min({t.x2 - t.x, t.y2 - t.y, dpi * 45 / 100});
        // The square is centred vertically in the stroke's box. At 600 dpi the cap is 270 pixels,
        // so a 400 by 300 box gives lado 270 and a top offset of (300 - 270) / 2 = 15.
        const ui::Rect caja{t.x, t.y + (t.y2 - t.y - lado) / 2, t.x + lado, t.y + (t.y2 - t.y - lado) / 2 + lado};
        // The canvas's stretch paints past its rectangle on a printer page:
        // the clip keeps the picture in its box.
        c.Save();
        c.SetClip(caja);
        c.StretchDraw(caja, chica);
        // Restoring drops the clip again, so later strokes on the same page are not cut to this
        // box.
        c.Restore();
        break;
    }
    case g::Trazo::Tipo::Texto: {
        if (t.texto.empty()) break;
        c.brush.style = ui::BrushStyle::Clear;
        // A fresh font keeps the colour or style of an earlier stroke from carrying over.
        c.font = ui::Font{};
        c.font.name = t.fuente;
        c.font.size = t.puntos;
        c.font.bold = t.negrita;
        int x = t.x;
        // t.x is the anchor. Right-aligned text ends there and centred text is split around it: a
        // width of 120 centred at 500 starts at 440.
        if (t.alineacion == g::Alineacion::Derecha) x -= c.TextWidth(t.texto);
        else if (t.alineacion == g::Alineacion::Centro) x -= c.TextWidth(t.texto) / 2;
        c.TextOut(x, t.y, t.texto);
        break;
    }
    }
}

}  // namespace

bool DibujarDocumento(ui::Printer& p, const g::Documento& d) {
    p.Title = d.titulo;
    p.orientation = d.apaisado ? ui::Orientation::Landscape : ui::Orientation::Portrait;
    // The picture is converted once and reused on every page.
    const ui::Bitmap chica = ui::Bitmap::FromPixbuf(g::Imagen(g::ImagenCompartida::Chica));
    p.BeginDoc();
    for (int pagina = 1; pagina <= d.paginas; ++pagina) {
        // BeginDoc already opened page 1, so a new page is started only between pages.
        if (pagina > 1) p.NewPage();
        ui::Canvas& c = p.GetCanvas();
        // Every page scans the whole stroke list, so the work grows with pages times strokes.
        for (const auto& t : d.trazos)
            if (t.pagina == pagina) Dibujar(c, t, chica, p.XDPI());
    }
    return p.EndDoc();
}

g::MedirTexto MedidaDe(const ui::Printer& p) {
    // The resolution is captured when the measurer is made, not when it is called.
    return [dpi = p.XDPI()](std::string_view s, const std::string& fuente, int puntos, bool negrita) {
        ui::Font f;
        f.name = fuente;
        f.size = puntos;
        f.bold = negrita;
        return ui::MeasureTextWidth(f, std::string(s), dpi);
    };
}

bool ImprimirUnaColumna(ui::Application& app, g::TablaInforme& t, int n, bool fijo, int puntos) {
    ui::Printer& p = app.GetPrinter();
    p.orientation = ui::Orientation::Portrait;
    return DibujarDocumento(p, g::MaquetarUnaColumna(t, n, fijo, puntos, HojaDe(p), MedidaDe(p)));
}

bool ImprimirTresColumnas(ui::Application& app, g::TablaInforme& t, int n, bool fijo) {
    ui::Printer& p = app.GetPrinter();
    p.orientation = ui::Orientation::Portrait;
    return DibujarDocumento(p, g::MaquetarTresColumnas(t, n, fijo, HojaDe(p), MedidaDe(p)));
}

}  // namespace pantallas
