// The data compiler: record layouts round-trip, a compiled fixture reads back
// through the program's readers, and each validator rule rejects a fixture
// broken in exactly one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cargadores.h"
#include "catalogo.h"
#include "datc.h"
#include "manifiesto.h"
#include "registros.h"

namespace fs = std::filesystem;

namespace {

// A degrees record set at its first and last cells, written to bytes and read back. The expected
// sizes are fixed byte counts for each layout, so a change to any record layout fails here first.
TEST(Registros, RoundTripAndExactSizes) {
    registros::DatGrados g;
    // Cell (1,1) is written first and its low byte first, which is why b[0] below is exactly 5.
    g.r.poner(1, 1, 5);
    // The far corner (350, 14) with a negative value checks both the last cell of the layout and
    // that the sign survives the round trip.
    g.r.poner(350, 14, -7);
    EXPECT_FALSE(g.r.poner(351, 1, 1));  // outside the layout: refused, not written
    auto b = registros::Escribir(g);
    // 19600 equals 350 × 14 × 4, matching the highest accepted cell (350, 14) at four bytes a
    // cell.
    ASSERT_EQ(b.size(), 19600u);
    EXPECT_EQ(b[0], 5);  // little-endian
    registros::DatGrados g2;
    // Leer fills g2 from the bytes and reports success; the next check reads back the negative
    // corner value.
    ASSERT_TRUE(registros::Leer(b, g2));
    EXPECT_EQ(g2.r.en(350, 14), -7);
    // Comparing the whole cell vector shows that nothing besides the two set cells moved or was
    // lost.
    EXPECT_EQ(g2.r.v, g.r.v);

    // The per-degree strings are raw bytes, not text: the round trip must give them back byte for
    // byte, whatever values they hold.
    registros::DatCarn c;
    c.universidades[3] = std::string("\x01\x02", 2);
    c.notas[3] = std::string("\x41\x0a", 2);
    auto bc = registros::Escribir(c);
    // The degree-and-university record has its own fixed size, independent of what the strings
    // hold.
    ASSERT_EQ(bc.size(), 70700u);
    registros::DatCarn c2;
    ASSERT_TRUE(registros::Leer(bc, c2));
    // The expected view is built with an explicit length of 2, so the comparison covers exactly
    // those two bytes.
    EXPECT_EQ(c2.universidades[3].vista(), std::string_view("\x01\x02", 2));
    EXPECT_EQ(c2.notas[3].vista(), std::string_view("\x41\x0a", 2));

    // Default-constructed records of every other layout, written empty, still give their full
    // fixed size.
    EXPECT_EQ(registros::Escribir(registros::DatGrub{}).size(), 3060u);
    EXPECT_EQ(registros::Escribir(registros::DatFps{}).size(), 20000u);
    EXPECT_EQ(registros::Escribir(registros::DatFpm{}).size(), 4000u);
    EXPECT_EQ(registros::Escribir(registros::DatLug{}).size(), 457600u);
    EXPECT_EQ(registros::Escribir(registros::Puntos3{}).size(), 714864u);
}

// Several complete groups in a row: the reader keeps the last one; a buffer shorter than one group
// is refused.
TEST(Registros, LastCompleteGroupWinsAndShortIsRefused) {
    registros::DatGrados a, b;
    a.r.poner(1, 1, 1);
    b.r.poner(1, 1, 2);
    auto x = registros::Escribir(a);
    auto y = registros::Escribir(b);
    // x now holds record a followed by record b, two complete 19600-byte groups.
    x.insert(x.end(), y.begin(), y.end());
    x.push_back(9);  // a trailing partial group is ignored
    registros::DatGrados r;
    ASSERT_TRUE(registros::Leer(x, r));
    // The value 2 comes from b, the later of the two complete groups; the single trailing byte did
    // not count.
    EXPECT_EQ(r.r.en(1, 1), 2);
    // Cut to 100 bytes, y is far shorter than one 19600-byte group, so there is no complete group
    // to read.
    y.resize(100);
    EXPECT_FALSE(registros::Leer(y, r));
}

// Fixed columns in a text line: text is padded or cut to its column's width, and can be aligned to
// the right.
TEST(Registros, ColumnsPadCutAndAlign) {
    std::string l;
    // The region code goes into the first columns of an empty line, which grows to reach them.
    registros::PonerColumnas(l, registros::col::lugarRegion, "01");
    registros::PonerColumnas(l, registros::col::lugarNombre, std::string(40, 'x'));
    // The line ends where the name column ends: the 40-letter text was cut to the column, not
    // allowed to extend the line. The program reads a place name with substr(2, 35), which fits 2
    // + 35 = 37.
    EXPECT_EQ(l.size(), 37u);
    // The last argument asks for right alignment: "7" lands at the column's right edge, padded on
    // the left.
    registros::PonerColumnas(l, registros::col::profesionFraseA, "7", true);
    // The column is three wide, so the read-back shows two blanks before the digit.
    EXPECT_EQ(registros::TomarColumnas(l, registros::col::profesionFraseA), "  7");
    // Reading columns 5–6 of a two-character string gives an empty string rather than failing.
    EXPECT_EQ(registros::TomarColumnas("ab", {5, 6}), "");
}

// A fixture: the shipped sources, plus rows the test adds itself, so each
// case changes exactly one thing. The case's folder starts as links to the
// shipped sources; a file becomes a copy of its own the first time the case
// names it (src()), so only what a case touches is copied and the shipped
// sources are never written.
class Fixture : public ::testing::Test {
public:
    // The case's private folder under the system temp directory; sources sit in dir/src and output
    // goes to dir/bin.
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep concurrent runs and separate cases from sharing a
        // folder.
        std::string n = "datc_test_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised test names contain '/', which would otherwise split the name into nested
        // folders.
        std::replace(n.begin(), n.end(), '/', '_');
        dir = fs::temp_directory_path() / n;
        // Anything left by an earlier run under the same name is cleared so each case starts from
        // the shipped sources alone.
        fs::remove_all(dir);
        fs::create_directories(dir / "src");
        // Made absolute so the links created below point at the shipped files whatever the working
        // directory is.
        const fs::path origen = fs::absolute(TASMIRA_DATASRC);
        // The tree is mirrored: folders are created for real and every file becomes a link, which
        // src() later turns into a copy.
        for (const auto& e : fs::recursive_directory_iterator(origen)) {
            const fs::path p = dir / "src" / fs::relative(e.path(), origen);
            if (e.is_directory()) fs::create_directories(p);
            else fs::create_symlink(e.path(), p);
        }
        // A degree of our own, with a university of our own.
        agregar("universidades.tsv", {{"codigo", "UPRUEBA"}, {"comunidad", "13"}, {"nombre", "Universidad de Prueba"}, {"web", "www.prueba.es"}});
        // The degree list "3, *" ends with '*', which the compiled record stores as 50 after the
        // 3.
        agregar("grados.tsv", {{"codigo", "999"}, {"nombre", "Grado de Prueba Ñ"}, {"rama", "2"}, {"itinerario1", "2"},
                               {"familia", "G"}, {"materias", "3, *"}});
        // The cut-off mark uses a decimal comma; with source "ejemplo" it counts as a made-up mark
        // in later checks.
        agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UPRUEBA"}, {"nota", "7,45"}, {"fuente", "ejemplo"}});
    }
    // Removing the whole folder also removes the links without touching the shipped files they
    // point at.
    void TearDown() override { fs::remove_all(dir); }

    // The case's own copy of source `f` (a link to the shipped one until now).
    fs::path src(const std::string& f) const {
        // Returns the path even when nothing exists there yet, so a case can create a translation
        // file that the shipped sources lack.
        const fs::path p = dir / "src" / f;
        // Only the first call for a file copies it; afterwards the path is a regular file and is
        // returned as is.
        if (fs::is_symlink(p)) {
            // The link target is the absolute shipped path, because SetUp linked to entries under
            // an absolute origin.
            const fs::path origen = fs::read_symlink(p);
            // The link is removed first: copy_file by default fails when the destination already
            // exists.
            fs::remove(p);
            fs::copy_file(origen, p);
        }
        return p;
    }
    // Appends a row to a table, columns placed by its header.
    void agregar(const std::string& f, const std::map<std::string, std::string>& celdas) {
        // The header is the first line that is neither empty nor a comment; the appended row
        // follows its column order.
        std::ifstream in(src(f));
        std::string l, cab;
        while (std::getline(in, l))
            if (!l.empty() && l[0] != '#') { cab = l; break; }
        std::stringstream ss(cab);
        std::string c, fila;
        bool primero = true;
        // Each header cell takes the given value or an empty cell; keys that name no column are
        // silently dropped. Example: header "codigo, nombre, rama" with {codigo: 998, rama: 9}
        // gives "998", "", "9" joined by tabs.
        while (std::getline(ss, c, '\t')) {
            fila += (primero ? "" : "\t") + (celdas.count(c) ? celdas.at(c) : std::string());
            primero = false;
        }
        // Appended at the end, so the new row's line number is the file's line count.
        std::ofstream(src(f), std::ios::app) << fila << "\n";
    }
    // Reads every line, comments and blanks included, so numbers given by cambiar and buscar are
    // real 1-based line numbers.
    std::vector<std::string> lineas(const std::string& f) const {
        std::ifstream in(src(f));
        std::vector<std::string> v;
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
    // The file is truncated and rewritten, and every line, the last included, ends with a newline.
    void escribir(const std::string& f, const std::vector<std::string>& v) const {
        std::ofstream out(src(f), std::ios::trunc);
        for (const auto& l : v) out << l << "\n";
    }
    // Line n (1-based) of a line file replaced.
    void cambiar(const std::string& f, std::size_t n, const std::string& texto) const {
        // at() throws when n is past the end; n = 0 wraps to a huge index and throws as well.
        auto v = lineas(f);
        v.at(n - 1) = texto;
        escribir(f, v);
    }
    // Every line that starts with `prefijo` removed.
    void quitar(const std::string& f, const std::string& prefijo) const {
        auto v = lineas(f);
        // rfind(prefijo, 0) == 0 is a starts-with test: only lines beginning with the prefix go.
        v.erase(std::remove_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; }), v.end());
        escribir(f, v);
    }
    void anadir(const std::string& f, const std::string& linea) const { std::ofstream(src(f), std::ios::app) << linea << "\n"; }
    // The first line of `f` that starts with `prefijo`, 1-based.
    std::size_t buscar(const std::string& f, const std::string& prefijo) const {
        auto v = lineas(f);
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].rfind(prefijo, 0) == 0) return i + 1;
        // The case is marked failed, and 1 is returned so the caller still has a real line to work
        // on instead of an invalid number.
        ADD_FAILURE() << prefijo << " not in " << f;
        return 1;
    }
    // Data rows of a table (after its header, no comments or blank lines),
    // with their 1-based line numbers; `si` picks some of them.
    std::vector<std::size_t> filas(const std::string& f,
                                   const std::function<bool(const std::string&)>& si = nullptr) const {
        std::vector<std::size_t> v;
        bool cabecera = false;
        const auto ls = lineas(f);
        for (std::size_t i = 0; i < ls.size(); ++i) {
            // Lines holding only blanks, tabs or carriage returns, and comment lines, are skipped
            // before the header is even looked for.
            if (ls[i].find_first_not_of(" \t\r") == std::string::npos || ls[i][0] == '#') continue;
            if (!cabecera) cabecera = true;
            else if (!si || si(ls[i])) v.push_back(i + 1);
        }
        return v;
    }
    // The compiler is returned by value with its errors, warnings and output; success comes back
    // through ok.
    datc::Compilador compilar(bool& ok) {
        datc::Compilador c(dir / "src");
        ok = c.compilar();
        return c;
    }
};

