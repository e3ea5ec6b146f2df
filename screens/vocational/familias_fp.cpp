#include "familias_fp.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"

namespace familias {

namespace g = globales;

namespace {
const g::Tabla60& Nombres(Nivel n) { return n == Nivel::Medio ? g::CatFp().fp2Familias : g::Cat().fpFamilias; }
const g::Tabla60& Titulos(Nivel n) { return n == Nivel::Medio ? g::CatFp().fp2 : g::Cat().fp; }

// The grado medio titles' records (their family) are read once per program
// folder; the screens that own the file report it when it is missing.
const registros::DatFpm* RegistrosMedio() {
    static std::string carpeta;
    static std::unique_ptr<registros::DatFpm> d;
    std::error_code e;
    const std::string aqui = std::filesystem::current_path(e).string();
    if (!d || carpeta != aqui) {
        carpeta = aqui;
        d = std::make_unique<registros::DatFpm>();
        if (!registros::LeerFichero(registros::DatFpm::fichero, *d)) d->r = {};
    }
    return d.get();
}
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

int FamiliaProfesional(Nivel n, int f) {
    const auto titulos = TitulosDeFamilia(n, f);
    for (int t : titulos) {
        const auto fila = static_cast<std::size_t>(t);
        const int cod = n == Nivel::Medio ? RegistrosMedio()->r.en(fila, registros::FpmCampo::familia)
                                          : g::Cat().datfps.r.en(fila, registros::FpsCampo::familia);
        if (cod >= 1 && cod <= kFamiliasProfesionales) return cod;
    }
    // The art-and-design studies are the list's last line and carry no family.
    if (!titulos.empty() && titulos.back() == Titulos(n).cuenta) return kArtesYArtesanias;
    return 0;
}

int IconoDeFamiliaProfesional(int familia) {
    // sports, administration, agriculture, graphic arts, arts and crafts,
    // trade, building, electricity, energy and water; mechanics, hospitality,
    // personal image, image and sound, food, extractive industries,
    // computing, installation, wood, maritime, chemistry, health, safety and
    // environment, community services, textiles, vehicles, glass.
    static constexpr int kIcono[kFamiliasProfesionales] = {1,  31, 39, 2,  42, 32, 4,  3,  36, 28, 33, 34, 0,
                                                           18, 9,  37, 19, 12, 38, 8,  35, 21, 16, 40, 14, 41};
    return familia >= 1 && familia <= kFamiliasProfesionales ? kIcono[familia - 1] : 9;
}

int FamiliaDeCodigo(char codigo) {
    if (codigo >= '1' && codigo <= '9') return codigo - '0';
    if (codigo >= 'A' && codigo < 'A' + kFamiliasProfesionales - 9) return codigo - 'A' + 10;
    return 0;
}

int IconoFamilia(Nivel n, int f) { return IconoDeFamiliaProfesional(FamiliaProfesional(n, f)); }

int IconoGrupo(Nivel n, int fila) {
    const auto fams = FamiliasDeGrupo(n, fila + 1);
    return fams.empty() ? 9 : IconoFamilia(n, fams[0]);
}

}  // namespace familias
