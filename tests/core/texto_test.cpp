/*
 * Tests the text helpers in globales: conversion between Latin-1 and UTF-8, trimming and blank
 * checks, runs of one character, and widths and cuts counted in UTF-8 characters rather than
 * bytes. Each conversion case is checked in both directions.
 */
#include <gtest/gtest.h>

#include "globales.h"

using namespace globales;

TEST(Texto, ConversionLatin1AUtf8) {
    struct Caso {
        std::string entrada, salida;
    } casos[] = {
        {"", ""},
        {"abc", "abc"},
        {"Espa\xF1" "a", "España"},
        {"\xC1\xE9\xED\xF3\xFA\xFC\xE7\xB7\xBA", "Áéíóúüç·º"},
        {"\x80\xFF", "\xC2\x80\xC3\xBF"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ConvertirPantalla(c.entrada), c.salida) << c.entrada;
        // ConvertirLatin1 undoes ConvertirPantalla for every case, including the bytes 0x80 and
        // 0xFF at the ends of the upper range.
        EXPECT_EQ(ConvertirLatin1(c.salida), c.entrada) << c.salida;
    }
    EXPECT_EQ(ConvertirLatin1("5 €"), "5 ?");  // outside Latin-1: one mark, no bytes lost
}

TEST(Texto, BlancosYRellenos) {
    EXPECT_EQ(QuitarBlancosFinales("abc   "), "abc");
    EXPECT_EQ(QuitarBlancosFinales("   "), "");
    // Only the space counts as blank here: a trailing tab is kept, and a tab makes EsBlanco false.
    EXPECT_EQ(QuitarBlancosFinales("abc\t"), "abc\t");
    EXPECT_EQ(QuitarBlancosFinales("  a b "), "  a b");
    EXPECT_TRUE(EsBlanco(""));
    EXPECT_TRUE(EsBlanco("    "));
    EXPECT_FALSE(EsBlanco(" \t "));
    EXPECT_FALSE(EsBlanco(" x"));

    EXPECT_EQ(Caracteres(1, '-'), "");
    EXPECT_EQ(Caracteres(-3, '-'), "");
    // Caracteres(n, c) gives n-1 copies, so 4 gives "***" and 1 or less gives empty; the length is
    // capped at 80 even for 500.
    EXPECT_EQ(Caracteres(4, '*'), "***");
    EXPECT_EQ(Caracteres(500, '=').size(), 80u);
}

TEST(Texto, RecortarQuitaBlancosTabuladoresYFinesDeLinea) {
    struct Caso {
        const char* entrada;
        const char* salida;
    } casos[] = {
        {"  Derecho  ", "Derecho"},
        {"\tUniversidad de Almería\r", "Universidad de Almería"},  // a typed tab, a CRLF file
        {"Grupo 1\r\n", "Grupo 1"},
        {"  a  b  ", "a  b"},  // inner spaces stay
        {" \t\r\n ", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Recortar(c.entrada), c.salida) << c.entrada;
}

TEST(Texto, AnchoCuentaCaracteresNoBytes) {
    EXPECT_EQ(AjustarAncho("Ana", 5), "Ana  ");
    EXPECT_EQ(AjustarAncho("abcdef", 3), "abc");
    EXPECT_EQ(AjustarAncho("ñandú", 4), "ñand");
    // Padding counts characters: "ñ" is two bytes but one character, so width 3 adds two spaces.
    EXPECT_EQ(AjustarAncho("ñ", 3), "ñ  ");
    EXPECT_EQ(ContarCaracteres("ñandú"), 5u);
    EXPECT_EQ(AjustarAncho("", 0), "");
}

TEST(Texto, CorteNuncaPartaUnCaracter) {
    EXPECT_EQ(CortarLetras("abcdef", 4), "abcd");
    EXPECT_EQ(CortarLetras("abcñ", 4), "abcñ");  // ñ is one letter of the four
    EXPECT_EQ(CortarLetras("abcñd", 4), "abcñ");
    EXPECT_EQ(CortarLetras("ab", 10), "ab");
    EXPECT_EQ(CortarLetras("€uro", 2), "€u");
    // A broken sequence counts a letter a byte and is never cut into.
    EXPECT_EQ(CortarLetras("a\xC3" "b", 2), "a\xC3");
    // A lone Latin-1 byte is invalid UTF-8 but still counts as one character, so "Espa\xF1a"
    // counts 6.
    EXPECT_EQ(ContarCaracteres("Espa\xF1" "a"), 6u);
    EXPECT_TRUE(EsUtf8Valido("Euskadi · Çà"));
    EXPECT_FALSE(EsUtf8Valido("Espa\xF1" "a"));
    EXPECT_FALSE(EsUtf8Valido("abc\xC3"));
}
