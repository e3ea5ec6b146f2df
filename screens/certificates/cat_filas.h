// The rows of the catalogue of titles, computed from the tables alone: the
// 26 families, a family's titles in five columns, the access requirements of
// one title and the printed list of a family. No components.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "certifi_filas.h"
#include "registros.h"
#include "textofijo.h"

namespace titulos {

inline constexpr int kFamilias = 26;
inline constexpr int kColumnas = 5;  // degrees, GS, GM, programmes, certificates
inline constexpr int kAreasProgramas = 9;  // leading lines of fpip
inline constexpr char kFamiliaArtes = '5';

// The vocational tables this screen reads besides the shared catalogue and
// the certificates: the GM titles with their family numbers, the programmes
// and the requirement pages of informa.
struct TablasFp {
    globales::Tabla60 fp2, fpip;
    registros::DatFpm datfpm;
    globales::Tabla75 informa;
};
bool Cargar(TablasFp& t);

// "1".."9" are families 1..9; a letter (any code after "9") counts from
// A = 10, so Q = 26. Anything before "1" is 0: no family.
int NumeroDeFamilia(char codigo);

struct Familia {
    char codigo = ' ';
    std::string nombre;
};
// The 26 families of the shared familias table.
std::vector<Familia> Familias();
// The main screen's icon that pictures family `codigo`.
int IconoDeFamilia(char codigo);

// A title in a column and the record (table line) it stands for.
struct Fila {
    std::string texto;
    int registro = 0;
};
using Columnas = std::array<std::vector<Fila>, kColumnas + 1>;  // 1..5
Columnas TitulosDeFamilia(char codigo, const TablasFp& t, const certificados::Certificados& c);

// What the requirements panel lists for a title of column `columna`.
std::vector<std::string> RequisitosDe(int columna, const Fila& f, char familia, const TablasFp& t,
                                      const certificados::Certificados& c);

// The lines of topic `tema` of informa (the text after its two digits).
std::vector<std::string> Tema(const globales::Tabla75& informa, int tema);

// The printed list: line 0 the family, then each column with titles: its
// heading (bold) and its titles, each after " -".
using certificados::Informe;
Informe InformeDeFamilia(const std::string& nombre, const std::array<std::string, kColumnas + 1>& cabeceras,
                         const Columnas& columnas);

}  // namespace titulos
