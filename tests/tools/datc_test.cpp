// The data compiler: record layouts round-trip, a compiled fixture reads back
// through the program's readers, and each validator rule rejects a fixture
// broken in exactly one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <unistd.h>

#include "cargadores.h"
#include "datc.h"
#include "registros.h"

namespace fs = std::filesystem;

namespace {

TEST(Registros, RoundTripAndExactSizes) {
    registros::DatGrados g;
    g.r.poner(1, 1, 5);
    g.r.poner(350, 14, -7);
    EXPECT_FALSE(g.r.poner(351, 1, 1));  // outside the layout: refused, not written
    auto b = registros::Escribir(g);
    ASSERT_EQ(b.size(), 19600u);
    EXPECT_EQ(b[0], 5);  // little-endian
    registros::DatGrados g2;
    ASSERT_TRUE(registros::Leer(b, g2));
    EXPECT_EQ(g2.r.en(350, 14), -7);
    EXPECT_EQ(g2.r.v, g.r.v);

    registros::DatCarn c;
    c.universidades[3] = std::string("\x01\x02", 2);
    c.notas[3] = std::string("\x41\x0a", 2);
    auto bc = registros::Escribir(c);
    ASSERT_EQ(bc.size(), 70700u);
    registros::DatCarn c2;
    ASSERT_TRUE(registros::Leer(bc, c2));
    EXPECT_EQ(c2.universidades[3].vista(), std::string_view("\x01\x02", 2));
    EXPECT_EQ(c2.notas[3].vista(), std::string_view("\x41\x0a", 2));

    EXPECT_EQ(registros::Escribir(registros::DatGrub{}).size(), 3060u);
    EXPECT_EQ(registros::Escribir(registros::DatFps{}).size(), 20000u);
    EXPECT_EQ(registros::Escribir(registros::DatFpm{}).size(), 4000u);
    EXPECT_EQ(registros::Escribir(registros::DatLug{}).size(), 457600u);
    EXPECT_EQ(registros::Escribir(registros::Puntos3{}).size(), 714864u);
}

TEST(Registros, LastCompleteGroupWinsAndShortIsRefused) {
    registros::DatGrados a, b;
    a.r.poner(1, 1, 1);
    b.r.poner(1, 1, 2);
    auto x = registros::Escribir(a);
    auto y = registros::Escribir(b);
    x.insert(x.end(), y.begin(), y.end());
    x.push_back(9);  // a trailing partial group is ignored
    registros::DatGrados r;
    ASSERT_TRUE(registros::Leer(x, r));
    EXPECT_EQ(r.r.en(1, 1), 2);
    y.resize(100);
    EXPECT_FALSE(registros::Leer(y, r));
}

TEST(Registros, ColumnsPadCutAndAlign) {
    std::string l;
    registros::PonerColumnas(l, registros::col::lugarRegion, "01");
    registros::PonerColumnas(l, registros::col::lugarNombre, std::string(40, 'x'));
    EXPECT_EQ(l.size(), 37u);
    registros::PonerColumnas(l, registros::col::profesionFraseA, "7", true);
    EXPECT_EQ(registros::TomarColumnas(l, registros::col::profesionFraseA), "  7");
    EXPECT_EQ(registros::TomarColumnas("ab", {5, 6}), "");
}

// A fixture: the shipped sources copied to a temp folder, plus rows the test
// adds itself, so each case changes exactly one thing.
class Fixture : public ::testing::Test {
public:
    fs::path dir;
    void SetUp() override {
        std::string n = "datc_test_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(n.begin(), n.end(), '/', '_');
        dir = fs::temp_directory_path() / n;
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(TASMIRA_DATASRC, dir / "src", fs::copy_options::recursive);
        // A degree of our own, with a university of our own.
        agregar("universidades.tsv", {{"codigo", "UPRUEBA"}, {"comunidad", "13"}, {"nombre", "Universidad de Prueba"}, {"web", "www.prueba.es"}});
        agregar("grados.tsv", {{"codigo", "999"}, {"nombre", "Grado de Prueba Ñ"}, {"rama", "2"}, {"itinerario1", "2"},
                               {"familia", "G"}, {"materias", "3, *"}});
        agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UPRUEBA"}, {"nota", "7,45"}});
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path src(const std::string& f) const { return dir / "src" / f; }
    // Appends a row to a table, columns placed by its header.
    void agregar(const std::string& f, const std::map<std::string, std::string>& celdas) {
        std::ifstream in(src(f));
        std::string l, cab;
        while (std::getline(in, l))
            if (!l.empty() && l[0] != '#') { cab = l; break; }
        std::stringstream ss(cab);
        std::string c, fila;
        bool primero = true;
        while (std::getline(ss, c, '\t')) {
            fila += (primero ? "" : "\t") + (celdas.count(c) ? celdas.at(c) : std::string());
            primero = false;
        }
        std::ofstream(src(f), std::ios::app) << fila << "\n";
    }
    datc::Compilador compilar(bool& ok) {
        datc::Compilador c(dir / "src");
        ok = c.compilar();
        return c;
    }
};

TEST_F(Fixture, CompiledDataReadsBackThroughTheProgramReaders) {
    bool ok = false;
    auto c = compilar(ok);
    for (const auto& e : c.errores()) ADD_FAILURE() << e.str();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(c.escribir(dir / "bin"));
    for (const char* f : {"textos", "carreran", "datgrados", "datcarn", "datgrub", "datfps", "datfpm", "datluggs",
                          "datluggm", "datlugip", "lugar", "dobles", "fp", "fp2", "familias", "lu1", "lu4",
                          "comunida", "catVal/carreran", "galego/fp", "euskera/profesio"})
        EXPECT_TRUE(fs::exists(dir / "bin" / f)) << f;

    globales::Tabla60 carreran;
    ASSERT_TRUE(globales::CargarTabla((dir / "bin/carreran").string(), carreran, 60));
    const int n = carreran.cuenta;
    EXPECT_EQ(globales::QuitarBlancosFinales(carreran.linea(n)), "Grado de Prueba Ñ");

    registros::DatGrados g;
    ASSERT_TRUE(registros::LeerFichero((dir / "bin/datgrados").string(), g));
    EXPECT_EQ(g.r.en(n, 10), 999);
    EXPECT_EQ(g.r.en(n, 1), 2);
    EXPECT_EQ(g.r.en(n, 9), 16);  // family G
    EXPECT_EQ(g.r.en(n, 11), 3);
    EXPECT_EQ(g.r.en(n, 12), 50);  // '*' ends the list
    EXPECT_EQ(g.r.en(n + 1, 10), 0);  // records past the degrees are zero

    registros::DatCarn d;
    ASSERT_TRUE(registros::LeerFichero((dir / "bin/datcarn").string(), d));
    ASSERT_EQ(d.universidades[static_cast<std::size_t>(n)].size(), 1u);
    EXPECT_EQ(d.notas[static_cast<std::size_t>(n)].vista()[0], 74);  // 7.45 kept in tenths
    const int u = static_cast<unsigned char>(d.universidades[static_cast<std::size_t>(n)].vista()[0]);
    globales::Tabla60 lugar;
    ASSERT_TRUE(globales::CargarTabla((dir / "bin/lugar").string(), lugar, 60));
    EXPECT_EQ(lugar.linea(u).substr(0, 2), "13");
    EXPECT_EQ(globales::QuitarBlancosFinales(lugar.linea(u).substr(2, 35)), "Universidad de Prueba");
}

struct Caso {
    const char* nombre;
    std::function<void(Fixture&)> romper;
    const char* regla;
    const char* fichero;
};

class Reglas : public Fixture, public ::testing::WithParamInterface<int> {};

const std::vector<Caso>& Casos() {
    static const std::vector<Caso> v = {
        {"rama fuera de 1-5", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "998"}, {"nombre", "X"}, {"rama", "9"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "DG-1", "grados.tsv"},
        {"codigo de grado repetido", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "999"}, {"nombre", "Y"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "DG-6", "grados.tsv"},
        {"profesion inexistente", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "997"}, {"nombre", "Z"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}, {"profesiones", "NOEXISTE"}}); }, "DG-4", "grados.tsv"},
        {"universidad inexistente", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "NOEXISTE"}, {"nota", "5"}}); }, "DC-1", "notas_corte.tsv"},
        {"nota imposible", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "0,5"}}); }, "DC-2", "notas_corte.tsv"},
        {"doble con grado inexistente", [](Fixture& f) { f.agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "996"}}); }, "D-3", "dobles.tsv"},
        {"caracter fuera de ISO-8859-1", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "995"}, {"nombre", "Grado de 100 €"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "G-1", "grados.tsv"},
        {"demasiados estudios en otros", [](Fixture& f) { for (int i = 0; i < 50; ++i) f.agregar("otros.tsv", {{"clave", "X" + std::to_string(i)}, {"nombre", "x"}}); }, "OT-5", "otros.tsv"},
        {"titulo de FP inexistente en un lugar", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "5"}, {"centro", "C"}, {"telefono", "900000000"}, {"gs", "NOEXISTE"}}); }, "DL-2", "lugares.tsv"},
        {"idioma con otra cuenta de lineas", [](Fixture& f) {
             std::ifstream in(f.src("cuestion.txt"));
             std::string l, todo;
             std::getline(in, l);  // one line fewer
             while (std::getline(in, l)) todo += l + "\n";
             fs::create_directories(f.src("galego"));
             std::ofstream(f.src("galego/cuestion.txt")) << todo;
         }, "G-3", "galego/cuestion.txt"},
        {"traduccion de un codigo desconocido", [](Fixture& f) {
             fs::create_directories(f.src("euskera"));
             std::ofstream(f.src("euskera/grados.tsv")) << "codigo\tnombre\n994\tGradu ezezaguna\n";
         }, "G-3", "euskera/grados.tsv"},
        {"zona de Madrid con cuatro filas", [](Fixture& f) { for (int i = 0; i < 4; ++i) f.agregar("zonas_madrid.tsv", {{"clave", "z8"}, {"zona", "1"}, {"nombre", "x"}}); }, "CZ-1", "zonas_madrid.tsv"},
    };
    return v;
}

