#include "informe.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "textos.h"

namespace globales {

namespace {

std::unique_ptr<std::array<TablaInforme, 3>> informes;
ListaNegritas negritas;

// The header's frame, in inches.
constexpr double kIzq = 0.5, kArriba = 0.1, kDerecha = 7.3, kDerechaTres = 7.75;
constexpr double kAltoCabecera = 0.7;

struct Geometria {
    Hoja hoja;
    bool apaisado;
    int ancho() const { return apaisado ? hoja.alto : hoja.ancho; }
    int alto() const { return apaisado ? hoja.ancho : hoja.alto; }
    double ppiX() const { return apaisado ? hoja.ppiY : hoja.ppiX; }
    double ppiY() const { return apaisado ? hoja.ppiX : hoja.ppiY; }
    int X(double pulgadas) const { return static_cast<int>(std::lround(pulgadas * ppiX())); }
    int Y(double pulgadas) const { return static_cast<int>(std::lround(pulgadas * ppiY())); }
};

struct Rejilla {
    int columnas, filas;
    const Geometria& g;
    int X(int c) const { return static_cast<int>(std::lround(double(c) * g.ancho() / columnas)); }
    int Y(int f) const { return static_cast<int>(std::lround(double(f) * g.alto() / filas)); }
};

Trazo UnTexto(int pagina, int x, int y, std::string s, const char* fuente, int puntos, bool negrita,
            Alineacion a = Alineacion::Izquierda) {
    Trazo t;
    t.tipo = Trazo::Tipo::Texto;
    t.pagina = pagina;
    t.x = x;
    t.y = y;
    t.texto = std::move(s);
    t.fuente = fuente;
    t.puntos = puntos;
    t.negrita = negrita;
    t.alineacion = a;
    return t;
}


void Cabecera(Documento& d, const Geometria& g, const std::string& titulo, double derecha,
              int pagina, bool numerada) {
    const int l = g.X(kIzq), t = g.Y(kArriba), r = g.X(derecha), b = g.Y(kArriba + kAltoCabecera);
    Trazo marco;
    marco.tipo = Trazo::Tipo::Rectangulo;
    marco.pagina = pagina;
    marco.x = l, marco.y = t, marco.x2 = r, marco.y2 = b;
    d.trazos.push_back(marco);
    // The guide girl fills a square at the frame's left end.
    Trazo chica = marco;
    chica.tipo = Trazo::Tipo::Imagen;
    chica.texto = "chica.bmp";
    const int margen = std::max(1, (b - t) / 12);
    chica.x = l + margen, chica.y = t + margen, chica.y2 = b - margen;
    chica.x2 = chica.x + (chica.y2 - chica.y);
    d.trazos.push_back(chica);

    const int dx = g.X(0.05);
    d.trazos.push_back(UnTexto(pagina, r - dx, g.Y(kArriba + 0.1), std::string(globales::Texto(175)), "Arial",
                             10, true, Alineacion::Derecha));
    d.trazos.push_back(UnTexto(pagina, r - dx, g.Y(kArriba + 0.4), kCurso, "Arial", 10, true,
                             Alineacion::Derecha));
    d.trazos.push_back(UnTexto(pagina, (l + r) / 2, g.Y(kArriba + 0.1), NombreCentro, "Arial", 12,
                             true, Alineacion::Centro));
    d.trazos.push_back(
        UnTexto(pagina, g.X(kIzq + 0.5), g.Y(kArriba + 0.4), titulo, "Arial", 12, true));
    if (numerada) {
        Trazo raya;
        raya.tipo = Trazo::Tipo::Linea;
        raya.pagina = pagina;
        raya.x = raya.x2 = r + g.X(0.2);
        raya.y = t, raya.y2 = b;
        d.trazos.push_back(raya);
        d.trazos.push_back(UnTexto(pagina, raya.x + g.X(0.1), g.Y(kArriba + 0.25),
                                 std::to_string(pagina), "Arial", 12, true));
    }
}

std::size_t LargoUtf8(unsigned char c) { return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// Breaks s into pieces for which cabe() holds, between words; continuations
// start with s's indent plus four blanks. A word that fits no row is cut
// between characters, and a piece always takes at least one character.
std::vector<std::string> Partir(std::string_view s, const std::function<bool(std::string_view)>& cabe) {
    std::vector<std::string> out;
    if (cabe(s)) {
        out.emplace_back(s);
        return out;
    }
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const std::string sangria(i + 4, ' ');
    std::string linea(s.substr(0, i));
    bool vacia = true;  // no word on the row yet
    auto cerrar = [&] {
        out.push_back(linea);
        linea = sangria;
        vacia = true;
    };
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        const std::string_view palabra = s.substr(i, j - i);
        i = j;
        std::string prueba = linea + (vacia ? "" : " ") + std::string(palabra);
        if (cabe(prueba)) {
            linea = std::move(prueba);
            vacia = false;
            continue;
        }
        if (!vacia) {
            cerrar();
            prueba = linea + std::string(palabra);
            if (cabe(prueba)) {
                linea = std::move(prueba);
                vacia = false;
                continue;
            }
        }
        for (std::size_t k = 0; k < palabra.size();) {
            const std::size_t l = std::min(LargoUtf8(static_cast<unsigned char>(palabra[k])), palabra.size() - k);
            const std::string_view letra = palabra.substr(k, l);
            if (!vacia && !cabe(linea + std::string(letra))) cerrar();
            linea += letra;
            vacia = false;
            k += l;
        }
    }
    if (!vacia || out.empty()) out.push_back(linea);
    return out;
}

// One printed row: a piece of a report line and, on its last piece, the figure.
struct Fila {
    std::string texto, cifra;
    bool negrita = false;
};

// The rows of lines 1..n in a column `ancho` pixels wide.
std::vector<Fila> Filas(const TablaInforme& t, int n, int ancho, const char* fuente, int puntos, const MedirTexto& medir) {
    auto mide = [&](std::string_view s, bool negrita) { return medir(s, fuente, puntos, negrita); };
    std::vector<Fila> filas;
    int anchoCifras = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string_view l = t.linea(i);
        if (const auto tab = l.find('\t'); tab != std::string_view::npos)
            anchoCifras = std::max(anchoCifras, mide(Recortar(l.substr(tab + 1)), true) + mide("  ", false));
    }
    for (int i = 1; i <= n; ++i) {
        const bool negrita = negritas.Contiene(i);
        std::string l = QuitarBlancosFinales(t.linea(i));
        std::string cifra;
        if (const auto tab = l.find('\t'); tab != std::string::npos) {
            cifra = Recortar(std::string_view(l).substr(tab + 1));
            l = QuitarBlancosFinales(std::string_view(l).substr(0, tab));
        }
        const int cabe = ancho - (cifra.empty() ? 0 : anchoCifras);
        for (auto& trozo : Partir(l, [&](std::string_view s) { return mide(s, negrita) <= cabe; }))
            filas.push_back({std::move(trozo), {}, negrita});
        filas.back().cifra = std::move(cifra);
    }
    return filas;
}

// Without the printer's measure: an average advance per character.
MedirTexto Estimada(const Geometria& g) {
    return [ppi = g.ppiX()](std::string_view s, const std::string& fuente, int puntos, bool) {
        const double em = puntos * ppi / 72.0 * (fuente == "Courier New" ? 0.6 : 0.5);
        return static_cast<int>(std::lround(static_cast<double>(ContarCaracteres(s)) * em));
    };
}

void VaciarDesde(TablaInforme& t, int n) {
    for (int i = std::max(n + 1, 1); i <= kLineasInforme; ++i) t[static_cast<std::size_t>(i)].limpiar();
}

int Techo(int a, int b) { return (a + b - 1) / b; }

}  // namespace

