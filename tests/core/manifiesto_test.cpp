/*
 * Tests the file manifest in three parts. The first is a 64-bit hash that must give the same value
 * however its input is split. The second is a text form that round-trips and refuses any edited,
 * repeated or badly formed copy. The third is the run-time check of the program folder. In the
 * fixture each case seals the shipped folder, damages it, then calls AbrirManifiesto, the loaders
 * and AvisarDanados in start-up order, reading the shared mensajes, FalloArranque and DirPrograma.
 * The cases expect size changes to be found on opening, same-size changes only when a loader reads
 * the file, and each damaged file to be told once, in one notice.
 */
#include "manifiesto.h"

#include <sys/stat.h>

#include <filesystem>

#include "cargadores.h"
#include "fixture.h"
#include "imagenes.h"

using namespace globales;

namespace {

// Formats a hash as the 16 lowercase, zero-padded hex digits the manifest text uses, for example 1
// as 0000000000000001; the 17th byte holds the terminating NUL.
std::string Hex(std::uint64_t v) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// Bytes 0, 1, 2 and so on, wrapping past 255, so each run of 256 holds every byte value once.
std::string Patron(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i));
    return s;
}

// Each case checks the one-shot HuellaDe and an incremental Huella fed in pieces. Pieces of 31 and
// 33 bytes fall just either side of a 32-byte stripe, and pieces of 1 and 7 force partial data to
// be carried between calls.
TEST(Huella, ValoresDeReferenciaYTrozosCualesquiera) {
    // Values of the reference XXH64 (seed 0); lengths cross every tail path
    // (under 32 bytes, 8- and 4-byte steps, several stripes).
    const struct {
        std::string datos;
        const char* esperado;
    } casos[] = {
        {"", "ef46db3751d8e999"},
        {"abc", "44bc2cf5ad770999"},
        {std::string(31, 'a'), "fe47067cda802916"},
        {std::string("0123456789") + "0123456789" + "0123456789" + "0123456789" + "0123456789" +
             "0123456789" + "0123456789" + "0123456789" + "0123456789" + "0123456789",
         "f80e7b96315afffa"},
        {Patron(256) + Patron(256) + Patron(256), "8e03c838c596036f"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Hex(HuellaDe(c.datos)), c.esperado) << c.datos.size() << " bytes";
        // A loader feeds whatever pieces read() returns.
        for (std::size_t trozo : {1u, 7u, 31u, 33u}) {
            Huella h;
            // The last piece may be shorter because substr clips at the end: 100 bytes in pieces
            // of 33 end with a piece of 1 byte.
            for (std::size_t i = 0; i < c.datos.size(); i += trozo)
                h.anadir(std::string_view(c.datos).substr(i, trozo));
            EXPECT_EQ(h.valor(), HuellaDe(c.datos)) << c.datos.size() << " bytes in pieces of " << trozo;
            EXPECT_EQ(h.bytes(), c.datos.size());
        }
    }
}

