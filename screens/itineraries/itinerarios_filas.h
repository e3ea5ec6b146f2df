// The rows and lines of the itineraries screen, computed from its tables
// alone: the chart's node lists and printed plans, the help topics, and the
// school questionnaire's scoring, rankings, results and report. Nothing here
// knows a component; the screen fills its lists with these lines, the printed
// and saved reports are made of them, and tests call them directly.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "textofijo.h"

namespace itinerarios {

// ---- the screen's own tables ---------------------------------------------
// Loaded at the screen's creation from the language folder; every line
// display-converted and padded to its width.
struct Tablas {
    globales::TablaLineas<60> materias, informa;
    globales::TablaLineas<50> fps, cuestion;
    globales::TablaLineas<54> itinerar;
    std::array<std::string, 81> consejo{};  // advice line k = itinerar line 29 + k
    std::array<std::string, 8> estudios{};  // itinerar lines 21..27, 35 characters
};
Tablas& Datos();
// False when a file was missing (already told to the user).
bool CargarTablas();

// The first n characters of a text (a UTF-8 sequence counts as one).
std::string Primeros(std::string_view s, std::size_t n);
// Characters desde..hasta (1-based, inclusive) of a line.
std::string Columnas(std::string_view s, std::size_t desde, std::size_t hasta);

// ---- the chart -------------------------------------------------------------
inline constexpr int kNodos = 51;  // nodes 2..51 have a button
struct Nodo {
    int fila = 0, columna = 0;
    std::array<int, 3> pista{};  // text slots of the hint, 0 for none
};
const Nodo& NodoDe(int k);  // k 2..51; node 0 otherwise
std::string PistaDe(int k);

// Grid of the chart: column c starts at x, row r at y.
inline int XColumna(int c) { return 50 + (c - 1) * 10; }
inline int YFila(int r) { return (r - 1) * 15; }

// A subject group: course digit and kinds (a second group is optional).
struct GrupoMaterias {
    int curso = 0;
    std::vector<int> tipos;
};
// The lines of an information topic (chars 3-60 of its informa lines); the
// chart's topics 20 to 29 bring the lines common to every modality (topic
// 20) with them, the diagram's do not: it shows topic 20 once on its own.
std::vector<std::string> Informacion(int tema, bool conComunes = true);
// A subject list under its heading.
std::vector<std::string> Materias(const std::string& cabecera, const GrupoMaterias& a,
                                  const GrupoMaterias* b = nullptr);
// The studies of branch code 0..5 under a heading.
std::vector<std::string> EstudiosDeRama(int rama, const std::string& cabecera);

// What a node does when clicked.
struct Accion {
    enum class Tipo { Nada, Informacion, Materias, Plan } tipo = Tipo::Nada;
    int tema = 0;             // information topic
    bool alta = false;        // the tall list
    std::string cabecera;     // subject lists
    GrupoMaterias a, b;       // b.curso == 0: no second group
    int plan = 0;             // printed plan
};
Accion AccionDe(int nodo);
// The lines a node's list shows (empty for a printed plan).
std::vector<std::string> LineasDe(const Accion& a);

// The contextual button's target of a node: a branch code 0..5 with its
// heading slot, or another screen.
struct Contexto {
    enum class Tipo { Nada, Rama, Certificados, Iniciales, GradoMedio } tipo = Tipo::Nada;
    int rama = 0, cabecera = 0;
};
Contexto ContextoDe(int nodo);
bool TieneContexto(int nodo);

// A printed plan: title and lines for the three-column print.
struct Plan {
    std::string titulo;
    std::vector<std::string> lineas;
};
Plan PlanImpreso(int plan);

// The eight help lines of a topic; false for a topic that keeps the last lines.
bool LineasAyuda(int tema, std::array<std::string, 9>& lineas);

// ---- the school questionnaire ----------------------------------------------
struct Pregunta {
    std::string texto;
    int peso = 0, escala = 0, estado = 0;  // never loaded: all 0
};
// Rows 1..n (index 0 unused); a row past the end reads as never loaded.
struct Respuestas {
    std::vector<Pregunta> filas{Pregunta{}};
    const Pregunta& Fila(int r) const;
    int Cuenta() const { return static_cast<int>(filas.size()) - 1; }
};
// A statement line: weight code, scale code, text.
Pregunta LeerPregunta(std::string_view linea);

int SiguienteEstado(int escala, int estado);
// The label slot and mark of a state; false when the scale changes nothing.
bool EtiquetaDe(int escala, int estado, int& slot, std::string& marca);
double Puntos(int peso, int escala, int estado);
double Maximo(int peso);

inline constexpr int kPrimeraParte = 35;
// Mark out of ten over rows 1..35, rounded to one decimal as shown.
double Nota(const Respuestas& r);
// A 4-character number with one decimal: 7.5 -> " 7.5".
std::string Cifra(double x);

inline constexpr int kItinerarios = 13;
inline constexpr int kGrupos = 20;
// The statement numbers of each group 1..20 (third block of datgrub).
using Grupos = std::array<std::vector<int>, kGrupos + 1>;
Grupos GruposDelCatalogo();

struct Analisis {
    std::array<double, kGrupos + 1> notaA{}, notaB{};
    std::array<std::string, kItinerarios + 1> lineaA{}, lineaB{};  // sorted
    std::array<int, kItinerarios + 1> orden{};                     // OrdenItinerarios
    int primero = 0, segundo = 0;
    std::string recomendacion1, recomendacion2;
    int principal = 0, segunda = 0;
};
Analisis AnalizarCompleto(const Respuestas& r, const Grupos& g);
// Recommendation of an itinerary 1..13.
std::string Recomendacion(int itinerario);

// The results list of the full questionnaire.
std::vector<std::string> ResultadosCompletos(const Analisis& a, double nota, const Grupos& g);

// The first part: verdict lines and whether the second part follows.
struct PrimeraParte {
    std::vector<std::string> lineas;
    bool segundaParte = false;
};
// `avisoLimite` is spent when the borderline text is given.
PrimeraParte AnalizarPrimeraParte(const Respuestas& r, int enUso, double nota, const Grupos& g,
                                  bool& avisoLimite);

// The icon of an itinerary 1..13 in the main screen's list.
int IconoDe(int itinerario);

// The details of a ranked itinerary.
std::vector<std::string> Detalles(int itinerario);

// ---- the education-system diagram ---------------------------------------
// Seventeen stages from 2º ESO up, in four columns (PCPI; ESO, Bachillerato,
// PAU, Grado; Diversificación and FP; the artistic studies) and six levels.
// Every stage but the first lies under a cover until an arrow that leads to
// it is clicked.
inline constexpr int kEtapas = 17;
struct Etapa {
    const char* nombre;  // label
    int columna, nivel;  // 0..3, 0 (2º ESO) .. 5 (Grado)
    int icono;           // the information icon it holds (ImageN), 0 none
};
const std::array<Etapa, kEtapas>& Etapas();
// The caption of a stage (texts of the language in use).
std::string TextoEtapa(int etapa);
// Small captions beside an arrow or a box, shown with their stage.
struct Rotulo {
    const char* nombre;
    int etapa;
    int x, y, ancho, alto;
};
const std::vector<Rotulo>& Rotulos();
std::string TextoRotulo(int rotulo);
// Where a stage's box lies on the panel.
inline constexpr int kAnchoEtapa = 130, kAltoEtapa = 40;
inline int XEtapa(int columna) { return columna == 0 ? 10 : columna == 1 ? 180 : columna == 2 ? 390 : 560; }
inline int YEtapa(int nivel) {
    constexpr int y[] = {620, 540, 460, 370, 280, 190};
    return y[nivel];
}
// The covers, by name; cover i - 1 hides stage i, the last hides the line
// of the professional families, which FP Medio opens.
inline constexpr const char* kTapas[] = {"PanelT0",  "PanelT1i", "PanelT1d", "PanelT2i", "PanelT2D", "PanelT3i",
                                         "PanelT3D", "PanelT4i", "PanelT4D", "PanelT2Dv", "PanelT2P", "PanelT3P",
                                         "PanelT2Pd", "PanelT3A", "PanelT4A", "PanelT5A", "PanelT2C"};
inline constexpr int kTapaFamilias = kEtapas - 1;
static_assert(std::size(kTapas) == kEtapas);
enum class Sentido { Arriba, Derecha, Izquierda };
struct Flecha {
    int codigo;           // 1..13 reveal on the left timer, 14 on on the right one
    const char* imagen;   // component name
    int desde, hasta;     // stages
    Sentido sentido;
    int x, y;             // place on the panel
};
const std::vector<Flecha>& Flechas();
// The covers an arrow's code lowers: its target's, and the families line
// with FP Medio.
std::vector<int> TapasDe(int codigo);
// The lines of a diagram icon's explanation.
std::vector<std::string> ExplicacionDe(int icono);

// The saved results: one line each, the platform's line ending.
std::string TextoGuardado(const std::string& titulo, const std::vector<std::string>& lineas);

}  // namespace itinerarios
