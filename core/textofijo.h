// Fixed-capacity text fields and fixed tables of them: the in-memory shape of
// every catalogue line. A field holds N letters (UTF-8 code points), never
// fewer because some of them take two bytes: every cut of the program counts
// letters. The binary data files keep their own layout (a length byte plus N
// bytes of ISO-8859-1, one byte a letter): registros.h reads them into
// BytesFijos, which are byte records, not text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace globales {

// Bytes of the letter that starts at s[i]: a well-formed UTF-8 sequence is
// one letter; a byte that starts none (a stray continuation byte, a lead byte
// without its continuation, raw Latin-1) is a letter of its own, so that no
// text is ever cut inside a letter and a broken one is still counted.
inline std::size_t LargoLetra(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t l = c < 0xC2 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 1;
    if (l == 1 || i + l > s.size()) return 1;
    for (std::size_t k = 1; k < l; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return l;
}

// The first n letters of s.
inline std::string_view PrimerasLetras(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) i += LargoLetra(s, i);
    return s.substr(0, i);
}

// A field of N letters. Its byte capacity B is 2N by default: every text the
// program keeps in such fields comes from the ISO-8859-1 data files, whose
// letters take at most two bytes once converted, so N letters always fit.
// Fields that take text a person typed (the report lines, which carry the
// student's name) are given 4N, the most N letters of any UTF-8 can take. A
// text whose letters would not fit B bytes anyway keeps the whole letters
// that do: nothing is ever cut inside a letter or written past `datos`.
template <std::size_t N, std::size_t B = 2 * N>
struct TextoFijo {
    static_assert(N >= 1 && N <= 255, "at most 255 letters a field");
    static_assert(B >= N && B <= 4 * N, "between one and four bytes a letter");
    static constexpr std::size_t capacidad = N;  // letters
    static constexpr std::size_t bytes = B;      // UTF-8 bytes they may take

    std::uint16_t longitud = 0;  // bytes in use
    char datos[B] = {};

    TextoFijo() = default;
    TextoFijo(std::string_view s) { asignar(s); }  // NOLINT: assignment-like on purpose

    // A longer text keeps its first N letters.
    void asignar(std::string_view s) {
        std::size_t n = PrimerasLetras(s, N).size();
        if (n > B) {  // letters of three or four bytes: the whole ones that fit
            n = 0;
            for (std::size_t l; n < B && n + (l = LargoLetra(s, n)) <= B;) n += l;
        }
        if (n) std::memcpy(datos, s.data(), n);
        longitud = static_cast<std::uint16_t>(n);
    }
    TextoFijo& operator=(std::string_view s) {
        asignar(s);
        return *this;
    }
    std::string_view vista() const { return {datos, longitud}; }
    std::string str() const { return std::string(vista()); }
    bool vacio() const { return longitud == 0; }
    std::size_t size() const { return longitud; }  // bytes, as the view's size
    void limpiar() { longitud = 0; }
};

// A record field of a binary data file: a length byte and N bytes, kept as
// they are (the marks and university numbers of datcarn, the line numbers of
// datgrub are bytes, not text).
template <std::size_t N>
struct BytesFijos {
    static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
    static constexpr std::size_t capacidad = N;

    std::uint8_t longitud = 0;
    char datos[N] = {};

    BytesFijos() = default;
    BytesFijos(std::string_view s) { asignar(s); }  // NOLINT: assignment-like on purpose

    // A longer content keeps its first N bytes.
    void asignar(std::string_view s) {
        const std::size_t n = s.size() < N ? s.size() : N;
        if (n) std::memcpy(datos, s.data(), n);
        longitud = static_cast<std::uint8_t>(n);
    }
    BytesFijos& operator=(std::string_view s) {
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
template <std::size_t N, std::size_t Capacidad = 1100, std::size_t B = 2 * N>
struct TablaLineas {
    static constexpr std::size_t ancho = N;  // letters
    static constexpr std::size_t capacidad = Capacidad;  // entries after entry 0
    using Campo = TextoFijo<N, B>;

    std::array<Campo, Capacidad + 1> e{};
    int cuenta = 0;

    Campo& operator[](std::size_t i) { return e[i]; }
    const Campo& operator[](std::size_t i) const { return e[i]; }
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
