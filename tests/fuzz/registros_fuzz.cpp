// The fixed-record binary tables read from memory (the readers' own seam),
// each written back and read again to the same table; and the map grids
// filled from a puntos3 record.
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
    const std::span<const std::uint8_t> b(data, size);
    // Inputs are mostly shorter than a group: each table reads the input
    // repeated up to its own size as well, so every reader sees whole groups.
    static std::vector<std::uint8_t> relleno;
    auto lleno = [&](std::size_t n) -> std::span<const std::uint8_t> {
        if (size == 0 || size >= n) return b;
        relleno.resize(n);
        for (std::size_t i = 0; i < n; i += size) std::memcpy(relleno.data() + i, data, std::min(size, n - i));
        return relleno;
    };
    IdaYVuelta<registros::DatGrados>(b);
    IdaYVuelta<registros::DatGrados>(lleno(registros::DatGrados::bytes));
    IdaYVuelta<registros::DatCarn>(lleno(registros::DatCarn::bytes));
    IdaYVuelta<registros::DatGrub>(lleno(registros::DatGrub::bytes));
    IdaYVuelta<registros::DatFps>(lleno(registros::DatFps::bytes));
    IdaYVuelta<registros::DatFpm>(lleno(registros::DatFpm::bytes));
    IdaYVuelta<registros::DatLug>(lleno(registros::DatLug::bytes));
    IdaYVuelta<registros::Puntos3>(lleno(registros::Puntos3::bytes));

    // The grids: any record gives place numbers inside a byte, 0 off the map.
    const auto p = lleno(globales::kTamPuntos3);
    globales::LeerRejillas(p.data(), p.size());
    for (int x : {-1, 0, 140, 280, 281})
        for (int y : {-1, 0, 100, 195, 196, 219, 220})
            for (auto r : {globales::Rejilla::Regiones, globales::Rejilla::Comarcas, globales::Rejilla::ZonasMadrid}) {
                const int n = globales::LugarEn(r, x, y);
                if (n < 0 || n > 255) __builtin_trap();
            }
    return 0;
}
