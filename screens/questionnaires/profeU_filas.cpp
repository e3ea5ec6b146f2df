/*
 * Reads the questionnaire's sentences, activities and professions, and does the counting behind
 * Tprofe. The ticked long sentences give four-letter codes through Codigos. Candidatas matches
 * those codes against the professions to get short-sentence numbers, and Repartir deals these out
 * over pages. Elegir keeps the ticks within a page or the final list, and PuntuarActividades
 * scores the activities from the final sentences and their ticks. The profession lookups and the
 * studies box (built from IndiceDeEstudios through Caja) then fill the results. Long-sentence
 * marks are 0-based, while short sentences, activities and professions are 1-based numbers stored
 * in 0-based vectors.
 */
#include "profeU_filas.h"

#include <algorithm>
#include <cstdio>

#include "cargadores.h"
#include "catalogo.h"
#include "globales.h"
#include "registros.h"
#include "textos.h"

namespace profe {

namespace g = globales;
namespace col = registros::col;

namespace {
constexpr const char* kBlanco4 = "    ";

std::string T(int n) { return std::string(g::Texto(n)); }

// Each line with 22 blanks appended, so that short lines read blanks. A
// missing file is named: the questionnaire would run empty without a word.
std::vector<std::string> Lineas(const std::string& ruta) {
    std::vector<std::string> v;
    const auto l = g::LeerLineasFichero(ruta);
    if (!l) g::AvisarFaltaFichero(ruta);
    else
        for (auto& s : *l) v.push_back(s + std::string(22, ' '));
    return v;
}

// Columns of a Latin-1 line, display-converted (one character each).
std::string Campo(const std::string& latin1, registros::Columnas c) {
    return g::ConvertirPantalla(registros::TomarColumnas(latin1, c));
}

template <class T>
bool Contiene(const std::vector<T>& v, const T& x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

std::vector<FraseLarga> LeerLargas(const std::string& ruta) {
    std::vector<FraseLarga> v;
    // Only the sentence text is trimmed. The tail keeps its blanks because Codigos reads it at
    // fixed positions.
    for (auto& l : Lineas(ruta)) v.push_back({g::QuitarBlancosFinales(Campo(l, col::fraseLarga)), Campo(l, col::fraseLargaCola)});
    return v;
}

std::vector<FraseCorta> LeerCortas(const std::string& ruta) {
    std::vector<FraseCorta> v;
    for (auto& l : Lineas(ruta))
        v.push_back({Campo(l, col::fraseA), Campo(l, col::fraseB), g::QuitarBlancosFinales(Campo(l, col::fraseTexto))});
    return v;
}

std::vector<Actividad> LeerActividades(const std::string& ruta) {
    std::vector<Actividad> v;
    for (auto& l : Lineas(ruta)) {
        // Lines past kActividades are ignored.
        if (v.size() >= static_cast<std::size_t>(g::kActividades)) break;
        v.push_back({Campo(l, col::actividadCodigo), g::QuitarBlancosFinales(Campo(l, col::actividadNombre))});
    }
    return v;
}

std::vector<Profesion> ProfesionesDelCatalogo() {
    std::vector<Profesion> v;
    const auto& c = g::Cat();
    // Catalogue professions are 1-based, so profession p ends up at v[p-1].
    for (int p = 1; p <= c.numProfesiones; ++p) {
        const auto& x = c.profesion[static_cast<std::size_t>(p)];
        v.push_back({x.codigoA.str(), x.codigoB.str(), g::QuitarBlancosFinales(x.nombre.vista()), x.fraseA, x.fraseB});
    }
    return v;
}

std::vector<std::string> Codigos(const Datos& d, const std::vector<int>& marcadas) {
    std::vector<std::string> v;
    for (int i : marcadas) {
        if (i < 0 || i >= static_cast<int>(d.largas.size())) continue;
        // The tail is padded so that substr(15, 4) exists even for a short tail. Codes sit at
        // positions 0, 5, 10 and 15. For example, the tail "AB12 CD34" gives "AB12" and "CD34",
        // and the blank third slot is skipped. Repeated codes keep their first place.
        const std::string cola = d.largas[static_cast<std::size_t>(i)].cola + std::string(19, ' ');
        for (std::size_t pos : {0u, 5u, 10u, 15u}) {
            const std::string c = cola.substr(pos, 4);
            if (c != kBlanco4 && !Contiene(v, c)) v.push_back(c);
        }
    }
    return v;
}

std::vector<int> Candidatas(const Datos& d, const std::vector<std::string>& codigos) {
    std::vector<int> v;
    // A number past the short sentences (a damaged file) is no candidate.
    const int cortas = static_cast<int>(d.cortas.size());
    auto anadir = [&v, cortas](int n) {
        if (n >= 1 && n <= cortas && !Contiene(v, n)) v.push_back(n);
    };
    // The four passes run codigoA to fraseA, codigoA to fraseB, codigoB to fraseA, then codigoB to
    // fraseB. A number found twice keeps its earliest place, and 0 or out-of-range numbers are
    // skipped.
    for (int pasada = 1; pasada <= 4; ++pasada) {
        const bool porA = pasada <= 2, numeroA = pasada % 2 == 1;
        for (const auto& p : d.profesiones)
            for (const auto& c : codigos)
                if ((porA ? p.codigoA : p.codigoB) == c) anadir(numeroA ? p.fraseA : p.fraseB);
    }
    return v;
}

// The page's slots are read until the first 0 or until porPagina slots (at most kPlazas). A page
// outside 1..kPaginas gives an empty list.
std::vector<int> Reparto::Pagina(int p) const {
    std::vector<int> v;
    if (p < 1 || p > kPaginas) return v;
    for (int s = 1; s <= std::min(porPagina, kPlazas); ++s) {
        const int n = r[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)];
        if (n == 0) break;
        v.push_back(n);
    }
    return v;
}

// Candidates are dealt round-robin, slot by slot across pages. For example, with 10 candidates
// there are 3 pages: page 1 gets c0, c3, c6, c9, page 2 gets c1, c4, c7, and page 3 gets c2, c5,
// c8. No candidates means 0 pages. Candidates beyond paginas times porPagina are not placed.
Reparto Repartir(const std::vector<int>& candidatas) {
    Reparto rep;
    const int k = static_cast<int>(candidatas.size());
    rep.porPagina = 4;
    rep.paginas = (k + 3) / 4;
    if (rep.paginas > kPaginas) {
        rep.paginas = kPaginas;
        rep.porPagina = std::min(kPlazas, (k + 3) / 4);
    }
    std::size_t siguiente = 0;
    for (int s = 1; s <= rep.porPagina; ++s)
        for (int p = 1; p <= rep.paginas && siguiente < candidatas.size(); ++p)
            rep.r[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] = candidatas[siguiente++];
    return rep;
}

void Elegir(std::vector<bool>& marcas, int i, bool listaFinal) {
    if (i < 0 || i >= static_cast<int>(marcas.size())) return;
    marcas[static_cast<std::size_t>(i)] = !marcas[static_cast<std::size_t>(i)];
    const auto elegidas = std::count(marcas.begin(), marcas.end(), true);
    if (listaFinal || elegidas > 2) {
        // Only the clicked line stays: one pick in the final list, a third
        // pick on a page starts the page's picks again.
        const bool esta = listaFinal || marcas[static_cast<std::size_t>(i)];
        std::fill(marcas.begin(), marcas.end(), false);
        marcas[static_cast<std::size_t>(i)] = esta;
    }
}

// elegidas is matched to finales by position. A codigoA match adds 2.5 if that sentence was picked
// and 1.0 if not, and a codigoB match adds 1.25 or 0.5. For example, codigoA of a picked sentence
// plus codigoB of an unpicked one gives 2.5 + 0.5 = 3.0. Activities scoring 0 are left out.
std::vector<PuntoActividad> PuntuarActividades(const Datos& d, const std::vector<int>& finales,
                                               const std::vector<bool>& elegidas) {
    std::vector<PuntoActividad> v;
    for (std::size_t a = 0; a < d.actividades.size(); ++a) {
        PuntoActividad pa{static_cast<int>(a + 1), 0, {}};
        const std::string& codigo = d.actividades[a].codigo;
        for (std::size_t j = 0; j < finales.size(); ++j) {
            const int s = finales[j];
            if (s < 1 || s > static_cast<int>(d.cortas.size())) continue;
            const FraseCorta& f = d.cortas[static_cast<std::size_t>(s - 1)];
            const bool elegida = j < elegidas.size() && elegidas[j];
            if (f.codigoA == codigo) pa.aportes.push_back({s, elegida ? 2.5 : 1.0, elegida, false});
            if (f.codigoB != kBlanco4 && f.codigoB == codigo) pa.aportes.push_back({s, elegida ? 1.25 : 0.5, elegida, true});
        }
        for (const auto& x : pa.aportes) pa.puntos += x.puntos;
        if (pa.puntos > 0) v.push_back(pa);
    }
    // Exchange sort, best first: only a strictly smaller score moves down.
    for (std::size_t p = 1; p < v.size(); ++p)
        for (std::size_t j = v.size() - 1; j >= p; --j)
            if (v[j - 1].puntos < v[j].puntos) std::swap(v[j - 1], v[j]);
    return v;
}

// Sentence number 0 gives no professions. A profession whose name is already listed is skipped, so
// the first number with that name is the one kept. Numbers are 1-based.
std::vector<int> ProfesionesDeFrase(const Datos& d, int frase) {
    std::vector<int> v;
    std::vector<std::string> nombres;
    if (frase == 0) return v;
    for (std::size_t p = 0; p < d.profesiones.size(); ++p) {
        const Profesion& x = d.profesiones[p];
        if ((x.fraseA == frase || x.fraseB == frase) && !Contiene(nombres, x.nombre)) {
            nombres.push_back(x.nombre);
            v.push_back(static_cast<int>(p + 1));
        }
    }
    return v;
}

// Unlike ProfesionesDeFrase, this does not merge professions that share a name.
std::vector<int> ProfesionesDeActividad(const Datos& d, int actividad) {
    std::vector<int> v;
    if (actividad < 1 || actividad > static_cast<int>(d.actividades.size())) return v;
    const std::string& c = d.actividades[static_cast<std::size_t>(actividad - 1)].codigo;
    for (std::size_t p = 0; p < d.profesiones.size(); ++p)
        if (d.profesiones[p].codigoA == c || d.profesiones[p].codigoB == c) v.push_back(static_cast<int>(p + 1));
    return v;
}

// The index has slots 0..kProfesiones, and slot 0 stays empty. poner drops profession numbers
// outside 1..kProfesiones, including 0. Each study list is capped at kEstudiosDeUnTipo, so earlier
// studies in catalogue order win. Each Estudio's number is its 1-based place in its own source.
Indice IndiceDeEstudios(const std::vector<std::string>& fp2, const std::vector<std::array<int, 3>>& fpm) {
    Indice ind(static_cast<std::size_t>(g::kProfesiones + 1));
    auto poner = [&ind](int p, std::vector<Estudio> Estudios::*lista, const std::string& nombre, int numero) {
        if (p < 1 || p > g::kProfesiones) return;
        auto& l = ind[static_cast<std::size_t>(p)].*lista;
        if (l.size() < static_cast<std::size_t>(kEstudiosDeUnTipo)) l.push_back({nombre, numero});
    };
    const auto& c = g::Cat();
    for (int d = 1; d <= c.carreran.cuenta; ++d)
        for (int f = 5; f <= 8; ++f) poner(g::CampoGrado(d, f), &Estudios::grados, g::NombreGrado(d), d);
    for (int t = 1; t <= c.fp.cuenta; ++t)
        for (int e = 18; e <= 23; ++e)
            poner(c.datfps.r.en(static_cast<std::size_t>(t), static_cast<std::size_t>(e)), &Estudios::superior,
                  g::Recortar(c.fp.linea(t)), t);
    for (std::size_t t = 0; t < fp2.size() && t < fpm.size(); ++t)
        for (int p : fpm[t]) poner(p, &Estudios::medio, g::Recortar(fp2[t]), static_cast<int>(t + 1));
    return ind;
}

namespace {
// A profession's studies box, line by line, with what each line names.
std::vector<EstudioEnLinea> Caja(const Indice& ind, int profesion) {
    std::vector<EstudioEnLinea> v;
    if (profesion < 1 || profesion >= static_cast<int>(ind.size())) return v;
    const Estudios& e = ind[static_cast<std::size_t>(profesion)];
    auto bloque = [&v](const std::string& cabecera, Clase clase, const std::vector<Estudio>& estudios) {
        if (estudios.empty()) return;
        v.push_back({Clase::Ninguna, 0, "      " + cabecera + ":"});
        for (const auto& s : estudios) v.push_back({clase, s.numero, s.nombre});
    };
    bloque(T(txt::GradosUniversitariosProfesion), Clase::Grado, e.grados);
    bloque(T(txt::FpGradoSuperior), Clase::Superior, e.superior);
    bloque(T(txt::FpGradoMedio), Clase::Medio, e.medio);
    if (v.size() > static_cast<std::size_t>(kLineasEstudios)) v.resize(kLineasEstudios);
    return v;
}
}  // namespace

// Both this function and EstudioDeLinea rebuild the same box, so shown line i matches
// EstudioDeLinea(ind, profesion, i) while the index and profession stay unchanged.
std::vector<std::string> LineasEstudios(const Indice& ind, int profesion) {
    std::vector<std::string> v;
    for (auto& l : Caja(ind, profesion)) v.push_back(std::move(l.nombre));
    return v;
}

EstudioEnLinea EstudioDeLinea(const Indice& ind, int profesion, int linea) {
    const auto caja = Caja(ind, profesion);
    // A line outside the box gives a default EstudioEnLinea.
    if (linea < 0 || linea >= static_cast<int>(caja.size())) return {};
    return caja[static_cast<std::size_t>(linea)];
}

// The first line is the activity's name and score with two decimals, for example "name: 3.00".
// Each contribution line begins with two blanks, which is what Tprofe's ListPorque drawing uses to
// show it as detail. The Elegida mark is added only when that text is not empty.
std::vector<std::string> LineasPorque(const Datos& d, const PuntoActividad& p) {
    std::vector<std::string> v;
    if (p.actividad < 1 || p.actividad > static_cast<int>(d.actividades.size())) return v;
    char cifra[16];
    std::snprintf(cifra, sizeof cifra, "%.2f", p.puntos);
    v.push_back(d.actividades[static_cast<std::size_t>(p.actividad - 1)].nombre + ": " + cifra);
    for (const auto& a : p.aportes) {
        std::snprintf(cifra, sizeof cifra, "+%.2f", a.puntos);
        v.push_back(std::string("  ") + cifra + "  " + d.cortas[static_cast<std::size_t>(a.frase - 1)].texto +
                    (a.elegida && !T(txt::Elegida).empty() ? "  " + T(txt::Elegida) : std::string()));
    }
    return v;
}

}  // namespace profe
