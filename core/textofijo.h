// Fixed-capacity text field and fixed tables of them: the in-memory and
// on-disk shape of every catalogue line (a length byte plus N bytes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace globales {

template <std::size_t N>
struct TextoFijo {
    static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
    static constexpr std::size_t capacidad = N;

    std::uint8_t longitud = 0;
    char datos[N] = {};

    TextoFijo() = default;
    TextoFijo(std::string_view s) { asignar(s); }  // NOLINT: assignment-like on purpose

    // A longer text keeps its first N bytes; nothing is ever written past datos.
    void asignar(std::string_view s) {
        const std::size_t n = s.size() < N ? s.size() : N;
        if (n) std::memcpy(datos, s.data(), n);
        longitud = static_cast<std::uint8_t>(n);
    }
    TextoFijo& operator=(std::string_view s) {
        asignar(s);
        return *this;
    }
    std::string_view vista() const { return {datos, longitud}; }
    std::string str() const { return std::string(vista()); }
    bool vacio() const { return longitud == 0; }
    std::size_t size() const { return longitud; }
    void limpiar() { longitud = 0; }
};

// A table of fixed text fields: entry 0 holds the name of the file it was
// loaded from, entries 1..cuenta hold the file's lines.
template <std::size_t N, std::size_t Capacidad = 1100>
struct TablaLineas {
    static constexpr std::size_t ancho = N;
    static constexpr std::size_t capacidad = Capacidad;  // entries after entry 0

    std::array<TextoFijo<N>, Capacidad + 1> e{};
    int cuenta = 0;

    TextoFijo<N>& operator[](std::size_t i) { return e[i]; }
    const TextoFijo<N>& operator[](std::size_t i) const { return e[i]; }
    // Safe read for screens: an index outside 0..capacity reads as empty.
    std::string_view linea(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) > Capacidad) return {};
        return e[static_cast<std::size_t>(i)].vista();
    }
    void limpiar() {
        for (auto& t : e) t.limpiar();
        cuenta = 0;
    }
};

using Tabla60 = TablaLineas<60>;
using Tabla75 = TablaLineas<75>;

}  // namespace globales
