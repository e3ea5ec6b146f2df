/*
 * Fills the single catalogue and answers questions about degrees, regions, universities and marks.
 * The plain files are loaded once by CargarCatalogoFijo and the language files by
 * CargarCatalogoIdioma, and either may run again. Each loader resets its count before reading,
 * keeps only what fits its fixed table and reports the rest with MensajeDesborde. A missing file
 * is reported and makes the loader return false. The mark queries read datcarn and the dobles
 * groups beside the source tables notasFuente and doblesFuente to tell published marks from
 * examples.
 */
#include "catalogo.h"

#include <algorithm>
#include <charconv>

#include "cargadores.h"
#include "globales.h"

namespace globales {

namespace {

// Null before the start-up routine runs and after the release routine.
std::unique_ptr<Catalogo> catalogo;

// Registering during static initialisation ties the catalogue's life to the start-up and release
// routines; the stored value exists only so the call runs.
const int registro = RegistrarModulo(
    {[] { catalogo = std::make_unique<Catalogo>(); },
     nullptr, [] { catalogo.reset(); }});

// Characters desde..hasta (1-based, inclusive; 0 = to the end) of a UTF-8 line.
std::string ColumnasUtf8(std::string_view s, int desde, int hasta) {
    // Columns are counted in letters through LargoLetra, so a two-byte accented letter is one
    // column: in "añob", desde 2 and hasta 3 give "ño". The loop stops once hasta is reached,
    // hasta 0 runs to the end, and a desde past the end gives an empty string.
    std::string out;
    int col = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = LargoLetra(s, i);
        ++col;
        if (col >= desde && (hasta == 0 || col <= hasta)) out.append(s.substr(i, n));
        if (hasta && col >= hasta) break;
        i += n;
    }
    return out;
}


// Accepts the whole trimmed text as one integer, allowing a leading '+', which from_chars itself
// rejects: " +12 " gives 12. "12a", a blank field and a value outside int all give false.
bool Entero(std::string_view s, int& n) {
    const std::string t = Recortar(s);
    std::string_view v = t;
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    if (v.empty()) return false;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    return ec == std::errc() && p == v.data() + v.size();
}

// Takes any record table; a false result from registros::LeerFichero is reported as a missing
// file.
bool CargarBinario(const std::string& nombre, auto& destino) {
    if (registros::LeerFichero(nombre, destino)) return true;
    AvisarFaltaFichero(nombre);
    return false;
}

}  // namespace

Catalogo& Cat() {
    // Screens built outside start-up (tests of a single table) still get one.
    if (!catalogo) catalogo = std::make_unique<Catalogo>();
    return *catalogo;
}

// Unlike ColumnasUtf8, these columns are bytes of the line. substr stops at the line's end, so the
// line "7" read over columns 1..2 still gives 7.
bool NumeroEnColumnas(std::string_view linea, int desde, int hasta, int& n) {
    if (desde < 1 || static_cast<std::size_t>(desde) > linea.size()) return false;
    const std::size_t a = static_cast<std::size_t>(desde - 1);
    const std::size_t largo = static_cast<std::size_t>(hasta - desde + 1);
    return Entero(linea.substr(a, largo), n);
}

// Capped at the record count, so a name table longer than the records never leads to a degree
// number with no record.
int NumGrados() { return std::clamp(Cat().carreran.cuenta, 0, registros::kGrados); }

int CampoGrado(int grado, int campo) {
    // Only the degree number is checked here; the field index is passed to the record table as
    // given.
    if (grado < 1 || grado > registros::kGrados) return 0;
    return Cat().datgrados.r.en(static_cast<std::size_t>(grado), static_cast<std::size_t>(campo));
}

std::string NombreGrado(int grado) {
    if (grado < 1 || grado > NumGrados()) return {};
    return Recortar(Cat().carreran.linea(grado));
}

