/*
 * Checks how shared pictures and place grids are loaded and looked up, and how picture headers are
 * vetted, using pictures that gdk-pixbuf makes on the fly. Each test writes files into the
 * fixture's folder, calls CargarImagenesCompartidas, and then reads the results through Imagen,
 * LugarEn and the recorded messages. Header tests take real PNG and BMP bytes and overwrite their
 * size fields. This checks that LeerCabeceraDibujo refuses bad sizes and that DecodificarDibujo
 * refuses the same bytes.
 */
#include "imagenes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <climits>

#include "cargadores.h"
#include "fixture.h"

using namespace globales;

namespace {
// Adds picture builders to the recording fixture, and frees the shared pictures when a test ends.
class Imagenes : public prueba::ConEstado {
protected:
    // A puntos3 record where every integer encodes its own position, so a
    // lookup tells exactly which integer it read.
    static std::vector<std::uint8_t> Registro() {
        std::vector<std::uint8_t> r;
        r.reserve(kTamPuntos3);
        // Integers go column by column: x outer, i inner, so (x, i) sits at index (x - 1) * 636 +
        // (i - 1). Each value is 1 to 250, so it fits a byte; for example, x = 100, i = 50 gives
        // 750 % 250 + 1 = 1.
        for (int x = 1; x <= 281; ++x)
            for (int i = 1; i <= 636; ++i) {
                std::int32_t v = (x * 7 + i) % 250 + 1;
                if (x == 1 && i == 1) v = 260;  // only the low byte (4) is kept
                EscribirI32(r, r.size(), v);
            }
        return r;
    }
    // Gives Registro's value at (x, i), with the planted 260 replaced by its low byte 4.
    static int Esperado(int x, int i) { return x == 1 && i == 1 ? 4 : (x * 7 + i) % 250 + 1; }
    void EscribirBmp(const std::string& nombre) {
        // Saves a 4 by 3 picture of one colour as BMP under any name, extension or not; the load
        // test checks the width of 4.
        GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 3);
        gdk_pixbuf_fill(p, 0x336699ff);
        ASSERT_TRUE(gdk_pixbuf_save(p, dir.ruta(nombre).c_str(), "bmp", nullptr, nullptr));
        g_object_unref(p);
    }
    // A small real picture of either type, as its file's bytes.
    static std::string Guardado(const char* tipo, int ancho, int alto) {
        GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, ancho, alto);
        gdk_pixbuf_fill(p, 0x336699ff);
        gchar* buf = nullptr;
        gsize n = 0;
        // EXPECT rather than ASSERT, because gtest's ASSERT can only be used in functions that
        // return void.
        EXPECT_TRUE(gdk_pixbuf_save_to_buffer(p, &buf, &n, tipo, nullptr, nullptr));
        std::string s(buf, n);
        g_free(buf);
        g_object_unref(p);
        return s;
    }
    // Shared pictures are freed before the base teardown restores the working folder and clears
    // the globals.
    void TearDown() override {
        LiberarImagenesCompartidas();
        ConEstado::TearDown();
    }
};
}  // namespace

// Comarcas reads from integer 197 and ZonasMadrid from 417, so their y = 1 lands there. Any x
// outside 1 to 281, or y past a grid's rows (196, 220, 220), gives 0.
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
    // The 260 written at (1, 1) reads back as 4, because only its low byte is kept.
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 1, 1), 4);
}

// Only chica.bmp and mapa exist. The three missing files are told in this order and mark start-up
// as failed, while the missing floor picture just stays null and is not told.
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
    // With no grid loaded, every lookup gives 0.
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 102, 141), 0);  // no place is ever found
}

TEST_F(Imagenes, RejillaCortaEsComoSiFaltara) {
    // A 1000-byte file is too short to be the grid, so it is told as missing and lookups give 0.
    dir.escribir("puntos3", std::string(1000, '\x05'));
    CargarImagenesCompartidas();
    EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), MensajeFaltaFichero("puntos3")),
              mensajes.end());
    EXPECT_EQ(LugarEn(Rejilla::Regiones, 1, 1), 0);
}

// Indexes 0 and 20 fall outside the table and give a zero point.
TEST(PuntosRegion, TablaFijaYFueraDeRango) {
    EXPECT_EQ(PuntoRegion(1).x, 102);
    EXPECT_EQ(PuntoRegion(5).y, 162);
    EXPECT_EQ(PuntoRegion(19).x, 136);
    EXPECT_EQ(PuntoRegion(0).x, 0);
    EXPECT_EQ(PuntoRegion(20).y, 0);
}

