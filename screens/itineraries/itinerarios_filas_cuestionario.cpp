// The school questionnaire as plain arithmetic over the answers: points,
// the mark, the itinerary ratings and ranking, the advice and the reports.
#include <cmath>
#include <cstdio>

#include "catalogo.h"
#include "globales.h"
#include "itinerarios_filas.h"
#include "textos.h"

namespace g = globales;

namespace itinerarios {

namespace {

std::string T(int slot) { return std::string(g::Texto(slot)); }

std::string Itinerar(int i) { return std::string(Datos().itinerar.linea(i)); }
// Advice slots outside 1..80 give an empty string, so the fixed slot numbers the reports use never
// index past the advice table.
std::string Consejo(int k) { return k >= 1 && k <= 80 ? Datos().consejo[static_cast<std::size_t>(k)] : ""; }
std::string SinBlancos(std::string_view s) { return g::QuitarBlancosFinales(s); }

const std::string kSubrayado(56, '_');

// Value of the decimal digit at position i, or 0 when the position is past the end or holds no
// digit.
int Digito(std::string_view linea, std::size_t i) {
    return i < linea.size() && linea[i] >= '0' && linea[i] <= '9' ? linea[i] - '0' : 0;
}

// Sorts best first, swapping only on a strictly smaller rating, so that ties
// keep table order; `orden` follows the lines when given.
void Ordenar(std::array<double, kItinerarios + 1> nota, std::array<std::string, kItinerarios + 1>& lineas,
             std::array<int, kItinerarios + 1>* orden) {
    // Bubble sort over indices 1..kItinerarios. `nota` is taken by value, so only the lines and
    // the order come back sorted. Ratings 5, 7, 7 become 7, 5, 7 after the first pass and 7, 7, 5
    // after the second, the two 7s still in their first order.
    for (int i = 1; i <= kItinerarios - 1; ++i)
        for (int j = kItinerarios; j >= i + 1; --j)
            if (nota[static_cast<std::size_t>(j - 1)] < nota[static_cast<std::size_t>(j)]) {
                std::swap(nota[static_cast<std::size_t>(j - 1)], nota[static_cast<std::size_t>(j)]);
                std::swap(lineas[static_cast<std::size_t>(j - 1)], lineas[static_cast<std::size_t>(j)]);
                if (orden) std::swap((*orden)[static_cast<std::size_t>(j - 1)], (*orden)[static_cast<std::size_t>(j)]);
            }
}

}  // namespace

// Rows are 1-based; row 0 and any row past the end return one shared default-constructed question.
const Pregunta& Respuestas::Fila(int r) const {
    static const Pregunta nunca{};
    return r >= 1 && r < static_cast<int>(filas.size()) ? filas[static_cast<std::size_t>(r)] : nunca;
}

// The first character is the weight and the second the scale, a missing or non-digit one reading
// 0, so a line starting "53" is weight 5 on scale 3; every question starts in answer state 1.
Pregunta LeerPregunta(std::string_view linea) {
    Pregunta p;
    p.peso = Digito(linea, 0);
    p.escala = Digito(linea, 1);
    p.texto = Columnas(linea, 3, 51);
    p.estado = 1;
    return p;
}

// States cycle 1..2 on scale 2, 1..4 on scales 3 and 4 and 1..5 on scale 5; scale 6 stays at 1 and
// other scales keep their state. A state at the last or below 1 wraps to 1, so scale 3 goes from 4
// to 1.
int SiguienteEstado(int escala, int estado) {
    int ultimo = 0;
    switch (escala) {
        case 2: ultimo = 2; break;
        case 3: case 4: ultimo = 4; break;
        case 5: ultimo = 5; break;
        case 6: return 1;
        default: return estado;
    }
    return estado >= ultimo || estado < 1 ? 1 : estado + 1;
}

// The slot is the scale's first label slot plus the state's offset: scale 4, state 3 gives 134 and
// "**". Unknown scales and out-of-range states return false and leave both outputs untouched.
bool EtiquetaDe(int escala, int estado, int& slot, std::string& marca) {
    static const char* const kMarcas4[] = {"", "*", "**", "***"};
    static const char* const kMarcas5[] = {"", "*", "*", "**", "***"};
    int primero = 0, estados = 0;
    switch (escala) {
        case 2: primero = 140, estados = 2; break;
        case 3: primero = 136, estados = 4; break;
        case 4: primero = 132, estados = 4; break;
        case 5: case 6: primero = 127, estados = 5; break;
        default: return false;
    }
    if (estado < 1 || estado > estados) return false;
    slot = primero + estado - 1;
    marca = escala == 2 ? (estado == 2 ? "***" : "") : estados == 4 ? kMarcas4[estado - 1] : kMarcas5[estado - 1];
    return true;
}

// On the yes/no scale 2 only state 2 scores, taking the row's `si`; other scales take the state's
// column, so state 1 always gives 0. Weight 5, state 3 gives 7. An unknown weight scores 0.
double Puntos(int peso, int escala, int estado) {
    struct Fila { int peso; int si; int escala[5]; };
    static const Fila kTabla[] = {{2, 3, {0, 1, 2, 3, 0}},   {3, 5, {0, 1, 3, 5, 0}},
                                  {4, 7, {0, 2, 5, 7, 0}},   {5, 10, {0, 4, 7, 10, 0}},
                                  {8, 20, {0, 5, 10, 15, 20}}, {9, 30, {0, 8, 16, 23, 30}}};
    for (const Fila& f : kTabla) {
        if (f.peso != peso) continue;
        if (escala == 2) return estado == 2 ? f.si : 0;
        return estado >= 1 && estado <= 5 ? f.escala[estado - 1] : 0;
    }
    return 0;
}

// Equals the `si` column of Puntos, but an unknown weight counts 7 towards the maximum while
// scoring 0.
double Maximo(int peso) {
    switch (peso) {
        case 2: return 3;
        case 3: return 5;
        case 4: return 7;
        case 5: return 10;
        case 8: return 20;
        case 9: return 30;
        default: return 7;
    }
}

namespace {
double PuntosFila(const Respuestas& r, int q) {
    const Pregunta& p = r.Fila(q);
    return Puntos(p.peso, p.escala, p.estado);
}
double MaximoFila(const Respuestas& r, int q) { return Maximo(r.Fila(q).peso); }
}  // namespace

// The first 35 rows give both the points and the maxima, so that a whole
// questionnaire answered at the top of every scale is a 10.
double Nota(const Respuestas& r) {
    // The maximum starts at 0.01 so an all-zero questionnaire divides by a positive number; the
    // 0.01 is too small to pull a full score below 10.0 once rounded.
    double total = 0, maximo = 0.01;
    for (int q = 1; q <= kPrimeraParte; ++q) {
        total += PuntosFila(r, q);
        maximo += MaximoFila(r, q);
    }
    // Scaled to 0..100, rounded, then divided by 10 to keep one decimal: 120 points over 200.01
    // give 59.997, then 60, then 6.0.
    return std::round(total * 10 / maximo * 10) / 10;
}

// At least four characters with one decimal: 6 prints " 6.0" and 10 prints "10.0".
std::string Cifra(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%4.1f", x);
    return b;
}

// Each byte of group k's entry in block 2 is one question number of that group, read unsigned so
// it stays within 0..255.
Grupos GruposDelCatalogo() {
    Grupos gr;
    const auto& bloque = g::Cat().datgrub.b[2];
    for (int k = 1; k <= kGrupos; ++k)
        for (char c : bloque[static_cast<std::size_t>(k)].vista())
            gr[static_cast<std::size_t>(k)].push_back(static_cast<unsigned char>(c));
    return gr;
}

// Itineraries 1 and 10 join two table lines with " o ", the first trimmed; unknown itineraries
// give an empty string.
std::string Recomendacion(int it) {
    switch (it) {
        case 1: return SinBlancos(Itinerar(27)) + " o " + Itinerar(26);
        case 2: return Itinerar(22);
        case 3: return Itinerar(26);
        case 4: return Itinerar(27);
        case 5: case 6: case 7: return Itinerar(24);
        case 8: case 9: return Itinerar(23);
        case 10: return SinBlancos(Itinerar(24)) + " o " + Itinerar(23);
        case 11: case 12: case 13: return Itinerar(25);
        default: return "";
    }
}

// Per group, notaA rates all its questions and notaB only those past the first part. Both maxima
// start at 0.05, so a group with no questions rates 0; a full 30 over 30.05 rates 9.98.
Analisis AnalizarCompleto(const Respuestas& r, const Grupos& gr) {
    Analisis a;
    for (int k = 1; k <= kGrupos; ++k) {
        double sumaA = 0, maxA = 0.05, sumaB = 0, maxB = 0.05;
        for (int q : gr[static_cast<std::size_t>(k)]) {
            sumaA += PuntosFila(r, q);
            maxA += MaximoFila(r, q);
            if (q > kPrimeraParte) {
                sumaB += PuntosFila(r, q);
                maxB += MaximoFila(r, q);
            }
        }
        a.notaA[static_cast<std::size_t>(k)] = sumaA * 10 / maxA;
        a.notaB[static_cast<std::size_t>(k)] = sumaB * 10 / maxB;
    }
    std::array<double, kItinerarios + 1> na{}, nb{};
    // Groups 1..kItinerarios are read as the itineraries; each line is the name padded to 45
    // characters plus its rating.
    for (int k = 1; k <= kItinerarios; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string nombre = g::AjustarAncho(Itinerar(k), 45);
        na[i] = a.notaA[i];
        nb[i] = a.notaB[i];
        a.lineaA[i] = nombre + Cifra(na[i]);
        a.lineaB[i] = nombre + Cifra(nb[i]);
        a.orden[i] = k;
    }
    Ordenar(na, a.lineaA, &a.orden);
    Ordenar(nb, a.lineaB, nullptr);
    a.primero = a.orden[1];
    // The second-part ranking keeps no order, so its top line is traced back by its first 20
    // characters. The last matching itinerary wins; no match leaves `segundo` as Analisis set it.
    const std::string cima = Primeros(a.lineaB[1], 20);
    for (int k = 1; k <= kItinerarios; ++k)
        if (Primeros(g::AjustarAncho(Itinerar(k), 45), 20) == cima) a.segundo = k;

    a.recomendacion1 = Recomendacion(a.primero);
    a.principal = a.primero;
    const std::string r2 = Recomendacion(a.segundo);
    // Either text containing the other drops the second option, as itinerary 1's pair already
    // holds itinerary 3's study; itineraries 1 and 10 already name two.
    const bool contenida = a.recomendacion1.find(r2) != std::string::npos || r2.find(a.recomendacion1) != std::string::npos;
    if (a.primero == 1 || a.primero == 10 || a.segundo == 0 || contenida) {
        a.recomendacion2.clear();
        a.segunda = 0;
    } else {
        a.recomendacion2 = T(txt::OtraOpcion) + " " + r2;
        a.segunda = a.segundo;
    }
    return a;
}

namespace {
// Results lines keep no trailing blanks and at most 60 characters.
std::vector<std::string> Limpias(std::vector<std::string> v) {
    for (auto& s : v) s = SinBlancos(Primeros(s, 60));
    return v;
}
}  // namespace

// The second recommendation still takes a line when empty, which Limpias trims to blank.
std::vector<std::string> ResultadosCompletos(const Analisis& a, double nota, const Grupos&) {
    std::vector<std::string> v;
    v.push_back(std::string(7, ' ') + Itinerar(21));
    v.emplace_back();
    v.push_back(T(txt::ResultadoCuestionario));
    v.push_back(T(nota >= 5 ? txt::PerfilEncajaBachillerato : txt::ResultadoBajo1));
    v.push_back(T(nota >= 5 ? txt::BuenosHabitosEstudio : txt::ResultadoBajo2));
    v.push_back(T(txt::TuNotaCuestionario) + " " + Cifra(nota));
    v.push_back(kSubrayado);
    v.emplace_back();
    v.push_back(T(txt::TeRecomendamos));
    v.push_back(std::string(6, ' ') + a.recomendacion1);
    v.push_back(std::string(6, ' ') + a.recomendacion2);
    v.push_back(kSubrayado);
    v.emplace_back();
    v.push_back(std::string(8, ' ') + Consejo(1));
    v.push_back(SinBlancos(Consejo(4)) + std::string(9, ' ') + SinBlancos(Consejo(3)));
    v.push_back("  " + T(txt::SeisItinerariosMejores));
    for (int i = 1; i <= 6; ++i) v.push_back(a.lineaA[static_cast<std::size_t>(i)]);
    v.emplace_back();
    v.push_back("  " + T(txt::SegunSegundaParte));
    for (int i = 1; i <= 2; ++i) v.push_back(a.lineaB[static_cast<std::size_t>(i)]);
    v.push_back(kSubrayado);
    v.emplace_back();
    v.push_back(Consejo(5));
    v.emplace_back();
    // Groups 14..19 each add their advice slots when rated under 6, so a notaA[15] of 5.2 adds
    // slots 8, 9 and 10; with no weak group, slots 19 and 20 are added instead.
    static const std::vector<int> kConsejos[] = {{6, 7}, {8, 9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}};
    bool alguno = false;
    for (int k = 14; k <= 19; ++k)
        if (a.notaA[static_cast<std::size_t>(k)] < 6) {
            for (int c : kConsejos[k - 14]) v.push_back(Consejo(c));
            alguno = true;
        }
    if (!alguno) {
        v.push_back(Consejo(19));
        v.push_back(Consejo(20));
    }
    v.emplace_back();
    v.push_back(Consejo(21));
    v.emplace_back();
    v.push_back(Consejo(22));
    v.push_back(Consejo(23));
    return Limpias(std::move(v));
}

// Only questions up to `enUso` count, and the scan stops at the first of groups 14..19 rated under
// 6.
PrimeraParte AnalizarPrimeraParte(const Respuestas& r, int enUso, double m, const Grupos& gr, bool& avisoLimite) {
    bool floja = false;
    for (int k = 14; k <= 19 && !floja; ++k) {
        double suma = 0, maximo = 0;
        for (int q : gr[static_cast<std::size_t>(k)])
            if (q <= enUso) {
                suma += PuntosFila(r, q);
                maximo += MaximoFila(r, q);
            }
        // A group without statements in the first part says nothing.
        floja = maximo > 0 && suma * 10 / maximo < 6;
    }
    std::array<std::string, 7> l;
    l[0] = T(txt::ResultadoCuestionario);
    l[5] = "   " + T(txt::HablaConTuTutor);
    // The borderline band from 4.4 up to 5 shows only while `avisoLimite` holds and then clears
    // it, so a later call with the same mark falls to the last band; l[3] and l[4] are filled only
    // there.
    if (m > 6) {
        l[1] = T(txt::PerfilEncajaBachillerato), l[2] = T(txt::BuenosHabitosEstudio), l[6] = T(txt::PulsaContinuarSegundaParte);
    } else if (m >= 5) {
        l[1] = T(txt::BachilleratoConConstancia);
        if (floja) l[2] = T(txt::RevisaPuntosFlojos);
        l[6] = T(txt::PulsaContinuarSegundaParte);
    } else if (m >= 4.4 && avisoLimite) {
        for (int i = 1; i <= 4; ++i) l[static_cast<std::size_t>(i)] = T(txt::ResultadoBajo1 + i - 1);
        l[5].clear();
        avisoLimite = false;
    } else {
        l[1] = T(txt::BachilleratoPuedeCostarte), l[2] = T(txt::CicloMedioPuedeEncajarte), l[6] = T(txt::PulsaContinuarCiclosFp);
    }
    PrimeraParte p;
    p.segundaParte = m >= 5;
    p.lineas = {std::string(7, ' ') + Itinerar(21), "", l[0], l[1], l[2], l[3], l[4], "", "", "", "", l[5], l[6]};
    p.lineas = Limpias(std::move(p.lineas));
    return p;
}

int IconoDe(int it) {
    static const int kIconos[] = {1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
    return it >= 1 && it <= kItinerarios ? kIconos[it - 1] : 0;
}

// FP titles are left out for itineraries 11 and 12 and degrees for 13. An FP title is listed once
// when any of its four itinerary columns matches, and a degree when either of its two does.
std::vector<std::string> Detalles(int it) {
    const auto& cat = g::Cat();
    std::vector<std::string> v{"   " + SinBlancos(Itinerar(it))};
    if (it != 11 && it != 12) {
        v.emplace_back();
        v.push_back("- " + T(txt::CiclosFpGradoSuperior));
        for (int i = 1; i <= cat.fp.cuenta && i <= registros::kFilasFp; ++i)
            for (int e = 1; e <= 4; ++e)
                if (cat.datfps.r.en(static_cast<std::size_t>(i), static_cast<std::size_t>(e)) == it) {
                    v.push_back(SinBlancos(Primeros(cat.fp.linea(i), 60)));
                    break;
                }
    }
    if (it != 13) {
        v.emplace_back();
        v.push_back("- " + T(txt::GradosUniversitarios) + " " + T(txt::Universidad));
        for (int i = 1; i <= cat.carreran.cuenta && i <= registros::kGrados; ++i) {
            const auto n = static_cast<std::size_t>(i);
            if (cat.datgrados.r.en(n, registros::GradoCampo::itinerario1) == it ||
                cat.datgrados.r.en(n, registros::GradoCampo::itinerario2) == it)
                v.push_back(SinBlancos(cat.carreran.linea(i)));
        }
    }
    if (it == 11) {
        v.push_back(T(txt::TambienPuedesEstudiar));
        v.emplace_back();
        for (int s = 387; s <= 389; ++s) v.push_back(T(s));
    }
    return v;
}

std::string TextoGuardado(const std::string& titulo, const std::vector<std::string>& lineas) {
    std::string s = titulo + "\n\n";
    for (const auto& l : lineas) s += l + "\n";
    return s;
}

}  // namespace itinerarios
