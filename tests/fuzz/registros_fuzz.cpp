// The fixed-record binary tables read from memory (the readers' own seam),
// each written back and read again to the same table; and the map grids
// filled from a puntos3 record. Input: a byte choosing the table, then the
// file's bytes (scripts/fuzz.sh seeds each shipped table under its byte).
#include <cstring>
#include <memory>

#include "comun.h"
#include "imagenes.h"
#include "registros.h"

namespace {

template <class T>
void IdaYVuelta(std::span<const std::uint8_t> b) {
    static auto d = std::make_unique<T>();
    static auto otra = std::make_unique<T>();
    if (!registros::Leer(b, *d)) {
        if (b.size() >= T::bytes) __builtin_trap();  // a whole group is always read
        return;
    }
    const auto escrito = registros::Escribir(*d);
    if (escrito.size() != T::bytes) __builtin_trap();
    if (!registros::Leer(escrito, *otra)) __builtin_trap();
    if (registros::Escribir(*otra) != escrito) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the table; the rest is its file. Inputs are mostly
    // shorter than a group: the content is also read repeated up to the
    // table's size, so that every reader sees whole groups.
    const std::uint8_t tabla = data[0] % 8;
    const std::span<const std::uint8_t> b(data + 1, size - 1);
    static std::vector<std::uint8_t> relleno;
    auto lleno = [&](std::size_t n) -> std::span<const std::uint8_t> {
        if (b.empty() || b.size() >= n) return b;
        relleno.resize(n);
        for (std::size_t i = 0; i < n; i += b.size())
            std::memcpy(relleno.data() + i, b.data(), std::min(b.size(), n - i));
        return relleno;
    };
    switch (tabla) {
    case 0: IdaYVuelta<registros::DatGrados>(b); break;
    case 1: IdaYVuelta<registros::DatGrados>(lleno(registros::DatGrados::bytes)); break;
    case 2: IdaYVuelta<registros::DatCarn>(lleno(registros::DatCarn::bytes)); break;
    case 3: IdaYVuelta<registros::DatGrub>(lleno(registros::DatGrub::bytes)); break;
    case 4: IdaYVuelta<registros::DatFps>(lleno(registros::DatFps::bytes)); break;
    case 5: IdaYVuelta<registros::DatFpm>(lleno(registros::DatFpm::bytes)); break;
    case 6: IdaYVuelta<registros::DatLug>(lleno(registros::DatLug::bytes)); break;
    default: {
        IdaYVuelta<registros::Puntos3>(lleno(registros::Puntos3::bytes));
        // The grids: any record gives place numbers inside a byte, 0 off the map.
        const auto p = lleno(globales::kTamPuntos3);
        globales::LeerRejillas(p.data(), p.size());
        for (int x : {-1, 0, 1, 140, 281, 282})
            for (int y : {-1, 0, 1, 100, 196, 197, 220, 221})
                for (auto r : {globales::Rejilla::Regiones, globales::Rejilla::Comarcas,
                               globales::Rejilla::ZonasMadrid}) {
                    const int n = globales::LugarEn(r, x, y);
                    if (n < 0 || n > 255) __builtin_trap();
                }
    }
    }
    return 0;
}
