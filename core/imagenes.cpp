#include "imagenes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "cargadores.h"
#include "globales.h"

namespace globales {

namespace {

constexpr const char* kFicheros[] = {"chica.bmp", "parte",   "heli.bmp", "mapa",
                                     "mapac",     "mapam",   "suelo",    "marcode",
                                     "marcoiz",   "marcoar"};
static_assert(std::size(kFicheros) == static_cast<std::size_t>(ImagenCompartida::Cuenta));

std::array<GdkPixbuf*, static_cast<std::size_t>(ImagenCompartida::Cuenta)> imagenes{};

std::vector<std::uint8_t> regiones(kAnchoMapa* kAltoMapa);
std::vector<std::uint8_t> comarcas(kAnchoMapa* kAltoMapaZona);
std::vector<std::uint8_t> zonas(kAnchoMapa* kAltoMapaZona);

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
    return k < imagenes.size() ? imagenes[k] : nullptr;
}

int LugarEn(Rejilla r, int x, int y) {
    const int alto = r == Rejilla::Regiones ? kAltoMapa : kAltoMapaZona;
    if (x < 1 || x > kAnchoMapa || y < 1 || y > alto) return 0;
    const auto& g = r == Rejilla::Regiones ? regiones : r == Rejilla::Comarcas ? comarcas : zonas;
    return g[static_cast<std::size_t>((x - 1) * alto + (y - 1))];
}

Punto PuntoRegion(int region) { return region >= 1 && region <= 19 ? kPuntos[region] : Punto{}; }

void LeerRejillas(const std::uint8_t* registro, std::size_t tam) {
    Vaciar(regiones);
    Vaciar(comarcas);
    Vaciar(zonas);
    if (tam < kTamPuntos3) return;
    // Block x holds column x: 196 region rows, then 220 comarca and 220 zone
    // rows; only each integer's low byte counts.
    for (int x = 0; x < kAnchoMapa; ++x) {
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

Dibujo LeerDibujo(const std::string& nombre) {
    const auto bytes = LeerFicheroEntero(nombre);
    if (!bytes || bytes->empty()) return nullptr;
    GdkPixbufLoader* cargador = gdk_pixbuf_loader_new();
    GError* err = nullptr;
    // A failed write closes the loader itself; a good one is closed here.
    const bool ok = gdk_pixbuf_loader_write(cargador, reinterpret_cast<const guchar*>(bytes->data()),
                                            bytes->size(), &err) &&
                    gdk_pixbuf_loader_close(cargador, &err);
    GdkPixbuf* p = ok ? gdk_pixbuf_loader_get_pixbuf(cargador) : nullptr;
    if (p) g_object_ref(p);
    if (err) g_error_free(err);
    g_object_unref(cargador);
    return Dibujo(p);
}

void CargarImagenesCompartidas() {
    LiberarImagenesCompartidas();
    for (std::size_t k = 0; k < imagenes.size(); ++k) {
        const auto i = static_cast<ImagenCompartida>(k);
        imagenes[k] = LeerDibujo(kFicheros[k]).release();
        if (imagenes[k]) continue;
        // A missing map is told; a missing skin only leaves it blank.
        if (EsMapa(i)) AvisarFaltaFichero(kFicheros[k]);
        else FalloArranque = true;
    }
    if (!LeerRegistros("puntos3", kTamPuntos3, [](std::span<const std::uint8_t> r) {
            LeerRejillas(r.data(), r.size());
        })) {
        LeerRejillas(nullptr, 0);
    }
}

void LiberarImagenesCompartidas() {
    for (auto& p : imagenes) {
        if (p) g_object_unref(p);
        p = nullptr;
    }
}

}  // namespace globales