// Region and province names are said in each language; a name a translation
// lacks stays Castilian, and the numbers always come from the Castilian table.
TEST_F(Fixture, RegionAndProvinceNamesInEachLanguage) {
    // A Coruña with no row in any translation (a row one translation has and
    // another lacks is refused: what one language translates, all translate).
    for (const char* t : {"galego", "catVal", "euskera"}) quitar(std::string(t) + "/provincias.tsv", "42\t");
    // A compile with all three translations lacking province 42 must still succeed.
    bool ok = false;
    auto c = compilar(ok);
    // Each error is reported before the assertion so a failing build shows why.
    for (const auto& e : c.errores()) ADD_FAILURE() << e.str();
    ASSERT_TRUE(ok);
    // The compiled files go into dir/bin, which the table readers below load.
    ASSERT_TRUE(c.escribir(dir / "bin"));
    struct Caso {
        const char* fichero;
        int linea;  // regions 1-19, then province n at 19 + n
        const char* esperado;
    };
    const Caso casos[] = {
        {"comunida", 9, "Cataluña"},           {"catVal/comunida", 9, "Catalunya"},
        {"catVal/comunida", 17, "País Basc"},   {"euskera/comunida", 17, "Euskadi"},
        {"galego/comunida", 9, "Cataluña"},     {"euskera/comunida", 19 + 61, "Bizkaia"},
        {"catVal/comunida", 19 + 13, "Saragossa (ciutat)"},
        {"galego/comunida", 19 + 42, "A Coruña"},  // the Castilian name
        {"catVal/comunida", 19 + 42, "A Coruña"},
    };
    for (const auto& k : casos) {
        globales::TablaLineas<50> t;
        // Each file is read with the program's own table loader at width 50, not by the compiler's
        // in-memory output.
        ASSERT_TRUE(globales::CargarTabla((dir / "bin" / k.fichero).string(), t, 50)) << k.fichero;
        // substr(2) skips the two code columns so only the trimmed name is compared.
        EXPECT_EQ(globales::Recortar(t.linea(k.linea).substr(2)), k.esperado) << k.fichero << ":" << k.linea;
        // The first two columns (a region's first province, a province's region) are the Castilian table's.
        globales::TablaLineas<50> es;
        ASSERT_TRUE(globales::CargarTabla((dir / "bin/comunida").string(), es, 50));
        // The two code columns of a translated line must be identical to the Castilian one at the
        // same line.
        EXPECT_EQ(t.linea(k.linea).substr(0, 2), es.linea(k.linea).substr(0, 2)) << k.fichero << ":" << k.linea;
    }
    bool avisado = false;
    // The missing rows give a warning naming the Galician provinces table, not an error: the build
    // above succeeded.
    for (const auto& a : c.avisos()) avisado |= a.str().find("galego/provincias.tsv") != std::string::npos;
    EXPECT_TRUE(avisado);
}

TEST_F(Fixture, CompiledDataReadsBackThroughTheProgramReaders) {
    // Published figures come with up to three decimals: tenths rounded half up.
    const std::vector<std::pair<const char*, int>> redondeos = {{"7,449", 74}, {"5.8", 58}, {"12,96", 130}, {"9,05", 91}};
    // One university per mark, so the four rows give four separate entries of degree 999.
    const char* unis[] = {"UGR", "UMA", "US", "UAL"};
    for (std::size_t i = 0; i < redondeos.size(); ++i)
        agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", unis[i]}, {"nota", redondeos[i].first}, {"fuente", "oficial"}});
    // 11,235 rounds to 112 tenths, read back below as the text "11,2".
    agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "101"}, {"nota", "11,235"}, {"fuente", "oficial"}});
    bool ok = false;
    auto c = compilar(ok);
    for (const auto& e : c.errores()) ADD_FAILURE() << e.str();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(c.escribir(dir / "bin"));
    // Every listed data file, translations included, must exist after the write; names are
    // relative to bin.
    for (const char* f : {"textos", "carreran", "datgrados", "datcarn", "datgrub", "datfps", "datfpm", "datluggs",
                          "datluggm", "datlugip", "lugar", "dobles", "fp", "fp2", "familias", "lu1", "lu4",
                          "comunida", "catVal/carreran", "galego/fp", "euskera/profesio"})
        EXPECT_TRUE(fs::exists(dir / "bin" / f)) << f;

    globales::Tabla60 carreran;
    ASSERT_TRUE(globales::CargarTabla((dir / "bin/carreran").string(), carreran, 60));
    // The degree added in SetUp was appended last, so it is the table's last line, number n.
    const int n = carreran.cuenta;
    EXPECT_EQ(globales::QuitarBlancosFinales(carreran.linea(n)), "Grado de Prueba Ñ");

    registros::DatGrados g;
    ASSERT_TRUE(registros::LeerFichero((dir / "bin/datgrados").string(), g));
    // In the degrees record, column 10 holds the degree's code and column 1 its branch, as given
    // in SetUp.
    EXPECT_EQ(g.r.en(n, 10), 999);
    EXPECT_EQ(g.r.en(n, 1), 2);
    EXPECT_EQ(g.r.en(n, 9), 16);  // family G
    EXPECT_EQ(g.r.en(n, 11), 3);
    // The '*' in "3, *" becomes 50 in the cell after the last subject.
    EXPECT_EQ(g.r.en(n, 12), 50);  // '*' ends the list
    // Record n + 1 lies past the degrees and must read zero, not leftover data.
    EXPECT_EQ(g.r.en(n + 1, 10), 0);  // records past the degrees are zero

    registros::DatCarn d;
    ASSERT_TRUE(registros::LeerFichero((dir / "bin/datcarn").string(), d));
    // 1 + 4: the UPRUEBA mark from SetUp plus the four rows added above.
    ASSERT_EQ(d.universidades[static_cast<std::size_t>(n)].size(), 1u + redondeos.size());
    // 7,45 is 74.5 tenths, which rounds half up to 75.
    EXPECT_EQ(d.notas[static_cast<std::size_t>(n)].vista()[0], 75);  // 7.45 rounds up
    for (std::size_t i = 0; i < redondeos.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(d.notas[static_cast<std::size_t>(n)].vista()[i + 1]), redondeos[i].second)
            << redondeos[i].first;
    globales::Tabla60 dobles;
    ASSERT_TRUE(globales::CargarTabla((dir / "bin/dobles").string(), dobles, 60));
    // The line holds codes 999 and 101 and the mark 11,2, rounded from 11,235 the same way as
    // degree marks.
    EXPECT_EQ(globales::QuitarBlancosFinales(dobles.linea(dobles.cuenta)), "    99910111,2");  // a double's mark rounds the same way
    // The degree's first university is UPRUEBA, added in SetUp before any other mark of 999, so u
    // is its place line.
    const int u = static_cast<unsigned char>(d.universidades[static_cast<std::size_t>(n)].vista()[0]);
    globales::Tabla60 lugar;
    ASSERT_TRUE(globales::CargarTabla((dir / "bin/lugar").string(), lugar, 60));
    // The first two columns of the place line are the region given as "comunidad" for UPRUEBA.
    EXPECT_EQ(lugar.linea(u).substr(0, 2), "13");
    EXPECT_EQ(globales::QuitarBlancosFinales(lugar.linea(u).substr(2, 35)), "Universidad de Prueba");
}

