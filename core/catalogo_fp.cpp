/*
 * Holds the FP screens' tables in one lazily created catalogue and fills it from the data files.
 * CargarCatalogoFp marks the catalogue as loaded, then runs every loader in turn; each loader
 * warns about its own missing file. The place lists, comarcas, Madrid zones and questionnaire are
 * then parsed by letter column through ColumnasTexto. The catalogue lives until the registered
 * release routine or LiberarCatalogoFp drops it, and the next CatFp call starts an empty one.
 */
#include "catalogo_fp.h"

#include <algorithm>
#include <memory>

#include "cargadores.h"
#include "globales.h"

namespace globales {

namespace {
std::unique_ptr<CatalogoFp> catalogo;

// Only a release hook is registered, so the catalogue is dropped with the other tables and never
// reserved or loaded at start-up.
const int registro = RegistrarModulo({nullptr, nullptr, [] { catalogo.reset(); }});

// A failed read goes through AvisarFaltaFichero, which also sets FalloArranque.
bool CargarBinario(const std::string& nombre, registros::DatLug& d) {
    if (registros::LeerFichero(nombre, d)) return true;
    AvisarFaltaFichero(nombre);
    return false;
}

// Column number in a fixed field ("mal" when it is not a whole number).
bool Numero(std::string_view s, int& n) {
    // At most four digits, so std::stoi cannot overflow; a sign, a blank inside or an empty field
    // is refused.
    const std::string t = Recortar(s);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
        t.size() > 4)
        return false;
    n = std::stoi(t);
    return true;
}
}  // namespace

// Counts letters, not bytes, through LargoLetra. Example: "abcdef" with 2..4 skips 'a' and stops
// after 'd', giving "bcd". When desde lies past the end, the result is empty.
std::string ColumnasTexto(std::string_view s, int desde, int hasta) {
    std::size_t i = 0;
    int car = 1;
    auto avanzar = [&s](std::size_t& p) { p += LargoLetra(s, p); };
    while (i < s.size() && car < desde) avanzar(i), ++car;
    std::size_t fin = i;
    while (fin < s.size() && (hasta == 0 || car <= hasta)) avanzar(fin), ++car;
    return std::string(s.substr(i, fin - i));
}

int CatalogoFp::Inicio(int f) const {
    if (f >= 1 && f <= NumFamilias()) return fp2Inicio[static_cast<std::size_t>(f)];
    // Any f outside 1..families, including families+1, gives one past fp2's last line, so a loop
    // up to Inicio(f+1) ends there.
    return fp2.cuenta + 1;
}

CatalogoFp& CatFp() {
    if (!catalogo) catalogo = std::make_unique<CatalogoFp>();
    return *catalogo;
}

void LiberarCatalogoFp() { catalogo.reset(); }

void LeerLugares(int lista, const Tabla60& lineas, ListaLugares& d) {
    const char viejo = lista == 4 ? 'A' : 'H', nuevo = lista == 4 ? '5' : '8';
    const bool conClave = lista == 2 || lista == 4;
    bool enTramo = false, pasado = false;
    // Lines beyond registros::kLugares are dropped.
    d.cuenta = std::min<int>(lineas.cuenta, registros::kLugares);
    for (int k = 1; k <= d.cuenta; ++k) {
        const std::string_view s = lineas.linea(k);
        LugarFp& l = d.l[static_cast<std::size_t>(k)];
        // Clears the whole entry, so nothing from an earlier load survives in clave.
        l = LugarFp{};
        l.codigo = s.empty() ? ' ' : s[0];
        if (conClave && l.codigo == viejo) l.codigo = nuevo;
        std::string nombre = ColumnasTexto(s, 2, 45);
        // The key stretch opens at the first rewritten line. Once list 2 closes it at a "D" line,
        // pasado keeps it from opening again. List 4 never closes it.
        if (conClave && l.codigo == nuevo && !pasado) enTramo = true;
        // In list 2 the zones end where the "D" lines begin.
        if (lista == 2 && l.codigo == 'D' && enTramo) enTramo = false, pasado = true;
        if (enTramo) {
            const std::string letra = ColumnasTexto(s, 45, 45);
            l.clave = letra + std::string(1, l.codigo);
            // Column 45 now holds the key, so the name takes 2..44 plus a space and keeps its
            // width. A line "8…B" gives clave "B8".
            nombre = ColumnasTexto(s, 2, 44) + " ";
        }
        l.nombre = nombre;
        l.telefono = ColumnasTexto(s, 46, 54);
    }
}