namespace {
// Both helpers overwrite four existing bytes at pos, most significant byte first (Be32) or last
// (Le32); s must already reach pos + 4.
void Be32(std::string& s, std::size_t pos, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) s[pos + static_cast<std::size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
}
void Le32(std::string& s, std::size_t pos, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) s[pos + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
}
// A real picture whose header is made to state another size (the PNG's
// chunk check value is left stale, as a forger's tool might).
std::string PngQueDice(std::string png, std::uint32_t ancho, std::uint32_t alto) {
    // A PNG's width and height are the first two fields of IHDR, at bytes 16 and 20.
    Be32(png, 16, ancho);
    Be32(png, 20, alto);
    return png;
}
std::string BmpQueDice(std::string bmp, std::uint32_t ancho, std::uint32_t alto) {
    // In a BMP info header, the width sits at byte 18 and the height at byte 22.
    Le32(bmp, 18, ancho);
    Le32(bmp, 22, alto);
    return bmp;
}
}  // namespace

TEST_F(Imagenes, LaCabeceraSeCompruebaAntesDeDescodificar) {
    const std::string png = Guardado("png", 5, 3), bmp = Guardado("bmp", 5, 3);
    // Bytes ff ff make the width 65535 and 10 00 make the height 16, because core-header sides are
    // little-endian.
    std::string nucleo = bmp.substr(0, 26);  // the old 12-byte header: 16-bit sides
    Le32(nucleo, 14, 12);
    nucleo[18] = '\xff', nucleo[19] = '\xff', nucleo[20] = '\x10', nucleo[21] = '\x00';
    const struct {
        const char* caso;
        std::string bytes;
        // A negative BMP height means the rows run top-down, so -3 still gives a height of 3.
        int ancho, alto;  // 0: refused
    } casos[] = {
        {"png", png, 5, 3},
        {"bmp", bmp, 5, 3},
        {"bmp top-down", BmpQueDice(bmp, 5, static_cast<std::uint32_t>(-3)), 5, 3},
        {"largest side", PngQueDice(png, kLadoMaximoDibujo, 1), kLadoMaximoDibujo, 1},
        {"png one past", PngQueDice(png, kLadoMaximoDibujo + 1, 1), 0, 0},
        {"png huge", PngQueDice(png, 100000, 100000), 0, 0},
        {"png negative", PngQueDice(png, 0x80000000u, 3), 0, 0},
        {"png zero", PngQueDice(png, 5, 0), 0, 0},
        {"bmp huge", BmpQueDice(bmp, 60000, 60000), 0, 0},
        {"bmp INT_MIN height", BmpQueDice(bmp, 5, 0x80000000u), 0, 0},
        {"bmp negative width", BmpQueDice(bmp, static_cast<std::uint32_t>(-5), 3), 0, 0},
        {"bmp core header huge", nucleo, 0, 0},
        {"png cut in the header", png.substr(0, 20), 0, 0},
        {"bmp cut in the header", bmp.substr(0, 20), 0, 0},
        {"gif", "GIF89a\x05\x00\x03\x00\x00\x00\x00;", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : casos) {
        const auto cab = LeerCabeceraDibujo(c.bytes);
        EXPECT_EQ(cab ? cab->ancho : 0, c.ancho) << c.caso;
        EXPECT_EQ(cab ? cab->alto : 0, c.alto) << c.caso;
        // A refused header must also block decoding, so no decoder ever sees these bytes.
        if (!cab) {
            EXPECT_FALSE(DecodificarDibujo(c.bytes)) << c.caso;
        }
    }
    EXPECT_STREQ(LeerCabeceraDibujo(bmp)->tipo, "bmp");
    const Dibujo p = DecodificarDibujo(png);
    ASSERT_TRUE(p);
    EXPECT_EQ(gdk_pixbuf_get_width(p.get()), 5);
}

TEST_F(Imagenes, UnaCabeceraMentirosaSeAvisaComoDanoSinDescodificar) {
    // A side within the bound but not what the data holds is the decoder's
    // to refuse; beyond it nothing is decoded.
    dir.escribir("mapa", BmpQueDice(Guardado("bmp", 5, 3), 65535, 65535));
    // Each file fails in its own way: sides beyond the bound, text that is no picture, a 30 by 30
    // claim over 5 by 3 data, and an empty file.
    dir.escribir("mapac", PngQueDice(Guardado("png", 5, 3), 200000, 200000));
    dir.escribir("mapam", "BM not a picture at all, but it is here");
    dir.escribir("suelo", PngQueDice(Guardado("png", 5, 3), 30, 30));
    dir.escribir("chica.bmp", "");
    CargarImagenesCompartidas();
    for (auto i : {ImagenCompartida::Mapa, ImagenCompartida::Mapac, ImagenCompartida::Mapam,
                   ImagenCompartida::Suelo, ImagenCompartida::Chica})
        EXPECT_EQ(Imagen(i), nullptr) << FicheroImagen(i);
    // Present but unreadable is damage, told once each, never "missing".
    for (const char* f : {"mapa", "mapac", "mapam", "suelo", "chica.bmp"})
        EXPECT_EQ(std::count(mensajes.begin(), mensajes.end(), MensajeFicheroDanado(f)), 1) << f;
    // A file that is present is never told as missing, even when it cannot be read.
    EXPECT_EQ(std::count(mensajes.begin(), mensajes.end(), MensajeFaltaFichero("mapa")), 0);
    EXPECT_TRUE(FalloArranque);
}