// Each language folder is told how much of it still comes from Castilian:
// a missing line file counts its lines, a missing table its texts, a
// missing block file its block lines, and a translation takes them off.
TEST_F(Fixture, FallBackToCastilianIsCountedPerLanguageFolder) {
    // With no translation folders left, every text of every language falls back to Castilian.
    for (const char* l : {"catVal", "galego", "euskera"}) fs::remove_all(dir / "src" / l);
    bool ok = false;
    // Each call compiles afresh and returns the fallback count kept for that folder key, or 0 if
    // the folder is not listed.
    auto respaldo = [&](const char* carpeta) {
        auto c = compilar(ok);
        EXPECT_TRUE(ok);
        auto it = c.respaldo().find(carpeta);
        return it == c.respaldo().end() ? std::size_t{0} : it->second;
    };
    // Both languages fall back equally when neither has any translation, and there must be
    // something to count.
    const std::size_t base = respaldo("galego/");
    ASSERT_GT(base, 0u);
    EXPECT_EQ(respaldo("catVal/"), base);

    fs::create_directories(dir / "src" / "galego");
    const auto cuestion = lineas("cuestion.txt");
    // A verbatim copy translates every line, so the count drops by exactly the file's line count.
    escribir("galego/cuestion.txt", cuestion);
    EXPECT_EQ(respaldo("galego/"), base - cuestion.size());

    // One activity of the table translated: one text less.
    std::string codigo;
    // The first data row's code: comment lines and the header line starting "codigo" are skipped.
    for (const auto& l : lineas("actividades.tsv"))
        if (!l.empty() && l[0] != '#' && l.rfind("codigo", 0) != 0) { codigo = l.substr(0, l.find('\t')); break; }
    // A table with one translated row takes one text off the count, not the whole table.
    escribir("galego/actividades.tsv", {"codigo\tnombre", codigo + "\tActividade"});
    EXPECT_EQ(respaldo("galego/"), base - cuestion.size() - 1);

    // The GM questionnaire's first page is free text: its translation need
    // not start like the Castilian lines; the items keep their codes.
    auto gm = lineas("cuesgm.txt");
    // Only the first 11 lines change, yet the whole file's lines come off the count: the file
    // exists, so it all counts as translated.
    for (std::size_t i = 0; i < 11; ++i) gm[i] = "Gústame " + std::to_string(i);
    escribir("galego/cuesgm.txt", gm);
    EXPECT_EQ(respaldo("galego/"), base - cuestion.size() - 1 - gm.size());

    // Block lines are the lines that are neither comments nor block headers starting "==", which
    // is what a copied block file takes off.
    std::size_t modulos = 0;
    for (const auto& l : lineas("pcpi_modulos.txt"))
        if (!l.empty() && l[0] != '#' && l.rfind("==", 0) != 0) ++modulos;
    fs::copy_file(src("pcpi_modulos.txt"), src("galego/pcpi_modulos.txt"));
    EXPECT_EQ(respaldo("galego/"), base - cuestion.size() - 1 - gm.size() - modulos);
    // The Catalan count is unaffected by every Galician change above.
    EXPECT_EQ(respaldo("catVal/"), base);
}

// Whatever stops a write (a folder where a file goes, a full disk, a file
// where a folder goes), the folder is left as it was and the message names
// the file and the cause.
TEST_F(Fixture, AFileThatCannotBeWrittenLeavesTheWholeFolderAsItWas) {
    bool ok = false;
    auto c = compilar(ok);
    // One compile is reused for several writes into bin, each of which must fail.
    ASSERT_TRUE(ok);
    auto ficheros = [](const fs::path& d) {
        std::vector<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(d))
            if (!e.is_directory()) v.push_back(e.path().string());
        return v;
    };
    const fs::path bin = dir / "bin";
    // A folder stands at the path of the data file lu3, so the write of that file cannot succeed.
    fs::create_directories(bin / "lu3");  // a folder where a data file goes
    EXPECT_FALSE(c.escribir(bin));
    EXPECT_NE(c.fallo().find("lu3: cannot write it: a folder stands where the file should be"), std::string::npos) << c.fallo();
    // bin holds no files at all after the failure: none of the other data files were left behind.
    EXPECT_EQ(ficheros(bin), std::vector<std::string>{});
    // The empty folder is removed so the next attempt fails for its own reason.
    fs::remove(bin / "lu3");

    // The disk fills up at the tenth file.
    int llamadas = 0;
    // The hook replaces the system write: the first nine calls go through, every later one fails
    // with ENOSPC. Calls are counted, not files.
    c.escritura = [&llamadas](int fd, const char* b, std::size_t n) -> long {
        if (++llamadas < 10) return ::write(fd, b, n);
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(c.escribir(bin));
    EXPECT_NE(c.fallo().find(": cannot write it: the disk is full"), std::string::npos) << c.fallo();
    // Again the whole folder is left empty, though nine writes had already gone through.
    EXPECT_EQ(ficheros(bin), std::vector<std::string>{});
    // Clearing the hook restores the plain write for the next attempt.
    c.escritura = nullptr;

    std::ofstream(dir / "fichero") << "x";
    // The target path goes through a regular file, so its folder cannot be created.
    EXPECT_FALSE(c.escribir(dir / "fichero" / "bin"));
    EXPECT_NE(c.fallo().find("cannot create the folder: a file stands where a folder should be"), std::string::npos) << c.fallo();
}

// The new files are made under fresh names of their own: a link planted at
// a name the compiler once used for them is never followed.
TEST_F(Fixture, ALinkPlantedAtATemporaryNameIsNotFollowed) {
    bool ok = false;
    auto c = compilar(ok);
    ASSERT_TRUE(ok);
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    std::ofstream(dir / "ajeno") << "not the compiler's";
    // Links at both names point at a file outside bin; the write must neither follow them nor
    // write through them.
    fs::create_symlink(dir / "ajeno", bin / "carreran.datc-nuevo");
    fs::create_symlink(dir / "ajeno", bin / ".carreran.datc-nuevo");
    ASSERT_TRUE(c.escribir(bin)) << c.fallo();
    // The outside file keeps its content, so nothing was written through either link.
    EXPECT_EQ(globales::LeerFicheroEntero((dir / "ajeno").string()), "not the compiler's");
    EXPECT_FALSE(fs::is_symlink(bin / "carreran"));
    // carreran is a regular file holding exactly the compiler's bytes for it.
    EXPECT_EQ(globales::LeerFicheroEntero((bin / "carreran").string()), c.salida().at("carreran"));
    // The first write into a fresh bin counts every output file as written and none as unchanged.
    EXPECT_EQ(c.escritos(), static_cast<int>(c.salida().size()));
    EXPECT_EQ(c.sinCambios(), 0);
    // Writing the same output again counts every file as unchanged and writes none.
    ASSERT_TRUE(c.escribir(bin));
    EXPECT_EQ(c.escritos(), 0);
    EXPECT_EQ(c.sinCambios(), static_cast<int>(c.salida().size()));
}

// The manifest lists what the compiler wrote and the data beside it, never
// the settings or the sources; a rebuild that changes nothing leaves it as it
// was, and a changed source gives the changed file's new size and hash.
TEST_F(Fixture, TheManifestListsTheFolderAsWritten) {
    bool ok = false;
    auto c = compilar(ok);
    ASSERT_TRUE(ok);
    const fs::path bin = dir / "bin";
    // Extra files beside the data: the PDF and mapa count as data, tasmira.cfg and the
    // datos-fuente copy do not.
    fs::create_directories(bin / "pdf");
    fs::create_directories(bin / "datos-fuente");
    std::ofstream(bin / "pdf" / "guia.pdf") << "%PDF-1.4";
    std::ofstream(bin / "mapa") << "picture";
    std::ofstream(bin / "tasmira.cfg") << "idioma=1\n";
    std::ofstream(bin / "datos-fuente" / "grados.tsv") << "codigo\n";
    ASSERT_TRUE(c.escribir(bin));
    auto leer = [&bin] {
        const auto t = globales::LeerFicheroEntero((bin / globales::kFicheroManifiesto).string());
        return t ? globales::LeerTextoManifiesto(*t) : std::nullopt;
    };
    const auto m = leer();
    ASSERT_TRUE(m);
    // A missing entry is compared to a default one, so it fails with its name instead of throwing
    // from at().
    for (const auto& [rel, bytes] : c.salida())
        EXPECT_EQ(m->count(rel) ? m->at(rel) : globales::EntradaManifiesto{},
                  (globales::EntradaManifiesto{bytes.size(), globales::HuellaDe(bytes)}))
            << rel;
    // The 2 are pdf/guia.pdf and mapa; settings and sources add nothing.
    EXPECT_EQ(m->size(), c.salida().size() + 2);
    // 8 is the length of "%PDF-1.4".
    EXPECT_EQ(m->at("pdf/guia.pdf"), (globales::EntradaManifiesto{8, globales::HuellaDe("%PDF-1.4")}));
    EXPECT_TRUE(m->count("mapa"));

    auto nodo = [&bin] {
        struct stat st {};
        ::stat((bin / globales::kFicheroManifiesto).c_str(), &st);
        return st.st_ino;
    };
    // The inode stays the same only if the manifest was not replaced by a new file.
    const auto antes = nodo();
    ASSERT_TRUE(c.escribir(bin));
    EXPECT_EQ(nodo(), antes) << "an unchanged manifest is rewritten";

    // A new UGR mark changes datcarn only; the second compile writes into the same bin.
    agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "7,4"}, {"fuente", "oficial"}});
    auto c2 = compilar(ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(c2.escribir(bin));
    const auto m2 = leer();
    ASSERT_TRUE(m2);
    const std::string& datcarn = c2.salida().at("datcarn");
    EXPECT_NE(m2->at("datcarn"), m->at("datcarn"));
    EXPECT_EQ(m2->at("datcarn"), (globales::EntradaManifiesto{datcarn.size(), globales::HuellaDe(datcarn)}));
    // mapa's entry is carried over unchanged because its bytes did not change.
    EXPECT_EQ(m2->at("mapa"), m->at("mapa"));
}