bool LeerComarcas(const std::string& ruta, CatalogoFp& c) {
    auto lineas = LeerLineasFichero(ruta);
    if (!lineas) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    c.numComarcas = 0;
    const int n = std::min<int>(static_cast<int>(lineas->size()), kEntradasComarcas);
    for (int i = 1; i <= n; ++i) {
        const std::string s = ConvertirPantalla((*lineas)[static_cast<std::size_t>(i - 1)]);
        const auto ii = static_cast<std::size_t>(i);
        // The first kComarcas lines are placed by the number in columns 3-4. Later lines go to
        // their own line position.
        if (i <= kComarcas) {
            int num = 0;
            if (!Numero(ColumnasTexto(s, 3, 4), num) || num < 1 || num > kComarcas) {
                Avisar("mal " + std::to_string(i));
                // A bad line ends the reading but still counts as loaded. numComarcas keeps the
                // lines read before it.
                return true;
            }
            const auto cn = static_cast<std::size_t>(num);
            c.comarca[cn] = Recortar(ColumnasTexto(s, 5, 0));
            c.claveComarca[cn] = ColumnasTexto(s, 1, 2);
        } else {
            c.comarca[ii] = Recortar(ColumnasTexto(s, 3, 0));
            c.claveComarca[ii] = ColumnasTexto(s, 1, 2);
        }
        c.numComarcas = i;
    }
    // The entries past kEntradasComarcas are only reported, not read.
    if (static_cast<int>(lineas->size()) > kEntradasComarcas) Avisar(MensajeDesborde(ruta, kEntradasComarcas));
    return true;
}

bool LeerZonasMadrid(const std::string& ruta, CatalogoFp& c) {
    auto lineas = LeerLineasFichero(ruta);
    if (!lineas) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    c.localidadesZona.fill(0);
    for (std::size_t i = 0; i < lineas->size(); ++i) {
        const std::string s = ConvertirPantalla((*lineas)[i]);
        int z = 0;
        // A field that is not a number ends the reading. A number outside 1..kZonasMadrid only
        // skips the line.
        if (!Numero(ColumnasTexto(s, 3, 4), z)) {
            Avisar("mal " + std::to_string(i + 1));
            return true;
        }
        if (z < 1 || z > kZonasMadrid) continue;
        int& n = c.localidadesZona[static_cast<std::size_t>(z)];
        if (n >= 3) continue;  // a zone shows three localities at most
        // The zone's key comes from its first locality.
        if (n == 0) c.claveZona[static_cast<std::size_t>(z)] = ColumnasTexto(s, 1, 2);
        c.zona[static_cast<std::size_t>(z)][static_cast<std::size_t>(n++)] = Recortar(ColumnasTexto(s, 5, 0));
    }
    return true;
}

void LeerCuestionarioGm(const Tabla75& t, CatalogoFp& c) {
    // The first kEnunciadosCuesGm lines are always taken as statements; items start on the next
    // line.
    for (int i = 1; i <= kEnunciadosCuesGm; ++i) c.enunciado[static_cast<std::size_t>(i)] = t.linea(i);
    c.numItems = 0;
    for (int i = kEnunciadosCuesGm + 1; i <= t.cuenta && c.numItems < kItemsCuesGm; ++i) {
        const std::string_view s = t.linea(i);
        ItemCuesGm& it = c.item[static_cast<std::size_t>(++c.numItems)];
        it = ItemCuesGm{};
        it.codigo = ColumnasTexto(s, 1, 2);
        const std::string k1 = ColumnasTexto(s, 3, 3), k2 = ColumnasTexto(s, 4, 4);
        // A key column that is not a single digit gives -1.
        it.clave1 = k1.size() == 1 && k1[0] >= '0' && k1[0] <= '9' ? k1[0] - '0' : -1;
        it.clave2 = k2.size() == 1 && k2[0] >= '0' && k2[0] <= '9' ? k2[0] - '0' : -1;
        it.texto = ColumnasTexto(s, 5, 74);
    }
}

bool CargarCatalogoFp() {
    CatalogoFp& c = CatFp();
    // Set first: a missing file is told once, not at every screen shown.
    c.cargado = true;
    // The &= keeps going after a failure, so every missing file is reported in one pass.
    bool ok = true;
    ok &= CargarTabla(RutaIdioma("fp2"), c.fp2, 60);
    c.fp2Inicio.fill(0);
    ok &= CargarCabeceras(RutaIdioma("fp2"), c.fp2Familias,
                          std::span<int>(c.fp2Inicio.data(), kFamiliasGm + 1), 60);
    ok &= CargarBloques(RutaIdioma("asignagm"), registros::kBloqueAsignaturasFp, kTitulosGm,
                        [&c](int g, int k, std::string_view s) {
                            c.asignagm[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = s;
                        });
    ok &= CargarTabla(RutaIdioma("informa"), c.informa, 75);
    ok &= CargarTabla(RutaIdioma("fpip"), c.fpip, 60);
    // The place lists are read from the program folder, not the language folder.
    for (int k = 1; k <= 4; ++k) {
        auto lineas = std::make_unique<Tabla60>();
        ok &= CargarTabla("lu" + std::to_string(k), *lineas, 60);
        LeerLugares(k, *lineas, c.lu[static_cast<std::size_t>(k)]);
    }
    ok &= CargarBinario("datluggm", c.datluggm);
    ok &= CargarBinario("datlugip", c.datlugip);
    ok &= LeerComarcas("comarcas", c);
    ok &= LeerZonasMadrid("comarcasm", c);
    auto cues = std::make_unique<Tabla75>();
    ok &= CargarTabla(RutaIdioma("cuesgm"), *cues, 75);
    LeerCuestionarioGm(*cues, c);
    return ok;
}

// cargado is set even when a file failed, so a failed load is not retried.
bool CargarCatalogoFpUnaVez() { return CatFp().cargado || CargarCatalogoFp(); }

}  // namespace globales
