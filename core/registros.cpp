/*
 * Serialises and parses the record layouts declared in registros.h: each data type is written as
 * one fixed-size group of little-endian int32 matrices and length-prefixed fields, and read back
 * from the last whole group of a file's content. Escribir and Leer for a type visit its parts in
 * the same order, so their offsets agree. LeerFichero reads a file through the shared loader and
 * hands its bytes to Leer. PonerColumnas and TomarColumnas build and cut fixed-column text lines.
 */
#include "registros.h"

#include "cargadores.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace registros {

namespace {

// Low byte first, whatever the host order; a negative number goes out as its two's-complement bit
// pattern.
void PonerI32(std::vector<std::uint8_t>& b, std::int32_t x) {
    const auto u = static_cast<std::uint32_t>(x);
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>((u >> (8 * k)) & 0xFFu));
}

// Reads bytes pos to pos+3, highest first, as the inverse of PonerI32; the caller keeps pos+4
// within b.
std::int32_t TomarI32(std::span<const std::uint8_t> b, std::size_t pos) {
    std::uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | b[pos + static_cast<std::size_t>(k)];
    return static_cast<std::int32_t>(u);
}

// The last complete group of a record file.
std::span<const std::uint8_t> UltimoGrupo(std::span<const std::uint8_t> b, std::size_t tam) {
    // Trailing bytes that do not fill a group are ignored. Example: DatFpm groups are 4,000 bytes,
    // so a 9,000-byte file has two whole groups and bytes 4,000 to 7,999 are read.
    if (b.size() < tam) return {};
    const std::size_t grupos = b.size() / tam;
    return b.subspan((grupos - 1) * tam, tam);
}

}  // namespace

template <std::size_t F, std::size_t C>
void MatrizI32<F, C>::escribir(std::vector<std::uint8_t>& b) const {
    // Appends exactly bytes bytes, row by row, so several blocks can be written back to back into
    // one buffer.
    b.reserve(b.size() + bytes);
    for (auto x : v) PonerI32(b, x);
}

template <std::size_t F, std::size_t C>
void MatrizI32<F, C>::leer(std::span<const std::uint8_t> b) {
    // Element i comes from offset i*4; the whole span is read, so it must hold exactly bytes
    // bytes.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = TomarI32(b, i * 4);
}

template <std::size_t K, std::size_t N>
void BloqueTextos<K, N>::escribir(std::vector<std::uint8_t>& b) const {
    // Each field takes N+1 bytes whatever its length, keeping every field at a fixed offset.
    for (const auto& t : c) {
        b.push_back(t.longitud);
        // Bytes past the length are zero so that equal contents give equal files.
        for (std::size_t k = 0; k < N; ++k)
            b.push_back(k < t.longitud ? static_cast<std::uint8_t>(t.datos[k]) : 0);
    }
}

template <std::size_t K, std::size_t N>
void BloqueTextos<K, N>::leer(std::span<const std::uint8_t> b) {
    for (std::size_t i = 0; i < K; ++i) {
        // Field i, counted from 0, starts at i*(N+1): with N=50 the third field starts at byte
        // 102.
        const auto campo = b.subspan(i * (N + 1), N + 1);
        // A length byte beyond N is outside the layout: keep what the field holds.
        const std::size_t n = campo[0] <= N ? campo[0] : N;
        c[i].asignar(std::string_view(reinterpret_cast<const char*>(campo.data() + 1), n));
    }
}

std::vector<std::uint8_t> Escribir(const DatGrados& d) {
    std::vector<std::uint8_t> b;
    d.r.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const DatCarn& d) {
    std::vector<std::uint8_t> b;
    d.universidades.escribir(b);
    d.notas.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const DatGrub& d) {
    std::vector<std::uint8_t> b;
    for (const auto& x : d.b) x.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const DatFps& d) {
    std::vector<std::uint8_t> b;
    d.r.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const DatFpm& d) {
    std::vector<std::uint8_t> b;
    d.r.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const DatLug& d) {
    std::vector<std::uint8_t> b;
    for (const auto& x : d.r) x.escribir(b);
    return b;
}
std::vector<std::uint8_t> Escribir(const Puntos3& d) {
    std::vector<std::uint8_t> b;
    d.r.escribir(b);
    return b;
}