// Counts the rows of a source table whose `fuente` is `valor`.
int FilasConFuente(const fs::path& f, const std::string& valor) {
    // A row counts when it is not a comment and its last tab-separated cell equals the value
    // exactly.
    std::ifstream in(f);
    int n = 0;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#' && l.size() > valor.size() && l.ends_with("\t" + valor)) ++n;
    return n;
}

TEST_F(Fixture, EveryMarkReachesTheProgramAsPublishedOrAsAnExample) {
    // A double with a made-up mark, so the university below has one example degree mark and one
    // example double.
    agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "101"}, {"nota", "9,5"}, {"fuente", "ejemplo"}});
    bool ok = false;
    auto c = compilar(ok);
    for (const auto& e : c.errores()) ADD_FAILURE() << e.str();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(c.escribir(dir / "bin"));
    const fs::path bin = dir / "bin";
    // The shared catalogue is loaded straight from the compiled files, not through program
    // start-up.
    auto& cat = globales::Cat();
    ASSERT_TRUE(registros::LeerFichero((bin / "datcarn").string(), cat.datcarn));
    ASSERT_TRUE(registros::LeerFichero((bin / "datgrados").string(), cat.datgrados));
    ASSERT_TRUE(globales::CargarTabla((bin / "carreran").string(), cat.carreran, 60));
    ASSERT_TRUE(globales::CargarLugar((bin / "lugar").string()));
    ASSERT_TRUE(globales::CargarDobles((bin / "dobles").string()));
    // The source files tell which marks are published and which are made up.
    globales::CargarFuentesNotas((bin / "notasfuente").string(), (bin / "doblesfuente").string());

    // As many published and made-up marks as the sources say, degrees and doubles apart.
    int oficiales = 0, ejemplos = 0, mezclados = 0;
    for (int g = 1; g <= globales::NumGrados(); ++g) {
        const auto r = globales::NotasDelGrado(g);
        oficiales += r.oficiales, ejemplos += r.ejemplos;
        if (r.Mezcladas()) ++mezclados;
        // The per-degree flag must agree with the count: true exactly when the degree has an
        // example mark.
        EXPECT_EQ(globales::HayNotasDeEjemplo(g), r.ejemplos > 0);
    }
    // Totals match the source rows, the SetUp row and the rows added in this test included.
    EXPECT_EQ(oficiales, FilasConFuente(src("notas_corte.tsv"), "oficial"));
    EXPECT_EQ(ejemplos, FilasConFuente(src("notas_corte.tsv"), "ejemplo"));
    EXPECT_GT(mezclados, 0);  // Andalusian figures beside made-up ones
    int doblesOficiales = 0, doblesEjemplo = 0;
    for (int gr = 1; gr <= cat.numDobles; ++gr)
        for (int k = 1; k <= cat.dobles[static_cast<std::size_t>(gr)].cuenta; ++k) {
            // "-" means the pair has no mark; such a row counts neither as published nor as
            // example unless flagged as example.
            const bool conNota = globales::Recortar(cat.dobles[static_cast<std::size_t>(gr)].par[static_cast<std::size_t>(k)].nota.vista()) != "-";
            if (globales::NotaDobleDeEjemplo(gr, k)) ++doblesEjemplo;
            else if (conNota) ++doblesOficiales;
        }
    EXPECT_EQ(doblesOficiales, FilasConFuente(src("dobles.tsv"), "oficial"));
    EXPECT_EQ(doblesEjemplo, FilasConFuente(src("dobles.tsv"), "ejemplo"));

    // Our university's grid: one made-up degree mark and one made-up double.
    int u = 0;
    // Our university is found by name because its index depends on the shipped table's length.
    for (int i = 1; i <= cat.numUniversidades; ++i)
        if (globales::Recortar(cat.lugar[static_cast<std::size_t>(i)].nombre.vista()) == "Universidad de Prueba") u = i;
    ASSERT_GT(u, 0);
    const auto r = globales::NotasDeUniversidad(u);
    // Two: the degree mark from SetUp and the double added at the start of this test.
    EXPECT_EQ(r.ejemplos, 2);
    EXPECT_TRUE(r.TodasDeEjemplo());

    // Without the source files (a data folder compiled before them) every mark is an example.
    globales::CargarFuentesNotas((bin / "no-existe").string(), (bin / "no-existe").string());
    const int g = globales::NumGrados();
    EXPECT_EQ(globales::NotasDelGrado(g).oficiales, 0);
    // University slot 0 of the last degree holds a mark, so it is flagged as an example.
    EXPECT_TRUE(globales::NotaDeEjemplo(g, 0));
    EXPECT_FALSE(globales::NotaDeEjemplo(g, 5));  // no such university: nothing to mark
}

// A text of exactly n letters (UTF-8 code points), thick with accents.
std::string Letras(std::size_t n) {
    // The base ends in a blank, so a wrap back to its start never splits a letter.
    const std::string base = "Gestión Ñandú Biología Producción Gráfica Informática Pingüino Àçè ";
    std::string s;
    std::size_t k = 0;
    // i walks the base's bytes, wrapping; k counts only finished letters. A byte is pushed, and if
    // the next byte is a continuation byte (10xxxxxx) the letter is not finished. Example: "ó" is
    // two bytes: after the first, the next is a continuation, so k waits; after the second, "n"
    // follows and k goes up.
    for (std::size_t i = 0; k < n; i = (i + 1) % base.size()) {
        s.push_back(base[i]);
        if (i + 1 < base.size() && (static_cast<unsigned char>(base[i + 1]) & 0xC0) == 0x80) continue;
        ++k;
    }
    // A blank at either end would be trimmed by the table reader: never one there.
    if (s.front() == ' ') s.front() = 'x';
    if (s.back() == ' ') s.back() = 'x';
    return s;
}

// The compiler counts letters as the program's loaders do: a source line as
// wide as the program reads it is accepted whole, one letter more is refused
// naming its file and line, in Castilian and in a translation alike.
TEST_F(Fixture, ALineThatFitsIsAcceptedWholeAndOneTooLongIsRefusedWithItsFileAndLine) {
    // Cell `col` of the row whose first cell is `clave`; returns that row's line.
    auto celda = [this](const std::string& f, const std::string& clave, const std::string& col, const std::string& valor) {
        // The row is found by its first cell, below the first non-comment line, which is taken as
        // the header.
        auto v = lineas(f);
        std::vector<std::string> cab;
        std::size_t fila = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i].empty() || v[i][0] == '#') continue;
            std::vector<std::string> celdas;
            std::stringstream ss(v[i]);
            for (std::string c; std::getline(ss, c, '\t');) celdas.push_back(c);
            if (cab.empty()) {
                cab = celdas;
                continue;
            }
            if (celdas.empty() || celdas[0] != clave) continue;
            // A column missing from the header gives k = the header's size: the cell is added past
            // the last column.
            const auto k = static_cast<std::size_t>(std::find(cab.begin(), cab.end(), col) - cab.begin());
            // Short rows are padded with empty cells so the named column exists.
            celdas.resize(std::max(celdas.size(), k + 1));
            celdas[k] = valor;
            std::string l;
            for (std::size_t j = 0; j < celdas.size(); ++j) l += (j ? "\t" : "") + celdas[j];
            v[i] = l;
            fila = i + 1;
            break;
        }
        // A key absent from the file fails the case; fila stays 0 and the file is still rewritten
        // unchanged.
        EXPECT_GT(fila, 0u) << clave << " not in " << f;
        escribir(f, v);
        return fila;
    };
    struct Linea {
        const char* fuente;  // the source file the error names
        std::size_t ancho;   // letters the program reads of it
        const char* salida;  // the data file it ends up in
        std::function<std::size_t(Fixture&, const std::string&)> poner;  // puts the text, returns its line
    };
    // Each entry widens one source line to exactly the width the program reads, then to one letter
    // more.
    const Linea casos[] = {
        {"grados.tsv", 50, "carreran", [](Fixture& f, const std::string& t) {
             f.agregar("grados.tsv", {{"codigo", "990"}, {"nombre", t}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}});
             // The row was appended last, so its line number is the file's line count.
             return f.lineas("grados.tsv").size();
         }},
        {"catVal/grados.tsv", 50, "catVal/carreran", [](Fixture& f, const std::string& t) {
             // A Catalan translation of degree 999, placed as a raw line after the file's existing
             // rows.
             f.anadir("catVal/grados.tsv", "999\t" + t);
             return f.lineas("catVal/grados.tsv").size();
         }},
        {"itinerar.txt", 54, "itinerar", [](Fixture& f, const std::string& t) {
             f.cambiar("itinerar.txt", 40, t);
             return std::size_t{40};
         }},
        {"fp_superior_asignaturas.txt", 60, "asignafp", [](Fixture& f, const std::string& t) {
             const std::size_t n = f.buscar("fp_superior_asignaturas.txt", "== ") + 8;
             f.cambiar("fp_superior_asignaturas.txt", n, t);
             return n;
         }},
        {"requisitos_fp.tsv", 50, "reqfp", [](Fixture& f, const std::string& t) {
             f.agregar("requisitos_fp.tsv", {{"codigo", "RQ-PRUEBA"}, {"texto", t}});
             return f.lineas("requisitos_fp.tsv").size();
         }},
        {"actividades.tsv", 55, "activida", [&celda](Fixture&, const std::string& t) { return celda("actividades.tsv", "SANI", "nombre", t); }},
        {"familias.tsv", 55, "familias", [&celda](Fixture&, const std::string& t) { return celda("familias.tsv", "1", "nombre", t); }},
        {"certificados.tsv", 83, "certificah", [&celda](Fixture&, const std::string& t) { return celda("certificados.tsv", "AFDP0109", "descripcion", t); }},
        {"textos.txt", 6, "textos", [](Fixture& f, const std::string& t) {
             f.cambiar("textos.txt", 2, t);  // slot 2 holds 6 letters
             return std::size_t{2};
         }},
        {"lugares.tsv", 44, "lu1", [](Fixture& f, const std::string& t) {
             // A place in list 1 under code 6, with an example source so that no phone number is
             // needed.
             f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"centro", t}, {"fuente", "ejemplo"}});
             return f.lineas("lugares.tsv").size();
         }},
    };
    // The degree of our own is translated into Catalan above: the other
    // languages name it too.
    anadir("galego/grados.tsv", "999\tGrao de Proba");
    anadir("euskera/grados.tsv", "999\tProba Gradua");
    // As wide as the program reads: accepted, and written whole.
    std::map<std::string, std::size_t> donde;
    // Each source's line of the text at full width is kept to match warnings and errors against.
    for (const auto& c : casos) donde[c.fuente] = c.poner(*this, Letras(c.ancho));
    bool ok = false;
    auto bien = compilar(ok);
    for (const auto& e : bien.errores()) ADD_FAILURE() << e.str();
    ASSERT_TRUE(ok);
    // A warning about letters on one of those exact lines fails the case, since the text fits.
    for (const auto& a : bien.avisos())  // not even a warning that it would be cut
        if (donde.count(a.fichero) && a.fila == static_cast<int>(donde[a.fichero]) && a.texto.find("letters") != std::string::npos)
            ADD_FAILURE() << a.str();
    for (const auto& c : casos) {
        std::string latin1, malo;
        // The output files hold Latin-1 bytes, so the text is converted before it is searched for,
        // and it must appear whole.
        ASSERT_TRUE(datc::AUtf8Latin1(Letras(c.ancho), latin1, malo));
        EXPECT_NE(bien.salida().at(c.salida).find(latin1), std::string::npos) << c.fuente << " -> " << c.salida;
    }
    // One letter more: refused, each at its own file and line.
    for (const auto& c : casos) donde[c.fuente] = c.poner(*this, Letras(c.ancho + 1));
    auto mal = compilar(ok);
    EXPECT_FALSE(ok);
    for (const auto& c : casos) {
        bool visto = false;
        for (const auto& e : mal.errores())
            visto = visto || (e.fichero == c.fuente && e.fila == static_cast<int>(donde[c.fuente]) &&
                              e.texto.find(std::to_string(c.ancho + 1) + " letters") != std::string::npos);
        EXPECT_TRUE(visto) << c.fuente << ":" << donde[c.fuente] << ": no error for a line of " << c.ancho + 1 << " letters";
    }
}

