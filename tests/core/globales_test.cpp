#include <algorithm>
#include <filesystem>
#include <functional>
#include <atomic>
#include <thread>
#include "ajustes.h"
#include "cargadores.h"
#include "fixture.h"
#include "textos.h"

using namespace ajustes;
using namespace globales;

namespace {
class Globales : public prueba::ConEstado {
protected:
    // A program folder with a text table in Castilian and Galician.
    void SetUp() override {
        ConEstado::SetUp();
        dir.escribir("textos", "Castellano\n");
        dir.escribir("galego/textos", "Galego\n");
        dir.escribir("catVal/textos", "Catal\xE0\n");
        dir.escribir("euskera/textos", "Euskara\n");
    }
    bool Arrancar(std::vector<std::string> args = {}) {
        OpcionesArranque op;
        op.args = std::move(args);
        op.dirPrograma = dir.ruta();
        op.altoPantalla = 600;
        return IniciarGlobales(op);
    }
    void Ajustar(int idioma, const std::string& centro = "") {
        ASSERT_TRUE(EscribirAjustes(dir.ruta(kFicheroAjustes), {idioma, centro}));
    }
};
}  // namespace

TEST_F(Globales, LineaDeComandosEligeLaCarpeta) {
    struct Caso {
        int idiomaAjustes;
        std::vector<std::string> args;
        bool usar;
        std::string carpeta;
    } casos[] = {
        {2, {}, true, "galego/"},                        // settings alone
        {0, {"x", "S", "1"}, true, "catVal/"},           // regardless of the settings
        {2, {"x", "N", "0"}, false, ""},                 // back to the program folder
        {3, {"x", "S", "7"}, true, "euskera/"},          // above 3 keeps the settings' folder
        {1, {"", "S", "3"}, true, "catVal/"},            // empty first: ignored
        {2, {"x"}, true, "galego/"},                     // no third: ignored
        {2, {"x", "S", "dos"}, true, "galego/"},         // not a number: ignored
        {0, {"x", "S", "-1"}, false, ""},
        {0, {"x", "S", "3"}, true, "euskera/"},
    };
    for (const auto& c : casos) {
        Ajustar(c.idiomaAjustes);
        ASSERT_TRUE(Arrancar(c.args));
        EXPECT_EQ(UsarCarpetaIdioma, c.usar) << c.idiomaAjustes << " " << c.args.size();
        EXPECT_EQ(CarpetaIdioma, c.carpeta) << c.idiomaAjustes << " " << c.args.size();
    }
}

TEST_F(Globales, ArranqueLeeTextosDeLaCarpetaDelIdioma) {
    Ajustar(2, "IES Rosalía de Castro   ");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Texto(1), "Galego");
    EXPECT_EQ(Textos()->linea(0), "galego/textos");
    EXPECT_EQ(NombreCentro, "IES Rosalía de Castro");
    EXPECT_EQ(Idioma, 2);
    EXPECT_EQ(AltoPantalla, 600);
    EXPECT_EQ(ColorRojo, (Color{0xE7, 0x5A, 0x5E}));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.ruta()).parent_path());
}

TEST_F(Globales, SinAjustesArrancaEnCastellano) {
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Idioma, 0);
    EXPECT_FALSE(UsarCarpetaIdioma);
    EXPECT_EQ(NombreCentro, "");
    EXPECT_EQ(Texto(1), "Castellano");

    dir.escribir(kFicheroAjustes, "basura\nidioma=9\n=\ncentro\n");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Idioma, 0);

    dir.escribir(kFicheroAjustes, "idioma=3   # euskera\n");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Idioma, 3);
}

TEST_F(Globales, NombreEscritoAManoEnUtf8SeRespeta) {
    dir.escribir(kFicheroAjustes, "idioma=0\ncentro=  IES Açores Ñ  \n");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(NombreCentro, "IES Açores Ñ");
}

TEST_F(Globales, LoQueFaltaTrasLosTextosSeAvisaYElArranqueSigue) {
    ASSERT_TRUE(Arrancar());  // texts, and no maps
    EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), MensajeFaltaFichero("mapac")), mensajes.end());
    EXPECT_FALSE(FalloArranque);  // the screens start with nothing failed
}

TEST_F(Globales, FaltaDeTextosDetieneElArranque) {
    std::filesystem::remove(dir.ruta("galego/textos"));
    Ajustar(2);
    EXPECT_FALSE(Arrancar());
    EXPECT_TRUE(FalloArranque);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], "Faltan ficheros (galego/textos). Vuelva a instalar el programa");
    EXPECT_EQ(Texto(1), "");
}

