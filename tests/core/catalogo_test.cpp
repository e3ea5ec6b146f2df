/*
 * Tests the catalogue loaders in globales. Each test writes plain or binary data files with dir,
 * so the loaders find them there, calls one loader, and then checks the tables in g::Cat()
 * together with the messages and FalloArranque that the fixture collects. The Grados helper fills
 * datgrados and carreran directly, so the search by code and the doubles tests need no degree
 * files. Loaders return false when a file is missing or damaged. For a bad line or an overfull
 * table they still return true, but they add a message.
 */
#include "catalogo.h"

#include "cargadores.h"
#include "fixture.h"

namespace g = globales;
using registros::GradoCampo::codigo;

namespace {

class Catalogo : public prueba::ConEstado {
protected:
    void SetUp() override {
        ConEstado::SetUp();
    }
    // Degrees 1..n with the given codes; carreran names them.
    void Grados(std::initializer_list<int> codigos, int lineas = -1) {
        // Record i of datgrados gets the i-th code, and carreran gets "Grado k" for every record.
        // Its cuenta becomes lineas when one is given, so a smaller lineas hides the last records
        // from the search.
        registros::DatGrados d;
        std::string nombres;
        int i = 0;
        for (int c : codigos) {
            ++i;
            d.r.poner(static_cast<std::size_t>(i), codigo, c);
            nombres += "Grado " + std::to_string(i) + "\n";
        }
        auto& cat = g::Cat();
        cat.datgrados = d;
        cat.carreran.cuenta = lineas < 0 ? i : lineas;
        for (int k = 1; k <= i; ++k) cat.carreran[static_cast<std::size_t>(k)] = "Grado " + std::to_string(k);
    }
};

TEST_F(Catalogo, BuscarGradoTomaElPrimeroDentroDeLasLineasDeCarreran) {
    // Code 7 is at records 1 and 3, so the first wins and gives 1. Code 999 is record 5, but
    // carreran counts 4 lines, so it gives 0. NombreGrado(5) is empty for the same reason,
    // although carreran[5] was written.
    Grados({7, 45, 7, 123, 999}, 4);
    EXPECT_EQ(g::BuscarGrado(7), 1);
    EXPECT_EQ(g::BuscarGrado(45), 2);
    EXPECT_EQ(g::BuscarGrado(123), 4);
    EXPECT_EQ(g::BuscarGrado(999), 0);  // record 5 is past the names
    EXPECT_EQ(g::BuscarGrado(8), 0);
    EXPECT_EQ(g::NombreGrado(2), "Grado 2");
    EXPECT_EQ(g::NombreGrado(5), "");
}

TEST_F(Catalogo, DoblesGruposMiembrosNotasYErrores) {
    Grados({5, 12, 130});
    // A heading is a two-digit code and a name. A pair line is a four-blank indent, two
    // three-column codes and a mark. The codes become degree numbers through the search by code: 5
    // to 1, 12 to 2, 130 to 3, and 999, which is no degree, to 0. The lines starting 00 or -1 and
    // the blank line make no university, which leaves two.
    dir.escribir("dobles",
                 "05Universidad de Prueba\n"
                 "      5 12 9,5\n"    // codes 5 and 12, mark " 9,5"
                 "    130999\n"        // 999 is no degree; blank mark
                 "00 comentario\n"
                 "-1 otro comentario\n"
                 "\n"
                 "13Otra Universidad\n"
                 "    1x5 12\n"        // bad first code
                 "      5abc\n");      // bad second code
    ASSERT_TRUE(g::CargarDobles("dobles"));  // by name, from the program's folder, as start-up does
    const auto& c = g::Cat();
    ASSERT_EQ(c.numDobles, 2);
    EXPECT_EQ(c.dobles[1].codigo, 5);
    EXPECT_EQ(c.doblesNombre.linea(1), "Universidad de Prueba              ");
    EXPECT_EQ(c.doblesNombre.linea(0), "dobles");
    ASSERT_EQ(c.dobles[1].cuenta, 2);
    EXPECT_EQ(c.dobles[1].par[1].grado1, 1);
    EXPECT_EQ(c.dobles[1].par[1].grado2, 2);
    EXPECT_EQ(c.dobles[1].par[1].nota.vista(), " 9,5");
    EXPECT_EQ(c.dobles[1].par[2].grado1, 3);
    EXPECT_EQ(c.dobles[1].par[2].grado2, 0);
    // A blank mark is stored as " -  ".
    EXPECT_EQ(c.dobles[1].par[2].nota.vista(), " -  ");
    ASSERT_EQ(c.dobles[2].cuenta, 2);
    EXPECT_EQ(c.dobles[2].par[1].grado1, 0);
    EXPECT_EQ(c.dobles[2].par[1].grado2, 2);
    EXPECT_EQ(c.dobles[2].par[2].grado1, 1);
    EXPECT_EQ(c.dobles[2].par[2].grado2, 0);
    // Each unreadable code ("1x5" and "abc") leaves 0 in its place and adds one kErrorDobles. The
    // readable code beside it is still translated, and loading still succeeds.
    EXPECT_EQ(mensajes, (std::vector<std::string>{g::kErrorDobles, g::kErrorDobles}));
}

TEST_F(Catalogo, DoblesConNombreMasLargoQueElCampoGuardaSusPrimerasLetras) {
    // Entry 0 holds 40 letters: a longer name keeps the ones that fit.
    const std::string largo = "carpeta-de-nombre-bastante-más-largo-que-el-campo/dobles";
    dir.escribir(largo, "05Universidad\n");
    ASSERT_TRUE(g::CargarDobles(largo));
    EXPECT_EQ(g::Cat().doblesNombre.linea(0), "carpeta-de-nombre-bastante-más-largo-que");
    EXPECT_EQ(g::Cat().numDobles, 1);
}

TEST_F(Catalogo, DoblesConMasParesDeLosQueCabenAvisaYGuardaVeinticinco) {
    Grados({5, 12});
    std::string texto = "01Universidad\n";
    // 27 pairs under one heading: the first 25 are kept and one message names the file.
    for (int i = 0; i < 27; ++i) texto += "      5 12    \n";
    // escribir returns the full path, so this also shows the loader accepts a path as well as a
    // bare name.
    ASSERT_TRUE(g::CargarDobles(dir.escribir("dobles", texto)));
    EXPECT_EQ(g::Cat().dobles[1].cuenta, 25);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("dobles"), std::string::npos);
}

