/*
 * Helpers shared by the screens: window geometry, program pictures, skins, fitting captions,
 * marked list rows, map hover labels, screen-reader parts of maps, and checks on document paths
 * and web addresses. Most act only on the components handed in. DibujoDelPrograma is the
 * exception: it keeps a static cache keyed by full path, so each picture is read, and any warning
 * about it given, once per run. The map functions share NumeroEnMapa or g::LugarEn on a grid of
 * numbered places, and the two hover functions share ColocarEtiqueta for the label.
 * DocumentoDelPrograma and DireccionWeb answer an empty string for anything they refuse.
 */
#include "comun.h"

#include <filesystem>

#include <algorithm>
#include <map>
#include <cctype>

#include "catalogo.h"
#include "imagenes.h"
#include "manifiesto.h"

namespace pantallas {

namespace g = globales;

void ReglaGeometria(ui::Form& f) {
    // Desktops lower than kAltoPantallaPequena get a sizeable, scrollable window instead of a
    // fixed one.
    const bool pequena = g::AltoPantalla < g::kAltoPantallaPequena;
    f.borderStyle = pequena ? ui::BorderStyle::Sizeable : ui::BorderStyle::Single;
    f.Scrollable = pequena;
    f.ScreenLeft = 0;
    f.ScreenTop = 0;
    // The client area is always 1024 x 768; screens place their parts at fixed pixels inside it.
    f.SetClientSize(1024, 768);
    f.CenterOnScreen = true;
}

ui::Bitmap DibujoDelPrograma(const std::string& fichero, bool necesario) {
    // An entry is stored even when the read fails, so a missing picture is searched for and warned
    // about only once.
    static std::map<std::string, ui::Bitmap> leidos;
    const std::string ruta = g::DirPrograma + fichero;
    auto it = leidos.find(ruta);
    if (it == leidos.end()) {
        // Read through core, so the picture's bytes are checked against the manifest.
        const g::Dibujo p = g::LeerDibujo(ruta);
        // A shipped picture that is gone is named, once; damage the reader told.
        if (!p && !g::FicheroDanado(ruta) && (necesario || g::EntradaAComprobar(ruta)))
            g::Avisar(g::MensajeFaltaFichero(fichero));
        it = leidos.emplace(ruta, ui::Bitmap::FromPixbuf(p.get())).first;
    }
    return it->second;
}

void Mosaico(ui::Image& img, g::ImagenCompartida cual) {
    img.Tile(ui::Bitmap::FromPixbuf(g::Imagen(cual)));
}

void Marco(ui::Image& suelo, ui::Image& arriba, ui::Image& derecha, ui::Image& izquierda) {
    suelo.SetBounds(0, 0, 1024, 768);
    arriba.SetBounds(0, 0, 1024, 30);
    izquierda.SetBounds(0, 0, 20, 768);
    derecha.SetBounds(1004, 0, 20, 768);
    Mosaico(suelo, g::ImagenCompartida::Suelo);
    Mosaico(arriba, g::ImagenCompartida::Marcoar);
    Mosaico(derecha, g::ImagenCompartida::Marcode);
    Mosaico(izquierda, g::ImagenCompartida::Marcoiz);
}

std::string PieDePantalla() {
    // Gives "school - year" when a school name is set, otherwise the year alone.
    return g::NombreCentro.empty() ? std::string(g::kCurso) : g::NombreCentro + " - " + g::kCurso;
}

void ColocarPiel(const Piel& p) {
    p.suelo.SetBounds(0, 0, 1024, 768);
    p.arriba.SetBounds(0, 0, 1024, 30);
    p.izquierda.SetBounds(0, 0, 20, 768);
    p.derecha.SetBounds(1004, 0, 20, 768);
}

void VestirUnaVez(bool& vestida, const Piel& p) {
    // The caller keeps the flag per screen. It is set only after all four parts are tiled.
    if (vestida) return;
    Mosaico(p.suelo, g::ImagenCompartida::Suelo);
    Mosaico(p.arriba, g::ImagenCompartida::Marcoar);
    Mosaico(p.izquierda, g::ImagenCompartida::Marcoiz);
    Mosaico(p.derecha, g::ImagenCompartida::Marcode);
    vestida = true;
}

void EncajarPalabras(ui::Label& l, int minimo) {
    // Measuring takes a text layout per word: skip it when no word is long
    // enough to overflow (the Castilian captions the labels were sized for).
    std::size_t larga = 0, letras = 0;
    // Finds the longest word in characters, counting only UTF-8 lead bytes; spaces, line breaks
    // and hyphens end a word.
    for (unsigned char ch : l.Caption) {
        if (ch == ' ' || ch == '\n' || ch == '-') letras = 0;
        else if ((ch & 0xC0) != 0x80) larga = std::max(larga, ++letras);
    }
    // A quick estimate of one point per character. For example, a 12-character word at size 10
    // estimates 120, which is under a 200-pixel label's 198, so nothing is measured.
    if (static_cast<int>(larga) * std::max(l.font.size, 1) < l.Width - 2) return;
    // Every word must fit the width on its own, and then the whole wrapped caption must fit the
    // height.
    auto cabe = [&l] {
        std::string palabra;
        auto ancha = [&] { return !palabra.empty() && ui::MeasureTextWidth(l.font, palabra) > l.Width - 2; };
        // The added space makes the last word go through the same check.
        for (char ch : l.Caption + " ") {
            if (ch == ' ' || ch == '\n' || ch == '-') {
                if (ch == '-') palabra += ch;  // a line may break after a hyphen
                if (ancha()) return false;
                palabra.clear();
            } else {
                palabra += ch;
            }
        }
        return ui::MeasureWrappedHeight(l.font, l.Caption, l.Width) <= l.Height;
    };
    while (l.font.size > minimo && !cabe()) --l.font.size;
}

void Mostrar(std::initializer_list<ui::Control*> controles, bool visible) {
    for (ui::Control* c : controles) c->Visible = visible;
}

void PulsarFila(ui::ListBox& lista, int fila, const std::function<void(int y)>& soltar) {
    if (fila < 0 || fila >= lista.Count()) return;
    // Scrolls only when the row is outside the visible range.
    if (fila < lista.TopIndex || fila >= lista.TopIndex + lista.VisibleCount()) lista.ScrollTo(fila);
    lista.ItemIndex = fila;
    const ui::Rect r = lista.ItemRect(fila);
    // Passes the middle height so the handler's own hit test lands on this row.
    soltar((r.top + r.bottom) / 2);
}

void AspectoComun(ui::Form& f) {
    for (const auto& comp : f.Components()) {
        ui::Component* c = comp.get();
        if (auto* l = dynamic_cast<ui::Label*>(c)) {
            l->font.name = "Sans", l->font.size = 10, l->font.bold = true;
        } else if (auto* b = dynamic_cast<ui::Button*>(c)) {
            b->font.name = "Sans", b->font.size = 10, b->font.color = ui::colores::Black;
            b->cursor = ui::Cursor::HandPoint;
        } else if (auto* t = dynamic_cast<ui::TreeView*>(c)) {
            t->font.name = "Sans", t->font.size = 9;
            t->color = C(g::ColorFondo);
        } else if (dynamic_cast<ui::ListBox*>(c) || dynamic_cast<ui::StringGrid*>(c)) {
            auto* l = dynamic_cast<ui::Control*>(c);
            l->font.name = "Sans", l->font.size = 10;
            l->color = C(g::ColorFondo);
        } else if (auto* p = dynamic_cast<ui::Panel*>(c)) {
            p->color = C(g::ColorPanel);
        }
    }
}

FilaMarcada LeerMarca(std::string_view linea) {
    // " < " is tested before "<", so the spaced form loses all three marks. A heading keeps its
    // dash in the text.
    if (linea.rfind(" < ", 0) == 0) return {TipoFila::Vineta, g::Recortar(linea.substr(3))};
    if (linea.rfind("<", 0) == 0) return {TipoFila::Vineta, g::Recortar(linea.substr(1))};
    if (linea.rfind("-", 0) == 0) return {TipoFila::Cabecera, std::string(linea)};
    return {TipoFila::Normal, std::string(linea)};
}

void DibujarFila(ui::Canvas& c, ui::Rect r, const FilaMarcada& fila, ui::DrawState s, ui::Color fondo,
                 EstiloCabecera estilo, const ui::ImageList& vinetas) {
    // Only headings in Banda style get the red band; Granate headings turn maroon further down.
    const bool banda = fila.tipo == TipoFila::Cabecera && estilo == EstiloCabecera::Banda;
    if (banda) {
        c.brush.color = C(g::ColorRojo);
        c.font.color = ui::colores::White;
    } else if (!s.selected) {
        c.brush.color = fondo;
    }
    c.FillRect(r);
    // A clear brush keeps the text from repainting the background just filled.
    c.brush.style = ui::BrushStyle::Clear;
    if (fila.tipo == TipoFila::Vineta) {
        // Frame 3 sits at the left. The text starts 20 pixels in and is shrunk to the width less
        // 22.
        vinetas.Draw(c, r.left + 2, r.top + 1, 3);
        c.ShrinkToFit(fila.texto, r.right - r.left - 22);
        c.TextOut(r.left + 20, r.top + 1, fila.texto);
        return;
    }
    if (fila.tipo == TipoFila::Cabecera && !banda) c.font.color = ui::colores::Maroon;
    c.ShrinkToFit(fila.texto, r.right - r.left - 4);
    c.TextOut(r.left + 2, r.top + 1, fila.texto);
}

namespace {

// The hover label of a map, sized to its name and placed beside the pointer
// (below and to the right, turned back near the right and bottom edges),
// never wider than what its parent shows: a long name ("Navarra (Comunidad
// Foral de)", a Madrid zone) reads whole.
void ColocarEtiqueta(ui::Control& etiqueta, ui::Point origen, int x, int y, int anchoMapa, int altoMapa,
                     int anchoMinimo) {
    constexpr int kAlto = 17, kSeparacion = 12, kMargen = 8;
    // The limit is the parent's width, or the map's right edge when the label has no parent.
    const int tope = etiqueta.Parent() ? etiqueta.Parent()->Width : origen.x + anchoMapa;
    int ancho = std::max(anchoMinimo, ui::MeasureTextWidth(etiqueta.font, etiqueta.Caption) + kMargen);
    ancho = std::min(ancho, std::max(1, tope));
    // Right of the pointer, else left of it, else against the map's right
    // edge (still below the pointer); never out of the parent.
    const int izquierdaMapa = origen.x, derechaMapa = std::min(tope, origen.x + anchoMapa);
    int l = origen.x + x + kSeparacion, t = y + kSeparacion;
    // Example: origen.x 20, map 500 wide, x 480, label 115 wide gives 512. Since 512 + 115 > 520,
    // it turns to 20 + 480 - 12 - 115 = 373.
    if (l + ancho > derechaMapa) {
        l = origen.x + x - kSeparacion - ancho;
        if (l < izquierdaMapa) l = std::max(izquierdaMapa, derechaMapa - ancho);
    }
    l = std::clamp(l, 0, std::max(0, tope - ancho));
    // Placed below the pointer unless it would pass the map's bottom; then it goes above, never
    // past 0.
    if (t + kAlto > altoMapa) t = std::max(0, y - kSeparacion - kAlto);
    etiqueta.SetBounds(l, origen.y + t, ancho, kAlto);
}

}  // namespace

int RegionBajoPuntero(ui::Image& mapa, ui::Control& etiqueta, ui::Point origen, int x, int y) {
    // Off the map, -1 leaves the label and cursor as they were.
    if (x < 1 || x > kAnchoMapaRegiones || y < 1 || y > kAltoMapaRegiones) return -1;
    const int region = g::LugarEn(g::Rejilla::Regiones, x, y);
    const bool sobreRegion = region >= 1 && region <= kRegiones;
    etiqueta.Caption = sobreRegion ? g::NombreRegion(region) : std::string();
    ColocarEtiqueta(etiqueta, origen, x, y, kAnchoMapaRegiones, kAltoMapaRegiones, 115);
    // Over the sea the label has nothing to say.
    etiqueta.Visible = sobreRegion;
    if (sobreRegion) etiqueta.BringToFront();
    mapa.cursor = sobreRegion ? ui::Cursor::HandPoint : ui::Cursor::Default;
    // Any grid value outside 1..19 comes back as 0.
    return sobreRegion ? region : 0;
}

int ZonaBajoPuntero(ui::Image& mapa, ui::Control& etiqueta, ui::Point origen, int x, int y, g::Rejilla rejilla,
                    int maximo, const std::function<std::string(int)>& nombre, int ancho) {
    // Bounds use kAnchoMapa and kAltoMapaZona whatever grid is passed.
    if (x < 1 || x > g::kAnchoMapa || y < 1 || y > g::kAltoMapaZona) return -1;
    const int n = NumeroEnMapa(rejilla, x, y, maximo);
    // With no name function the caption stays empty.
    etiqueta.Caption = n > 0 && nombre ? nombre(n) : std::string();
    ColocarEtiqueta(etiqueta, origen, x, y, g::kAnchoMapa, g::kAltoMapaZona, ancho);
    // Between the zones the label has nothing to say.
    etiqueta.Visible = n > 0;
    if (n > 0) etiqueta.BringToFront();
    mapa.cursor = n > 0 ? ui::Cursor::HandPoint : ui::Cursor::Default;
    return n;
}

int NumeroEnMapa(g::Rejilla rejilla, int x, int y, int maximo) {
    // The regions grid is taller than the zone grids, so each grid is bounded by its own height.
    const int alto = rejilla == g::Rejilla::Regiones ? g::kAltoMapa : g::kAltoMapaZona;
    if (x < 1 || x > g::kAnchoMapa || y < 1 || y > alto) return 0;
    const int n = g::LugarEn(rejilla, x, y);
    return n >= 1 && n <= maximo ? n : 0;
}

std::vector<ui::AccessibleItem> PartesDelMapa(g::Rejilla rejilla, int maximo, const std::function<std::string(int)>& nombre) {
    struct Lugar {
        // The box starts inverted, so the first pixel sets it. Right and bottom end one past the
        // last pixel (x + 1, y + 1).
        ui::Rect caja{1 << 20, 1 << 20, -1, -1};
        long long sx = 0, sy = 0, n = 0;
        ui::Point punto;
    };
    // Measured on every call (a fraction of a millisecond), only when a screen reader asks.
    std::vector<Lugar> lugares(static_cast<std::size_t>(std::max(maximo, 0) + 1));
    const int alto = rejilla == g::Rejilla::Regiones ? g::kAltoMapa : g::kAltoMapaZona;
    for (int x = 1; x <= g::kAnchoMapa; ++x)
        for (int y = 1; y <= alto; ++y) {
            const int n = NumeroEnMapa(rejilla, x, y, maximo);
            if (n < 1) continue;
            Lugar& l = lugares[static_cast<std::size_t>(n)];
            l.caja = {std::min(l.caja.left, x), std::min(l.caja.top, y), std::max(l.caja.right, x + 1), std::max(l.caja.bottom, y + 1)};
            l.sx += x, l.sy += y, ++l.n;
        }
    // The pixel of the place nearest its centre of mass: a point inside
    // even a ring-shaped or scattered place.
    for (int x = 1; x <= g::kAnchoMapa; ++x)
        for (int y = 1; y <= alto; ++y) {
            const int n = NumeroEnMapa(rejilla, x, y, maximo);
            if (n < 1) continue;
            Lugar& l = lugares[static_cast<std::size_t>(n)];
            const auto d = [&](ui::Point p) {
                // Compares n·p with the sums, which is the distance to the centre scaled by n in
                // integers. For pixels at x 1, 2, 4 (sum 7, n 3), x = 2 gives -1 and x = 4 gives
                // 5, so 2 is nearer.
                const long long dx = p.x * l.n - l.sx, dy = p.y * l.n - l.sy;
                return dx * dx + dy * dy;
            };
            // The point starts at (0, 0), where NumeroEnMapa gives 0, so the place's first pixel
            // always replaces it.
            if (NumeroEnMapa(rejilla, l.punto.x, l.punto.y, maximo) != n || d({x, y}) < d(l.punto)) l.punto = {x, y};
        }
    std::vector<ui::AccessibleItem> v;
    for (int n = 1; n <= maximo; ++n) {
        const Lugar& l = lugares[static_cast<std::size_t>(n)];
        // Places that never appear on the grid are left out.
        if (!l.n) continue;
        ui::AccessibleItem it;
        it.name = nombre(n);
        it.role = ui::AccessibleRole::Region;
        it.rect = l.caja;
        it.point = l.punto;
        v.push_back(std::move(it));
    }
    return v;
}

std::string DocumentoDelPrograma(const std::string& carpeta, const std::string& nombre) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An empty name, or any slash in it, is refused before the file system is touched.
    if (nombre.empty() || nombre.find('/') != std::string::npos) return {};
    // canonical resolves links and ".."; a folder that does not exist gives an error and an empty
    // result.
    const fs::path dentro = fs::canonical(carpeta, ec);
    if (ec) return {};
    const fs::path real = fs::canonical(dentro / nombre, ec);
    // The resolved file must sit directly in the folder, so files in subfolders are refused too.
    if (ec || real.parent_path() != dentro || !fs::is_regular_file(real, ec)) return {};
    std::string ext = real.extension().string();
    // Upper-cased so ".pdf" and ".Pdf" are accepted alike.
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".PDF" ? real.string() : std::string();
}