TEST_F(Globales, GrabarIdiomaAvisaSoloSiCambia) {
    Ajustar(0, "IES Marín");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(GrabarIdioma(0), ResultadoGrabar::SinCambio);
    EXPECT_EQ(MensajeDeGrabar(ResultadoGrabar::SinCambio), "");
    EXPECT_EQ(GrabarIdioma(3), ResultadoGrabar::Reiniciar);
    EXPECT_EQ(MensajeDeGrabar(ResultadoGrabar::Reiniciar), "Recuerda que hay que reiniciar el Tasmira");
    const Ajustes a = LeerAjustes(dir.ruta(kFicheroAjustes));
    EXPECT_EQ(a.idioma, 3);
    EXPECT_EQ(a.centro, "IES Marín");  // school name kept, round trip through Latin-1
    EXPECT_FALSE(std::filesystem::exists(dir.ruta(std::string(kFicheroAjustes) + ".tmp")));
}

// An installed program keeps each user's settings in the user's folder; the
// store beside it gives the defaults until the user saves.
TEST_F(Globales, ProgramaInstaladoGuardaLosAjustesDelUsuario) {
    const std::string usuario = dir.ruta("config");
    const char* antes = std::getenv("XDG_CONFIG_HOME");
    const std::string guardado = antes ? antes : "";
    ::setenv("XDG_CONFIG_HOME", usuario.c_str(), 1);
    dir.escribir(kMarcaInstalado, "");
    Ajustar(2, "IES del Centro");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(RutaAjustes, usuario + "/tasmira/" + kFicheroAjustes);
    EXPECT_FALSE(SoloLectura);
    EXPECT_EQ(Idioma, 2);  // the defaults beside the program
    EXPECT_EQ(NombreCentro, "IES del Centro");
    EXPECT_EQ(GrabarIdioma(1), ResultadoGrabar::Reiniciar);  // its folder is made
    EXPECT_EQ(LeerAjustes(RutaAjustes).idioma, 1);
    EXPECT_EQ(LeerAjustes(RutaAjustes).centro, "IES del Centro");
    EXPECT_EQ(LeerAjustes(dir.ruta(kFicheroAjustes)).idioma, 2);  // the defaults untouched
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Idioma, 1);  // the user's own store wins from then on
    // A relative XDG_CONFIG_HOME does not count: HOME's .config does.
    ::setenv("XDG_CONFIG_HOME", "relativa", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(CarpetaAjustesUsuario(), std::string(home) + "/.config/tasmira/");
    }
    if (antes) ::setenv("XDG_CONFIG_HOME", guardado.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

// The employment service's address is read and kept when the language is
// saved; a store without it gains no line.
TEST_F(Globales, DireccionDeEmpleoSeLeeYSeConserva) {
    dir.escribir(kFicheroAjustes, "idioma=0\ncentro=IES\nempleo= https://empleo.example/cursos \n");
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(WebEmpleo, "https://empleo.example/cursos");
    EXPECT_EQ(GrabarIdioma(2), ResultadoGrabar::Reiniciar);
    EXPECT_EQ(LeerAjustes(dir.ruta(kFicheroAjustes)).empleo, "https://empleo.example/cursos");
    ASSERT_TRUE(EscribirAjustes(dir.ruta(kFicheroAjustes), {1, "IES"}));
    const auto texto = LeerFicheroEntero(dir.ruta(kFicheroAjustes));
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->find("empleo"), std::string::npos);
}

TEST_F(Globales, NombreFueraDeLatin1SobreviveAlGrabar) {
    dir.escribir(kFicheroAjustes, "idioma=0\ncentro=IES Sant Martí de l\u0140la \u20ac\n");
    ASSERT_TRUE(Arrancar());
    const std::string nombre = NombreCentro;
    EXPECT_EQ(GrabarIdioma(1), ResultadoGrabar::Reiniciar);
    EXPECT_EQ(LeerAjustes(dir.ruta(kFicheroAjustes)).centro, nombre);
    EXPECT_EQ(LeerAjustes(dir.ruta(kFicheroAjustes)).idioma, 1);
}