TEST_F(Catalogo, DoblesAusenteNombraElFichero) {
    EXPECT_FALSE(g::CargarDobles("dobles"));
    EXPECT_EQ(mensajes, std::vector<std::string>{g::MensajeFaltaFichero("dobles")});
    EXPECT_TRUE(g::FalloArranque);
}

TEST_F(Catalogo, ProfesionesCortasLeenBlancosYLugarSeparaCampos) {
    // The first line ends after the name, so the missing phrase numbers read as 0. On the second
    // line the blank second code stays as four blanks, and the trailing numbers give 3 and 12. The
    // name byte is converted to UTF-8, as the expected Médico shows.
    ASSERT_TRUE(g::CargarProfesiones(dir.escribir("profesio",
                                                  "SANI INVE M\xe9" "dico\n"
                                                  "ARTE      Pintora                                   3 12\n")));
    const auto& c = g::Cat();
    ASSERT_EQ(c.numProfesiones, 2);
    EXPECT_EQ(c.profesion[1].codigoA.vista(), "SANI");
    EXPECT_EQ(c.profesion[1].codigoB.vista(), "INVE");
    EXPECT_EQ(g::QuitarBlancosFinales(c.profesion[1].nombre.vista()), "Médico");
    EXPECT_EQ(c.profesion[1].fraseA, 0);
    EXPECT_EQ(c.profesion[1].fraseB, 0);
    EXPECT_EQ(c.profesion[2].codigoB.vista(), "    ");
    EXPECT_EQ(c.profesion[2].fraseA, 3);
    EXPECT_EQ(c.profesion[2].fraseB, 12);

    // Two-digit region, a 35-letter name field kept with its blanks, then the web address trimmed.
    // A line whose region is not digits gets region 0, and without a web field the address is
    // empty.
    ASSERT_TRUE(g::CargarLugar(dir.escribir(
        "lugar", "13Universidad Complutense de Madrid  www.ucm.es      \n"
                 "xxUniversidad Rara\n")));
    ASSERT_EQ(c.numUniversidades, 2);
    EXPECT_EQ(c.lugar[1].region, 13);
    EXPECT_EQ(c.lugar[1].nombre.vista(), "Universidad Complutense de Madrid  ");
    EXPECT_EQ(c.lugar[1].web.vista(), "www.ucm.es");
    EXPECT_EQ(c.lugar[2].region, 0);  // never listed under a region
    EXPECT_EQ(c.lugar[2].web.vista(), "");
}

