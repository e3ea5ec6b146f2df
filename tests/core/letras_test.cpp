// Every cut of the program counts letters, never bytes (issue 30: "Text cut
// by bytes instead of letters"): one table of lines with and without accents
// at each width the program cuts at, through every kind of cut.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ajustes.h"
#include "cargadores.h"
#include "catalogo.h"
#include "fixture.h"
#include "globales.h"
#include "informe.h"
#include "textos.h"

using namespace ajustes;
using namespace globales;

namespace {

// The oracle counts letters its own way: every byte that is no UTF-8
// continuation byte starts one.
std::size_t Letras(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
std::string PrimerasN(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && k++ == n) break;
    return s.substr(0, i);
}
std::string Latin1(const std::string& utf8) { return ConvertirLatin1(utf8); }

// A line of exactly n letters, from a text with many accents (or none), so
// that it ends on whatever letter falls at n: the lines the issue saw cut
// ("...para auditorí", "Diseño y Gestión de la Producción Gráfi").
std::string Linea(std::size_t n, bool acentos) {
    const std::string con =
        "Diseño y Gestión de la Producción Gráfica para auditoría; Biología y Geología; "
        "muestras biológicas, despatxos i oficines, Ingeniería Informática ñ ü ç à è ò ";
    const std::string sin =
        "Design and Management of Graphic Production for auditing; Biology and Geology; "
        "biological samples, offices and desks, Computer Engineering n u c a e o ";
    std::string s;
    while (Letras(s) < n) s += acentos ? con : sin;
    return PrimerasN(s, n);
}

enum class Corte {
    Tabla,       // line-table loader (padded to W, kept in a W-letter field)
    Cabeceras,   // header-line loader: the line after its '-'
    Prefijo,     // raw-prefix loader: the first W letters, unpadded
    Bloques,     // block loader (width 60)
    Campo,       // a fixed field of W letters, assigned directly
    Letras,      // CortarLetras: the screens' own cuts (double degrees at 20 and 45, ...)
    Centro,      // the school name of the settings store, 80 letters
    TextoSlot,   // a text slot copied into its variable (slot 2: 6 letters)
    LineaInforme,  // a report line: screens break texts at 65 letters
};

struct Caso {
    Corte corte;
    std::size_t ancho;
};

template <std::size_t N>
std::string ConTabla(const std::string& ruta, std::size_t w, Corte c) {
    auto t = std::make_unique<TablaLineas<N, 5>>();
    std::array<int, 6> numeros{};
    bool ok = false;
    if (c == Corte::Tabla) ok = CargarTabla(ruta, *t, w);
    else if (c == Corte::Cabeceras) ok = CargarCabeceras(ruta, *t, std::span<int>(numeros), w);
    else ok = CargarPrefijo(ruta, *t);
    EXPECT_TRUE(ok);
    return t->linea(1).empty() ? std::string() : std::string(t->linea(1));
}

template <std::size_t N>
std::string EnCampo(const std::string& s) {
    TextoFijo<N> t;
    t = s;
    EXPECT_TRUE(EsUtf8Valido(t.vista()));
    return t.str();
}

class Letras_ : public prueba::ConEstado {};

}  // namespace