// Whatever name was read is the name read back after saving, whichever
// encoding the store is written in.
TEST_F(Globales, NombreDelCentroVuelveIgualTrasGrabar) {
    struct Caso {
        const char* nombre;
        std::string almacen;
    } casos[] = {
        {"Latin-1", "centro=IES Rosal\xED" "a de Castro\n"},
        {"UTF-8", "centro=IES Llu\xC3\xADs Vives\n"},
        // Its Latin-1 form (C3 A9) is valid UTF-8: saved as Latin-1 it read back as "é".
        {"UTF-8 whose Latin-1 form is UTF-8", "centro=\xC3\x83\xC2\xA9\n"},
        {"the same beside a Latin-1 comment", "# Jos\xE9\ncentro=IES \xC3\x83\xC2\xA9 \xC3\x83\xC2\xB1\n"},
        // Found by fuzzing: the cut to 80 characters fell just after a blank.
        {"a blank where the long name is cut", "centro=" + std::string(79, 'x') + " y\n"},
    };
    for (const auto& c : casos) {
        const std::string ruta = dir.escribir(kFicheroAjustes, c.almacen);
        const Ajustes leidos = LeerAjustes(ruta);
        ASSERT_TRUE(EscribirAjustes(ruta, leidos)) << c.nombre;
        EXPECT_EQ(LeerAjustes(ruta).centro, leidos.centro) << c.nombre;
    }
}

TEST_F(Globales, AjustesNoGrabablesNoSeEstropean) {
    // A store that cannot be replaced (its name is taken by a folder; works
    // as root too): read-only mode, the save fails and says so.
    std::filesystem::create_directories(dir.ruta(kFicheroAjustes));
    ASSERT_TRUE(Arrancar());
    EXPECT_TRUE(SoloLectura);
    EXPECT_EQ(Idioma, 0);
    EXPECT_EQ(GrabarIdioma(2), ResultadoGrabar::Error);
    EXPECT_EQ(MensajeDeGrabar(ResultadoGrabar::Error), "Lo siento. No puedo grabar.");
    EXPECT_EQ(Idioma, 2);  // kept for this run
    EXPECT_TRUE(std::filesystem::is_directory(dir.ruta(kFicheroAjustes)));
    EXPECT_FALSE(std::filesystem::exists(dir.ruta(std::string(kFicheroAjustes) + ".tmp")));
}

TEST_F(Globales, EscrituraFallidaNoDejaFicheroAMedias) {
    // The store's place is taken by a folder: rename fails, the old store stays.
    std::filesystem::create_directories(dir.ruta("sub/" + std::string(kFicheroAjustes)));
    EXPECT_FALSE(EscribirAjustes(dir.ruta("sub/") + kFicheroAjustes, {1, "x"}));
    EXPECT_FALSE(std::filesystem::exists(dir.ruta("sub/") + kFicheroAjustes + ".tmp"));
    EXPECT_FALSE(EscribirAjustes(dir.ruta("no/existe/") + kFicheroAjustes, {1, "x"}));
}

TEST_F(Globales, ModulosSeCarganYLiberanConElArranque) {
    int reservas = 0, cargas = 0, liberaciones = 0;
    const int h =
        RegistrarModulo({[&] { ++reservas; }, [&] { ++cargas; }, [&] { ++liberaciones; }});
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(reservas, 1);
    EXPECT_EQ(cargas, 1);
    LiberarGlobales();
    EXPECT_EQ(liberaciones, 1);
    // Missing texts: nothing after them is loaded.
    std::filesystem::remove(dir.ruta("textos"));
    EXPECT_FALSE(Arrancar());
    EXPECT_EQ(cargas, 1);
    QuitarModulo(h);
}

// The store loses nothing: what cannot be read or may not be written is
// left as it is, a link is followed, a planted temporary name is never
// written through, a teacher's comments stay.
TEST_F(Globales, AlmacenDeAjustesNoPierdeNada) {
    namespace fs = std::filesystem;
    const std::string ruta = dir.ruta(kFicheroAjustes);
    const std::string original = "# nota del orientador\nidioma=0\n# otra nota\ncentro=IES Marina\nimpresora=aula3\n";
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool graba;
    };
    const Caso casos[] = {
        {"sin permiso de lectura", [&] { fs::permissions(ruta, fs::perms::owner_write); }, false},
        {"solo lectura", [&] { fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); }, false},
        {"normal", [] {}, true},
    };
    for (const Caso& c : casos) {
        fs::remove(ruta);
        dir.escribir(kFicheroAjustes, original);
        c.preparar();
        EXPECT_EQ(EscribirAjustes(ruta, {2, "IES Marina"}), c.graba) << c.nombre;
        fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
        const auto texto = LeerFicheroEntero(ruta);
        ASSERT_TRUE(texto) << c.nombre;
        if (!c.graba) {
            EXPECT_EQ(*texto, original) << c.nombre;
        } else {
            EXPECT_EQ(*texto, "# nota del orientador\nidioma=2\n# otra nota\ncentro=IES Marina\nimpresora=aula3\n") << c.nombre;
        }
    }
    for (const auto& e : fs::directory_iterator(dir.ruta()))
        EXPECT_EQ(e.path().filename().string().find(".nuevo"), std::string::npos) << e.path();
}

