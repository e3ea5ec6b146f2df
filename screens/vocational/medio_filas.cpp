/*
 * Computes the grado medio screen's rows from the catalogue alone, fixing the level to Medio for
 * the family and place lookups. Puestos and Estudios read a title's record in asignagm, and
 * Requisitos reads the informa table, which is the same for every title. Titles outside the valid
 * range give empty pages. InformeDelTitulo joins these pages under headings, notes each heading's
 * index in negritas for bold printing, and appends the title's places.
 */
#include "medio_filas.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"
#include "familias_fp.h"
#include "lugares_fp_filas.h"
#include "textos.h"

namespace medio {

namespace g = globales;

namespace {
constexpr lugares::Nivel kNivel = lugares::Nivel::Medio;
std::string Texto(int n) { return std::string(g::Texto(n)); }

// The upper bound is the smaller of the catalogue's title count and kTitulosGm. For example, with
// 40 titles in fp2 and kTitulosGm 38, title 38 passes and 39 fails.
bool Valido(int titulo) { return titulo >= 1 && titulo <= std::min(g::CatFp().fp2.cuenta, g::kTitulosGm); }
}  // namespace

std::vector<Grupo> Grupos() { return familias::Grupos(kNivel); }
int PrimeraExtra() { return familias::PrimeraExtra(kNivel); }
std::vector<int> FamiliasDeGrupo(int gr) { return familias::FamiliasDeGrupo(kNivel, gr); }
std::string NombreFamilia(int f) { return familias::NombreFamilia(kNivel, f); }
std::vector<int> TitulosDeFamilia(int f) { return familias::TitulosDeFamilia(kNivel, f); }
std::string NombreTitulo(int titulo) { return lugares::NombreTitulo(kNivel, titulo); }
int IconoGrupo(int fila) { return familias::IconoGrupo(kNivel, fila); }
int IconoFamilia(int f) { return familias::IconoFamilia(kNivel, f); }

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
    L.push_back(NombreTitulo(titulo) + " (" + Texto(txt::FpGradoMedio) + ")");
    auto seccion = [&](const std::string& cabecera, std::vector<std::string> lineas, bool recortar) {
        L.push_back("** " + cabecera + " **");
        // The index of the heading just pushed is recorded, so it is printed in bold.
        inf.negritas.push_back(static_cast<int>(L.size()) - 1);
        // Blank lines at the end of the study content are dropped, ten at most.
        for (int k = 0; recortar && k < 10 && !lineas.empty() && g::EsBlanco(lineas.back()); ++k) lineas.pop_back();
        L.insert(L.end(), lineas.begin(), lineas.end());
    };
    seccion(Texto(txt::RequisitosAcceso), Requisitos(), false);
    seccion(Texto(txt::PuestosDeTrabajo), Puestos(titulo), false);
    // Only the study content is trimmed at the end. The requirements and jobs keep their blank
    // lines.
    seccion(Texto(txt::QueSeEstudiaFp), Estudios(titulo), true);
    L.push_back(std::string(34, '_'));
    L.push_back("");
    // The places heading is upper-cased and marked bold. The places themselves add their own bold
    // lines through the same negritas vector.
    L.push_back("-" + lugares::Mayusculas(Texto(txt::DondeSeEstudia)));
    inf.negritas.push_back(static_cast<int>(L.size()) - 1);
    L.push_back("");
    lugares::AnadirLugaresDeTitulo(kNivel, titulo, regiones, L, inf.negritas);
    return inf;
}

}  // namespace medio
