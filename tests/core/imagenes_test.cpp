#include "imagenes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "cargadores.h"
#include "fixture.h"

using namespace globales;

namespace {
class Imagenes : public prueba::ConEstado {
protected:
    // A puntos3 record where every integer encodes its own position, so a
    // lookup tells exactly which integer it read.
    static std::vector<std::uint8_t> Registro() {
        std::vector<std::uint8_t> r;
        r.reserve(kTamPuntos3);
        for (int x = 1; x <= 281; ++x)
            for (int i = 1; i <= 636; ++i) {
                std::int32_t v = (x * 7 + i) % 250 + 1;
                if (x == 1 && i == 1) v = 260;  // only the low byte (4) is kept
                EscribirI32(r, r.size(), v);
            }
        return r;
    }
    static int Esperado(int x, int i) { return x == 1 && i == 1 ? 4 : (x * 7 + i) % 250 + 1; }
    void EscribirBmp(const std::string& nombre) {
        GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 3);
        gdk_pixbuf_fill(p, 0x336699ff);
        ASSERT_TRUE(gdk_pixbuf_save(p, dir.ruta(nombre).c_str(), "bmp", nullptr, nullptr));
        g_object_unref(p);
    }
    void TearDown() override {
        LiberarImagenesCompartidas();
        ConEstado::TearDown();
    }
};
}  // namespace

TEST_F(Imagenes, RejillasLeenElByteBajoDeCadaEntero) {
    const auto r = Registro();
    dir.escribir("puntos3", std::string(r.begin(), r.end()));
    CargarImagenesCompartidas();
    struct Caso {
        Rejilla rejilla;
        int x, y, esperado;
    } casos[] = {
        {Rejilla::Regiones, 1, 1, Esperado(1, 1)},
        {Rejilla::Regiones, 281, 196, Esperado(281, 196)},
        {Rejilla::Regiones, 100, 50, Esperado(100, 50)},
        {Rejilla::Comarcas, 1, 1, Esperado(1, 197)},
        {Rejilla::Comarcas, 281, 220, Esperado(281, 416)},
        {Rejilla::ZonasMadrid, 10, 1, Esperado(10, 417)},
        {Rejilla::ZonasMadrid, 281, 220, Esperado(281, 636)},
        {Rejilla::Regiones, 282, 100, 0},
        {Rejilla::Regiones, 0, 50, 0},
        {Rejilla::Regiones, 50, 197, 0},
        {Rejilla::Comarcas, 50, 221, 0},
        {Rejilla::ZonasMadrid, -5, -5, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LugarEn(c.rejilla, c.x, c.y), c.esperado) << c.x << "," << c.y;
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 1, 1), 4);
}

TEST_F(Imagenes, FaltanMapasYRejillaSeAvisaFaltanAdornosNo) {
    EscribirBmp("chica.bmp");
    EscribirBmp("mapa");
    CargarImagenesCompartidas();
    ASSERT_NE(Imagen(ImagenCompartida::Chica), nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(Imagen(ImagenCompartida::Chica)), 4);
    EXPECT_NE(Imagen(ImagenCompartida::Mapa), nullptr);
    EXPECT_EQ(Imagen(ImagenCompartida::Suelo), nullptr);
    const std::vector<std::string> esperados = {
        MensajeFaltaFichero("mapac"), MensajeFaltaFichero("mapam"),
        MensajeFaltaFichero("puntos3")};
    EXPECT_EQ(mensajes, esperados);
    EXPECT_TRUE(FalloArranque);
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 102, 141), 0);  // no place is ever found
}

TEST_F(Imagenes, RejillaCortaEsComoSiFaltara) {
    dir.escribir("puntos3", std::string(1000, '\x05'));
    CargarImagenesCompartidas();
    EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), MensajeFaltaFichero("puntos3")),
              mensajes.end());
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 1, 1), 0);
}

TEST(PuntosRegion, TablaFijaYFueraDeRango) {
    EXPECT_EQ(PuntoRegion(1).x, 102);
    EXPECT_EQ(PuntoRegion(5).y, 162);
    EXPECT_EQ(PuntoRegion(19).x, 136);
    EXPECT_EQ(PuntoRegion(0).x, 0);
    EXPECT_EQ(PuntoRegion(20).y, 0);
}