TEST_F(Globales, AjustesPorEnlaceYNombreTemporalPlantado) {
    namespace fs = std::filesystem;
    const std::string ruta = dir.ruta(kFicheroAjustes);
    // The store is a link: read through it, then replaced by a regular
    // store; the file it pointed at is left as it was.
    fs::create_directories(dir.ruta("comun"));
    dir.escribir("comun/tasmira.cfg", "idioma=0\ncentro=IES Enlace\n");
    fs::create_symlink(dir.ruta("comun/tasmira.cfg"), ruta);
    // Planted names a careless writer would follow: they stay untouched.
    dir.escribir("victima", "no tocar\n");
    fs::create_symlink(dir.ruta("victima"), ruta + ".tmp");
    fs::create_symlink(dir.ruta("victima"), dir.ruta("comun/tasmira.cfg.tmp"));
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(NombreCentro, "IES Enlace");
    EXPECT_EQ(GrabarIdioma(3), ResultadoGrabar::Reiniciar);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ruta)));
    EXPECT_EQ(LeerAjustes(ruta).idioma, 3);
    EXPECT_EQ(LeerAjustes(ruta).centro, "IES Enlace");
    EXPECT_EQ(*LeerFicheroEntero(dir.ruta("comun/tasmira.cfg")), "idioma=0\ncentro=IES Enlace\n");
    EXPECT_EQ(*LeerFicheroEntero(dir.ruta("victima")), "no tocar\n");
}

// A store over its size limit is no store: said at start-up naming it,
// not read, and never written over.
TEST_F(Globales, AlmacenDemasiadoGrandeSeDiceYNoSeToca) {
    const std::string ruta = dir.ruta(kFicheroAjustes);
    const std::string grande = "idioma=2\ncentro=IES Grande\n" + std::string(70 * 1024, '#') + "\n";
    dir.escribir(kFicheroAjustes, grande);
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Idioma, 0);
    EXPECT_EQ(NombreCentro, "");
    // (The maps this folder lacks are told as well.)
    EXPECT_EQ(std::count_if(mensajes.begin(), mensajes.end(),
                            [&ruta](const std::string& m) { return m.find(ruta) != std::string::npos; }),
              1);
    EXPECT_EQ(GrabarIdioma(1), ResultadoGrabar::Error);
    EXPECT_EQ(*LeerFicheroEntero(ruta, 1 << 20), grande);
}

TEST_F(Globales, GrabacionesALaVezDejanSiempreUnAlmacenEntero) {
    const std::string ruta = dir.ruta(kFicheroAjustes);
    ASSERT_TRUE(EscribirAjustes(ruta, {1, "Centro Uno"}));
    std::atomic<bool> fin{false};
    std::atomic<int> rotos{0};
    auto grabar = [&](int idioma, const std::string& centro) {
        for (int i = 0; i < 150; ++i) EscribirAjustes(ruta, {idioma, centro});
    };
    std::thread lector([&] {
        while (!fin) {
            const Ajustes a = LeerAjustes(ruta);
            const bool entero = (a.idioma == 1 && a.centro == "Centro Uno") || (a.idioma == 2 && a.centro == "Centro Dos");
            if (!entero) ++rotos;
        }
    });
    std::thread a(grabar, 1, "Centro Uno"), b(grabar, 2, "Centro Dos");
    a.join();
    b.join();
    fin = true;
    lector.join();
    EXPECT_EQ(rotos, 0);
}

TEST_F(Globales, NombreDelCentroLargoSeCorta) {
    dir.escribir(kFicheroAjustes, "idioma=0\ncentro=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(LeerAjustes(dir.ruta(kFicheroAjustes)).centro, std::string(kLargoCentro, 'x'));
}
