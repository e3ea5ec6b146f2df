#include "medio_filas.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"
#include "lugares_fp_filas.h"
#include "textos.h"

namespace medio {

namespace g = globales;

namespace {
std::string Texto(int n) { return std::string(g::Texto(n)); }

std::string Mayusculas(const std::string& utf8) {
    std::string l = g::ConvertirLatin1(utf8);
    for (char& ch : l) {
        const auto u = static_cast<unsigned char>(ch);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) ch = static_cast<char>(u - 32);
    }
    return g::ConvertirPantalla(l);
}

bool Valido(int titulo) { return titulo >= 1 && titulo <= std::min(g::CatFp().fp2.cuenta, g::kTitulosGm); }
}  // namespace

std::vector<Grupo> Grupos() {
    std::vector<Grupo> v;
    for (int j = 1; j <= 9; ++j) {
        const std::string_view l = g::Cat().familias.linea(29 + j);
        Grupo gr;
        gr.nombre = g::Recortar(g::ColumnasTexto(l, 7, 0));
        for (int k = 0; k < 3; ++k) {
            int n = 0;
            gr.familia[k] = g::NumeroEnColumnas(l, 1 + 2 * k, 2 + 2 * k, n) ? n : 0;
        }
        v.push_back(gr);
    }
    return v;
}

int PrimeraExtra() {
    const auto& c = g::CatFp();
    for (int f = 1; f <= c.NumFamilias(); ++f)
        if (c.fp2Familias.linea(f).rfind('|', 0) == 0) return f;
    return 0;
}

std::vector<int> FamiliasDeGrupo(int gr) {
    std::vector<int> v;
    const auto grupos = Grupos();
    if (gr < 1 || gr > static_cast<int>(grupos.size())) return v;
    const int nf = g::CatFp().NumFamilias();
    for (int f : grupos[static_cast<std::size_t>(gr - 1)].familia)
        if (f >= 1 && f <= nf) v.push_back(f);
    if (gr == kGrupoConExtras && PrimeraExtra() > 0)
        for (int f = PrimeraExtra(); f <= nf; ++f) v.push_back(f);
    return v;
}

std::string NombreFamilia(int f) {
    std::string s = g::Recortar(g::CatFp().fp2Familias.linea(f));
    if (!s.empty() && s[0] == '|') s.erase(0, 1);
    return s;
}

std::vector<int> TitulosDeFamilia(int f) {
    std::vector<int> v;
    const auto& c = g::CatFp();
    if (f < 1 || f > c.NumFamilias()) return v;
    for (int t = c.Inicio(f) + 1; t < c.Inicio(f + 1); ++t) v.push_back(t);
    return v;
}

std::string NombreTitulo(int titulo) { return lugares::NombreTitulo(lugares::Nivel::Medio, titulo); }

int IconoGrupo(int fila) {
    static constexpr int kIcono[] = {1, 2, 5, 12, 0, 9, 19, 16, 21};
    return fila >= 0 && fila < 9 ? kIcono[fila] : 9;
}

int IconoFamilia(int f) {
    static constexpr int kIcono[] = {1, 31, 39, 2, 32, 3, 36, 28, 33, 0, 18, 37, 19, 12, 38, 8, 35, 21, 16, 14, 41, 42, 9};
    return f >= 1 && f <= 23 ? kIcono[f - 1] : 9;  // families past the table: the generic one
}

std::vector<std::string> Puestos(int titulo) {
    std::vector<std::string> v;
    if (!Valido(titulo)) return v;
    for (int i = 1; i <= 5; ++i)
        v.push_back(g::QuitarBlancosFinales(g::CatFp().asignagm[static_cast<std::size_t>(titulo)][static_cast<std::size_t>(i)].vista()));
    return v;
}

std::vector<std::string> Requisitos() {
    std::vector<std::string> v;
    const auto& t = g::CatFp().informa;
    for (int i = 1; i <= t.cuenta; ++i)
        if (t.linea(i).rfind("17", 0) == 0) v.push_back(g::QuitarBlancosFinales(g::ColumnasTexto(t.linea(i), 3, 0)));
    return v;
}

std::vector<std::string> Estudios(int titulo) {
    std::vector<std::string> v;
    if (!Valido(titulo)) return v;
    const auto& r = g::CatFp().asignagm[static_cast<std::size_t>(titulo)];
    for (int i = 6; i <= 25; ++i) {
        const std::string l = g::QuitarBlancosFinales(r[static_cast<std::size_t>(i)].vista());
        if (i == 7 && !g::EsBlanco(l)) v.push_back("");
        v.push_back(l);
    }
    return v;
}

Informe InformeDelTitulo(int titulo, const std::vector<int>& regiones) {
    Informe inf;
    auto& L = inf.lineas;
    L.push_back(NombreTitulo(titulo) + " (" + Texto(113) + ")");
    auto seccion = [&](const std::string& cabecera, std::vector<std::string> lineas, bool recortar) {
        L.push_back("** " + cabecera + " **");
        inf.negritas.push_back(static_cast<int>(L.size()) - 1);
        // Blank lines at the end of the study content are dropped, ten at most.
        for (int k = 0; recortar && k < 10 && !lineas.empty() && g::EsBlanco(lineas.back()); ++k) lineas.pop_back();
        L.insert(L.end(), lineas.begin(), lineas.end());
    };
    seccion(Texto(29), Requisitos(), false);
    seccion(Texto(199), Puestos(titulo), false);
    seccion(Texto(312), Estudios(titulo), true);
    L.push_back(std::string(34, '_'));
    L.push_back("");
    L.push_back("-" + Mayusculas(Texto(317)));
    inf.negritas.push_back(static_cast<int>(L.size()) - 1);
    L.push_back("");
    std::vector<int> todas;
    for (int r = 1; r <= lugares::kRegiones; ++r) todas.push_back(r);
    for (int r : regiones.empty() ? todas : regiones) {
        const auto filas = lugares::LugaresDeTituloEnRegion(lugares::Nivel::Medio, titulo, r);
        if (filas.empty()) continue;
        L.push_back("***  " + lugares::RegionEnMayusculas(r) + "  ***");
        inf.negritas.push_back(static_cast<int>(L.size()) - 1);
        L.push_back("");
        for (const auto& f : filas)
            for (const auto& l : lugares::LineasDeInforme(f)) L.push_back(l);
    }
    for (const auto& l : lugares::LineasDeInforme({lugares::NotaDeEjemplo(0), "", 0})) L.push_back(l);
    return inf;
}

}  // namespace medio
