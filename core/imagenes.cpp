/*
 * Loads the pictures every screen shares and the three maps' hit-test grids, then answers lookups
 * on them. CargarImagenesCompartidas drops the old pictures and reads each file through
 * LeerDibujo, which reads the bytes, checks the manifest, validates the header with
 * LeerCabeceraDibujo and decodes with gdk-pixbuf. It then fills the grids from the puntos3 record
 * through LeerRejillas, or zeroes them. Imagen and LugarEn read the file-level arrays that loading
 * filled, and LiberarImagenesCompartidas drops each held picture reference.
 */
#include "imagenes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "cargadores.h"
#include "globales.h"
#include "manifiesto.h"

namespace globales {

namespace {

// The order must follow ImagenCompartida, since both Imagen and the loader index this table by the
// enum's value; the static_assert checks only the count.
constexpr const char* kFicheros[] = {"chica.bmp", "parte",   "heli.bmp", "mapa",
                                     "mapac",     "mapam",   "suelo",    "marcode",
                                     "marcoiz",   "marcoar"};
static_assert(std::size(kFicheros) == static_cast<std::size_t>(ImagenCompartida::Cuenta));

// Each non-null entry holds one reference taken from a Dibujo by release(); it stays null when the
// file failed or before loading.
std::array<GdkPixbuf*, static_cast<std::size_t>(ImagenCompartida::Cuenta)> imagenes{};

// The grids are column-major, so cell (x, y) sits at x * height + y; they start zeroed.
std::vector<std::uint8_t> regiones(kAnchoMapa* kAltoMapa);
std::vector<std::uint8_t> comarcas(kAnchoMapa* kAltoMapaZona);
std::vector<std::uint8_t> zonas(kAnchoMapa* kAltoMapaZona);

// Indexed directly by region number, so entry 0 is never returned by PuntoRegion.
constexpr Punto kPuntos[20] = {
    {0, 0},     {102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42},
    {128, 108}, {100, 68},  {188, 64}, {77, 111}, {58, 49},   {131, 60},  {114, 89},
    {148, 133}, {143, 52},  {160, 107}, {130, 47}, {83, 171}, {136, 174},
};

bool EsMapa(ImagenCompartida i) {
    return i == ImagenCompartida::Mapa || i == ImagenCompartida::Mapac ||
           i == ImagenCompartida::Mapam;
}

void Vaciar(std::vector<std::uint8_t>& v) { std::fill(v.begin(), v.end(), 0); }

}  // namespace

const char* FicheroImagen(ImagenCompartida i) {
    return kFicheros[static_cast<std::size_t>(i)];
}

GdkPixbuf* Imagen(ImagenCompartida i) {
    const auto k = static_cast<std::size_t>(i);
    // Cuenta and anything past it give null rather than reading beyond the array.
    return k < imagenes.size() ? imagenes[k] : nullptr;
}

int LugarEn(Rejilla r, int x, int y) {
    const int alto = r == Rejilla::Regiones ? kAltoMapa : kAltoMapaZona;
    // Coordinates are 1-based: (1, 1) reads cell 0, and (281, 196) on Regiones reads 280 * 196 +
    // 195 = 55075, the last of 55076 cells.
    if (x < 1 || x > kAnchoMapa || y < 1 || y > alto) return 0;
    const auto& g = r == Rejilla::Regiones ? regiones : r == Rejilla::Comarcas ? comarcas : zonas;
    return g[static_cast<std::size_t>((x - 1) * alto + (y - 1))];
}

Punto PuntoRegion(int region) { return region >= 1 && region <= 19 ? kPuntos[region] : Punto{}; }

void LeerRejillas(const std::uint8_t* registro, std::size_t tam) {
    Vaciar(regiones);
    Vaciar(comarcas);
    Vaciar(zonas);
    // A short or missing record leaves every grid zero, so LugarEn answers 0 everywhere.
    if (tam < kTamPuntos3) return;
    // Block x holds column x: 196 region rows, then 220 comarca and 220 zone
    // rows; only each integer's low byte counts.
    for (int x = 0; x < kAnchoMapa; ++x) {
        // Each column is 636 four-byte integers (196 + 220 + 220), so column x starts at byte x *
        // 2544. For column 1, the comarca rows start at 2544 + 196 * 4 = 3328.
        const std::uint8_t* b = registro + static_cast<std::size_t>(x) * 636 * 4;
        for (int y = 0; y < kAltoMapa; ++y)
            regiones[static_cast<std::size_t>(x * kAltoMapa + y)] = b[y * 4];
        for (int y = 0; y < kAltoMapaZona; ++y) {
            comarcas[static_cast<std::size_t>(x * kAltoMapaZona + y)] = b[(196 + y) * 4];
            zonas[static_cast<std::size_t>(x * kAltoMapaZona + y)] = b[(416 + y) * 4];
        }
    }
}

void SoltarDibujo::operator()(GdkPixbuf* p) const {
    if (p) g_object_unref(p);
}

namespace {
std::uint32_t Le32(std::string_view b, std::size_t pos) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 3])) << 24;
}
std::uint32_t Be32(std::string_view b, std::size_t pos) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 3]));
}
bool LadoAdmitido(std::int64_t lado) { return lado >= 1 && lado <= kLadoMaximoDibujo; }
}  // namespace