// One way to break the fixture: what is changed, and the rule and file the resulting message must
// name.
struct Caso {
    const char* nombre;
    std::function<void(Fixture&)> romper;
    const char* regla;
    const char* fichero;
};

// The parameter is an index into Casos() or CasosAviso().
class Reglas : public Fixture, public ::testing::WithParamInterface<int> {};

// Built once, on first call; the instantiation below calls it to learn how many cases there are.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> v = {
        {"rama fuera de 1-5", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "998"}, {"nombre", "X"}, {"rama", "9"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "DG-1", "grados.tsv"},
        {"codigo de grado repetido", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "999"}, {"nombre", "Y"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "DG-6", "grados.tsv"},
        {"profesion inexistente", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "997"}, {"nombre", "Z"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}, {"profesiones", "NOEXISTE"}}); }, "DG-4", "grados.tsv"},
        {"universidad inexistente", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "NOEXISTE"}, {"nota", "5"}}); }, "DC-1", "notas_corte.tsv"},
        {"nota imposible", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "0,5"}}); }, "DC-2", "notas_corte.tsv"},
        {"nota sin su fuente", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "6,1"}}); }, "DC-5", "notas_corte.tsv"},
        {"fila sin nota con fuente", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "-"}, {"fuente", "oficial"}}); }, "DC-5", "notas_corte.tsv"},
        {"fuente que no es oficial ni ejemplo", [](Fixture& f) { f.agregar("notas_corte.tsv", {{"grado", "999"}, {"universidad", "UGR"}, {"nota", "6,1"}, {"fuente", "estimada"}}); }, "DC-5", "notas_corte.tsv"},
        {"doble con nota sin fuente", [](Fixture& f) { f.agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "101"}, {"nota", "9,5"}}); }, "D-7", "dobles.tsv"},
        {"doble con una nota que no es nota", [](Fixture& f) { f.agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "101"}, {"nota", "9,5a"}, {"fuente", "ejemplo"}}); }, "D-3", "dobles.tsv"},
        {"centro inventado con telefono", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"localidad", "Huesca"}, {"centro", "C"}, {"telefono", "974000000"}, {"fuente", "ejemplo"}}); }, "PL-6", "lugares.tsv"},
        {"centro sin fuente", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"localidad", "Huesca"}, {"centro", "C"}}); }, "PL-6", "lugares.tsv"},
        {"estadistica sin fuente", [](Fixture& f) {
             // The estadistica row starting "1\t" keeps every cell but the last, which becomes
             // empty.
             auto n = f.buscar("estadistica_familias.tsv", "1\t");
             auto l = f.lineas("estadistica_familias.tsv")[n - 1];
             f.cambiar("estadistica_familias.tsv", n, l.substr(0, l.rfind('\t')) + "\t");
         }, "FE-5", "estadistica_familias.tsv"},
        {"doble con grado inexistente", [](Fixture& f) { f.agregar("dobles.tsv", {{"universidad", "UPRUEBA"}, {"grado1", "999"}, {"grado2", "996"}}); }, "D-3", "dobles.tsv"},
        {"caracter fuera de ISO-8859-1", [](Fixture& f) { f.agregar("grados.tsv", {{"codigo", "995"}, {"nombre", "Grado de 100 €"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}}); }, "G-1", "grados.tsv"},
        {"demasiados estudios en otros", [](Fixture& f) { for (int i = 0; i < 50; ++i) f.agregar("otros.tsv", {{"clave", "X" + std::to_string(i)}, {"nombre", "x"}}); }, "OT-5", "otros.tsv"},
        {"titulo de FP inexistente en un lugar", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "5"}, {"centro", "C"}, {"telefono", "900000000"}, {"gs", "NOEXISTE"}}); }, "DL-2", "lugares.tsv"},
        {"idioma con otra cuenta de lineas", [](Fixture& f) {
             // The Galician copy is the Castilian file minus its first line, so the line counts
             // differ by one.
             std::ifstream in(f.src("cuestion.txt"));
             std::string l, todo;
             std::getline(in, l);  // one line fewer
             while (std::getline(in, l)) todo += l + "\n";
             fs::create_directories(f.src("galego"));
             std::ofstream(f.src("galego/cuestion.txt")) << todo;
         }, "G-3", "galego/cuestion.txt"},
        {"item de cuesgm traducido con otra clave", [](Fixture& f) {
             auto v = f.lineas("cuesgm.txt");
             v.at(11)[2] = v.at(11)[2] == '1' ? '2' : '1';
             fs::create_directories(f.src("catVal"));
             f.escribir("catVal/cuesgm.txt", v);
         }, "G-3", "catVal/cuesgm.txt"},
        {"traduccion de un codigo desconocido", [](Fixture& f) {
             // The only Basque degree row has code 994, which the Castilian table lacks.
             fs::create_directories(f.src("euskera"));
             std::ofstream(f.src("euskera/grados.tsv")) << "codigo\tnombre\n994\tGradu ezezaguna\n";
         }, "G-3", "euskera/grados.tsv"},
        // What one language translates, every language folder translates.
        {"traduccion sin el texto de un boton", [](Fixture& f) { f.cambiar("galego/textos.txt", 13, "-"); }, "TR-2", "galego/textos.txt"},
        {"traduccion sin una fila", [](Fixture& f) { f.quitar("catVal/actividades.tsv", "SANI"); }, "TR-3", "catVal/actividades.tsv"},
        {"traduccion con un bloque vacio", [](Fixture& f) {
             // Each line after the first block header, up to the next line starting "==", becomes
             // empty. buscar gives a 1-based number, so v[i] is the line after the header.
             auto v = f.lineas("euskera/pcpi_modulos.txt");
             std::size_t i = f.buscar("euskera/pcpi_modulos.txt", "== ");
             while (i < v.size() && v[i].rfind("==", 0) != 0) v[i++] = "";
             f.escribir("euskera/pcpi_modulos.txt", v);
         }, "TR-2", "euskera/pcpi_modulos.txt"},
        {"fichero traducido en dos idiomas y no en el tercero", [](Fixture& f) { fs::remove(f.src("euskera/cuestion.txt")); }, "TR-1", "euskera/cuestion.txt"},
        {"texto compartido sin motivo", [](Fixture& f) { f.anadir("traducciones_compartidas.tsv", "galego/textos.txt\t2\t"); }, "TR-4", "traducciones_compartidas.tsv"},
        {"zona de Madrid con cuatro filas", [](Fixture& f) { for (int i = 0; i < 4; ++i) f.agregar("zonas_madrid.tsv", {{"clave", "z8"}, {"zona", "1"}, {"nombre", "x"}}); }, "CZ-1", "zonas_madrid.tsv"},
        // Code columns of the plain line files.
        {"materias sin el curso 5, tipo 2", [](Fixture& f) { f.quitar("materias.txt", "52"); }, "MA-2", "materias.txt"},
        {"informa sin el tema 37", [](Fixture& f) { f.quitar("informa.txt", "37"); }, "IN-2", "informa.txt"},
        {"fps con una rama fuera de su columna", [](Fixture& f) { f.cambiar("fps.txt", 1, "2     Titulo"); }, "FS-1", "fps.txt"},
        {"cuesgm con un titulo que no es cifra, T ni Z", [](Fixture& f) { f.anadir("cuesgm.txt", "1X12Texto"); }, "CG-2", "cuesgm.txt"},
        {"cuesgm con una clave que no es cifra", [](Fixture& f) { f.anadir("cuesgm.txt", "11A2Texto"); }, "CG-3", "cuesgm.txt"},
        {"cuesgm con una familia inexistente", [](Fixture& f) { f.anadir("cuesgm.txt", "U112Texto"); }, "CG-4", "cuesgm.txt"},
        {"cuesgm con un titulo 9 de una familia corta", [](Fixture& f) { f.anadir("cuesgm.txt", "1912Texto"); }, "CG-4", "cuesgm.txt"},
        {"musica con un segundo f1", [](Fixture& f) { f.anadir("musica.txt", "f1"); }, "AR-1", "musica.txt"},
        {"artesplas con 15 especialidades", [](Fixture& f) { f.quitar("artesplas.txt", "16"); }, "AR-2", "artesplas.txt"},
        {"artesplas con la especialidad 17", [](Fixture& f) { f.anadir("artesplas.txt", "13Centro de Prueba      912345678 0117"); }, "AR-3", "artesplas.txt"},
        {"informa_l con un codigo en una pista", [](Fixture& f) { f.cambiar("informa_l.txt", 1, " 5 Pista"); }, "IL-1", "informa_l.txt"},
        {"informa_l con un codigo en un rotulo", [](Fixture& f) { f.cambiar("informa_l.txt", 45, "12 Rotulo"); }, "IL-2", "informa_l.txt"},
        {"informa_l sin el paso 50", [](Fixture& f) { f.quitar("informa_l.txt", "50"); }, "IL-3", "informa_l.txt"},
        {"informa_l con un codigo con cero", [](Fixture& f) { f.anadir("informa_l.txt", "05Texto"); }, "IL-3", "informa_l.txt"},
        {"materias_l sin el codigo 30", [](Fixture& f) { f.quitar("materias_l.txt", "30"); }, "ML-1", "materias_l.txt"},
        {"itinerarios iguales en 20 caracteres", [](Fixture& f) { f.cambiar("itinerar.txt", 2, f.lineas("itinerar.txt")[0] + " bis"); }, "IT-1", "itinerar.txt"},
        // Widths the itineraries screen cuts at (once warnings: the program cuts them).
        {"etiqueta de estudios larga", [](Fixture& f) { f.cambiar("itinerar.txt", 22, std::string(40, 'x')); }, "IT-4", "itinerar.txt"},
        {"texto 123 y etiqueta demasiado anchos", [](Fixture& f) { f.cambiar("textos.txt", 123, std::string(30, 'x')); }, "IT-4", "itinerar.txt"},
        {"consejo demasiado ancho", [](Fixture& f) { f.cambiar("itinerar.txt", 50, std::string(58, 'x')); }, "IT-6", "itinerar.txt"},
        {"cuestion con peso 7", [](Fixture& f) { auto l = f.lineas("cuestion.txt")[0]; l[0] = '7'; f.cambiar("cuestion.txt", 1, l); }, "CU-2", "cuestion.txt"},
        {"cuestion con escala 6", [](Fixture& f) { auto l = f.lineas("cuestion.txt")[0]; l[1] = '6'; f.cambiar("cuestion.txt", 1, l); }, "CU-3", "cuestion.txt"},
        // Names of the text slots.
        {"nombre de texto para una linea -", [](Fixture& f) { f.anadir("textos_nombres.tsv", "775\tNada"); }, "TN-1", "textos_nombres.tsv"},
        {"nombre de texto para una linea que no se copia", [](Fixture& f) { f.anadir("textos_nombres.tsv", "397\tHueco"); }, "TN-1", "textos_nombres.tsv"},
        {"nombre de texto repetido", [](Fixture& f) { f.anadir("textos_nombres.tsv", "397\tSinDato"); }, "TN-1", "textos_nombres.tsv"},
        // Row caps.
        {"mas de 400 filas en todas las ramas", [](Fixture& f) {
             // 198 new groups, each with one degree in branch 1, push the count of all branches
             // past 400.
             for (int i = 0; i < 198; ++i) {
                 f.agregar("grupos_grados.tsv", {{"codigo", "GX" + std::to_string(i)}, {"nombre", "Grupo " + std::to_string(i)}});
                 f.agregar("grados.tsv", {{"codigo", std::to_string(700 + i)}, {"nombre", "G"}, {"rama", "1"}, {"grupo", "GX" + std::to_string(i)}, {"itinerario1", "5"}, {"familia", "G"}});
             }
         }, "CB-2", "grados.tsv"},
        {"una universidad con mas de 350 filas", [](Fixture& f) {
             // Degree codes 700–897 are added; then every row whose first cell reads as a positive
             // number except 999 gets a mark row for UPRUEBA.
             for (int i = 0; i < 198; ++i)
                 f.agregar("grados.tsv", {{"codigo", std::to_string(700 + i)}, {"nombre", "G"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}});
             for (const auto& l : f.lineas("grados.tsv")) {
                 // atoi returns 0 for the header and for comments, so those lines add nothing.
                 int c = std::atoi(l.c_str());
                 if (c > 0 && c != 999) f.agregar("notas_corte.tsv", {{"grado", std::to_string(c)}, {"universidad", "UPRUEBA"}});
             }
         }, "D-6", "notas_corte.tsv"},
        // A block file that is empty or holds no blocks would empty every study page.
        {"bloques de GM vacios", [](Fixture& f) { f.escribir("fp_medio_asignaturas.txt", {}); }, "AG-3", "fp_medio_asignaturas.txt"},
        {"bloques de GM sin claves", [](Fixture& f) { f.escribir("fp_medio_asignaturas.txt", {"x\x01\xff y", "== ", "zz"}); }, "AG-3", "fp_medio_asignaturas.txt"},
        {"titulo GS sin bloque", [](Fixture& f) { f.quitar("fp_superior_asignaturas.txt", "== GS-"); }, "AF-4", "fp_superior_asignaturas.txt"},
        // Last lines and block shapes of the FP lists.
        {"fp_superior acaba en una cabecera", [](Fixture& f) { f.agregar("fp_superior.tsv", {{"clave", "GS-FX"}, {"nombre", "-|Otra familia"}}); }, "FP-6", "fp_superior.tsv"},
        {"fp_medio acaba en una cabecera", [](Fixture& f) { f.agregar("fp_medio.tsv", {{"clave", "GM-FX"}, {"nombre", "-|Otra familia"}}); }, "FM-4", "fp_medio.tsv"},
        {"bloque GS sin encabezado en la linea 6", [](Fixture& f) { f.cambiar("fp_superior_asignaturas.txt", f.buscar("fp_superior_asignaturas.txt", "== ") + 6, "Modulos"); }, "AF-3", "fp_superior_asignaturas.txt"},
        {"bloque GS con la linea 1 vacia", [](Fixture& f) { f.cambiar("fp_superior_asignaturas.txt", f.buscar("fp_superior_asignaturas.txt", "== ") + 1, ""); }, "AF-2", "fp_superior_asignaturas.txt"},
        {"bloque GM con la linea 3 vacia", [](Fixture& f) { f.cambiar("fp_medio_asignaturas.txt", f.buscar("fp_medio_asignaturas.txt", "== ") + 3, " "); }, "AG-2", "fp_medio_asignaturas.txt"},
        // Places and professions.
        {"comarca 37 que no es el Barcelones", [](Fixture& f) { f.cambiar("comarcas.tsv", f.buscar("comarcas.tsv", "I5\t37"), "I5\t37\tGarraf bis"); }, "CM-2", "comarcas.tsv"},
        {"profesion con mas de 30 lineas de estudios", [](Fixture& f) {
             for (int i = 0; i < 30; ++i)
                 f.agregar("grados.tsv", {{"codigo", std::to_string(700 + i)}, {"nombre", "G"}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}, {"profesiones", "ENFERM"}});
         }, "PR-3", "profesiones.tsv"},
        // Province keys and the blocks of the place lists.
        {"lugar con un codigo de ninguna provincia", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "Z"}, {"localidad", "X"}, {"centro", "C"}, {"telefono", "900000000"}}); }, "GE-6", "lugares.tsv"},
        {"Baleares con Asturias", [](Fixture& f) {
             // Province 16 is moved into region 3, making it share a region with another province.
             f.cambiar("provincias.tsv", f.buscar("provincias.tsv", "16\t"), "16\t3\tIlles Balears");
         }, "GE-6", "provincias.tsv"},
        {"Badajoz en Cataluna", [](Fixture& f) { f.cambiar("provincias.tsv", f.buscar("provincias.tsv", "40\t"), "40\t9\tBadajoz"); }, "GE-5", "provincias.tsv"},
        {"lugar de Madrid fuera de su bloque", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "2"}, {"codigo", "9"}, {"zona", "A"}, {"localidad", "X"}, {"centro", "C"}, {"telefono", "900000000"}}); }, "PL-3", "lugares.tsv"},
        {"lugar valenciano tras los catalanes", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "4"}, {"codigo", "2"}, {"localidad", "X"}, {"centro", "C"}, {"telefono", "900000000"}}); }, "PL-4", "lugares.tsv"},
        {"lugar catalan sin comarca", [](Fixture& f) { f.agregar("lugares.tsv", {{"lista", "4"}, {"codigo", "5"}, {"zona", "Z"}, {"localidad", "X"}, {"centro", "C"}, {"telefono", "900000000"}}); }, "PL-5", "lugares.tsv"},
        {"lugar de Madrid de una zona inexistente", [](Fixture& f) {
             auto n = f.buscar("lugares.tsv", "2\t8\tA\t");
             // substr(6) drops the six characters of "2\t8\tA\t", replacing zone A with Z and
             // keeping the rest of the row.
             f.cambiar("lugares.tsv", n, "2\t8\tZ\t" + f.lineas("lugares.tsv")[n - 1].substr(6));
         }, "PL-5", "lugares.tsv"},
    };
    return v;
}