TablaInforme& Informe(int cual) {
    if (!informes) informes = std::make_unique<std::array<TablaInforme, 3>>();
    cual = std::clamp(cual, 1, 3);
    return (*informes)[static_cast<std::size_t>(cual - 1)];
}

ListaNegritas& Negritas() { return negritas; }

std::vector<const Trazo*> Documento::TextosDePagina(int pagina) const {
    std::vector<const Trazo*> v;
    for (const auto& t : trazos)
        if (t.pagina == pagina && t.tipo == Trazo::Tipo::Texto) v.push_back(&t);
    return v;
}

Documento MaquetarUnaColumna(TablaInforme& t, int n, bool fijo, int puntos, const Hoja& hoja, const MedirTexto& medir) {
    n = std::clamp(n, 0, kLineasInforme);
    VaciarDesde(t, n);
    const int porPagina = puntos == 12 ? 50 : 70;
    Documento d;
    d.apaisado = false;
    const Geometria g{hoja, false};
    const char* fuente = fijo ? "Courier New" : "Arial";
    const Rejilla rej{50, porPagina + 8, g};
    // The column runs from the text's start to the header frame's right edge.
    const int x = rej.X(5), derecha = g.X(kDerecha - 0.05);
    const std::vector<Fila> filas = Filas(t, n, derecha - x, fuente, puntos, medir ? medir : Estimada(g));
    d.paginas = std::max(1, Techo(static_cast<int>(filas.size()), porPagina));
    const std::string titulo = Recortar(t.linea(0));
    for (int p = 1; p <= d.paginas; ++p) Cabecera(d, g, titulo, kDerecha, p, d.paginas > 1);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int pagina = static_cast<int>(i) / porPagina + 1, fila = static_cast<int>(i) % porPagina + 1;
        const Fila& f = filas[i];
        d.trazos.push_back(UnTexto(pagina, x, rej.Y(fila + 5), f.texto, fuente, puntos, f.negrita));
        if (!f.cifra.empty())
            d.trazos.push_back(UnTexto(pagina, derecha, rej.Y(fila + 5), f.cifra, fuente, puntos, f.negrita, Alineacion::Derecha));
    }
    negritas.Vaciar();
    return d;
}

