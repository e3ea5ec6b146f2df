/*
 * Turns the statistics text tables into chart data and works out the rows the screen draws, using
 * only their inputs and no screen state. CargarTablas fills Tablas with the title, family and
 * figure lines. PlazasPorTitulo, FamiliasEnPorcentaje and EstudiosYEmpleo build a Grafico from
 * those tables, with every figure held as whole tenths. Desplazar and FilaDe choose the first row
 * in view and where the chosen item falls. FilasUna and FilasPar give each row's label, bar and
 * text, and Avanzar gives a growing bar's end at each tick from a progress value that the caller
 * keeps and resets.
 */
#include "estadistica_filas.h"

#include <algorithm>

#include "cargadores.h"
#include "catalogo.h"
#include "textos.h"
#include "catalogo_fp.h"
#include "registros.h"
#include "lugares_titulos.h"

namespace estad {

namespace g = globales;

std::string Pelar(std::string_view s) {
    // Bytes up to 32 (space and control characters) are trimmed; the unsigned cast keeps bytes
    // from 128 up as text.
    auto blanco = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::vector<std::string> LineasEstad(const std::vector<std::string>& crudas, std::size_t capacidad,
                                     bool& desborde) {
    std::vector<std::string> v;
    desborde = false;
    for (const auto& l : crudas) {
        std::string p = Pelar(l);
        // Reading stops at the first line that is blank after trimming; lines past capacidad are
        // dropped and desborde is set, so the first capacidad lines are kept.
        if (p.empty()) break;
        if (v.size() == capacidad) {
            desborde = true;
            break;
        }
        v.push_back(g::ConvertirPantalla(p));
    }
    return v;
}

namespace {
template <std::size_t N, std::size_t C>
void Cargar(const std::string& dir, const std::string& nombre, g::TablaLineas<N, C>& t,
            std::vector<std::string>& avisos) {
    const auto lineas = g::LeerLineasFichero(dir + nombre);
    // A missing file clears the table and adds one warning; a table that overflows keeps its first
    // C lines and warns with that count.
    if (!lineas) {
        t.limpiar();
        avisos.push_back(g::MensajeFaltaFichero(nombre));
        return;
    }
    if (LeerLineasEstad(nombre, *lineas, t).desborde) avisos.push_back(g::MensajeDesborde(nombre, C));
}
}  // namespace

std::vector<std::string> CargarTablas(const std::string& dir, Tablas& t) {
    std::vector<std::string> avisos;
    // The labels in the student's language; the figures are the same in all.
    Cargar(dir, g::RutaIdiomaSiExiste("fp"), t.titulos, avisos);
    Cargar(dir, g::RutaIdiomaSiExiste("familias"), t.familias, avisos);
    Cargar(dir, "fami_estad.txt", t.cifras, avisos);
    // The tables count as loaded even when a file was missing, so the screen neither retries nor
    // repeats the warnings.
    t.cargadas = true;
    return avisos;
}

// ---- numbers ----------------------------------------------------------------

int DividirAlPar(long long n, long long d) {
    // Rounds n / d to the nearest whole, with halves going to the even one and d positive: 25 / 10
    // gives 2, 35 / 10 gives 4, 26 / 10 gives 3. A negative n rounds as its magnitude does.
    if (n < 0) return -DividirAlPar(-n, d);
    long long q = n / d;
    const long long dos = 2 * (n % d);
    if (dos > d || (dos == d && q % 2 == 1)) ++q;
    return static_cast<int>(q);
}

bool DecimasDe(std::string_view campo, int& n) {
    const std::string s = Pelar(campo);
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    std::string enteros, decimales;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') enteros += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') decimales += s[i++];
    }
    // After trimming, only an optional sign, digits and an optional point with digits are
    // accepted; anything else, or no digits at all, fails and leaves n as it was.
    if (i != s.size() || (enteros.empty() && decimales.empty())) return false;
    // The fields are a few characters wide: whole tenths and the rest as a
    // fraction of a tenth fit easily, and halves are found exactly.
    if (enteros.size() + decimales.size() > 15) return false;
    const std::string resto = decimales.size() > 1 ? decimales.substr(1) : std::string();
    // The first decimal gives whole tenths, and later decimals are a fraction of a tenth rounded
    // half to even: 12.35 gives 1235 / 10, which is 124 tenths, and 12.25 gives 122.
    long long decimas = std::stoll("0" + enteros) * 10 + (decimales.empty() ? 0 : decimales[0] - '0');
    long long escala = 1, fraccion = 0;
    for (char c : resto) escala *= 10, fraccion = fraccion * 10 + (c - '0');
    // Beyond a whole share the figure is no share: held at the ends, where
    // every later sum stays far inside an int.
    const long long r = std::min<long long>(decimas * escala + fraccion, kTopeDecimas * escala);
    const int d = DividirAlPar(r, escala);
    // The sign is applied after the cap, so a negative figure is held at the same magnitude.
    n = negativo ? -d : d;
    return true;
}