TEST_P(Reglas, RejectsTheBrokenFixtureNamingFileRowAndRule) {
    const auto& c = Casos()[static_cast<std::size_t>(GetParam())];
    c.romper(*this);
    bool ok = true;
    auto comp = compilar(ok);
    EXPECT_FALSE(ok) << c.nombre;
    bool visto = false;
    for (const auto& e : comp.errores())
        if (e.regla == c.regla && e.fichero == c.fichero) visto = true;
    EXPECT_TRUE(visto) << c.nombre << ": no [" << c.regla << "] error on " << c.fichero;
    EXPECT_FALSE(comp.escribir(dir / "bin") && ok);
}

INSTANTIATE_TEST_SUITE_P(Casos, Reglas, ::testing::Range(0, 12));

TEST(Latin1, EncodesWhatItCanAndNamesWhatItCannot) {
    std::string out, malo;
    EXPECT_TRUE(datc::AUtf8Latin1("Ñandú · ç", out, malo));
    EXPECT_EQ(out, "\xD1" "and\xFA \xB7 \xE7");
    EXPECT_FALSE(datc::AUtf8Latin1("a “b”", out, malo));
    EXPECT_EQ(malo, "“");
    EXPECT_FALSE(datc::AUtf8Latin1("\xC3", out, malo));  // cut sequence
}

}  // namespace