std::optional<CabeceraDibujo> LeerCabeceraDibujo(std::string_view b) {
    CabeceraDibujo c;
    std::int64_t ancho = 0, alto = 0;
    // The PNG signature takes 8 bytes and the chunk length 4, so "IHDR" sits at offset 12,
    // followed by the big-endian width and height.
    if (b.size() >= 24 && b.starts_with("\x89PNG\r\n\x1a\n") && b.substr(12, 4) == "IHDR") {
        // IHDR is always the first chunk.
        c.tipo = "png";
        ancho = Be32(b, 16);
        alto = Be32(b, 20);
    } else if (b.size() >= 26 && b.starts_with("BM")) {
        c.tipo = "bmp";
        // Offset 14 holds the BMP info header's size. The 26-byte minimum covers both the 16-bit
        // sides at 18..21 and the 32-bit ones at 18..25.
        if (Le32(b, 14) == 12) {  // the old core header: 16-bit sides
            ancho = static_cast<unsigned char>(b[18]) | static_cast<unsigned char>(b[19]) << 8;
            alto = static_cast<unsigned char>(b[20]) | static_cast<unsigned char>(b[21]) << 8;
        } else {
            // Signed: a negative height is a top-down picture.
            ancho = static_cast<std::int32_t>(Le32(b, 18));
            alto = static_cast<std::int32_t>(Le32(b, 22));
            // Negating in 64 bits keeps even INT32_MIN from overflowing.
            if (alto < 0) alto = -alto;
        }
    } else {
        return std::nullopt;
    }
    // Zero, negative and oversized sides are refused before any decoder sees the bytes.
    if (!LadoAdmitido(ancho) || !LadoAdmitido(alto)) return std::nullopt;
    c.ancho = static_cast<int>(ancho);
    c.alto = static_cast<int>(alto);
    return c;
}

Dibujo DecodificarDibujo(std::string_view bytes) {
    const auto cabecera = LeerCabeceraDibujo(bytes);
    if (!cabecera) return nullptr;
    GError* err = nullptr;
    // The type is fixed from the header: no other decoder is ever tried.
    GdkPixbufLoader* cargador = gdk_pixbuf_loader_new_with_type(cabecera->tipo, &err);
    if (!cargador) {
        if (err) g_error_free(err);
        return nullptr;
    }
    // A failed write closes the loader itself; a good one is closed here.
    const bool ok = gdk_pixbuf_loader_write(cargador, reinterpret_cast<const guchar*>(bytes.data()),
                                            bytes.size(), &err) &&
                    gdk_pixbuf_loader_close(cargador, &err);
    // The loader owns the pixbuf it returns.
    GdkPixbuf* p = ok ? gdk_pixbuf_loader_get_pixbuf(cargador) : nullptr;
    // The decoder's size must be the one checked.
    if (p && (gdk_pixbuf_get_width(p) != cabecera->ancho || gdk_pixbuf_get_height(p) != cabecera->alto))
        p = nullptr;
    // The extra reference keeps the picture alive once the loader is unreferenced below, so the
    // returned Dibujo owns exactly one reference.
    if (p) g_object_ref(p);
    if (err) g_error_free(err);
    g_object_unref(cargador);
    return Dibujo(p);
}

Dibujo LeerDibujo(const std::string& nombre) {
    const auto bytes = LeerFicheroEntero(nombre);
    if (!bytes) {
        // There but refused (a folder, a pipe, a huge file): damage. Missing
        // is the caller's to tell or not.
        if (FicheroRechazado(nombre)) MarcarDanado(nombre);
        return nullptr;
    }
    // Damage is told by the manifest check; its bytes are never decoded.
    if (FicheroDanado(nombre)) return nullptr;
    Dibujo p = DecodificarDibujo(*bytes);
    if (!p) MarcarDanado(nombre);
    return p;
}

void CargarImagenesCompartidas() {
    // Releasing first keeps a repeated load from leaking the previous pictures.
    LiberarImagenesCompartidas();
    for (std::size_t k = 0; k < imagenes.size(); ++k) {
        const auto i = static_cast<ImagenCompartida>(k);
        // release() hands the Dibujo's reference over to the array.
        imagenes[k] = LeerDibujo(kFicheros[k]).release();
        if (imagenes[k]) continue;
        // A missing map is told; a missing skin only leaves it blank.
        if (EsMapa(i)) AvisarFaltaFichero(kFicheros[k]);
        else FalloArranque = true;
    }
    // The callback fills the grids from the record; if the read fails, the grids are zeroed
    // through the short-record path.
    if (!LeerRegistros("puntos3", kTamPuntos3, [](std::span<const std::uint8_t> r) {
            LeerRejillas(r.data(), r.size());
        })) {
        LeerRejillas(nullptr, 0);
    }
}

void LiberarImagenesCompartidas() {
    for (auto& p : imagenes) {
        if (p) g_object_unref(p);
        // Nulling each entry makes a second release, or a later Imagen call, return no stale
        // pointer.
        p = nullptr;
    }
}

}  // namespace globales
