#include <fstream>
#include <sys/stat.h>
#include "cargadores.h"

#include <array>

#include "comun/limite.h"
#include "fixture.h"

using namespace globales;

namespace {
class Cargadores : public prueba::ConEstado {};
}  // namespace

TEST_F(Cargadores, TablaDeLineasRellenaConvierteYCuenta) {
    dir.escribir("f", "Ana\r\nEspa\xF1" "a\nabcdefgh");
    TablaLineas<60, 10> t;
    ASSERT_TRUE(CargarTabla("f", t, 5));
    EXPECT_EQ(t.cuenta, 3);
    EXPECT_EQ(t[0].str(), "f");
    EXPECT_EQ(t[1].str(), "Ana  ");
    EXPECT_EQ(t[2].str(), "Españ");  // ñ counts as one of the five characters
    EXPECT_EQ(t[3].str(), "abcde");
    EXPECT_TRUE(mensajes.empty());
    EXPECT_FALSE(FalloArranque);
}

TEST_F(Cargadores, FicheroVacioYUltimaLineaSinSalto) {
    dir.escribir("vacio", "");
    dir.escribir("dos", "a\nb\n");
    TablaLineas<60, 10> t;
    ASSERT_TRUE(CargarTabla("vacio", t, 3));
    EXPECT_EQ(t.cuenta, 0);
    EXPECT_EQ(t[0].str(), "vacio");
    ASSERT_TRUE(CargarTabla("dos", t, 1));
    EXPECT_EQ(t.cuenta, 2);
}

TEST_F(Cargadores, LineaLargaSeCortaAlCampoSinPartirCaracteres) {
    // 59 letters then an ñ: 61 bytes, but 60 letters, for a 60-letter field.
    dir.escribir("f", std::string(59, 'x') + "\xF1" "zz");
    TablaLineas<60, 5> t;
    ASSERT_TRUE(CargarTabla("f", t, 60));
    EXPECT_EQ(t[1].str(), std::string(59, 'x') + "ñ");
    EXPECT_TRUE(EsUtf8Valido(t[1].vista()));
}

TEST_F(Cargadores, FicheroQueFaltaAvisaConSuCarpeta) {
    UsarCarpetaIdioma = true;
    CarpetaIdioma = "galego/";
    TablaLineas<60, 5> t;
    t[1] = "previo";
    EXPECT_FALSE(CargarTabla(RutaIdioma("carreran"), t, 60));
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], "Faltan ficheros (galego/carreran). Vuelva a instalar el programa");
    EXPECT_TRUE(FalloArranque);
    EXPECT_EQ(t[1].str(), "previo");  // the table keeps what it held
}

TEST_F(Cargadores, FicheroMayorQueSuTablaGuardaLoQueCabeYAvisa) {
    std::string s;
    for (int i = 1; i <= 7; ++i) s += "linea" + std::to_string(i) + "\n";
    dir.escribir("grande", s);
    TablaLineas<10, 5> t;
    ASSERT_TRUE(CargarTabla("grande", t, 6));
    EXPECT_EQ(t.cuenta, 5);
    EXPECT_EQ(t[5].str(), "linea5");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("grande"), std::string::npos);
    EXPECT_NE(mensajes[0].find("(5)"), std::string::npos);
    EXPECT_TRUE(FalloArranque);
}

TEST_F(Cargadores, LectorEstrictoExigeSusLineas) {
    dir.escribir("corto", "a\nb\n");
    TablaLineas<60, 10> t;
    EXPECT_TRUE(LeerEstricto("corto", t, 60, 2));
    EXPECT_FALSE(LeerEstricto("corto", t, 60, 3));
    EXPECT_FALSE(LeerEstricto("nada", t, 60, 0));
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0], MensajeFaltaFichero("corto"));
    EXPECT_EQ(mensajes[1], MensajeFaltaFichero("nada"));
}

TEST_F(Cargadores, CabecerasGuardanSoloLasMarcadasYSuLinea) {
    dir.escribir("h", "-Uno\na\nb\nc\n-Dos\nd\ne\nf\n-Tres\n");
    TablaLineas<60, 10> t;
    std::array<int, 11> num{};
    ASSERT_TRUE(CargarCabeceras("h", t, num, 6));
    EXPECT_EQ(t.cuenta, 3);
    EXPECT_EQ(t[1].str(), "Uno   ");
    EXPECT_EQ(t[3].str(), "Tres  ");
    EXPECT_EQ(num[1], 1);
    EXPECT_EQ(num[2], 5);
    EXPECT_EQ(num[3], 9);

    std::array<int, 3> corto{};  // room for two headings only
    ASSERT_TRUE(CargarCabeceras("h", t, corto, 6));
    EXPECT_EQ(t.cuenta, 2);
    EXPECT_TRUE(FalloArranque);
}