TEST(TextoManifiesto, IdaYVueltaYCualquierRetoqueLoInvalida) {
    // Entries map a relative path to its size and hash; one file of zero bytes and one name with a
    // space must both survive the round trip.
    const Manifiesto m = {{"catVal/textos", {12, 0x0123456789abcdefull}},
                          {"lu1", {0, HuellaDe("")}},
                          {"pdf/con espacio.pdf", {99, 7}}};
    const std::string t = TextoManifiesto(m);
    ASSERT_EQ(LeerTextoManifiesto(t), m);
    EXPECT_EQ(LeerTextoManifiesto(TextoManifiesto({})), Manifiesto{});

    // Returns the text with the first occurrence of de replaced, so each bad case alters a single
    // spot of an otherwise well-formed text.
    auto cambiar = [&t](std::string_view de, std::string_view a) {
        std::string s = t;
        s.replace(s.find(de), de.size(), a);
        return s;
    };
    // Takes the whole lu1 line, from just after the preceding newline through its own newline, and
    // inserts it right after itself, so that entry appears twice in a row.
    const std::string dosVeces = [&] {
        std::string s = t;
        const std::size_t i = s.find("lu1");
        return s.insert(s.find('\n', i) + 1, s.substr(s.rfind('\n', i) + 1, s.find('\n', i) - s.rfind('\n', i)));
    }();
    const struct {
        const char* que;
        std::string texto;
    } malos[] = {
        {"empty", ""},
        {"cut short", t.substr(0, t.size() / 2)},
        {"no final line end", t.substr(0, t.size() - 1)},
        {"a size changed", cambiar("12 ", "13 ")},
        {"a hash changed", cambiar("0123456789abcdef", "0123456789abcdee")},
        {"a line removed", cambiar("0 " + Hex(HuellaDe("")) + " lu1\n", "")},
        {"a line repeated", dosVeces},
        {"Windows line ends", cambiar("\n", "\r\n")},
        {"another header", cambiar("tasmira-manifiesto 1", "tasmira-manifiesto 2")},
        {"junk after the end", t + "x\n"},
    };
    for (const auto& c : malos) EXPECT_FALSE(LeerTextoManifiesto(c.texto)) << c.que;

    // A hand-made file with a good seal is still refused when it breaks the form.
    auto sellado = [](std::string cuerpo, int n) {
        // The end line carries the declared count and the hash of header plus body, so the seal is
        // right and only the body's form can make the text fail.
        cuerpo = "tasmira-manifiesto 1\n" + cuerpo;
        return cuerpo + "fin " + std::to_string(n) + " " + Hex(HuellaDe(cuerpo)) + "\n";
    };
    EXPECT_TRUE(LeerTextoManifiesto(sellado("1 0000000000000001 a\n2 0000000000000002 b\n", 2)));
    // Refused despite a correct seal: paths out of order, a path climbing with .., an absolute
    // path, a hash with a non-hex digit, and a size that is not a number.
    for (const std::string cuerpo : {"1 0000000000000001 b\n2 0000000000000002 a\n",  // unsorted
                                     "1 0000000000000001 ../a\n2 0000000000000002 b\n",
                                     "1 0000000000000001 /etc/a\n2 0000000000000002 b\n",
                                     "1 00000000000000Z1 a\n2 0000000000000002 b\n", "x 0000000000000001 a\n2 0000000000000002 b\n"})
        EXPECT_FALSE(LeerTextoManifiesto(sellado(cuerpo, 2))) << cuerpo;
    EXPECT_FALSE(LeerTextoManifiesto(sellado("1 0000000000000001 a\n", 2)));  // wrong count
}

class Manifiestos : public prueba::ConEstado {
protected:
    void SetUp() override {
        ConEstado::SetUp();
        // Loaders given bare names such as lu1 then read from the test folder.
        DirPrograma = dir.ruta();
        Reponer();
    }
    // The folder as shipped, with nothing else in it.
    void Reponer() {
        std::error_code ec;
        // The manifest and the stray file of earlier cases are removed and the shipped files
        // rewritten, so one loop can seal the same folder afresh for each case; an absent file
        // only sets ec.
        for (const char* f : {"manifiesto.txt", "nuevo"}) std::filesystem::remove(dir.ruta(f), ec);
        dir.escribir("lu1", "Sevilla\nCádiz\n");
        dir.escribir("datgrados", std::string(64, '\x01'));
        dir.escribir("catVal/textos", "text\n");
        dir.escribir("galego/textos", "texto\n");
        dir.escribir("pdf/guia.pdf", "%PDF-1.4 ...");
    }
    void TearDown() override {
        // The manifest state is kept outside the fixture, so it is closed here as well as at the
        // start of each case.
        CerrarManifiesto();
        ConEstado::TearDown();
    }
    // The manifest of the folder as it stands.
    void Sellar() {
        std::vector<std::string> avisos;
        // A warning while sealing would mean the folder is not what the cases assume.
        ASSERT_TRUE(EscribirManifiesto(dir.ruta(), avisos));
        EXPECT_TRUE(avisos.empty());
    }
    // Every file a program in Catalan would read at start-up, through the loaders.
    void LeerTodo() {
        LeerLineasFichero("lu1");
        LeerFicheroEntero("datgrados");
        LeerLineasFichero(DirPrograma + "catVal/textos");  // either form of name
    }
};