TEST_F(Letras_, CadaCorteCuentaLetrasNuncaBytes) {
    // The widths each kind of cut takes in the program.
    const Caso casos[] = {
        {Corte::Tabla, 50},   {Corte::Tabla, 54},     {Corte::Tabla, 60},    {Corte::Tabla, 70},
        {Corte::Tabla, 75},   {Corte::Cabeceras, 60}, {Corte::Prefijo, 60},  {Corte::Prefijo, 90},
        {Corte::Bloques, 60}, {Corte::Campo, 4},      {Corte::Campo, 35},    {Corte::Campo, 40},
        {Corte::Campo, 50},   {Corte::Campo, 60},     {Corte::Campo, 75},    {Corte::Letras, 20},
        {Corte::Letras, 35},  {Corte::Letras, 45},    {Corte::Letras, 55},   {Corte::Centro, 80},
        {Corte::TextoSlot, 6}, {Corte::LineaInforme, 65},
    };
    int k = 0;
    for (const Caso& c : casos)
        for (bool acentos : {false, true})
            // A line that fits exactly, and one a few letters longer.
            for (std::size_t largo : {c.ancho - 1, c.ancho, c.ancho + 3}) {
                const std::string linea = Linea(largo, acentos);
                const std::string cabe = PrimerasN(linea, c.ancho);
                std::string relleno = cabe;
                relleno.append(c.ancho - Letras(cabe), ' ');
                SCOPED_TRACE("cut " + std::to_string(static_cast<int>(c.corte)) + " at " + std::to_string(c.ancho) +
                             " letters, line of " + std::to_string(largo) + (acentos ? " with" : " without") +
                             " accents: " + linea);
                const std::string fichero = "f" + std::to_string(++k);
                switch (c.corte) {
                case Corte::Tabla:
                case Corte::Cabeceras:
                case Corte::Prefijo: {
                    dir.escribir(fichero, (c.corte == Corte::Cabeceras ? "-" : "") + Latin1(linea) + "\n");
                    std::string r;
                    switch (c.ancho) {
                    case 50: r = ConTabla<50>(fichero, 50, c.corte); break;
                    case 54: r = ConTabla<54>(fichero, 54, c.corte); break;
                    case 60: r = ConTabla<60>(fichero, 60, c.corte); break;
                    case 70: r = ConTabla<70>(fichero, 70, c.corte); break;
                    case 75: r = ConTabla<75>(fichero, 75, c.corte); break;
                    case 90: r = ConTabla<90>(fichero, 90, c.corte); break;
                    default: FAIL() << "no table of that width";
                    }
                    EXPECT_EQ(r, c.corte == Corte::Prefijo ? cabe : relleno);
                    break;
                }
                case Corte::Bloques: {
                    // One block of 26 lines: the title line, then items 1..25.
                    dir.escribir(fichero, "titulo\n" + Latin1(linea) + "\n");
                    std::string r;
                    CargarBloques(fichero, 26, 1, [&](int, int item, std::string_view s) {
                        if (item == 1) r = s;
                    });
                    EXPECT_EQ(r, relleno);
                    break;
                }
                case Corte::Campo: {
                    std::string r;
                    switch (c.ancho) {
                    case 4: r = EnCampo<4>(linea); break;
                    case 35: r = EnCampo<35>(linea); break;
                    case 40: r = EnCampo<40>(linea); break;
                    case 50: r = EnCampo<50>(linea); break;
                    case 60: r = EnCampo<60>(linea); break;
                    case 75: r = EnCampo<75>(linea); break;
                    default: FAIL() << "no field of that width";
                    }
                    EXPECT_EQ(r, cabe);
                    break;
                }
                case Corte::Letras:
                    EXPECT_EQ(std::string(CortarLetras(linea, c.ancho)), cabe);
                    EXPECT_EQ(AjustarAncho(linea, c.ancho), relleno);
                    break;
                case Corte::Centro: {
                    // Read from a Latin-1 store, as a teacher writes it.
                    dir.escribir(fichero, "idioma=0\ncentro=" + Latin1(linea) + "\n");
                    const Ajustes a = LeerAjustes(dir.ruta(fichero));
                    EXPECT_EQ(a.centro, Recortar(cabe));
                    // Saved again with a new language, the store keeps the whole name.
                    ASSERT_TRUE(EscribirAjustes(dir.ruta(fichero), Ajustes{2, a.centro, {}}));
                    std::ifstream in(dir.ruta(fichero), std::ios::binary);
                    const std::string guardado((std::istreambuf_iterator<char>(in)), {});
                    EXPECT_NE(guardado.find("centro=" + Latin1(linea) + "\n"), std::string::npos) << guardado;
                    EXPECT_EQ(LeerAjustes(dir.ruta(fichero)).idioma, 2);
                    break;
                }
                case Corte::TextoSlot: {
                    ASSERT_EQ(CapacidadTexto(2), 6);
                    dir.escribir("textos", "uno\n" + Latin1(linea) + "\n");
                    ASSERT_TRUE(CargarTextos());
                    CopiarTextos();
                    EXPECT_EQ(std::string(Texto(2)), cabe);
                    break;
                }
                case Corte::LineaInforme: {
                    const auto partes = LineasDeInforme(linea, c.ancho);
                    if (largo <= c.ancho) {
                        EXPECT_EQ(partes, std::vector<std::string>{QuitarBlancosFinales(linea)});
                    }
                    for (const auto& p : partes) EXPECT_LE(Letras(p), c.ancho);
                    // A report line keeps twice that, the title 150: nothing a screen writes is lost.
                    TablaInforme& t = Informe(1);
                    t[1] = Linea(130, acentos);
                    EXPECT_EQ(t[1].str(), Linea(130, acentos));
                    t[0] = Linea(150, acentos);
                    EXPECT_EQ(t[0].str(), Linea(150, acentos));
                    break;
                }
                }
            }

    // Letters outside Latin-1 (a name typed in UTF-8): cut at a letter, never inside one.
    const std::string cjk = "学校" + std::string(78, 'x') + "名前";  // 82 letters, 88 bytes
    dir.escribir("ajustes", "centro=" + cjk + "\n");
    EXPECT_EQ(LeerAjustes(dir.ruta("ajustes")).centro, PrimerasN(cjk, 80));
    TablaInforme& t = Informe(1);
    t[0] = "Informe de 𝔄𝔫𝔞 " + std::string(140, 'y');  // four-byte letters in the title
    EXPECT_EQ(Letras(t[0].str()), 150u);
    EXPECT_TRUE(EsUtf8Valido(t[0].vista()));
    TextoFijo<4> campo;
    campo = "€€€€€";  // three bytes a letter: the whole letters the bytes hold, none split
    EXPECT_TRUE(EsUtf8Valido(campo.vista()));
    EXPECT_LE(Letras(campo.str()), 4u);
    EXPECT_FALSE(campo.vacio());
}