std::string NombreRegion(int region) {
    if (region < 1 || region > 19) return {};
    const std::string_view l = Cat().comunida.linea(region);
    // The first two characters are skipped; a line of two characters or fewer gives an empty name.
    return Recortar(l.size() > 2 ? l.substr(2) : std::string_view{});
}

int BuscarGrado(int codigo) {
    const int n = NumGrados();
    // A linear scan, so among duplicate codes the lowest degree number wins.
    for (int i = 1; i <= n; ++i)
        if (CampoGrado(i, registros::GradoCampo::codigo) == codigo) return i;
    return 0;
}

bool CargarDobles(const std::string& ruta) {
    Catalogo& c = Cat();
    // Reset before reading, so a missing file leaves no groups.
    c.numDobles = 0;
    auto lineas = LeerLineasFichero(ruta);
    if (!lineas) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    c.doblesNombre.limpiar();
    c.doblesNombre[0] = ruta;
    bool desborde = false;
    int g = 0;
    for (const std::string& crudo : *lineas) {
        if (EsBlanco(crudo)) continue;  // a blank line is no member
        int cabecera = 0;
        // A line whose columns 1-2 hold a number is a group header. Zero or a negative number
        // marks a comment, and a positive number opens a new group.
        if (NumeroEnColumnas(crudo, 1, 2, cabecera)) {
            if (cabecera <= 0) continue;  // comments
            // With the groups full, g is set to 0, so the dropped group's members are skipped and
            // are not added to the previous group.
            if (c.numDobles == kGruposDobles) {
                desborde = true;
                g = 0;
                continue;
            }
            g = ++c.numDobles;
            GrupoDobles& grupo = c.dobles[static_cast<std::size_t>(g)];
            grupo = GrupoDobles{};
            grupo.codigo = cabecera;
            const std::string nombre =
                ConvertirPantalla(registros::TomarColumnas(crudo, registros::col::doblesNombre));
            c.doblesNombre[static_cast<std::size_t>(g)] = AjustarAncho(nombre, 35);
            c.doblesNombre.cuenta = g;
            continue;
        }
        if (g == 0) continue;  // a member before any university belongs nowhere
        GrupoDobles& grupo = c.dobles[static_cast<std::size_t>(g)];
        if (grupo.cuenta == kParesDobles) {
            desborde = true;
            continue;
        }
        // The pre-increment keeps the pairs 1-based.
        ParDoble& par = grupo.par[static_cast<std::size_t>(++grupo.cuenta)];
        par = ParDoble{};
        int codigo = 0;
        // A code that does not parse is reported and leaves 0. A code that parses but matches no
        // degree also leaves 0, without a report.
        if (NumeroEnColumnas(crudo, 5, 7, codigo)) par.grado1 = BuscarGrado(codigo);
        else Avisar(kErrorDobles);
        if (NumeroEnColumnas(crudo, 8, 10, codigo)) par.grado2 = BuscarGrado(codigo);
        else Avisar(kErrorDobles);
        std::string nota(registros::TomarColumnas(crudo, registros::col::doblesNota));
        // A blank mark becomes " -  ", which ConNota(par) later reads as no mark.
        if (EsBlanco(nota)) nota = " -  ";
        par.nota = ConvertirPantalla(nota);
    }
    // One report for the whole file, however many groups or pairs overflowed.
    if (desborde) Avisar(MensajeDesborde(ruta, kParesDobles));
    return true;
}

bool CargarLugar(const std::string& ruta) {
    Catalogo& c = Cat();
    c.numUniversidades = 0;
    auto lineas = LeerLineasFichero(ruta);
    if (!lineas) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    const std::size_t n = std::min<std::size_t>(lineas->size(), kUniversidades);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& l = (*lineas)[i];
        // File line i fills entry i+1; a region field that is not a number gives region 0.
        Universidad& u = c.lugar[i + 1];
        u = Universidad{};
        int region = 0;
        u.region = NumeroEnColumnas(l, 1, 2, region) ? region : 0;
        u.nombre = AjustarAncho(ConvertirPantalla(registros::TomarColumnas(l, registros::col::lugarNombre)), 35);
        u.web = QuitarBlancosFinales(registros::TomarColumnas(l, registros::col::lugarWeb));
    }
    c.numUniversidades = static_cast<int>(n);
    // The first kUniversidades lines are kept and the remainder is reported.
    if (lineas->size() > static_cast<std::size_t>(kUniversidades))
        Avisar(MensajeDesborde(ruta, kUniversidades));
    return true;
}

