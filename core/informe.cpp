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
constexpr double kIzq = 0.5, kArriba = 0.1, kDerecha = 7.3;
constexpr double kAltoCabecera = 0.7;
// Rows a page may take beyond its usual count so that a lone row does not
// go onto a page of its own.
constexpr int kHolgura = 2;

struct Geometria {
    Hoja hoja;
    bool apaisado;
    int ancho() const { return apaisado ? hoja.alto : hoja.ancho; }
    int alto() const { return apaisado ? hoja.ancho : hoja.alto; }
    double ppiX() const { return apaisado ? hoja.ppiY : hoja.ppiX; }
    double ppiY() const { return apaisado ? hoja.ppiX : hoja.ppiY; }
    int X(double pulgadas) const { return static_cast<int>(std::lround(pulgadas * ppiX())); }
    int Y(double pulgadas) const { return static_cast<int>(std::lround(pulgadas * ppiY())); }
    // The frame's right edge: 7.3 inches on a portrait sheet; on a landscape
    // one, the sheet's width less the portrait sheet's right margin.
    int Derecha() const {
        if (!apaisado) return X(kDerecha);
        const double margen = std::max(0.5, hoja.ancho / hoja.ppiX - kDerecha);
        return std::max(X(kDerecha), ancho() - X(margen));
    }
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

// Breaks s into pieces for which cabe() holds, between words; continuations
// start with s's indent plus four blanks. A word that fits no row is cut
// between letters (and `cortada` says so), and a piece always takes at
// least one letter.
std::vector<std::string> Partir(std::string_view s, const std::function<bool(std::string_view)>& cabe,
                                bool* cortada = nullptr) {
    std::vector<std::string> out;
    if (cortada) *cortada = false;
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
        if (cortada) *cortada = true;
        for (std::size_t k = 0; k < palabra.size();) {
            const std::size_t l = LargoLetra(palabra, k);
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

// As Partir with rows of at most `maximo` (in the units of `ancho`), the rows
// evened out: the narrowest width that still breaks s into as few rows,
// between whole words. Greedy breaking fills every row but the last, which
// may then hold a single word; the even break never leaves it alone when a
// word can come down from the row above.
std::vector<std::string> PartirParejo(std::string_view s, const std::function<int(std::string_view)>& ancho,
                                      int maximo) {
    bool cortada = false;
    auto dentro = [&](int w) { return [&, w](std::string_view x) { return ancho(x) <= w; }; };
    std::vector<std::string> filas = Partir(s, dentro(maximo), &cortada);
    if (filas.size() < 2 || cortada) return filas;
    int lo = 1, hi = maximo;  // hi always breaks into filas.size() rows, whole words
    while (lo < hi) {
        const int medio = lo + (hi - lo) / 2;
        bool corta = false;
        if (Partir(s, dentro(medio), &corta).size() <= filas.size() && !corta) hi = medio;
        else lo = medio + 1;
    }
    return Partir(s, dentro(hi));
}

// A bullet row's mark does not print: "<" first after the indent (" < name",
// "<name") gives way to a blank. "<<" is no mark (the pages' keys).
std::string SinMarca(std::string s) {
    const std::size_t i = s.find_first_not_of(' ');
    if (i != std::string::npos && s[i] == '<' && (i + 1 == s.size() || s[i + 1] != '<')) s[i] = ' ';
    return s;
}

// A text fitted into `ancho` pixels at the largest size from `grande` down to
// `chico` that takes one row, else two rows (evened out) at the largest size
// that holds them. Returns the size and the rows.
struct Ajuste {
    int puntos;
    std::vector<std::string> filas;
};
Ajuste Ajustar(const std::string& texto, int ancho, int grande, int chico, bool dosFilas, const MedirTexto& medir) {
    auto mide = [&](int p) { return [&, p](std::string_view x) { return medir(x, "Arial", p, true); }; };
    for (int p = grande; p >= chico; --p)
        if (mide(p)(texto) <= ancho) return {p, {texto}};
    if (dosFilas)
        for (int p = std::min(grande, 10); p >= chico; --p) {
            // Two rows, no continuation indent: a title is no report line.
            std::vector<std::string> filas = PartirParejo(texto, mide(p), ancho);
            if (filas.size() == 2) {
                filas[1] = Recortar(filas[1]);
                if (mide(p)(filas[1]) <= ancho) return {p, filas};
            }
        }
    // Wider than two rows of the smallest size (no title or name of the
    // program is): the smallest size, on one row, whole.
    return {chico, {texto}};
}

void Cabecera(Documento& d, const Geometria& g, const std::string& titulo, int r, int pagina, bool numerada,
              const MedirTexto& medir) {
    const int l = g.X(kIzq), t = g.Y(kArriba), b = g.Y(kArriba + kAltoCabecera);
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

    const int dx = g.X(0.05), hueco = g.X(0.15);
    const std::string curso(globales::Texto(txt::Curso));
    d.trazos.push_back(UnTexto(pagina, r - dx, g.Y(kArriba + 0.1), curso, "Arial", 10, true, Alineacion::Derecha));
    d.trazos.push_back(UnTexto(pagina, r - dx, g.Y(kArriba + 0.4), kCurso, "Arial", 10, true, Alineacion::Derecha));
    // Both texts run from the title's start to the right-hand texts of their row.
    const int desde = g.X(kIzq + 0.5);
    const int hastaArriba = r - dx - medir(curso, "Arial", 10, true) - hueco;
    const int hastaAbajo = r - dx - medir(kCurso, "Arial", 10, true) - hueco;
    if (!NombreCentro.empty()) {
        const Ajuste a = Ajustar(NombreCentro, hastaArriba - desde, 12, 8, false, medir);
        // Centred on the frame when it fits there, else on the room it has.
        const int ancho = medir(NombreCentro, "Arial", a.puntos, true);
        int x = (l + r) / 2;
        if (x - ancho / 2 < desde || x + ancho / 2 > hastaArriba) x = (desde + hastaArriba) / 2;
        d.trazos.push_back(UnTexto(pagina, x, g.Y(kArriba + 0.1), NombreCentro, "Arial", a.puntos, true, Alineacion::Centro));
    }
    const Ajuste a = Ajustar(titulo, hastaAbajo - desde, 12, 7, true, medir);
    if (a.filas.size() == 1) {
        d.trazos.push_back(UnTexto(pagina, desde, g.Y(kArriba + 0.4), a.filas[0], "Arial", a.puntos, true));
    } else {
        // Two rows under the school's name, the second ending inside the frame.
        const double salto = a.puntos * 1.2 / 72.0;
        const double arriba = kArriba + kAltoCabecera - 0.05 - 2 * salto;
        for (std::size_t k = 0; k < a.filas.size(); ++k)
            d.trazos.push_back(UnTexto(pagina, desde, g.Y(arriba + static_cast<double>(k) * salto), a.filas[k], "Arial",
                                       a.puntos, true));
    }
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
        std::string l = SinMarca(QuitarBlancosFinales(t.linea(i)));
        std::string cifra;
        if (const auto tab = l.find('\t'); tab != std::string::npos) {
            cifra = Recortar(std::string_view(l).substr(tab + 1));
            l = QuitarBlancosFinales(std::string_view(l).substr(0, tab));
        }
        const int cabe = std::max(1, ancho - (cifra.empty() ? 0 : anchoCifras));
        for (auto& trozo : PartirParejo(l, [&](std::string_view s) { return mide(s, negrita); }, cabe))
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

// Rows a page (or a column) and pages for `total` rows at `porPagina` a page
// of `columnas` columns: when the last page would hold one row alone, the
// pages before take it if one or two rows more a column hold it.
struct Paginado {
    int porColumna, paginas;
};
Paginado SinFilaSola(int total, int porColumna, int paginas, int columnas) {
    const int ultima = total - (paginas - 1) * columnas * porColumna;
    if (paginas < 2 || ultima != 1) return {porColumna, paginas};
    const int menos = paginas - 1;
    const int juntas = Techo(total, columnas * menos);
    if (juntas <= porColumna + kHolgura) return {juntas, menos};
    return {Techo(total, columnas * paginas), paginas};  // evened out over all the pages
}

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
    const MedirTexto mide = medir ? medir : Estimada(g);
    const char* fuente = fijo ? "Courier New" : "Arial";
    // The column runs from the text's start to the header frame's right edge.
    const int x = static_cast<int>(std::lround(5.0 * g.ancho() / 50)), derecha = g.Derecha() - g.X(0.05);
    const std::vector<Fila> filas = Filas(t, n, derecha - x, fuente, puntos, mide);
    const int total = static_cast<int>(filas.size());
    const Paginado p = SinFilaSola(total, porPagina, std::max(1, Techo(total, porPagina)), 1);
    d.paginas = p.paginas;
    const Rejilla rej{50, p.porColumna + 8, g};
    const std::string titulo = Recortar(t.linea(0));
    for (int pg = 1; pg <= d.paginas; ++pg) Cabecera(d, g, titulo, g.Derecha(), pg, d.paginas > 1, mide);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int pagina = static_cast<int>(i) / p.porColumna + 1, fila = static_cast<int>(i) % p.porColumna + 1;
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
    const MedirTexto mide = medir ? medir : Estimada(g);
    // The three columns share the frame's width, a little inside its edges,
    // with a gap between them.
    const int derecha = g.Derecha();
    const int izquierda = g.X(kIzq + 0.05), fin = derecha - g.X(0.05), hueco = g.X(0.25);
    const int anchoColumna = (fin - izquierda - 2 * hueco) / 3;
    const int xs[3] = {izquierda, izquierda + anchoColumna + hueco, izquierda + 2 * (anchoColumna + hueco)};
    const std::vector<Fila> filas = Filas(t, n, anchoColumna, fuente, 8, mide);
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
    const Paginado p = SinFilaSola(total, porColumna, paginas, 3);
    porColumna = p.porColumna, paginas = p.paginas;
    Documento d;
    d.apaisado = true;
    d.paginas = paginas;
    const Rejilla rej{1, porColumna + 8, g};
    const std::string titulo = Recortar(t.linea(0));
    for (int pg = 1; pg <= paginas; ++pg) {
        Cabecera(d, g, titulo, derecha, pg, true, mide);
        const int base = (pg - 1) * 3 * porColumna;
        for (int r = 1; r <= porColumna; ++r)
            for (int c = 0; c < 3; ++c) {
                const int i = base + c * porColumna + r;
                if (i > total) continue;
                const Fila& f = filas[static_cast<std::size_t>(i - 1)];
                const int x = xs[c], y = rej.Y(r + 5);
                d.trazos.push_back(UnTexto(pg, x, y, f.texto, fuente, 8, f.negrita));
                if (!f.cifra.empty())
                    d.trazos.push_back(UnTexto(pg, x + anchoColumna, y, f.cifra, fuente, 8, f.negrita, Alineacion::Derecha));
            }
    }
    negritas.Vaciar();
    return d;
}

std::vector<std::string> LineasDeInforme(std::string_view texto, std::size_t ancho) {
    return PartirParejo(QuitarBlancosFinales(texto),
                        [](std::string_view s) { return static_cast<int>(ContarCaracteres(s)); },
                        static_cast<int>(std::max<std::size_t>(ancho, 1)));
}

Color ColorGradiente(Color a, Color b, int y, int h) {
    if (h <= 0) return a;
    auto parte = [&](int s, int e) {
        return static_cast<std::uint8_t>(s + std::lround(double(y) * (e - s) / h));
    };
    return {parte(a.r, b.r), parte(a.g, b.g), parte(a.b, b.b)};
}

}  // namespace globales
