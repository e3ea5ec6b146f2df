// Text helpers shared by every loader and screen.
#include "globales.h"

#include <charconv>

namespace globales {

// Each byte of 0x80 or more is a Latin-1 letter with the same code point, written as two UTF-8
// bytes. The lead byte is 0xC2 or 0xC3; for example, 0xE9 becomes 0xC3 0xA9. Each call reserves an
// extra eighth as room for that growth.
std::string ConvertirPantalla(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Inverts ConvertirPantalla for two-byte sequences led by 0xC2 or 0xC3, which cover code points
// 0x80 to 0xFF. For example, C3 A9 gives (3 << 6) | 0x29 = 0xE9.
std::string ConvertirLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            out.push_back(static_cast<char>(((c & 0x03) << 6) |
                                            (static_cast<unsigned char>(utf8[i + 1]) & 0x3F)));
            i += 2;
        } else {
            // Outside Latin-1 (or broken): one '?' for the whole sequence.
            out.push_back('?');
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

// Removes only spaces. Tabs and line ends stay.
std::string QuitarBlancosFinales(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

// A text made only of blanks gives an empty string.
std::string Recortar(std::string_view s) {
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t a = 0, b = s.size();
    while (a < b && blanco(s[a])) ++a;
    while (b > a && blanco(s[b - 1])) --b;
    return std::string(s.substr(a, b - a));
}

// An empty text counts as blank.
bool EsBlanco(std::string_view s) {
    for (char c : s)
        if (c != ' ') return false;
    return true;
}

// Gives n - 1 copies of c, at most 80. For example, n = 5 gives 4 characters, and n of 1 or less
// gives none.
std::string Caracteres(int n, char c) {
    if (n <= 1) return {};
    const int k = n - 1 > 80 ? 80 : n - 1;
    return std::string(static_cast<std::size_t>(k), c);
}

std::size_t ContarCaracteres(std::string_view s) {
    std::size_t n = 0;
    // Counts through LargoLetra, so a broken byte counts as one letter.
    for (std::size_t i = 0; i < s.size(); ++n) i += LargoLetra(s, i);
    return n;
}

// Pads or cuts s to exactly w letters. The count k is never above w, so w - k cannot wrap. For
// example, "añ" with w = 4 gives "añ" plus two spaces.
std::string AjustarAncho(std::string_view s, std::size_t w) {
    const std::string_view letras = PrimerasLetras(s, w);
    std::string out(letras);
    const std::size_t k = ContarCaracteres(letras);
    out.append(w - k, ' ');
    return out;
}

std::string_view CortarLetras(std::string_view s, std::size_t n) { return PrimerasLetras(s, n); }

// Lead bytes 0xC0, 0xC1, 0xF5 and above, or a stray continuation byte, fail. So does a sequence
// cut short or one with a wrong continuation byte.
bool EsUtf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t l;
        if (c < 0x80) l = 1;
        else if (c >= 0xC2 && c < 0xE0) l = 2;
        else if (c >= 0xE0 && c < 0xF0) l = 3;
        else if (c >= 0xF0 && c < 0xF5) l = 4;
        else return false;
        if (i + l > s.size()) return false;
        for (std::size_t j = 1; j < l; ++j)
            if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) return false;
        i += l;
    }
    return true;
}

// Trims blanks and accepts one leading '+'. The rest must parse whole, so " 42 " gives 42 while
// "4x", "+" and out-of-range numbers give nullopt.
std::optional<long> EnteroCompleto(std::string_view s) {
    std::string t = Recortar(s);
    // The view points into t, which lives until the function returns.
    std::string_view v = t;
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    long n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return n;
}

}  // namespace globales