TEST_F(Cargadores, PrefijoCrudoCortaEnLetras) {
    // 58 ASCII letters then two accented ones: 62 bytes once converted, 60 letters.
    dir.escribir("p", std::string(58, 'a') + "\xE1\xE9" "resto\ncorta\n");
    TablaLineas<60, 5> t;
    ASSERT_TRUE(CargarPrefijo("p", t));
    EXPECT_EQ(t.cuenta, 2);
    EXPECT_EQ(t[1].str(), std::string(58, 'a') + "áé");
    EXPECT_EQ(t[2].str(), "corta");  // no padding
}

TEST_F(Cargadores, BloquesSaltanLaPrimeraLinea) {
    std::string s;
    for (int i = 1; i <= 52; ++i) s += "L" + std::to_string(i) + "\n";
    dir.escribir("b", s);
    std::vector<std::tuple<int, int, std::string>> vistos;
    ASSERT_TRUE(CargarBloques("b", 26, 10, [&](int g, int k, std::string_view t) {
        vistos.emplace_back(g, k, QuitarBlancosFinales(t));
    }));
    ASSERT_EQ(vistos.size(), 50u);
    EXPECT_EQ(vistos.front(), std::make_tuple(1, 1, std::string("L2")));
    EXPECT_EQ(vistos[24], std::make_tuple(1, 25, std::string("L26")));
    EXPECT_EQ(vistos[25], std::make_tuple(2, 1, std::string("L28")));
    EXPECT_FALSE(FalloArranque);

    vistos.clear();
    ASSERT_TRUE(CargarBloques("b", 26, 1, [&](int g, int k, std::string_view t) {
        vistos.emplace_back(g, k, std::string(t));
    }));
    EXPECT_EQ(vistos.size(), 25u);
    EXPECT_TRUE(FalloArranque);
}

TEST_F(Cargadores, RegistrosGuardanElUltimoGrupoCompleto) {
    auto grupo = [](std::int32_t a, std::int32_t b) {
        std::vector<std::uint8_t> v;
        EscribirI32(v, 0, a);
        EscribirI32(v, 4, b);
        return std::string(v.begin(), v.end());
    };
    dir.escribir("uno", grupo(1, -2));
    dir.escribir("varios", grupo(1, 2) + grupo(3, 4) + "\x07\x07");  // plus a torn tail
    dir.escribir("corto", "\x01\x02\x03");

    std::vector<std::int32_t> leido;
    auto destino = [&](std::span<const std::uint8_t> b) {
        leido = {LeerI32(b, 0), LeerI32(b, 4)};
    };
    ASSERT_TRUE(LeerRegistros("uno", 8, destino));
    EXPECT_EQ(leido, (std::vector<std::int32_t>{1, -2}));
    ASSERT_TRUE(LeerRegistros("varios", 8, destino));
    EXPECT_EQ(leido, (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(mensajes.empty());

    leido.clear();
    EXPECT_FALSE(LeerRegistros("corto", 8, destino));
    EXPECT_FALSE(LeerRegistros("nada", 8, destino));
    EXPECT_TRUE(leido.empty());
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0], MensajeFaltaFichero("corto"));
    EXPECT_TRUE(FalloArranque);
}