TEST_F(Catalogo, CargaDeIdiomaCompletaYFicheroQueFalta) {
    std::string materias;
    for (int i = 1; i <= 23; ++i) materias += "Materia " + std::to_string(i) + "\n";
    dir.escribir("materiasp", materias);
    dir.escribir("carreran", "Medicina\n");
    dir.escribir("carreranb", "Salud\n");
    dir.escribir("otros", "Deportes\n");
    dir.escribir("itinerar", "Ciencias\n");
    // Headings marked with '-' become the two families, and fpInicio holds the file line of each
    // heading: 1 and 4.
    dir.escribir("fp", "-Informática\nASIR\nDAW\n-Sanidad\nDietética\n");
    dir.escribir("reqfp", "Bachillerato\n");
    std::string asignafp;
    // 130 lines in blocks of 26 make five studies. The first line of each block is skipped, so
    // asignafp[1][1] is "fp1", not "fp0".
    for (int i = 0; i < 5 * 26; ++i) asignafp += "fp" + std::to_string(i) + "\n";
    dir.escribir("asignafp", asignafp);
    std::string asignaot;
    for (int i = 1; i <= 102; ++i) asignaot += "linea " + std::to_string(i) + "\n";
    dir.escribir("asignaot", asignaot);
    dir.escribir("activida", "SANI Sanidad\nARTE Artes\n");
    std::string familias;
    for (int i = 1; i <= 48; ++i) familias += i == 40 ? "050600Grupo sanitario  \n" : "x\n";
    dir.escribir("familias", familias);
    dir.escribir("profesio", "SANI      Enfermera\n");
    ASSERT_TRUE(g::CargarCatalogoIdioma());
    const auto& c = g::Cat();
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(c.fpFamilias.cuenta, 2);
    EXPECT_EQ(c.fpInicio[1], 1);
    EXPECT_EQ(c.fpInicio[2], 4);
    EXPECT_EQ(c.asignafpCuenta, 5);
    EXPECT_EQ(c.asignafp[1][1].vista().substr(0, 3), "fp1");
    // asignaot of 102 lines: two studies, lines 1 and 52 are titles.
    EXPECT_EQ(c.asignaotCuenta, 2);
    EXPECT_EQ(g::QuitarBlancosFinales(c.asignaot[1][1].vista()), "linea 2");
    EXPECT_EQ(g::QuitarBlancosFinales(c.asignaot[2][1].vista()), "linea 53");
    EXPECT_EQ(c.numActividades, 2);
    EXPECT_EQ(c.actividad[2].codigo.vista(), "ARTE");
    EXPECT_EQ(c.actividad[2].nombre.vista(), "Artes");
    EXPECT_EQ(c.gruposFamilias[1].nombre.vista(), "Grupo sanitario");
    EXPECT_EQ(c.gruposFamilias[1].familia[0], 5);
    EXPECT_EQ(c.gruposFamilias[1].familia[1], 6);
    EXPECT_EQ(c.gruposFamilias[1].familia[2], 0);
    // Both counts are fixed. itinerar holds one line and familias 48, yet they give 12 and 26.
    EXPECT_EQ(c.numItinerarios, 12);
    EXPECT_EQ(c.numFamilias, 26);
    EXPECT_EQ(c.numProfesiones, 1);

    std::filesystem::remove(dir.ruta("reqfp"));
    // Removing one file makes the whole language load fail, with a single message naming that
    // file.
    EXPECT_FALSE(g::CargarCatalogoIdioma());
    EXPECT_EQ(mensajes, std::vector<std::string>{g::MensajeFaltaFichero("reqfp")});
    EXPECT_TRUE(g::FalloArranque);
}