TEST_F(Manifiestos, CadaDanoSeNombraUnaVezEnUnSoloAviso) {
    const struct {
        const char* que;
        std::function<void(prueba::Carpeta&)> danar;
        std::vector<std::string> nombrados;  // in one notice, in this order
        std::vector<std::string> otros;      // messages of the loaders as before
        std::size_t alAbrir = 0;             // how many are known before any read
    } casos[] = {
        {"intact", [](prueba::Carpeta&) {}, {}, {}},
        {"size differs: found before any read",
         [](prueba::Carpeta& d) { d.escribir("lu1", "Sevilla\n"); }, {"lu1"}, {}, 1},
        {"same size, other bytes: found by the loader",
         [](prueba::Carpeta& d) { d.escribir("datgrados", std::string(63, '\x01') + "\x02"); },
         {"datgrados"}, {}},
        {"several at once, one notice",
         [](prueba::Carpeta& d) {
             d.escribir("catVal/textos", "TEXT\n");
             d.escribir("pdf/guia.pdf", "%PDF");
         },
         {"pdf/guia.pdf", "catVal/textos"}, {}, 1},
        {"another language's folder is not read",
         [](prueba::Carpeta& d) { d.escribir("galego/textos", "x"); }, {}, {}},
        {"a file outside the manifest is not checked",
         [](prueba::Carpeta& d) { d.escribir("nuevo", "x"); }, {}, {}},
        {"removed: missing, as before", [](prueba::Carpeta& d) { std::filesystem::remove(d.ruta("lu1")); },
         {}, {"Faltan ficheros (lu1). Vuelva a instalar el programa"}},
        {"damaged manifest: named itself, nothing else checked",
         [](prueba::Carpeta& d) {
             d.escribir("manifiesto.txt", "tasmira-manifiesto 1\n");
             d.escribir("lu1", "x");
         },
         {"manifiesto.txt"}, {}, 1},
        {"no manifest: no check",
         [](prueba::Carpeta& d) {
             std::filesystem::remove(d.ruta("manifiesto.txt"));
             d.escribir("lu1", "x");
         },
         {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CerrarManifiesto();
        Reponer();
        UsarCarpetaIdioma = true;
        CarpetaIdioma = "catVal/";
        // Catalan is the language folder, so galego/textos is sealed but never read.
        Sellar();
        c.danar(dir);
        mensajes.clear();
        AbrirManifiesto();
        // Only size differences are known on opening. In the several-at-once case pdf/guia.pdf
        // shrank from 12 to 4 bytes, while catVal/textos kept its 5 bytes.
        EXPECT_EQ(FicherosDanados().size(), c.alAbrir);
        LeerTodo();
        TablaLineas<60, 5> t;
        // Only when lu1 was removed, the table loader is run on it, so the case sees the loader's
        // missing-files message instead of a damage notice.
        if (!std::filesystem::exists(dir.ruta("lu1"))) CargarTabla("lu1", t, 60);
        EXPECT_EQ(mensajes, c.otros) << "nothing is told before start-up ends but the loaders' own messages";
        mensajes.clear();
        AvisarDanados();
        std::string esperado;
        // The notice joins one message per name with newlines, in the order the damage was found:
        // pdf/guia.pdf on opening, before catVal/textos at its read.
        for (const auto& n : c.nombrados) esperado += (esperado.empty() ? "" : "\n") + MensajeFicheroDanado(n);
        EXPECT_EQ(mensajes, esperado.empty() ? std::vector<std::string>{} : std::vector<std::string>{esperado});
        mensajes.clear();
        LeerTodo();  // read again on a screen's visit: told once only
        EXPECT_TRUE(mensajes.empty());
    }
}

TEST_F(Manifiestos, TrasElArranqueElDanoSeDiceAlLeerYLoQueFaltaSeDiceDanado) {
    Sellar();
    AbrirManifiesto();
    AvisarDanados();
    EXPECT_TRUE(mensajes.empty());
    // Same size, so only its first read finds it: that of a screen's first visit.
    dir.escribir("lu1", "Sevilla\nCadiz!\n");
    // Both versions of lu1 have the same byte count, so opening saw nothing. AvisarDanados has
    // already run, so this read tells the damage at once.
    TablaLineas<60, 5> t;
    ASSERT_TRUE(CargarTabla("lu1", t, 60));
    EXPECT_EQ(mensajes, std::vector<std::string>{MensajeFicheroDanado("lu1")});
    EXPECT_EQ(t.cuenta, 2);  // read as it always was: less shown, never stopped
    // A record file cut below one group is not called missing when it is damage.
    mensajes.clear();
    // Ten bytes is less than one 64-byte record. On reopening, the size change is known, so the
    // failed read sets FalloArranque yet is told as damage.
    dir.escribir("datgrados", std::string(64, '\x01').substr(0, 10));
    CerrarManifiesto();
    FalloArranque = false;
    AbrirManifiesto();
    EXPECT_FALSE(LeerRegistros("datgrados", 64, [](auto) {}));
    EXPECT_TRUE(FalloArranque);
    AvisarDanados();
    EXPECT_EQ(mensajes, std::vector<std::string>{MensajeFicheroDanado("datgrados")});
}

TEST_F(Manifiestos, UnDibujoSeCompruebaAlLeerlo) {
    // The smallest BMP: 1x1, 24 bits.
    std::string bmp = "BM";
    // Appends v as n little-endian bytes, the order BMP fields are stored in.
    auto le = [&bmp](std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k) bmp.push_back(static_cast<char>(v >> (8 * k)));
    };
    // A 14-byte file header (size 58, pixels at offset 54), a 40-byte info header for a 1x1 image
    // of 24 bits, then one 4-byte row: 3 colour bytes and 1 padding byte, so 14 + 40 + 4 = 58.
    le(58, 4), le(0, 4), le(54, 4), le(40, 4), le(1, 4), le(1, 4), le(1, 2), le(24, 2);
    le(0, 4), le(4, 4), le(0, 4), le(0, 4), le(0, 4), le(0, 4), le(0x00FF0000, 4);
    dir.escribir("punto.bmp", bmp);
    Sellar();
    AbrirManifiesto();
    EXPECT_TRUE(LeerDibujo(DirPrograma + "punto.bmp"));
    // Changes one colour byte of the pixel; the file keeps its size and stays a valid BMP, so only
    // the hash can tell.
    bmp[bmp.size() - 3] = '\x7f';
    dir.escribir("punto.bmp", bmp);
    EXPECT_FALSE(LeerDibujo("punto.bmp"));  // still a picture, but not the one shipped: not decoded
    // A file outside the manifest fails only for being absent, and is not named in the notice
    // below.
    EXPECT_FALSE(LeerDibujo("no-esta.bmp"));
    AvisarDanados();
    EXPECT_EQ(mensajes, std::vector<std::string>{MensajeFicheroDanado("punto.bmp")});
}

TEST_F(Manifiestos, LaListaDejaFueraProgramasAjustesFuentesYOcultos) {
    // Files the listing must leave out: program files, a script, a file with execute bits,
    // settings, a source-data folder, hidden files, files ending in nuevo, and the manifest
    // itself.
    dir.escribir("tasmira", "\x7f" "ELF...");
    dir.escribir("tasmira-datc", "\x7f" "ELF...");
    dir.escribir("otro-programa", "\x7f" "ELF...");
    dir.escribir("guion", "#!/bin/sh\n");
    dir.escribir("ejecutable", "datos");
    ::chmod(dir.ruta("ejecutable").c_str(), 0755);
    dir.escribir("tasmira.cfg", "idioma=1\n");
    dir.escribir("ajustes-de-usuario", "");
    dir.escribir("datos-fuente/grados.tsv", "codigo\n");
    dir.escribir(".lu1.123.0.nuevo", "x");
    dir.escribir("lu2.datc-nuevo", "x");
    dir.escribir(".oculta/f", "x");
    dir.escribir("manifiesto.txt", "old");
    std::vector<std::string> avisos;
    const Manifiesto m = ManifiestoDeCarpeta(dir.ruta(), avisos);
    std::vector<std::string> rutas;
    for (const auto& [r, e] : m) rutas.push_back(r);
    // Only the files Reponer wrote remain, in sorted path order.
    EXPECT_EQ(rutas, (std::vector<std::string>{"catVal/textos", "datgrados", "galego/textos", "lu1", "pdf/guia.pdf"}));
    // Sevilla\n is 8 bytes and Cádiz\n is 7, its á taking two, giving the 15 recorded.
    EXPECT_EQ(m.at("lu1"), (EntradaManifiesto{15, HuellaDe("Sevilla\nCádiz\n")}));
    EXPECT_TRUE(avisos.empty());
    // Written whole; rewritten only when something changed.
    ASSERT_TRUE(EscribirManifiesto(dir.ruta(), avisos));
    const auto escrito = LeerFicheroEntero(dir.ruta("manifiesto.txt"));
    ASSERT_TRUE(escrito);
    // The written file reads back as exactly the listed manifest.
    EXPECT_EQ(LeerTextoManifiesto(*escrito), m);
}

}  // namespace
