// Small helpers every screen uses: shared colours as form-library colours,
// text slots as strings, the screen geometry rule, the one look of each
// component kind, marked rows, the map of regions, and the ways back.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "globales.h"
#include "imagenes.h"
#include "textos.h"
#include "ui/ui.h"

namespace pantallas {

inline ui::Color C(const globales::Color& c) { return ui::Color(c.r, c.g, c.b); }

// Text slot n as a caption.
inline std::string T(int slot) { return std::string(globales::Texto(slot)); }

// Every full-size screen: 1024 x 768 client area, centred; on desktops lower
// than 700 pixels the window can be resized and scrolled.
void ReglaGeometria(ui::Form& f);

// A picture of the program's folder, read once and shared by every screen
// that shows it (several screens use the same icon strips). Never drawn into:
// a screen that draws on a picture clones it first. A damaged one is told by
// the reader; a missing one is told when the manifest lists it, or always
// when the screen cannot be drawn without it (`necesario`).
ui::Bitmap DibujoDelPrograma(const std::string& fichero, bool necesario = false);

// Covers an image with copies of a shared picture (the skins).
void Mosaico(ui::Image& img, globales::ImagenCompartida cual);

// The skin of a full-size screen: the floor over the whole client area and
// the bands at the top, right and left edges, placed and covered.
void Marco(ui::Image& suelo, ui::Image& arriba, ui::Image& derecha, ui::Image& izquierda);

// The footer of a full-size screen: the school's name and the school year,
// or the year alone when no school name is set.
std::string PieDePantalla();

// The skin every full screen wears: the floor under everything, the top
// band and the two side frames. Placed at creation; tiled the first time the
// screen is shown, so that start-up holds no screen-sized picture for screens
// nobody has visited yet.
struct Piel {
    ui::Image &suelo, &arriba, &izquierda, &derecha;
};
void ColocarPiel(const Piel& p);
void VestirUnaVez(bool& vestida, const Piel& p);

// A smaller font, down to `minimo` points, until every word of the caption
// fits the label's width and the wrapped text its height: Catalan, Galician
// and Basque words are longer than the Castilian ones the labels were sized for.
void EncajarPalabras(ui::Label& l, int minimo = 7);

// Shows or hides every control of a list.
void Mostrar(std::initializer_list<ui::Control*> controles, bool visible);

// Row `fila` of a list chosen as a click would choose it: scrolled into view,
// selected, then `soltar` (the list's mouse-up handler) given the row's
// middle height. Opening a study found by name goes this way.
void PulsarFila(ui::ListBox& lista, int fila, const std::function<void(int y)>& soltar);

// The look every screen gives its components at creation: "Sans" everywhere,
// bold labels, hand-point buttons, lists on the background colour, panels on
// the panel colour. A screen changes what differs afterwards.
void AspectoComun(ui::Form& f);

// Back to the main room, the one way every screen returns there.
void VolverAlInicio(ui::Application& app);  // (these two: aviso.cpp)

// The exit question of a full-size screen's window, in the shared question
// box: on yes the shared state is released and the application ends.
bool SalirSiSeConfirma(ui::Application& app);

// A stored web address made safe to open: http or https only, host and path
// characters only ("http://" is added when no scheme is written); empty when
// it is anything else.
std::string DireccionWeb(std::string_view guardada);
// A document of the program's "pdf/" folder, ready to hand to the desktop:
// its real path once links are resolved, only when that is a regular PDF
// file inside the folder itself; empty otherwise (a ".." name, a link that
// leads out, a folder, another kind of file).
std::string DocumentoDelPrograma(const std::string& carpeta, const std::string& nombre);

// ---- marked rows -------------------------------------------------------
// A line of an owner-drawn list or grid says its kind with its first
// characters: "-" a heading, "<" (or " < ") a bullet line.
enum class TipoFila { Normal, Cabecera, Vineta };
struct FilaMarcada {
    TipoFila tipo = TipoFila::Normal;
    std::string texto;  // what is drawn: a bullet line without its mark
};
FilaMarcada LeerMarca(std::string_view linea);

// How a heading stands out: maroon letters, or white on a red band.
enum class EstiloCabecera { Granate, Banda };
// Draws one row: background (the list's colour unless selected), bullet
// picture 3 of `vinetas`, the text.
void DibujarFila(ui::Canvas& c, ui::Rect r, const FilaMarcada& fila, ui::DrawState s, ui::Color fondo,
                 EstiloCabecera estilo, const ui::ImageList& vinetas);

// ---- the map of regions ------------------------------------------------
inline constexpr int kRegiones = 19;
inline constexpr int kAnchoMapaRegiones = globales::kAnchoMapa;
inline constexpr int kAltoMapaRegiones = globales::kAltoMapa;
// The pointer at (x, y) of the map: returns the region under it (1..19, 0
// between regions), or -1 off the map, when nothing changes. The label
// shows beside the pointer naming the region; `origen` is the map's corner
// in the label's parent. The map's cursor says whether a click does anything.
int RegionBajoPuntero(ui::Image& mapa, ui::Control& etiqueta, ui::Point origen, int x, int y);
// The same for the detailed maps (Cataluña's comarcas, Madrid's zones, 220
// pixels high): the number 1..maximo under the pointer, 0 elsewhere on the
// map, -1 off it; the label, `ancho` pixels wide, says `nombre(n)`.
int ZonaBajoPuntero(ui::Image& mapa, ui::Control& etiqueta, ui::Point origen, int x, int y,
                    globales::Rejilla rejilla, int maximo, const std::function<std::string(int)>& nombre,
                    int ancho);
// What a click at (x, y) of a map chooses: 1..maximo, or 0 for nothing.
// Clicks decide from their own point, whether or not the pointer moved first.
int NumeroEnMapa(globales::Rejilla rejilla, int x, int y, int maximo);
// What a screen reader finds on a map: places 1..maximo of the grid, named by
// `nombre`, each with its box and a point inside it where a click chooses it.
std::vector<ui::AccessibleItem> PartesDelMapa(globales::Rejilla rejilla, int maximo,
                                              const std::function<std::string(int)>& nombre);

}  // namespace pantallas