// Every case must fail the build, name its rule on its file, and leave no output behind.
TEST_P(Reglas, RejectsTheBrokenFixtureNamingFileRowAndRule) {
    const auto& c = Casos()[static_cast<std::size_t>(GetParam())];
    c.romper(*this);
    // ok starts true so a compile that fails to set it cannot pass unnoticed.
    bool ok = true;
    auto comp = compilar(ok);
    EXPECT_FALSE(ok) << c.nombre;
    bool visto = false;
    for (const auto& e : comp.errores())
        if (e.regla == c.regla && e.fichero == c.fichero) visto = true;
    EXPECT_TRUE(visto) << c.nombre << ": no [" << c.regla << "] error on " << c.fichero;
    // A compiler with errors refuses to write, and bin is not even created.
    EXPECT_FALSE(comp.escribir(dir / "bin"));
    EXPECT_FALSE(fs::exists(dir / "bin")) << c.nombre << ": written in spite of the errors";
}

// One instance per case index, from 0 to the number of cases.
INSTANTIATE_TEST_SUITE_P(Casos, Reglas, ::testing::Range(0, static_cast<int>(Casos().size())));

// Faults where the program merely shows less: a warning, and the build goes on.
const std::vector<Caso>& CasosAviso() {
    static const std::vector<Caso> v = {
        {"titulo GS para el itinerario 11", [](Fixture& f) { f.cambiar("fp_superior.tsv", f.buscar("fp_superior.tsv", "GS-ARTES"), "GS-ARTES\tArtes Plásticas y Diseño (grado superior)\t\t11\t\t"); }, "DS-2", "fp_superior.tsv"},
        {"frase corta sin profesion", [](Fixture& f) {
             // No profession cites S_CURAR any more.
             auto v = f.lineas("profesiones.tsv");
             // S_CURAR is removed from every cell while the emptied cell keeps its place, so the
             // columns stay aligned.
             for (auto& l : v) {
                 std::string r, celda;
                 std::stringstream ss(l);
                 bool primero = true;
                 while (std::getline(ss, celda, '\t')) {
                     r += (primero ? "" : "\t") + (celda == "S_CURAR" ? std::string() : celda);
                     primero = false;
                 }
                 l = r;
             }
             f.escribir("profesiones.tsv", v);
         }, "FC-3", "frases_cortas.tsv"},
        {"pueblo partido en dos grupos de lineas", [](Fixture& f) {
             // "Pueblo Uno" appears on two separate runs of lines with "Pueblo Dos" between them.
             for (const char* l : {"Pueblo Uno", "Pueblo Dos", "Pueblo Uno"})
                 f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"localidad", l}, {"centro", "C"}, {"telefono", "900000000"}, {"fuente", "oficial"}});
         }, "PL-2", "lugares.tsv"},
        {"pueblo que no es un municipio", [](Fixture& f) {
             f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"localidad", "Huesa del Cinca"}, {"centro", "C"}, {"fuente", "ejemplo"}});
         }, "PL-7", "lugares.tsv"},
        {"forma aceptada de un municipio inexistente", [](Fixture& f) { f.anadir("localidades_aceptadas.tsv", "Villaprueba\t99999\tx"); }, "PL-7", "localidades_aceptadas.tsv"},
        {"centro artistico con medio telefono", [](Fixture& f) { f.anadir("artesplas.txt", "13Centro de Prueba      91234     01"); }, "AR-3", "artesplas.txt"},
        {"calendario sin la casilla 80", [](Fixture& f) {
             // The line goes from Castilian and all three translations together, so no translation
             // rule fires instead.
             for (const char* l : {"", "catVal/", "galego/", "euskera/"}) f.quitar(std::string(l) + "informa_l.txt", "80");
         }, "IL-3", "informa_l.txt"},
        {"centro artistico en Ceuta", [](Fixture& f) { f.anadir("artesplas.txt", "18Centro de Prueba      912345678 01"); }, "AR-3", "artesplas.txt"},
        {"sin nombres de textos", [](Fixture& f) { fs::remove(f.src("textos_nombres.tsv")); }, "TN-1", "textos_nombres.tsv"},
    };
    return v;
}

