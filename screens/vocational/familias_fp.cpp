#include "familias_fp.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"

namespace familias {

namespace g = globales;

namespace {
const g::Tabla60& Nombres(Nivel n) { return n == Nivel::Medio ? g::CatFp().fp2Familias : g::Cat().fpFamilias; }
const g::Tabla60& Titulos(Nivel n) { return n == Nivel::Medio ? g::CatFp().fp2 : g::Cat().fp; }
}  // namespace

std::vector<Grupo> Grupos(Nivel n) {
    std::vector<Grupo> v;
    const int primera = n == Nivel::Medio ? 30 : 40;
    for (int j = 0; j < 9; ++j) {
        const std::string_view l = g::Cat().familias.linea(primera + j);
        Grupo gr;
        gr.nombre = g::Recortar(g::ColumnasTexto(l, 7, 0));
        for (int k = 0; k < 3; ++k) {
            int num = 0;
            gr.familia[k] = g::NumeroEnColumnas(l, 1 + 2 * k, 2 + 2 * k, num) ? num : 0;
        }
        v.push_back(gr);
    }
    return v;
}

int NumFamilias(Nivel n) {
    return n == Nivel::Medio ? g::CatFp().NumFamilias() : std::min(g::Cat().fpFamilias.cuenta, g::kFamiliasFp);
}

int Inicio(Nivel n, int f) {
    if (n == Nivel::Medio) return g::CatFp().Inicio(f);
    if (f >= 1 && f <= NumFamilias(n)) return g::Cat().fpInicio[static_cast<std::size_t>(f)];
    return g::Cat().fp.cuenta + 1;
}

int PrimeraExtra(Nivel n) {
    for (int f = 1; f <= NumFamilias(n); ++f)
        if (Nombres(n).linea(f).rfind('|', 0) == 0) return f;
    return 0;
}

std::vector<int> FamiliasDeGrupo(Nivel n, int gr) {
    std::vector<int> v;
    const auto grupos = Grupos(n);
    if (gr < 1 || gr > static_cast<int>(grupos.size())) return v;
    const int nf = NumFamilias(n);
    for (int f : grupos[static_cast<std::size_t>(gr - 1)].familia)
        if (f >= 1 && f <= nf) v.push_back(f);
    // The extras follow the group's own families, so that each row keeps the
    // family it shows.
    if (gr == kGrupoConExtras && PrimeraExtra(n) > 0)
        for (int f = PrimeraExtra(n); f <= nf; ++f) v.push_back(f);
    return v;
}

std::string NombreFamilia(Nivel n, int f) {
    if (f < 1 || f > NumFamilias(n)) return {};
    std::string s = g::Recortar(Nombres(n).linea(f));
    if (!s.empty() && s[0] == '|') s.erase(0, 1);
    if (n == Nivel::Superior) s = g::ColumnasTexto(s, 1, 55);
    return s;
}

std::vector<int> TitulosDeFamilia(Nivel n, int f) {
    std::vector<int> v;
    if (f < 1 || f > NumFamilias(n)) return v;
    const int fin = std::min(Inicio(n, f + 1), Titulos(n).cuenta + 1);
    for (int t = Inicio(n, f) + 1; t < fin; ++t) v.push_back(t);
    return v;
}

int IconoGrupo(int fila) {
    static constexpr int kIcono[] = {1, 2, 5, 12, 0, 9, 19, 16, 21};
    return fila >= 0 && fila < 9 ? kIcono[fila] : 9;
}

int IconoFamilia(Nivel n, int f) {
    static constexpr int kMedio[] = {1, 31, 39, 2, 32, 3, 36, 28, 33, 0, 18, 37, 19, 12, 38, 8, 35, 21, 16, 14, 41, 42, 9};
    static constexpr int kSuperior[] = {1,  31, 39, 2,  32, 4,  3,  36, 28, 33, 34, 0,  18,
                                        37, 19, 12, 38, 8,  35, 21, 16, 40, 14, 41, 42, 9};
    // Families past the table: the generic one.
    if (n == Nivel::Medio) return f >= 1 && f <= 23 ? kMedio[f - 1] : 9;
    return f >= 1 && f <= 26 ? kSuperior[f - 1] : 9;
}

}  // namespace familias