TEST_F(Cargadores, LoQueNoEsUnFicheroNormalSeRechazaComoDanado) {
    // A folder, a named pipe (never waited on) or a file far bigger than any
    // shipped one: refused before reading, named as damaged, never thrown.
    std::filesystem::create_directories(dir.ruta("carreran"));
    std::filesystem::create_directories(dir.ruta("puntos3"));
    ASSERT_EQ(::mkfifo(dir.ruta("informa").c_str(), 0600), 0);
    {
        std::ofstream grande(dir.ruta("materias"), std::ios::binary);
        grande.seekp(static_cast<std::streamoff>(kTopeFichero));
        grande.put('x');  // sparse: costs no disk
    }
    TablaLineas<60, 5> t;
    EXPECT_FALSE(CargarTabla("carreran", t, 60));
    EXPECT_FALSE(LeerRegistros("puntos3", 8, [](std::span<const std::uint8_t>) {}));
    EXPECT_FALSE(CargarBloques("carreran", 26, 5, [](int, int, std::string_view) {}));
    EXPECT_FALSE(CargarTabla("informa", t, 60));
    EXPECT_FALSE(CargarTabla("materias", t, 60));
    EXPECT_FALSE(LeerFicheroEntero("carreran").has_value());
    EXPECT_FALSE(LeerLineasFichero("informa").has_value());
    EXPECT_FALSE(CargarTabla("no-esta", t, 60));
    const std::vector<std::string> esperados = {
        MensajeFicheroDanado("carreran"), MensajeFicheroDanado("puntos3"), MensajeFicheroDanado("carreran"),
        MensajeFicheroDanado("informa"),  MensajeFicheroDanado("materias"), MensajeFaltaFichero("no-esta")};
    EXPECT_EQ(mensajes, esperados);
    EXPECT_EQ(MensajeFicheroDanado("x"), "El fichero x está dañado. Vuelva a instalar el programa");
}

TEST_F(Cargadores, PaginaDeTextoPorClaveConLaDelIdiomaPrimero) {
    const std::string paginas =
        "<<  7\nFilología\nPERFIL\n  Te gusta leer.\n<<< nota interna\n  Y escribir.\n<< 45\nEconom\xED" "a\n"
        "SALIDAS\n  Banca.\n<< 99\nSin final\nlinea\n";
    dir.escribir("grados.txt", paginas);
    // From the line after the page's name to the next line with a marker in it.
    EXPECT_EQ(PaginaDeTexto("grados.txt", "<<  7"), (std::vector<std::string>{"PERFIL", "  Te gusta leer."}));
    EXPECT_EQ(PaginaDeTexto("grados.txt", "<< 45"), (std::vector<std::string>{"SALIDAS", "  Banca."}));
    EXPECT_TRUE(PaginaDeTexto("grados.txt", "<< 99").empty());  // a page without its end
    EXPECT_TRUE(PaginaDeTexto("grados.txt", "<<123").empty());
    EXPECT_TRUE(PaginaDeTexto("no-esta.txt", "<<  7").empty());
    // The language folder's copy wins; the program's serves when it has none.
    std::filesystem::create_directory(std::filesystem::path(dir.ruta()) / "catVal");
    dir.escribir("catVal/grados.txt", "<< 45\nEconomia\nSORTIDES\n<<  7\n");
    CarpetaIdioma = "catVal/";
    EXPECT_EQ(PaginaDeTexto("grados.txt", "<< 45"), (std::vector<std::string>{"SORTIDES"}));
    std::filesystem::remove(std::filesystem::path(dir.ruta()) / "catVal/grados.txt");
    EXPECT_EQ(PaginaDeTexto("grados.txt", "<< 45"), (std::vector<std::string>{"SALIDAS", "  Banca."}));
}

// A language folder may lack a file, or hold the Castilian one untranslated
// (the data compiler copies it there).
TEST_F(Cargadores, LaCopiaDelIdiomaSiLaHayYLaPaginaQueSigueEnCastellano) {
    dir.escribir("informa_l", "Calendario\n");
    dir.escribir("master.txt", "Masteres\n");
    EXPECT_EQ(RutaIdiomaSiExiste("informa_l"), "informa_l");
    EXPECT_FALSE(PaginaEnCastellano("master.txt"));  // the student reads Castilian
    UsarCarpetaIdioma = true;
    CarpetaIdioma = "galego/";
    EXPECT_EQ(RutaIdiomaSiExiste("informa_l"), "informa_l");
    EXPECT_TRUE(PaginaEnCastellano("master.txt"));
    dir.escribir("galego/informa_l", "Calendario\n");
    dir.escribir("galego/master.txt", "Masteres\n");
    EXPECT_EQ(RutaIdiomaSiExiste("informa_l"), "galego/informa_l");
    EXPECT_TRUE(PaginaEnCastellano("master.txt"));
    dir.escribir("galego/master.txt", "Mestrado\n");  // the same size, other words
    EXPECT_FALSE(PaginaEnCastellano("master.txt"));
    dir.escribir("galego/master.txt", "Mestrados e posgraos\n");
    EXPECT_FALSE(PaginaEnCastellano("master.txt"));
}

