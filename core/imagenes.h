// Pictures every screen shares and the hit-test grids of the three maps.
// Pictures are held as gdk-pixbuf images (no display needed); the form
// library wraps them for drawing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct _GdkPixbuf GdkPixbuf;

namespace globales {

enum class ImagenCompartida {
    Chica,    // "chica.bmp": guide girl (splash, print header)
    Parte,    // background tile of the main screen
    Heli,     // helicopter of the assistant
    Mapa,     // the 19 regions
    Mapac,    // Catalan comarcas
    Mapam,    // Madrid zones
    Suelo,    // floor tile
    Marcode,  // right frame tile
    Marcoiz,  // left frame tile
    Marcoar,  // top frame tile
    Cuenta
};

// File name of a shared picture, as found beside the executable.
const char* FicheroImagen(ImagenCompartida i);
// The loaded picture, or null when its file was missing or unreadable.
GdkPixbuf* Imagen(ImagenCompartida i);

// Map sizes: every grid has one byte per pixel of its map.
inline constexpr int kAnchoMapa = 281;
inline constexpr int kAltoMapa = 196;      // "mapa"
inline constexpr int kAltoMapaZona = 220;  // "mapac", "mapam"
inline constexpr std::size_t kTamPuntos3 = 281u * 636u * 4u;

enum class Rejilla { Regiones, Comarcas, ZonasMadrid };

// Place number under pixel (x, y) of a map, 1-based; 0 outside it or nowhere.
int LugarEn(Rejilla r, int x, int y);

struct Punto {
    int x = 0, y = 0;
};
// Marker point of region 1..19 on "mapa"; {0, 0} for any other number.
Punto PuntoRegion(int region);

struct SoltarDibujo {
    void operator()(GdkPixbuf* p) const;
};
using Dibujo = std::unique_ptr<GdkPixbuf, SoltarDibujo>;

// No picture of the program is larger than the screen it fills (the widest
// is 1408 pixels): a header stating more is lying, and decoding it would
// claim gigabytes.
inline constexpr int kLadoMaximoDibujo = 4096;
struct CabeceraDibujo {
    const char* tipo = "";  // the decoder: "png" or "bmp"
    int ancho = 0, alto = 0;
};
// The type and size a PNG or BMP states in its header; nullopt for any other
// format or a side of 0 or beyond kLadoMaximoDibujo.
std::optional<CabeceraDibujo> LeerCabeceraDibujo(std::string_view bytes);
// Decodes a PNG or BMP held in memory; null for anything the header check
// refuses or the decoder cannot read.
Dibujo DecodificarDibujo(std::string_view bytes);

// A picture file read through the loaders (so it is checked against the
// manifest on the bytes read) and decoded; null when the file is missing,
// damaged by the manifest or no picture. A file that is there but does not
// decode is told as damaged.
Dibujo LeerDibujo(const std::string& nombre);

// Start-up loading (pictures silently, maps and grid with "Faltan ficheros")
// and the release routine's part.
void CargarImagenesCompartidas();
void LiberarImagenesCompartidas();

// Fills the grids from one puntos3 record; exposed for tests and tools.
void LeerRejillas(const std::uint8_t* registro, std::size_t tam);

}  // namespace globales