int LargoBarra(Modo m, int v) {
    // (v + 40) / 3.4 = 10 (v + 40) / 34; held to a length no box reaches.
    const long long largo = m == Modo::Cuenta ? DividirAlPar(10LL * (v + 40LL), 34) : v + 11LL;
    return static_cast<int>(std::clamp<long long>(largo, -kLargoMaximo, kLargoMaximo));
}

std::string Porcentaje(int decimas) {
    // Tenths are shown with one decimal: 125 gives 12.5% and -7 gives -0.7%. The magnitude is
    // taken in long long so that the lowest int can be negated.
    const long long a = decimas < 0 ? -static_cast<long long>(decimas) : decimas;
    return std::string(decimas < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10) + "%";
}

std::string TextoValor(Modo m, int v, bool creciendo) {
    if (m == Modo::Porcentaje) return Porcentaje(v);
    return v == 0 && !creciendo ? "----" : std::to_string(v);
}

// The value text starts 21 pixels past a count bar's end and 18 pixels past a percentage bar's
// end.
int XTexto(Modo m, int fin) { return fin + (m == Modo::Cuenta ? 21 : 18); }

// ---- the charts -----------------------------------------------------------------

namespace {
constexpr int kColumnaFuente = registros::col::estadFuente.desde;

std::string ColumnasDe(std::string_view linea, registros::Columnas c) {
    return std::string(registros::TomarColumnas(linea, c));
}

// A family's line of fami_estad.txt reads as an example unless it is marked
// as published.
bool CifraDeEjemplo(std::string_view linea) {
    // A line too short to reach the mark's column counts as an example.
    return static_cast<int>(linea.size()) < kColumnaFuente ||
           linea[static_cast<std::size_t>(kColumnaFuente - 1)] != registros::kFuenteOficial;
}

std::string FuenteFamilias(const std::vector<Item>& items) {
    const auto ejemplos = std::count_if(items.begin(), items.end(), [](const Item& i) { return i.ejemplo; });
    // No items give no source text, which hides the source label; all published, all examples and
    // a mix each get their own text.
    if (items.empty()) return {};
    auto t = [](int n) { return std::string(g::Texto(n)); };
    if (ejemplos == 0) return t(txt::FuenteCifrasPublicadas);
    if (ejemplos == static_cast<std::ptrdiff_t>(items.size())) return t(txt::FuenteCifrasEjemplo1) + " " + t(txt::FuenteCifrasEjemplo2);
    return t(txt::FuenteFamiliasEjemplo1) + " " + t(txt::FuenteFamiliasEjemplo2);
}

// Families 1..lines of fami_estad.txt, with their labels and figures.
Grafico Familias(const Tablas& t, bool conEmpleo) {
    Grafico gr;
    gr.modo = Modo::Porcentaje;
    // The item count follows fami_estad.txt, and each label is read from the familias line with
    // the same number, columns 2 to 56.
    for (int i = 1; i <= t.cifras.cuenta; ++i) {
        Item it;
        it.etiqueta = g::ColumnasTexto(t.familias.linea(i), 2, 56);
        const std::string_view l = t.cifras.linea(i);
        it.ejemplo = CifraDeEjemplo(l);
        // A bad field is told and charted as nothing rather than as a figure
        // left from another chart.
        if (!DecimasDe(ColumnasDe(l, registros::col::estadEstudios), it.valor))
            gr.avisos.push_back(kProblemaDecimales);
        // Each bad field adds its own warning, so one family can add two.
        if (conEmpleo && !DecimasDe(ColumnasDe(l, registros::col::estadEmpleo), it.valor2))
            gr.avisos.push_back(kProblemaDecimales);
        gr.items.push_back(std::move(it));
    }
    gr.fuente = FuenteFamilias(gr.items);
    // Example families get a star only when some family is published; when all of them are
    // examples, the source text says so instead.
    if (std::any_of(gr.items.begin(), gr.items.end(), [](const Item& i) { return !i.ejemplo; }))
        for (auto& it : gr.items)
            if (it.ejemplo) it.etiqueta += " *";
    return gr;
}
}  // namespace

Grafico PlazasPorTitulo(const Tablas& t) {
    std::vector<int> valor(kTitulosConValor + 1, 0);
    const auto& cat = g::Cat();
    // For each of the four kinds of place and each of its lines (at most kLugares), every
    // higher-level title it teaches adds one to that title's count; numbers outside
    // 1..kTitulosConValor are skipped.
    for (int k = 1; k <= 4; ++k) {
        const int lineas = std::min(cat.lu[static_cast<std::size_t>(k)].cuenta, registros::kLugares);
        for (int p = 1; p <= lineas; ++p)
            for (int titulo : lugares::TitulosDeLugar(lugares::Nivel::Superior, k, p))
                if (titulo >= 1 && titulo <= kTitulosConValor) ++valor[static_cast<std::size_t>(titulo)];
    }
    Grafico gr;
    gr.modo = Modo::Cuenta;
    for (int i = 1; i <= t.titulos.cuenta; ++i) {
        Item it;
        it.etiqueta = std::string(t.titulos.linea(i));
        it.cabecera = !it.etiqueta.empty() && it.etiqueta[0] == '-';
        // Titles past kTitulosConValor keep a count of 0, which is shown as ----.
        if (i <= kTitulosConValor) it.valor = valor[static_cast<std::size_t>(i)];
        gr.items.push_back(std::move(it));
    }
    // The places of study are made-up examples (their own lists say so).
    gr.fuente = std::string(g::Texto(txt::FuenteLugares1)) + " " + std::string(g::Texto(txt::FuenteLugares2));
    return gr;
}