std::string DireccionWeb(std::string_view guardada) {
    std::string s = g::Recortar(guardada);
    std::string resto = s;
    // Only a leading scheme is stripped; the rest is what gets checked.
    for (const char* esquema : {"http://", "https://"})
        if (s.rfind(esquema, 0) == 0) resto = s.substr(std::string(esquema).size());
    if (resto.empty() || resto[0] == '-' || resto[0] == '/' || resto[0] == '.') return {};
    // Host and path characters only: nothing a handler could read as an option
    // or another kind of address.
    const std::string permitidos = "-._~/?#[]@!$&'()*+,;=%:";
    for (unsigned char c : resto)
        if (!std::isalnum(c) && permitidos.find(static_cast<char>(c)) == std::string::npos) return {};
    // A colon before the first slash marks a port.
    const auto dosPuntos = resto.find(':'), barra = resto.find('/');
    if (dosPuntos != std::string::npos && (barra == std::string::npos || dosPuntos < barra)) {
        // Only a port may follow the host.
        const std::string puerto = resto.substr(dosPuntos + 1, barra == std::string::npos ? std::string::npos : barra - dosPuntos - 1);
        // Example: "host:80/x" gives port "80" and passes; "host:ab" or "host:/x" is refused.
        if (puerto.empty() || !std::all_of(puerto.begin(), puerto.end(), ::isdigit)) return {};
    }
    return s.size() != resto.size() ? s : "http://" + resto;
}

}  // namespace pantallas
