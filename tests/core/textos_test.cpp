/*
 * Tests the text table read from the "textos" file. Each numbered slot is cut to its own capacity
 * in characters. Unused or out-of-range slots read empty. A file longer than 1100 lines is cut and
 * reported.
 */
#include "textos.h"
#include "cargadores.h"

#include "fixture.h"

using namespace globales;

namespace {
class Textos : public prueba::ConEstado {
protected:
    // Each vector entry becomes one line, so index i fills slot i+1; CopiarTextos runs only after
    // CargarTextos succeeds.
    void Cargar(const std::vector<std::string>& lineas) {
        std::string s;
        for (const auto& l : lineas) s += l + "\n";
        dir.escribir("textos", s);
        ASSERT_TRUE(CargarTextos());
        CopiarTextos();
    }
};
}  // namespace

TEST_F(Textos, CadaHuecoSeCortaASuCapacidad) {
    std::vector<std::string> l(749, "");
    l[1 - 1] = std::string(50, 'a');          // slot 1: 40 letters
    l[2 - 1] = "Tasmira";                      // slot 2: 6 letters
    l[188 - 1] = "xyz";                        // slot 188: 2 letters
    l[163 - 1] = std::string(80, 'b');         // slot 163: 75 (the table's own cut)
    // The file's bytes are Latin-1 and Texto returns UTF-8, so the cut to 10 counts converted
    // characters.
    l[6 - 1] = "Ma\xF1" "ana est\xE1";         // slot 6: 10 letters; ñ is one
    l[175 - 1] = "Orientaci\xF3" "n";             // slot 175: 10 letters, ó the tenth
    l[49 - 1] = "\xBF" "Deseas salir?   ";        // trailing blanks go
    Cargar(l);
    EXPECT_EQ(Texto(1), std::string(40, 'a'));
    EXPECT_EQ(Texto(2), "Tasmir");
    EXPECT_EQ(Texto(188), "xy");
    EXPECT_EQ(Texto(163), std::string(75, 'b'));
    EXPECT_EQ(Texto(6), "Mañana est");
    EXPECT_EQ(Texto(175), "Orientació");  // letters, not bytes
    EXPECT_EQ(Texto(49), "¿Deseas salir?");
    EXPECT_EQ(CapacidadTexto(670), 2);
    EXPECT_EQ(CapacidadTexto(734), 45);
}

TEST_F(Textos, HuecosSinUsoOFueraDelFicheroQuedanVacios) {
    std::vector<std::string> l;
    for (int i = 1; i <= 600; ++i) l.push_back("t" + std::to_string(i));
    Cargar(l);
    EXPECT_EQ(Texto(600), "t600");
    for (int s : {601, 650, 749}) EXPECT_EQ(Texto(s), "") << s;
    // These slots have capacity 0, so they read empty even though the 600-line file has a line for
    // each one below 601.
    for (int s : {397, 409, 418, 429, 487, 603, 675, 679, 703, 710}) {
        EXPECT_EQ(CapacidadTexto(s), 0) << s;
        EXPECT_EQ(Texto(s), "") << s;
    }
    for (int s : {0, -1, 750, 1100, 5000}) EXPECT_EQ(Texto(s), "") << s;
    EXPECT_EQ(::globales::Textos()->cuenta, 600);
    EXPECT_EQ(::globales::Textos()->linea(0), "textos");
}

TEST_F(Textos, FicheroDemasiadoLargoSeAvisa) {
    std::vector<std::string> l(1105, "x");
    Cargar(l);
    // 1105 lines are cut to 1100, one message names the file and the limit, and the start is
    // marked as failed.
    EXPECT_EQ(::globales::Textos()->cuenta, 1100);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], MensajeDesborde("textos", 1100));
    EXPECT_TRUE(FalloArranque);
}