class Avisos : public Fixture, public ::testing::WithParamInterface<int> {};

// Warning cases must compile without any error and still name their rule on their file.
TEST_P(Avisos, WarnsNamingFileAndRuleAndStillCompiles) {
    const auto& c = CasosAviso()[static_cast<std::size_t>(GetParam())];
    c.romper(*this);
    bool ok = false;
    auto comp = compilar(ok);
    // Any error fails the case, not only errors of the expected rule.
    for (const auto& e : comp.errores()) ADD_FAILURE() << c.nombre << ": " << e.str();
    EXPECT_TRUE(ok) << c.nombre;
    bool visto = false;
    for (const auto& e : comp.avisos())
        if (e.regla == c.regla && e.fichero == c.fichero) visto = true;
    EXPECT_TRUE(visto) << c.nombre << ": no [" << c.regla << "] warning on " << c.fichero;
}

INSTANTIATE_TEST_SUITE_P(Casos, Avisos, ::testing::Range(0, static_cast<int>(CasosAviso().size())));

// Every capacity of the data files: a source at it compiles, one row more is
// refused naming the file and the first row too many, never overflowing a
// table of the program.
struct Capacidad {
    const char* fichero;
    // The most rows the file may hold; max + 1 must be refused.
    std::size_t max;
    const char* regla;
    // Given the 1-based number of the row, so each added row can be told apart.
    std::function<void(Fixture&, std::size_t)> fila;             // adds row number i
    std::function<bool(const std::string&)> cuenta = nullptr;   // the rows the capacity counts
    bool lineas = false;                                         // a line file: every line counts
};

// The static table is built once; its size sets the number of instances below.
const std::vector<Capacidad>& TablaCapacidades() {
    // n is copied into each lambda, so it outlives this call along with the static table.
    auto n = [](std::size_t i) { return std::to_string(i); };
    static const std::vector<Capacidad> v = {
        {"grados.tsv", 350, "CN-1", [n](Fixture& f, std::size_t i) {
             // Each added degree also gets an example mark at UPRUEBA.
             f.agregar("grados.tsv", {{"codigo", n(500 + i)}, {"nombre", "G" + n(i)}, {"rama", "2"}, {"itinerario1", "2"}, {"familia", "G"}});
             f.agregar("notas_corte.tsv", {{"grado", n(500 + i)}, {"universidad", "UPRUEBA"}, {"nota", "5"}, {"fuente", "ejemplo"}});
         }},
        {"universidades.tsv", 255, "LU-2", [n](Fixture& f, std::size_t i) {
             f.agregar("universidades.tsv", {{"codigo", "UX" + n(i)}, {"comunidad", "1"}, {"nombre", "U" + n(i)}, {"web", "www.u.es"}});
         }},
        {"actividades.tsv", 30, "AC-2", [n](Fixture& f, std::size_t i) {
             // Codes are "X" plus three zero-padded digits: i = 7 gives "X007", i = 1007 gives
             // "X007" again.
             f.agregar("actividades.tsv", {{"codigo", "X" + std::string(3 - n(i % 1000).size(), '0') + n(i % 1000)}, {"nombre", "A" + n(i)}});
         }},
        {"frases_cortas.tsv", 44, "FC-2", [n](Fixture& f, std::size_t i) {
             f.agregar("frases_cortas.tsv", {{"clave", "S_X" + n(i)}, {"actividad1", "SANI"}, {"frase", "F" + n(i)}});
         }},
        {"profesiones.tsv", 250, "PR-2", [n](Fixture& f, std::size_t i) {
             f.agregar("profesiones.tsv", {{"codigo", "PX" + n(i)}, {"actividad1", "SANI"}, {"nombre", "P" + n(i)}});
         }},
        {"otros.tsv", 49, "OT-5", [n](Fixture& f, std::size_t i) { f.agregar("otros.tsv", {{"clave", "X" + n(i)}, {"nombre", "x"}}); }},
        {"fp_medio.tsv", 170, "FM-1", [n](Fixture& f, std::size_t i) { f.agregar("fp_medio.tsv", {{"clave", "GM-X" + n(i)}, {"nombre", "T" + n(i)}}); }},
        {"pcpi.tsv", 119, "IP-4", [n](Fixture& f, std::size_t i) {
             f.agregar("pcpi.tsv", {{"clave", "IPX" + n(i)}, {"tipo", "programa"}, {"familias", "G"}, {"nombre", "P" + n(i)}});
         }},
        {"lugares.tsv", 1100, "DL-1", [n](Fixture& f, std::size_t i) {
             // Only list 1's rows are counted, because the capacity applies per place list.
             f.agregar("lugares.tsv", {{"lista", "1"}, {"codigo", "6"}, {"centro", "C" + n(i)}, {"fuente", "ejemplo"}});
         }, [](const std::string& l) { return l.rfind("1\t", 0) == 0; }},
        {"cuestion.txt", 1100, "G-5", [](Fixture& f, std::size_t) { f.anadir("cuestion.txt", "22Texto"); }, nullptr, true},
    };
    return v;
}

