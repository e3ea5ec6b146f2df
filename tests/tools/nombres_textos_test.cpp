// The names of the text slots: what the build and the data compiler accept,
// and the line each fault is reported on.
#include "nombres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nombres_textos::Leer;

const std::vector<std::string> kTextos = {"Aceptar", "-", "Volver", "", "sin dato"};
const std::string kCabecera = "# comentario\nranura\tnombre\n";

TEST(NombresTextos, ASoundFileGivesTheNamesInSlotOrderAndTheirHeader) {
    std::vector<nombres_textos::Fallo> fallos;
    // Blank lines, comments, a byte-order mark and CRLF endings are all accepted.
    const auto v = Leer("\xEF\xBB\xBF" + kCabecera + "5\tSinDato\r\n\n# otra\n1\tAceptar\n3\tBotonVolver2\n", kTextos, fallos);
    // The message is built only when the check fails, so fallos[0] exists whenever it is read.
    EXPECT_TRUE(fallos.empty()) << fallos[0].texto;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].nombre, "Aceptar");
    EXPECT_EQ(v[0].fila, 6);  // its line in the file, comments and blanks counted
    // Entry 2 is SinDato, read with slot 5 from its line.
    EXPECT_EQ(v[2].slot, 5);
    const std::string h = nombres_textos::Cabecera(v);
    EXPECT_NE(h.find("namespace txt {"), std::string::npos);
    // The header lists one constant per name, each set to its slot, in slot order.
    EXPECT_NE(h.find("inline constexpr int Aceptar = 1;\ninline constexpr int BotonVolver2 = 3;\ninline constexpr int SinDato = 5;\n"),
              std::string::npos);
}

// The faults below use kTextos: slot n is its entry n counting from 1, so slots run 1 to 5. Slot 2
// ("-") is refused as unused and slot 6 as past the last.
TEST(NombresTextos, EachFaultIsReportedOnItsLineAndTheRestStillRead) {
    const struct {
        const char* linea;
        const char* dice;
    } casos[] = {
        {"2\tSinUso", "unused line"},
        {"6\tMasAlla", "past the last line"},
        {"0\tCero", "not a slot number"},
        {"3x\tVolver", "not a slot number"},
        {"3\tvolver", "not a name"},
        {"3\t1Volver", "not a name"},
        {"3\tVolver_2", "not a name"},
        {"3\tVolvér", "not a name"},
        {"3", "a slot number, a tab and a name"},
        {"3\tVolver\tsobra", "a slot number, a tab and a name"},
        {"1\tOtroNombre", "slot 1 already has a name on line 3"},
        {"4\tAceptar", "the name Aceptar is already given on line 3"},
    };
    for (const auto& c : casos) {
        std::vector<nombres_textos::Fallo> fallos;
        const auto v = Leer(kCabecera + "1\tAceptar\n" + c.linea + "\n5\tSinDato\n", kTextos, fallos);
        ASSERT_EQ(fallos.size(), 1u) << c.linea;
        EXPECT_EQ(fallos[0].fila, 4) << c.linea;
        EXPECT_NE(fallos[0].texto.find(c.dice), std::string::npos) << c.linea << ": " << fallos[0].texto;
        EXPECT_EQ(v.size(), 2u) << c.linea;
    }
}

TEST(NombresTextos, AMissingOrWrongHeaderIsAFault) {
    // Empty input, comments with no header, and a header in other words all lack the expected
    // header.
    for (const std::string contenido : {"", "# solo comentarios\n", "slot\tname\n1\tAceptar\n"}) {
        std::vector<nombres_textos::Fallo> fallos;
        Leer(contenido, kTextos, fallos);
        ASSERT_FALSE(fallos.empty()) << contenido;
        EXPECT_NE(fallos[0].texto.find("ranura<TAB>nombre"), std::string::npos) << contenido;
    }
}

}  // namespace
