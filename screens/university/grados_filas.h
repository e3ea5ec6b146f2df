// The rows and lines of the degree screen, computed from the catalogue alone.
// They know nothing of components: the screen fills its lists with them, its
// printed reports are made of them, and tests call them directly.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace grados {

inline constexpr int kFilasRamas = 400;  // rows of a branch's list
inline constexpr int kRegiones = 19;

// The average of `cuantas` marks adding up to `suma` tenths, to one decimal,
// halves rounded up, with the decimal comma: 123 over 2 -> "6,2".
std::string MediaDeNotas(int suma, int cuantas);

// A mark in tenths as four characters: 65 -> " 6,5", 125 -> "12,5", 10 -> "  - ".
std::string TextoNota(int decimas);

// The picture of ImageListRamas that row `fila` (0..5) of the branch list
// shows: arts, sciences, social, engineering, health, every degree.
int DibujoDeRama(int fila);

// A row of a list: a degree, or a heading (grado 0).
struct FilaLista {
    std::string texto;
    int grado = 0;
};
// The degrees of a branch (1..5, or 6 for all): under their groups' headings
// for branches 1, 3, 4 and 6, plain for 2 and 5. `lleno` when the list was
// cut at kFilasRamas rows.
std::vector<FilaLista> GradosDeRama(int rama, bool& lleno);

// A node of a grouping tree; `padre` is the index of an earlier node, -1 at
// the top.
struct Nodo {
    int padre = -1;
    std::string texto;
    int grado = 0;
};
// Grouping 1 by group, 2 by professional activity, 3 by itinerary, 4 every
// degree (sorted in the co-official languages).
std::vector<Nodo> ArbolAgrupado(int agrupacion);

// A row of two columns: a name and its mark, and the degree it stands for.
struct Fila {
    std::string nombre, nota;
    int grado = 0;
};

// Where a degree is taught: title and heading rows, then each region's
// heading and its universities with their marks.
struct DondeSeEstudia {
    std::vector<Fila> filas;
    std::array<bool, kRegiones + 1> regiones{};   // regions that teach it
    std::array<int, kRegiones + 1> primeraFila{};  // a region's heading row, 1-based
};
DondeSeEstudia UniversidadesDelGrado(int grado);

// The universities of a region: name and number.
struct UniversidadDeRegion {
    std::string nombre;
    int universidad = 0;
};
std::vector<UniversidadDeRegion> UniversidadesDeRegion(int region);

// A university's degrees with their marks (by branch when 16 or more), then
// its double degrees. At most `maximo` rows.
std::vector<Fila> GradosDeUniversidad(int universidad, std::size_t maximo);

// A degree's access requirements, as marked lines ("-" heading, "<" bullet).
std::vector<std::string> RequisitosDelGrado(int grado);

// A degree's page of outlets and profile; empty when it has none.
std::vector<std::string> SalidasDelGrado(int grado);

// The long pages (degrees, masters, artistic studies) are written only in
// Castilian: a student of another language is told so on the page's first
// line, when the page has lines and `fichero` is the Castilian one.
void AvisarSiEnCastellano(std::vector<std::string>& pagina, const char* fichero);

// A report: its title, its lines and which of them (1-based) print in bold.
struct Informe {
    std::string titulo;
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
// The degree report: where it is taught, its requirements, its outlets.
Informe InformeDelGrado(int grado);
// A university's report: its degrees and double degrees.
Informe InformeDeUniversidad(int universidad, const std::string& nombre);

}  // namespace grados