Grafico FamiliasEnPorcentaje(const Tablas& t) { return Familias(t, false); }
Grafico EstudiosYEmpleo(const Tablas& t) { return Familias(t, true); }

// ---- rows --------------------------------------------------------------------------

namespace {
Desplazamiento Desplazar(int items, int filas, int elegido, int antes) {
    Desplazamiento d;
    // The last page is always full: with 30 items and 20 rows, the top row ranges over 1..11, and
    // 11 shows rows 11 to 30.
    d.maximo = std::max(1, items - (filas - 1));
    // The chosen number comes from another screen's data: any int at all.
    d.posicion = static_cast<int>(std::clamp<long long>(static_cast<long long>(elegido) - antes, 1, d.maximo));
    return d;
}
}  // namespace

Desplazamiento DesplazarUna(int items, int elegido) { return Desplazar(items, kFilasUna, elegido, 8); }
Desplazamiento DesplazarPar(int items, int elegido) { return Desplazar(items, kFilasPar, elegido, 5); }

int FilaDe(int elegido, int primero, int filas, int items) {
    // Returns 0 when the chosen number is no item or its row is out of view; item 15 with top row
    // 7 is row 9.
    if (elegido < 1 || elegido > items) return 0;
    const long long r = static_cast<long long>(elegido) - primero + 1;
    return r >= 1 && r <= filas ? static_cast<int>(r) : 0;
}

std::vector<FilaUna> FilasUna(const Grafico& gr, int primero) {
    std::vector<FilaUna> v;
    const int n = static_cast<int>(gr.items.size());
    for (int r = 1; r <= kFilasUna; ++r) {
        const int i = primero + r - 1;
        if (i < 1 || i > n) continue;
        const Item& it = gr.items[static_cast<std::size_t>(i - 1)];
        FilaUna f;
        f.fila = r;
        f.item = i;
        f.roja = !it.etiqueta.empty() && it.etiqueta[0] == '-';
        // A family heading is told by its colour: its "-" (and the extras'
        // "|") are the list's markup, not text.
        const auto desde = it.etiqueta.find_first_not_of("-|");
        // A heading made only of markup gets an empty label; labels that are not headings keep
        // their text unchanged.
        f.etiqueta = !f.roja ? it.etiqueta : desde == std::string::npos ? std::string() : it.etiqueta.substr(desde);
        f.barra.arriba = kAltoFilaUna * r;
        f.barra.abajo = f.barra.arriba + kAltoBarra;
        f.barra.fin = kOrigen + LargoBarra(gr.modo, it.valor);
        f.barra.valor = it.valor;
        f.texto = TextoValor(gr.modo, it.valor, false);
        f.xTexto = XTexto(gr.modo, f.barra.fin);
        v.push_back(std::move(f));
    }
    return v;
}

std::vector<FilaPar> FilasPar(const Grafico& gr, int primero) {
    std::vector<FilaPar> v;
    const int n = static_cast<int>(gr.items.size());
    for (int r = 1; r <= kFilasPar; ++r) {
        const int i = primero + r - 1;
        if (i < 1 || i > n) continue;
        const Item& it = gr.items[static_cast<std::size_t>(i - 1)];
        FilaPar f;
        f.fila = r;
        f.item = i;
        f.etiqueta = it.etiqueta;
        f.centro = kAltoFilaPar * r - 20;
        const int y = f.centro;
        // The studies bar spans 10 pixels above to 10 below the centre and the job bar the 20
        // pixels below that, so the two bars touch.
        f.estudios = {y - 10, y + 10, kOrigen + LargoBarra(Modo::Porcentaje, it.valor), it.valor};
        f.empleo = {y + 10, y + 30, kOrigen + LargoBarra(Modo::Porcentaje, it.valor2), it.valor2};
        v.push_back(std::move(f));
    }
    return v;
}

Paso Avanzar(int progreso, int finBarra) {
    Paso p;
    finBarra = std::clamp(finBarra, kOrigen - kLargoMaximo, kOrigen + kLargoMaximo);
    progreso = std::clamp(progreso, 0, 2 * kLargoMaximo);
    // Each tick adds a tenth of the bar's length, and at least 3 pixels: a bar 200 pixels long
    // grows 20 a tick, reaches full length on the tenth tick and stops on the eleventh.
    p.progreso = progreso + std::max(finBarra - kInicioBarra, 30) / 10;
    p.fin = kInicioBarra + p.progreso;
    // A bar that ends at or before kInicioBarra finishes on the first tick.
    if (p.fin > finBarra) {
        p.fin = finBarra;
        p.acabado = true;
    }
    return p;
}

}  // namespace estad