class Capacidades : public Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(Capacidades, AtTheEdgeCompilesAndOneRowMoreIsRefusedAtThatRow) {
    const auto& c = TablaCapacidades()[static_cast<std::size_t>(GetParam())];
    // For line files every line counts; for tables only data rows accepted by the case's filter.
    auto cuantas = [&] { return c.lineas ? lineas(c.fichero).size() : filas(c.fichero, c.cuenta).size(); };
    // The shipped sources must already be at or below the capacity.
    ASSERT_LE(cuantas(), c.max);
    // Rows are numbered from the current count + 1 up to max, so the file ends exactly at
    // capacity.
    for (std::size_t i = cuantas() + 1; i <= c.max; ++i) c.fila(*this, i);
    ASSERT_EQ(cuantas(), c.max);
    bool ok = false;
    auto borde = compilar(ok);
    // At the edge only errors of this rule on this file fail the case; other messages are
    // tolerated.
    for (const auto& e : borde.errores())
        if (e.regla == c.regla && e.fichero == c.fichero) ADD_FAILURE() << "at the edge: " << e.str();
    c.fila(*this, c.max + 1);
    // The line of the first row too many: for a table, filas() is 0-based, so at(max) is row max +
    // 1; for a line file it is line max + 1.
    const std::size_t linea = c.lineas ? c.max + 1 : filas(c.fichero, c.cuenta).at(c.max);
    auto pasado = compilar(ok);
    EXPECT_FALSE(ok);
    bool visto = false;
    for (const auto& e : pasado.errores())
        visto = visto || (e.regla == c.regla && e.fichero == c.fichero && e.fila == static_cast<int>(linea));
    EXPECT_TRUE(visto) << c.fichero << ":" << linea << ": no [" << c.regla << "] error for row " << c.max + 1;
}

INSTANTIATE_TEST_SUITE_P(Casos, Capacidades, ::testing::Range(0, static_cast<int>(TablaCapacidades().size())));

// A source that is no plain file is refused by name: a named pipe is never
// waited on, a loop of links or a link to nothing never stops the compiler.
TEST_F(Fixture, ASourceThatIsNoPlainFileIsRefusedByName) {
    // src() first turns the link into a copy; the copy is then removed to make room for a
    // non-file.
    fs::remove(src("musica.txt"));
    // mkfifo returns 0 on success; a read of a named pipe with no writer would wait.
    ASSERT_EQ(::mkfifo(src("musica.txt").c_str(), 0600), 0);
    fs::remove(src("danza.txt"));
    // Relative link targets are resolved inside src: danza.txt → bucle2 → danza.txt.
    fs::create_symlink("bucle2", src("danza.txt"));
    fs::create_symlink("danza.txt", dir / "src" / "bucle2");
    fs::remove(src("dramatico.txt"));
    fs::create_symlink(dir / "no-existe", src("dramatico.txt"));
    fs::remove(src("artesplas.txt"));
    // A folder stands where artesplas.txt should be.
    fs::create_directories(src("artesplas.txt"));
    bool ok = true;
    auto c = compilar(ok);
    EXPECT_FALSE(ok);
    for (const auto& [f, texto] : std::vector<std::pair<std::string, std::string>>{
             {"musica.txt", "is not a plain file"}, {"danza.txt", "links go round in a loop"},
             {"dramatico.txt", "a link to a file that does not exist"}, {"artesplas.txt", "is not a plain file"}}) {
        bool visto = false;
        // Each file needs a G-4 error whose text contains its own cause.
        for (const auto& e : c.errores()) visto = visto || (e.fichero == f && e.regla == "G-4" && e.texto.find(texto) != std::string::npos);
        EXPECT_TRUE(visto) << f << ": no error saying \"" << texto << "\"";
    }
}

// The command: what it says it did, its help and version on stdout with
// exit status 0, and a wrong call on stderr with status 2.
TEST(Orden, SaysWhatItWroteAndAnswersHelpAndVersion) {
    struct Salida {
        int estado;
        std::string texto;
    };
    // `redirige` sends stdout or stderr away, to see where each text goes.
    auto correr = [](const std::string& args, const char* redirige) {
        // The compiler path is quoted for the shell; the redirection picks which stream reaches
        // the pipe.
        const std::string orden = std::string("'") + TASMIRA_DATC + "' " + args + " " + redirige;
        FILE* p = ::popen(orden.c_str(), "r");
        Salida s{-1, {}};
        if (!p) return s;
        char b[4096];
        // Only what the pipe carries is read: stdout, or stderr once "2>&1 >/dev/null" has swapped
        // them.
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) s.texto.append(b, n);
        const int st = ::pclose(p);
        // A run killed by a signal has no exit status and counts as -1.
        s.estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return s;
    };
    const auto ayuda = correr("--help", "2>/dev/null");
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_EQ(ayuda.texto.rfind("usage: tasmira-datc", 0), 0u) << ayuda.texto;
    const auto version = correr("--version", "2>/dev/null");
    EXPECT_EQ(version.estado, 0);
    EXPECT_EQ(version.texto, std::string("tasmira-datc ") + TASMIRA_VERSION + "\n");
    // "2>&1 >/dev/null" sends stderr to the pipe and discards stdout, so only stderr text is
    // checked.
    const auto mal = correr("--no-such-option", "2>&1 >/dev/null");
    EXPECT_EQ(mal.estado, 2);
    EXPECT_EQ(mal.texto.rfind("usage: tasmira-datc", 0), 0u) << mal.texto;

    const fs::path bin = fs::temp_directory_path() / ("datc_test_orden_" + std::to_string(::getpid()));
    fs::remove_all(bin);
    // Compiling in-process gives n, the number of data files the command must report.
    datc::Compilador c(TASMIRA_DATASRC);
    ASSERT_TRUE(c.compilar());
    const std::string n = std::to_string(c.salida().size());
    const std::string args = std::string("'") + TASMIRA_DATASRC + "' '" + bin.string() + "'";
    const auto primera = correr(args, "2>&1 >/dev/null");
    EXPECT_EQ(primera.estado, 0);
    // A fresh folder: every data file written, none unchanged.
    EXPECT_NE(primera.texto.find(n + " data files written, 0 unchanged"), std::string::npos) << primera.texto;
    const auto segunda = correr(args, "2>&1 >/dev/null");
    EXPECT_EQ(segunda.estado, 0);
    // The same sources again into the same folder: nothing written, every file unchanged.
    EXPECT_NE(segunda.texto.find("0 data files written, " + n + " unchanged"), std::string::npos) << segunda.texto;
    fs::remove_all(bin);
}

TEST(Localidades, ShortFormsOfAMunicipalityNameAndWhatIsNoneOfThem) {
    const struct {
        const char* etiqueta;
        const char* nombre;
        bool es;
    } casos[] = {
        {"Huesca", "Huesca", true},
        {"Alicante", "Alacant/Alicante", true},
        {"Gernika", "Gernika-Lumo", true},
        {"Donostia-San Seb.", "Donostia/San Sebastián", true},
        {"Ejea de los Cab.", "Ejea de los Caballeros", true},
        {"Sta. Coloma Gram.", "Santa Coloma de Gramenet", true},
        {"El Puerto de S.M.", "El Puerto de Santa María", true},
        {"Las Palmas G.C.", "Las Palmas de Gran Canaria", true},
        {"Chiclana", "Chiclana de la Frontera", true},
        {"S. Lorenzo Escori", "San Lorenzo de El Escorial", true},  // cut at 17 characters
        {"Santa", "Santa Cruz de Tenerife", false},  // a word dropped that is no particle
        {"Huescaa", "Huesca", false},
        {"Alcala de Henares", "Alcalá de Henares", false},
        {"Alcalá Henares", "Alcalá de Henares", true},
        {"Sta. Cruz", "Santa Cruz de Tenerife", true},  // what follows "de" may go
        {"P. de Vallecas", "Puente de Vallecas", true},
        {"X. de Vallecas", "Puente de Vallecas", false},
    };
    // True when the label is an accepted short form of the municipality name.
    for (const auto& c : casos) EXPECT_EQ(datc::EtiquetaDeMunicipio(c.etiqueta, c.nombre), c.es) << c.etiqueta << " / " << c.nombre;
}

TEST(Fuentes, ShippedSourcesNameEveryTownAndLeaveNoTelephoneHalfWritten) {
    datc::Compilador c(TASMIRA_DATASRC);
    ASSERT_TRUE(c.compilar());
    // Any warning about an unknown town or a partial phone number in the shipped sources fails the
    // test.
    for (const auto& a : c.avisos())
        if (a.regla == "PL-7" || a.regla == "AR-3") ADD_FAILURE() << a.str();
}

TEST(Latin1, EncodesWhatItCanAndNamesWhatItCannot) {
    std::string out, malo;
    // Every character of the text can be encoded, so the call succeeds.
    EXPECT_TRUE(datc::AUtf8Latin1("Ñandú · ç", out, malo));
    EXPECT_EQ(out, "\xD1" "and\xFA \xB7 \xE7");
    // A character with no Latin-1 code makes the call fail.
    EXPECT_FALSE(datc::AUtf8Latin1("a “b”", out, malo));
    // malo holds just the first character that cannot be encoded, though the closing quote cannot
    // be either.
    EXPECT_EQ(malo, "“");
    EXPECT_FALSE(datc::AUtf8Latin1("\xC3", out, malo));  // cut sequence
}

}  // namespace