// Where a student's results may be saved: never over a file of the program.
TEST(GuardarResultados, NuncaEnLaCarpetaDelProgramaNiSobreLosAjustes) {
    prueba::Carpeta c;
    const std::string prog = c.ruta("prog/");
    c.escribir("prog/carreran", "datos");
    c.escribir("prog/galego/textos", "datos");
    c.escribir("casa/Documentos/.keep", "");
    c.escribir("config/tasmira.cfg", "idioma=1\n");
    std::filesystem::create_symlink(prog + "carreran", c.ruta("casa/enlace"));
    const std::string ajustes = c.ruta("config/tasmira.cfg");
    struct Caso {
        std::string ruta;
        bool prohibido;
    } casos[] = {
        {prog + "carreran.TXT", true},              // beside the data files
        {prog + "textos", true},                    // over a data file
        {prog + "galego/Ana.TXT", true},            // in a language folder
        {prog + "../prog/manifiesto.txt", true},    // the same folder by another road
        {c.ruta("casa/enlace"), true},              // a link into the program's folder
        {ajustes, true},                            // the settings store, wherever it is
        {c.ruta("casa/Documentos/Ana.TXT"), false},
        {c.ruta("casa/Documentos/nuevo/Ana.TXT"), false},
        {c.ruta("progreso/Ana.TXT"), false},        // a folder whose name starts the same
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ruta);
        const std::string por = DestinoDeGuardadoProhibido(k.ruta, prog, ajustes);
        EXPECT_EQ(!por.empty(), k.prohibido) << por;
    }
}

// A student's results saved at a name chosen in the save dialog.
TEST(GuardarResultados, SoloSobreUnFicheroNormalEnteroONada) {
    namespace fs = std::filesystem;
    prueba::Carpeta c;
    const auto leer = [](const std::string& r) {
        std::ifstream in(r, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto restos = [&c] {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(c.ruta()))
            n += e.path().filename().string().ends_with(".nuevo");
        return n;
    };
    ASSERT_EQ(::mkfifo(c.ruta("tubo").c_str(), 0600), 0);
    fs::create_directory(c.ruta("carpeta"));
    c.escribir("victima", "de otro");
    fs::create_symlink(c.ruta("victima"), c.ruta("enlace"));
    c.escribir("viejo.TXT", "antes");
    ::chmod(c.ruta("viejo.TXT").c_str(), 0640);

    // Refused without being opened: a pipe with no reader would never return.
    EXPECT_FALSE(EscribirFicheroEntero(c.ruta("tubo"), "notas", Enlace::Sustituir));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c.ruta("tubo"))));
    EXPECT_FALSE(EscribirFicheroEntero(c.ruta("carpeta"), "notas", Enlace::Sustituir));
    EXPECT_FALSE(EscribirFicheroEntero(c.ruta("no-hay/Ana.TXT"), "notas", Enlace::Sustituir));
    // The link is replaced by the student's file; what it pointed at is left alone.
    EXPECT_TRUE(EscribirFicheroEntero(c.ruta("enlace"), "notas", Enlace::Sustituir));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.ruta("enlace"))));
    EXPECT_EQ(leer(c.ruta("enlace")), "notas");
    EXPECT_EQ(leer(c.ruta("victima")), "de otro");
    // A file in place keeps its mode.
    EXPECT_TRUE(EscribirFicheroEntero(c.ruta("viejo.TXT"), "nuevo", Enlace::Sustituir));
    EXPECT_EQ(fs::status(c.ruta("viejo.TXT")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        // A full disk: the old file stays whole.
        prueba::DiscoLleno lleno(3);
        EXPECT_FALSE(EscribirFicheroEntero(c.ruta("viejo.TXT"), "mucho más de tres", Enlace::Sustituir));
    }
    EXPECT_EQ(leer(c.ruta("viejo.TXT")), "nuevo");
    if (::geteuid() != 0) {  // root writes into a read-only folder all the same
        fs::create_directory(c.ruta("solo-lectura"));
        fs::permissions(c.ruta("solo-lectura"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(EscribirFicheroEntero(c.ruta("solo-lectura/Ana.TXT"), "notas", Enlace::Sustituir));
        fs::permissions(c.ruta("solo-lectura"), fs::perms::owner_all);
    }
    EXPECT_EQ(restos(), 0);
}
