// The rows of the certificates screen, computed from its two tables alone:
// the nine families, a family's groups, a group's certificates, one
// certificate's detail and the printed report of a group. No components.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "textofijo.h"

namespace certificados {

inline constexpr int kFamilias = 9;      // leading lines of both files
inline constexpr int kLineas = 250;      // certificate lines after them
inline constexpr int kLargoRequisito = 28;

// The two files as loaded: certifica (names) and certificah (details), line
// i of one describing line i of the other.
using TablaNombres = globales::TablaLineas<60, kFamilias + kLineas>;
using TablaDetalles = globales::TablaLineas<90, kFamilias + kLineas>;

// The same, split: the nine leading lines moved out into their own arrays
// and the certificate lines renumbered from 1.
struct Certificados {
    std::array<std::string, kFamilias + 1> codigoFamilia{};  // characters 1..8
    std::array<std::string, kFamilias + 1> nombreFamilia{};
    std::array<char, kFamilias + 1> codigoRequisito{};       // kind k's code
    std::array<std::string, kFamilias + 1> nombreRequisito{};
    globales::TablaLineas<60, kLineas> linea;
    globales::TablaLineas<90, kLineas> detalle;
    int cuenta = 0;
};
void Separar(const TablaNombres& nombres, const TablaDetalles& detalles, Certificados& c);

// The screen's tables, loaded once at its creation (language folder when in
// use). False when a file is missing: the user has been told.
bool Cargar(Certificados& c);

// A row of a list and the certificate line it stands for.
struct Fila {
    std::string texto;
    int linea = 0;
};
// The group headings of family f (1..9): every heading line whose group
// letter is one of characters 2..8 of the family's code, line by line.
std::vector<Fila> GruposDeFamilia(const Certificados& c, int familia);
// The certificates under the group heading on line `cabecera`.
std::vector<Fila> CertificadosDelGrupo(const Certificados& c, int cabecera);

// The names of the requirement kinds a certificate asks for: for each of its
// two codes, every kind 2..9 with that code (kind 1 is never matched).
std::vector<std::string> Requisitos(const Certificados& c, int linea);

struct Detalle {
    std::string titulo, requisitos, horas, descripcion;
};
Detalle DetalleDe(const Certificados& c, int linea);

// The printed report of a group: title, group line, then each certificate
// (its name in bold), its description, its requirements and hours.
struct Informe {
    std::vector<std::string> lineas;  // line 0 is the title
    std::vector<int> negritas;
};
Informe InformeDelGrupo(const Certificados& c, int cabecera);
// Adds a text to a report, over as many report lines as it needs.
void Anadir(Informe& inf, std::string_view texto, bool negrita = false);

// Characters desde.. of a line (1-based, counting UTF-8 characters), at most
// `cuantos` of them (0: to the end).
std::string Trozo(std::string_view s, int desde, int cuantos = 0);

}  // namespace certificados