bool CargarProfesiones(const std::string& ruta) {
    Catalogo& c = Cat();
    c.numProfesiones = 0;
    auto lineas = LeerLineasFichero(ruta);
    if (!lineas) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    const std::size_t n = std::min<std::size_t>(lineas->size(), kProfesiones);
    for (std::size_t i = 0; i < n; ++i) {
        // Short lines read as blanks in the missing columns.
        const std::string l = ConvertirPantalla((*lineas)[i] + std::string(22, ' '));
        Profesion& p = c.profesion[i + 1];
        p = Profesion{};
        p.codigoA = ColumnasUtf8(l, 1, 4);
        p.codigoB = ColumnasUtf8(l, 6, 9);
        p.nombre = ColumnasUtf8(l, 11, 50);
        int v = 0;
        p.fraseA = Entero(ColumnasUtf8(l, 51, 53), v) ? v : 0;
        v = 0;
        p.fraseB = Entero(ColumnasUtf8(l, 54, 56), v) ? v : 0;
    }
    c.numProfesiones = static_cast<int>(n);
    if (lineas->size() > static_cast<std::size_t>(kProfesiones))
        Avisar(MensajeDesborde(ruta, kProfesiones));
    return true;
}

bool CargarCatalogoIdioma() {
    Catalogo& c = Cat();
    // Each load is combined with &= so that every file is still read after one fails.
    bool ok = true;
    ok &= LeerEstricto(RutaIdioma("materiasp"), c.materiasp, 70, 23);
    ok &= CargarTabla(RutaIdioma("carreran"), c.carreran, 60);
    ok &= CargarTabla(RutaIdioma("carreranb"), c.carreranb, 60);
    ok &= CargarTabla(RutaIdioma("otros"), c.otros, 50);
    ok &= CargarTabla(RutaIdioma("itinerar"), c.itinerar, 60);
    ok &= CargarTabla(RutaIdioma("fp"), c.fp, 60);
    c.fpInicio.fill(0);
    ok &= CargarCabeceras(RutaIdioma("fp"), c.fpFamilias, std::span<int>(c.fpInicio), 60);
    ok &= CargarTabla(RutaIdioma("reqfp"), c.reqfp, 50);
    // Reset because the callbacks keep only the highest group seen.
    c.asignafpCuenta = 0;
    ok &= CargarBloques(RutaIdioma("asignafp"), registros::kBloqueAsignaturasFp, kTitulosFp,
                        [&c](int g, int k, std::string_view s) {
                            c.asignafp[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = s;
                            c.asignafpCuenta = std::max(c.asignafpCuenta, g);
                        });
    c.asignaotCuenta = 0;
    ok &= CargarBloques(RutaIdioma("asignaot"), registros::kBloqueAsignaturasOtros, kOtrosEstudios,
                        [&c](int g, int k, std::string_view s) {
                            c.asignaot[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = s;
                            c.asignaotCuenta = std::max(c.asignaotCuenta, g);
                        });
    ok &= CargarPrefijo(RutaIdioma("activida"), c.activida);
    ok &= CargarPrefijo(RutaIdioma("familias"), c.familias);
    // These counts are fixed constants, whatever the files hold.
    c.numItinerarios = kItinerarios;
    c.numFamilias = kFamilias;

    // Family groups of the catalogue of titles: lines 40 to 48.
    for (int j = 1; j <= kGruposFamilias; ++j) {
        // Characters 1-6 hold three two-digit family numbers and the name starts at character 7.
        // "010203Sanidad" gives families 1, 2 and 3 and the name "Sanidad"; a blank pair gives 0.
        const std::string_view l = c.familias.linea(39 + j);
        GrupoFamilias& gr = c.gruposFamilias[static_cast<std::size_t>(j)];
        gr = GrupoFamilias{};
        gr.nombre = Recortar(ColumnasUtf8(l, 7, 0));
        for (int k = 0; k < 3; ++k) {
            int v = 0;
            gr.familia[k] = NumeroEnColumnas(l, 1 + 2 * k, 2 + 2 * k, v) ? v : 0;
        }
    }

    // Activities: code in characters 1-4, name from character 6.
    const int na = c.activida.cuenta;
    // activida keeps every line that fitted its own table, but only the first kActividades become
    // activities.
    if (na > kActividades) Avisar(MensajeDesborde(RutaIdioma("activida"), kActividades));
    c.numActividades = std::min(na, kActividades);
    for (int i = 1; i <= c.numActividades; ++i) {
        const std::string_view l = c.activida.linea(i);
        Actividad& a = c.actividad[static_cast<std::size_t>(i)];
        a.codigo = ColumnasUtf8(l, 1, 4);
        a.nombre = ColumnasUtf8(l, 6, 0);
    }

    ok &= CargarProfesiones(CarpetaIdioma + "profesio");
    return ok;
}

bool CargarCatalogoFijo() {
    Catalogo& c = Cat();
    bool ok = true;
    // comunida is taken from the language folder when that copy exists, and from the program's
    // otherwise.
    ok &= CargarTabla(RutaIdiomaSiExiste("comunida"), c.comunida, 50);
    ok &= CargarLugar("lugar");
    if (auto lineas = LeerLineasFichero("comuint")) {
        // File line i gives region i+1's web; at most 19 lines are read, one per region.
        const std::size_t n = std::min<std::size_t>(lineas->size(), c.webRegion.size() - 1);
        for (std::size_t i = 0; i < n; ++i)
            c.webRegion[i + 1] =
                QuitarBlancosFinales(registros::TomarColumnas((*lineas)[i], registros::col::comuintWeb));
        c.numWebRegion = static_cast<int>(n);
    } else {
        AvisarFaltaFichero("comuint");
        ok = false;
    }
    for (int k = 1; k <= 4; ++k)
        ok &= CargarTabla("lu" + std::to_string(k), c.lu[static_cast<std::size_t>(k)], 60);
    ok &= CargarBinario(registros::DatGrub::fichero, c.datgrub);
    ok &= CargarBinario(registros::DatCarn::fichero, c.datcarn);
    ok &= CargarBinario(registros::DatGrados::fichero, c.datgrados);
    ok &= CargarBinario(registros::DatFps::fichero, c.datfps);
    ok &= CargarBinario("datluggs", c.datluggs);
    ok &= CargarDobles("dobles");
    // Loaded last and outside ok, so missing source files never fail the creation.
    CargarFuentesNotas(registros::kFicheroNotasFuente, registros::kFicheroDoblesFuente);
    return ok;
}

void CargarFuentesNotas(const std::string& notas, const std::string& dobles) {
    // Each table is cleared first, so a missing file leaves it empty and every mark then reads as
    // an example. Lines are kept raw because they are compared character by character with
    // kFuenteOficial.
    auto leer = [](const std::string& ruta, auto& tabla) {
        tabla.limpiar();
        const auto lineas = LeerLineasFichero(ruta);
        if (!lineas) return;
        const std::size_t n = std::min(lineas->size(), tabla.capacidad);
        for (std::size_t i = 0; i < n; ++i) tabla[i + 1] = (*lineas)[i];
        tabla.cuenta = static_cast<int>(n);
    };
    leer(notas, Cat().notasFuente);
    leer(dobles, Cat().doblesFuente);
}

namespace {

bool EsEjemplo(std::string_view fuentes, std::size_t k) {
    // A position past the line's end counts as an example; only the official marker makes a mark
    // published.
    return k >= fuentes.size() || fuentes[k] != registros::kFuenteOficial;
}

bool ConNota(int grado, std::size_t k) {
    const auto notas = Cat().datcarn.notas[static_cast<std::size_t>(grado)].vista();
    // Byte k of the degree's marks, where the sinNota value means that place has no mark.
    return k < notas.size() && static_cast<unsigned char>(notas[k]) != registros::DatCarn::sinNota;
}

bool ConNota(const ParDoble& par) {
    const std::string nota = Recortar(par.nota.vista());
    return !nota.empty() && nota != "-";
}

void Contar(ResumenNotas& r, bool conNota, bool ejemplo) {
    // Places without a mark are counted neither as official nor as examples.
    if (conNota) ++(ejemplo ? r.ejemplos : r.oficiales);
}

}  // namespace

bool NotaDeEjemplo(int grado, std::size_t k) {
    if (grado < 1 || grado > registros::kGrados || !ConNota(grado, k)) return false;
    return EsEjemplo(Cat().notasFuente.linea(grado), k);
}

bool NotaDobleDeEjemplo(int grupo, int par) {
    const Catalogo& c = Cat();
    if (grupo < 1 || grupo > c.numDobles) return false;
    const GrupoDobles& gr = c.dobles[static_cast<std::size_t>(grupo)];
    if (par < 1 || par > gr.cuenta || !ConNota(gr.par[static_cast<std::size_t>(par)])) return false;
    // Pair par corresponds to character par-1 of the group's source line.
    return EsEjemplo(c.doblesFuente.linea(grupo), static_cast<std::size_t>(par - 1));
}

ResumenNotas NotasDelGrado(int grado) {
    ResumenNotas r;
    if (grado < 1 || grado > registros::kGrados) return r;
    // One position per university of the degree, and position k pairs with mark k and source
    // character k.
    const std::size_t n = Cat().datcarn.universidades[static_cast<std::size_t>(grado)].size();
    for (std::size_t k = 0; k < n; ++k) Contar(r, ConNota(grado, k), NotaDeEjemplo(grado, k));
    return r;
}

bool HayNotasDeEjemplo(int grado) { return NotasDelGrado(grado).HayEjemplos(); }

int GrupoDoblesDe(int u) {
    const Catalogo& c = Cat();
    if (u < 1 || u > c.numUniversidades) return 0;
    // Groups are matched by trimmed name, and both names were cut to 35 letters on loading. The
    // first group whose name matches wins.
    const std::string nombre = Recortar(c.lugar[static_cast<std::size_t>(u)].nombre.vista());
    for (int gr = 1; gr <= c.numDobles; ++gr)
        if (Recortar(c.doblesNombre.linea(gr)) == nombre) return gr;
    return 0;
}

ResumenNotas NotasDeUniversidad(int u) {
    ResumenNotas r;
    const int n = NumGrados();
    for (int d = 1; d <= n; ++d) {
        const std::string_view us = Cat().datcarn.universidades[static_cast<std::size_t>(d)].vista();
        for (std::size_t k = 0; k < us.size(); ++k)
            if (static_cast<unsigned char>(us[k]) == u) Contar(r, ConNota(d, k), NotaDeEjemplo(d, k));
    }
    // The double degrees of the group named as this university are counted after its single
    // degrees.
    if (const int gr = GrupoDoblesDe(u)) {
        const auto& grupo = Cat().dobles[static_cast<std::size_t>(gr)];
        for (int k = 1; k <= grupo.cuenta; ++k)
            Contar(r, ConNota(grupo.par[static_cast<std::size_t>(k)]), NotaDobleDeEjemplo(gr, k));
    }
    return r;
}

}  // namespace globales