bool Leer(std::span<const std::uint8_t> b, DatGrados& d) {
    auto g = UltimoGrupo(b, DatGrados::bytes);
    if (g.empty()) return false;
    d.r.leer(g);
    return true;
}
bool Leer(std::span<const std::uint8_t> b, DatCarn& d) {
    auto g = UltimoGrupo(b, DatCarn::bytes);
    if (g.empty()) return false;
    // The universities block comes first, then the marks block, 35,350 bytes each, the order
    // Escribir writes them.
    const std::size_t mitad = DatCarn::bytes / 2;
    d.universidades.leer(g.subspan(0, mitad));
    d.notas.leer(g.subspan(mitad, mitad));
    return true;
}
bool Leer(std::span<const std::uint8_t> b, DatGrub& d) {
    auto g = UltimoGrupo(b, DatGrub::bytes);
    if (g.empty()) return false;
    // Three blocks of 20 fields of 51 bytes, 1,020 bytes each.
    const std::size_t t = BloqueTextos<20, 50>::bytes;
    for (std::size_t k = 0; k < 3; ++k) d.b[k].leer(g.subspan(k * t, t));
    return true;
}
bool Leer(std::span<const std::uint8_t> b, DatFps& d) {
    auto g = UltimoGrupo(b, DatFps::bytes);
    if (g.empty()) return false;
    d.r.leer(g);
    return true;
}
bool Leer(std::span<const std::uint8_t> b, DatFpm& d) {
    auto g = UltimoGrupo(b, DatFpm::bytes);
    if (g.empty()) return false;
    d.r.leer(g);
    return true;
}
bool Leer(std::span<const std::uint8_t> b, DatLug& d) {
    auto g = UltimoGrupo(b, DatLug::bytes);
    if (g.empty()) return false;
    // Four place matrices of 114,400 bytes each, one per place list, in Escribir's order.
    const std::size_t t = DatLug::bytes / 4;
    for (std::size_t k = 0; k < 4; ++k) d.r[k].leer(g.subspan(k * t, t));
    return true;
}
bool Leer(std::span<const std::uint8_t> b, Puntos3& d) {
    auto g = UltimoGrupo(b, Puntos3::bytes);
    if (g.empty()) return false;
    d.r.leer(g);
    return true;
}

template <class T>
bool LeerFichero(const std::string& ruta, T& d) {
    // Read without a size cap; a missing file and one shorter than a group both give false.
    const auto b = globales::LeerFicheroEntero(ruta);
    if (!b) return false;
    return Leer(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b->data()),
                                              b->size()),
                d);
}
// Explicit instantiations let other files call LeerFichero for these seven types while its body
// stays here.
template bool LeerFichero(const std::string&, DatGrados&);
template bool LeerFichero(const std::string&, DatCarn&);
template bool LeerFichero(const std::string&, DatGrub&);
template bool LeerFichero(const std::string&, DatFps&);
template bool LeerFichero(const std::string&, DatFpm&);
template bool LeerFichero(const std::string&, DatLug&);
template bool LeerFichero(const std::string&, Puntos3&);

bool GrabarFichero(const std::string& ruta, std::string_view b) {
    return globales::EscribirFicheroEntero(ruta, b);
}
// Views the bytes as chars and shares the whole-or-nothing write of the text overload.
bool GrabarFichero(const std::string& ruta, std::span<const std::uint8_t> b) {
    return GrabarFichero(ruta, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// desde counts from 1, and the line is space-padded up to it. With an end column the text is cut
// or padded to exactly the width, so a field never spills into the next; with hasta 0 it is
// written whole. Only the field's bytes are replaced, so later columns already on the line stay.
// Example: lugarRegion{1,2} with "7" right-aligned puts " 7" in columns 1 and 2.
void PonerColumnas(std::string& linea, Columnas c, std::string_view latin1, bool derecha) {
    const std::size_t desde = static_cast<std::size_t>(c.desde - 1);
    std::string_view t = latin1;
    if (c.hasta && t.size() > static_cast<std::size_t>(c.ancho())) t = t.substr(0, static_cast<std::size_t>(c.ancho()));
    if (linea.size() < desde) linea.resize(desde, ' ');
    std::string campo;
    if (c.hasta) {
        const std::size_t w = static_cast<std::size_t>(c.ancho());
        campo = derecha ? std::string(w - t.size(), ' ') + std::string(t)
                        : std::string(t) + std::string(w - t.size(), ' ');
    } else {
        campo = std::string(t);
    }
    if (linea.size() < desde + campo.size()) linea.resize(desde + campo.size(), ' ');
    linea.replace(desde, campo.size(), campo);
}

// A line shorter than the field gives the part that is there, without padding; hasta 0 takes the
// rest of the line. Example: comunidaNombre{3,0} on "07Norte" gives "Norte".
std::string_view TomarColumnas(std::string_view linea, Columnas c) {
    const std::size_t desde = static_cast<std::size_t>(c.desde - 1);
    if (desde >= linea.size()) return {};
    const std::size_t n = c.hasta ? static_cast<std::size_t>(c.ancho()) : std::string_view::npos;
    return linea.substr(desde, n);
}

// The instantiations the layouts use.
template struct MatrizI32<kGrados, kCamposGrado>;
template struct MatrizI32<kFilasFp, 25>;
template struct MatrizI32<kFilasFp, 5>;
template struct MatrizI32<kLugares, kTitulosLugar + 1>;
template struct MatrizI32<kMapaAncho, kMapaAlto + 2 * kMapaCAlto>;
template struct BloqueTextos<kGrados, kUniversidadesGrado>;
template struct BloqueTextos<20, 50>;

}  // namespace registros