Documento MaquetarTresColumnas(TablaInforme& t, int n, bool fijo, const Hoja& hoja, const MedirTexto& medir) {
    n = std::clamp(n, 0, kLineasInforme);
    if (n <= 74) return MaquetarUnaColumna(t, n, fijo, 10, hoja, medir);
    VaciarDesde(t, n);
    const char* fuente = fijo ? "Courier New" : "Arial";
    const Geometria g{hoja, true};
    int columnas, ancho, margen;
    if (fijo) columnas = 150, ancho = 50, margen = 0;
    else columnas = 130, ancho = 40, margen = 2;
    const int xs[3] = {margen + 2, margen + ancho + margen, margen + 2 * ancho + margen};
    // Each column ends a little before the next one starts.
    const Rejilla horizontal{columnas, 1, g};
    const int anchoColumna = horizontal.X(xs[0] + ancho - 3) - horizontal.X(xs[0]);
    const std::vector<Fila> filas = Filas(t, n, anchoColumna, fuente, 8, medir ? medir : Estimada(g));
    const int total = static_cast<int>(filas.size());
    const bool pocas = total <= 150;
    int porColumna, paginas;
    if (fijo) {
        porColumna = pocas ? Techo(total, 3) : 50;
        paginas = pocas ? 1 : Techo(total, 150);
    } else if (pocas) {
        porColumna = Techo(total, 3);
        paginas = 1;
    } else {
        const int bloques = Techo(total, 50);
        porColumna = Techo(total, bloques);
        paginas = Techo(bloques, 3);
    }
    Documento d;
    d.apaisado = true;
    d.paginas = paginas;
    const Rejilla rej{columnas, porColumna + 8, g};
    const std::string titulo = Recortar(t.linea(0));
    for (int p = 1; p <= paginas; ++p) {
        Cabecera(d, g, titulo, kDerechaTres, p, true);
        const int base = (p - 1) * 3 * porColumna;
        for (int r = 1; r <= porColumna; ++r)
            for (int c = 0; c < 3; ++c) {
                const int i = base + c * porColumna + r;
                if (i > total) continue;
                const Fila& f = filas[static_cast<std::size_t>(i - 1)];
                const int x = rej.X(xs[c]), y = rej.Y(r + 5);
                d.trazos.push_back(UnTexto(p, x, y, f.texto, fuente, 8, f.negrita));
                if (!f.cifra.empty())
                    d.trazos.push_back(UnTexto(p, x + anchoColumna, y, f.cifra, fuente, 8, f.negrita, Alineacion::Derecha));
            }
    }
    negritas.Vaciar();
    return d;
}

std::vector<std::string> LineasDeInforme(std::string_view texto, std::size_t ancho) {
    return Partir(QuitarBlancosFinales(texto), [ancho](std::string_view s) { return s.size() <= ancho; });
}

Color ColorGradiente(Color a, Color b, int y, int h) {
    if (h <= 0) return a;
    auto parte = [&](int s, int e) {
        return static_cast<std::uint8_t>(s + std::lround(double(y) * (e - s) / h));
    };
    return {parte(a.r, b.r), parte(a.g, b.g), parte(a.b, b.b)};
}

}  // namespace globales
