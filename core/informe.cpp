#include "informe.h"

#include <algorithm>
#include <cmath>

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
    d.trazos.push_back(UnTexto(pagina, r - dx, g.Y(kArriba + 0.4), "2013/14", "Arial", 10, true,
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

Documento MaquetarUnaColumna(TablaInforme& t, int n, bool fijo, int puntos, const Hoja& hoja) {
    n = std::clamp(n, 0, kLineasInforme);
    VaciarDesde(t, n);
    const int porPagina = puntos == 12 ? 50 : 70;
    Documento d;
    d.apaisado = false;
    const Geometria g{hoja, false};
    const char* fuente = fijo ? "Courier New" : "Arial";
    const Rejilla rej{50, porPagina + 8, g};
    Cabecera(d, g, Recortar(t.linea(0)), kDerecha, 1, false);
    int fila = 0;
    for (int i = 1; i <= n; ++i) {
        ++fila;
        // A full page moves on before the line is placed, so every page
        // holds exactly `porPagina` lines.
        if (fila > porPagina) {
            fila = 1;
            ++d.paginas;
        }
        d.trazos.push_back(UnTexto(d.paginas, rej.X(5), rej.Y(fila + 5), std::string(t.linea(i)),
                                 fuente, puntos, negritas.Contiene(i)));
    }
    negritas.Vaciar();
    return d;
}

Documento MaquetarTresColumnas(TablaInforme& t, int n, bool fijo, const Hoja& hoja) {
    n = std::clamp(n, 0, kLineasInforme);
    if (n <= 74) return MaquetarUnaColumna(t, n, fijo, 10, hoja);
    VaciarDesde(t, n);
    const bool pocas = n <= 150;
    int columnas, ancho, margen, filas, paginas;
    if (fijo) {
        columnas = 150, ancho = 50, margen = 0;
        filas = pocas ? Techo(n, 3) : 50;
        paginas = pocas ? 1 : Techo(n, 150);
    } else {
        columnas = 130, ancho = 40, margen = 2;
        if (pocas) {
            filas = Techo(n, 3);
            paginas = 1;
        } else {
            const int bloques = Techo(n, 50);
            filas = Techo(n, bloques);
            paginas = Techo(bloques, 3);
        }
    }
    const char* fuente = fijo ? "Courier New" : "Arial";
    Documento d;
    d.apaisado = true;
    d.paginas = paginas;
    const Geometria g{hoja, true};
    const Rejilla rej{columnas, filas + 8, g};
    const std::string titulo = Recortar(t.linea(0));
    const int xs[3] = {margen + 2, margen + ancho + margen, margen + 2 * ancho + margen};
    for (int p = 1; p <= paginas; ++p) {
        Cabecera(d, g, titulo, kDerechaTres, p, true);
        const int base = (p - 1) * 3 * filas;
        for (int r = 1; r <= filas; ++r)
            for (int c = 0; c < 3; ++c) {
                const int i = base + c * filas + r;
                if (i > n) continue;
                d.trazos.push_back(UnTexto(p, rej.X(xs[c]), rej.Y(r + 5),
                                         QuitarBlancosFinales(t.linea(i)), fuente, 8,
                                         negritas.Contiene(i)));
            }
    }
    negritas.Vaciar();
    return d;
}

Color ColorGradiente(Color a, Color b, int y, int h) {
    if (h <= 0) return a;
    auto parte = [&](int s, int e) {
        return static_cast<std::uint8_t>(s + std::lround(double(y) * (e - s) / h));
    };
    return {parte(a.r, b.r), parte(a.g, b.g), parte(a.b, b.b)};
}

}  // namespace globales