TEST_F(Catalogo, CargaFijaLeeElUltimoParDeDatcarn) {
    dir.escribir("comunida", "20Andalucía\n");
    dir.escribir("lugar", "01Universidad de Granada              www.ugr.es\n");
    dir.escribir("comuint", "Andalucia     www.juntadeandalucia.es\n");
    for (int k = 1; k <= 4; ++k) dir.escribir("lu" + std::to_string(k), "1Centro\n");
    auto grabar = [&](const std::string& n, const std::vector<std::uint8_t>& b) {
        ASSERT_TRUE(registros::GrabarFichero(dir.ruta(n), std::span<const std::uint8_t>(b)));
    };
    // The binary files hold default records written by registros::Escribir. Only datcarn carries a
    // value worth checking.
    grabar("datgrub", registros::Escribir(registros::DatGrub{}));
    registros::DatCarn uno, dos;
    uno.universidades[1] = std::string("\x01", 1);
    dos.universidades[1] = std::string("\x01\x01", 2);
    auto b = registros::Escribir(uno);
    auto b2 = registros::Escribir(dos);
    // Two datcarn records back to back. The loader keeps the last complete one, whose first entry
    // has two bytes.
    b.insert(b.end(), b2.begin(), b2.end());
    grabar("datcarn", b);
    grabar("datgrados", registros::Escribir(registros::DatGrados{}));
    grabar("datfps", registros::Escribir(registros::DatFps{}));
    grabar("datluggs", registros::Escribir(registros::DatLug{}));
    dir.escribir("dobles", "");
    ASSERT_TRUE(g::CargarCatalogoFijo());
    EXPECT_TRUE(mensajes.empty());
    const auto& c = g::Cat();
    EXPECT_EQ(c.datcarn.universidades[1].size(), 2u);
    // The web address comes from the part of the comuint line after the region's name.
    EXPECT_EQ(c.webRegion[1].vista(), "www.juntadeandalucia.es");
    EXPECT_EQ(c.numUniversidades, 1);

    // Region names: a language folder's own copy wins; without one every
    // language reads the program folder's.
    const std::string castellano = g::NombreRegion(1);
    g::CarpetaIdioma = "catVal/";
    g::UsarCarpetaIdioma = true;
    // The language folder has no comunida yet, so the program folder's copy is read and the name
    // does not change.
    ASSERT_TRUE(g::CargarCatalogoFijo());
    EXPECT_EQ(g::NombreRegion(1), castellano);
    dir.escribir("catVal/comunida", "20Andalusia\n");
    ASSERT_TRUE(g::CargarCatalogoFijo());
    EXPECT_EQ(g::NombreRegion(1), "Andalusia");
    EXPECT_TRUE(mensajes.empty());
    // The globals are restored so the last check runs with the program folder alone.
    g::UsarCarpetaIdioma = false;
    g::CarpetaIdioma.clear();

    std::filesystem::remove(dir.ruta("datfps"));
    EXPECT_FALSE(g::CargarCatalogoFijo());
    EXPECT_EQ(mensajes, std::vector<std::string>{g::MensajeFaltaFichero("datfps")});
}

}  // namespace
