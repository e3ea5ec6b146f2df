// Three students run through the four questionnaires on the shipped data:
// a good student who wants to work in health, a practical one who likes
// engines and struggles at school, a creative one. Each must get the
// results a guidance teacher would expect of them, and the three must
// differ: a change to the statements, groups, sentences or professions
// that blurs them fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"
#include "itineraries/itinerarios_filas.h"
#include "questionnaires/formconsejo_filas.h"
#include "questionnaires/profeU_filas.h"
#include "vocational/cuestionario_gm.h"

namespace it = itinerarios;

namespace {

// One student's answers to all four questionnaires and the results expected of them; the fields up
// to itemGm are what the tests feed in, and those from nota on are what they compare against.
struct Perfil {
    const char* nombre;
    // School questionnaire: habits 0..1 for the first part, the itineraries
    // liked in the second, first-part statements answered at the bottom.
    double habitos;
    // gustan holds indices into GruposDelCatalogo(), and every second-part question in those
    // groups gets the top answer; flojos holds first-part question numbers that are forced to 1.
    std::vector<int> gustan, flojos;
    std::vector<int> cualidades, intereses;   // advice questionnaire, 1-based items
    std::vector<std::string> largas, cortas;  // professions: sentence keys
    std::string mejor;
    std::vector<int> enunciadosGm;            // GM questionnaire, page 1 rows
    // Called with the text of each page-2 item of the GM questionnaire; true means the student
    // marks that item.
    std::function<bool(const std::string&)> itemGm;
    // What they should get.
    double nota;
    int itinerario;
    std::string recomendacion;
    bool otraOpcion;
    std::vector<int> controlesFlojos;         // groups 14-19 under 6
    std::vector<int> consejo;                 // three best itineraries of the averages
    // How many candidates profe::Candidatas must return for the marked long sentences.
    std::size_t candidatas;
    std::string actividad;                    // best activity's name
    double puntosActividad;
    std::string profesion;                    // the best sentence's first profession
    std::vector<std::string> titulosGm;
};

// Built once on first use and shared by every test and by the name generator below; a test's
// parameter is an index into this vector.
const std::vector<Perfil>& Alumnos() {
    static const std::vector<Perfil> v = {
        {"Lucia", 0.9, {3}, {}, {3, 7, 8, 10, 18, 19, 28, 29}, {1, 3, 4, 9, 18, 34}, {"L_AYUDAR", "L_CIENCIA"},
         {"S_CURAR", "S_CUIDAR", "S_LAB", "S_INVEST", "S_AYUDAR"}, "S_CURAR", {3, 10},
         [](const std::string& t) { return t.find("pacientes") != std::string::npos || t.find("urgencias") != std::string::npos || t.find("laboratorio") != std::string::npos; },
         10.0, 3, "Ciencias de la Salud", false, {}, {3, 2, 1}, 37, "Sanidad y cuidado de la salud", 4.5, "Médico/a",
         {"Operaciones de Laboratorio", "Cuidados Auxiliares de Enfermería", "Emergencias Sanitarias", "Farmacia y Parafarmacia"}},
        {"Marcos", 0.5, {4}, {7, 10, 15, 16, 17, 18, 29, 30, 31}, {1, 4, 9, 26, 27, 20}, {5, 6, 7, 32}, {"L_MANOS", "L_MOVER", "L_TECNO"},
         {"S_ARREGLAR", "S_MAQUINA", "S_CONDUCIR", "S_ELECTR"}, "S_ARREGLAR", {1, 9, 2},
         [](const std::string& t) { return t.find("coches") != std::string::npos || t.rfind("Reparar tractores", 0) == 0 || t.find("eléctrica") != std::string::npos; },
         3.4, 4, "Ingeniería y Arquitectura", false, {15, 16, 17, 19}, {4, 1, 11}, 40, "Industria, mecánica, electricidad y electrónica", 3.25,
         "Técnico/a en sistemas microinformáticos",
         {"Instalaciones Eléctricas y Automáticas", "Electromecánica de Vehículos Automóviles", "Carrocería", "Electromecánica de Maquinaria"}},
        {"Sara", 0.65, {11, 6}, {16, 17}, {1, 2, 11, 14, 15, 27, 35, 24}, {10, 16, 26, 27, 28, 31}, {"L_CREAR", "L_ESCENA"},
         {"S_DIBUJAR", "S_IMAGEN", "S_ACTUAR", "S_MODA"}, "S_DIBUJAR", {7},
         [](const std::string& t) { return t.find("fotograf") != std::string::npos || t.find("Escuela de Arte") != std::string::npos || t.find("cerámica") != std::string::npos; },
         6.9, 11, "Enseñanzas Artísticas", true, {17}, {11, 6, 5}, 25, "Artes plásticas, diseño y artesanía", 4.0, "Diseñador/a de videojuegos",
         {"Laboratorio de Imagen", "Operaciones de Fabricación de Productos Cerámicos", "Artes Plásticas y Diseño (grado medio)"}},
    };
    return v;
}

// Row number (1-based) of each key of a source table, in file order.
std::map<std::string, int> Claves(const std::string& tabla) {
    // If the file does not open, the loop reads nothing and the map stays empty, so a later .at()
    // on it throws.
    std::ifstream in(std::string(TASMIRA_DATASRC) + "/" + tabla);
    std::map<std::string, int> m;
    bool cabecera = false;
    int n = 0;
    // Blank and '#' lines are skipped, and the first remaining line is taken as the header; each
    // later line maps its text up to the first tab to its count, e.g. header then "L_AYUDAR\t…"
    // and "L_CIENCIA\t…" give 1 and 2.
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#') continue;
        if (!cabecera) {
            cabecera = true;
            continue;
        }
        // With no tab, find gives npos and the whole line becomes the key; a repeated key keeps
        // the later row number.
        m[l.substr(0, l.find('\t'))] = ++n;
    }
    return m;
}

class Perfiles : public ::testing::TestWithParam<int> {
protected:
    // Runs once for the whole suite: warnings go to a no-op callback, then globals, catalogues and
    // itinerary tables are loaded from TASMIRA_DATA; TearDownTestSuite frees them and clears the
    // callback.
    static void SetUpTestSuite() {
        globales::PonerAvisador([](const std::string&) {});
        globales::OpcionesArranque op;
        op.dirPrograma = std::string(TASMIRA_DATA) + "/";
        ASSERT_TRUE(globales::IniciarGlobales(op));
        ASSERT_TRUE(globales::CargarCatalogoFijo());
        ASSERT_TRUE(globales::CargarCatalogoIdioma());
        ASSERT_TRUE(globales::CargarCatalogoFpUnaVez());
        ASSERT_TRUE(it::CargarTablas());
    }
    static void TearDownTestSuite() {
        globales::LiberarGlobales();
        globales::PonerAvisador(nullptr);
    }
};

TEST_P(Perfiles, SchoolQuestionnaire) {
    const Perfil& p = Alumnos()[static_cast<std::size_t>(GetParam())];
    const auto grupos = it::GruposDelCatalogo();
    std::set<int> gustan;
    // The question numbers of all liked groups are merged into a set, so a question in two liked
    // groups is counted once.
    for (int g : p.gustan) gustan.insert(grupos[static_cast<std::size_t>(g)].begin(), grupos[static_cast<std::size_t>(g)].end());
    const auto& cu = it::Datos().cuestion;
    it::Respuestas r;
    for (int i = 1; i <= cu.cuenta; ++i) {
        it::Pregunta q = it::LeerPregunta(cu.linea(i));
        // Highest answer value for the question's scale: scale 2 gives 2, scales 3 and 4 give 4,
        // scale 5 gives 5, and any other scale gives 1.
        const int tope = q.escala == 2 ? 2 : q.escala == 3 || q.escala == 4 ? 4 : q.escala == 5 ? 5 : 1;
        if (i <= it::kPrimeraParte) {
            const bool flojo = std::find(p.flojos.begin(), p.flojos.end(), i) != p.flojos.end();
            // Habits are scaled onto 1..tope and rounded, e.g. habitos 0.65 with tope 4 gives 1 +
            // nearbyint(1.95) = 3, and 0.5 with tope 5 gives 1 + 2 = 3.
            q.estado = flojo ? 1 : std::max(1, std::min(tope, 1 + static_cast<int>(std::nearbyint(p.habitos * (tope - 1)))));
        } else {
            // Liked questions get the top answer; on scales 3 and 4, unliked questions whose
            // number is a multiple of 3 get 2, so not every unliked answer is the minimum.
            q.estado = gustan.count(i) ? tope : (q.escala == 3 || q.escala == 4) && i % 3 == 0 ? 2 : 1;
        }
        r.filas.push_back(q);
    }
    EXPECT_NEAR(it::Nota(r), p.nota, 0.05);
    const auto a = it::AnalizarCompleto(r, grupos);
    EXPECT_EQ(a.primero, p.itinerario);
    EXPECT_NE(a.recomendacion1.find(p.recomendacion), std::string::npos) << a.recomendacion1;
    EXPECT_EQ(!a.recomendacion2.empty(), p.otraOpcion) << a.recomendacion2;
    std::vector<int> flojos;
    for (int g = 14; g <= 19; ++g)
        if (a.notaA[static_cast<std::size_t>(g)] < 6) flojos.push_back(g);
    EXPECT_EQ(flojos, p.controlesFlojos);
}

TEST_P(Perfiles, AdviceQuestionnaire) {
    const Perfil& p = Alumnos()[static_cast<std::size_t>(GetParam())];
    const int n = consejo::NumItinerarios();
    auto puntos = [n](consejo::Parte parte, const std::vector<int>& items) {
        // marcas is 0-based over all kElementos items, while the profile's items are 1-based,
        // hence i - 1.
        std::vector<bool> marcas(consejo::kElementos);
        for (int i : items)
            if (parte == consejo::Parte::Intereses) marcas[static_cast<std::size_t>(i - 1)] = true;
            else if (!marcas[static_cast<std::size_t>(i - 1)]) consejo::MarcarCualidad(marcas, i - 1);
        std::vector<int> elegidos;
        for (std::size_t i = 0; i < marcas.size(); ++i)
            if (marcas[i]) elegidos.push_back(static_cast<int>(i + 1));
        return consejo::Puntuar(elegidos, consejo::ListasDeParte(parte), n);
    };
    const auto medias = consejo::Medias(puntos(consejo::Parte::Cualidades, p.cualidades),
                                        puntos(consejo::Parte::Intereses, p.intereses), n);
    const auto orden = consejo::Clasificar(medias, n).orden;
    ASSERT_GE(orden.size(), 3u);
    // Only the first three of the ranking are compared, in order.
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 3), p.consejo);
}

TEST_P(Perfiles, ProfessionsQuestionnaire) {
    const Perfil& p = Alumnos()[static_cast<std::size_t>(GetParam())];
    profe::Datos d{profe::LeerLargas(globales::RutaIdioma("fralargas")), profe::LeerCortas(globales::RutaIdioma("fracortas")),
                   profe::LeerActividades(globales::RutaIdioma("activida")), profe::ProfesionesDelCatalogo()};
    const auto largas = Claves("frases_largas.tsv"), cortas = Claves("frases_cortas.tsv");
    std::vector<int> marcadas;
    // Long-sentence keys become 0-based row indices for Codigos.
    for (const auto& k : p.largas) marcadas.push_back(largas.at(k) - 1);
    const auto candidatas = profe::Candidatas(d, profe::Codigos(d, marcadas));
    EXPECT_EQ(candidatas.size(), p.candidatas);
    // Up to two of each page's sentences, those the student would pick.
    std::set<int> suyas;
    // Short-sentence keys stay 1-based, the numbering that the page lists from Repartir are
    // compared against.
    for (const auto& k : p.cortas) suyas.insert(cortas.at(k));
    const auto reparto = profe::Repartir(candidatas);
    std::vector<int> finales;
    std::vector<bool> elegidas;
    for (int pag = 1; pag <= reparto.paginas; ++pag) {
        int tomadas = 0;
        for (int s : reparto.Pagina(pag))
            if (suyas.count(s) && tomadas++ < 2) {
                finales.push_back(s);
                // elegidas runs parallel to finales and is true only at the best sentence.
                elegidas.push_back(s == cortas.at(p.mejor));
            }
    }
    // Exactly one true means the best sentence is a candidate and is among the first two taken on
    // its page.
    ASSERT_EQ(std::count(elegidas.begin(), elegidas.end(), true), 1) << "the best sentence is no candidate";
    const auto act = profe::PuntuarActividades(d, finales, elegidas);
    ASSERT_FALSE(act.empty());
    // Activity numbers are 1-based, and only a prefix of the name, as long as the expected text,
    // is compared.
    EXPECT_EQ(d.actividades[static_cast<std::size_t>(act[0].actividad - 1)].nombre.substr(0, p.actividad.size()), p.actividad);
    EXPECT_DOUBLE_EQ(act[0].puntos, p.puntosActividad);
    const auto profesiones = profe::ProfesionesDeFrase(d, cortas.at(p.mejor));
    ASSERT_FALSE(profesiones.empty());
    // Profession numbers are 1-based; the name is trimmed before it is compared.
    EXPECT_EQ(globales::Recortar(d.profesiones[static_cast<std::size_t>(profesiones[0] - 1)].nombre), p.profesion);
}

TEST_P(Perfiles, GradoMedioQuestionnaire) {
    const Perfil& p = Alumnos()[static_cast<std::size_t>(GetParam())];
    cuesgm::Marcas m;
    // Page-1 rows give answers, the answers give the page-2 items, and each item whose text the
    // profile accepts has its code marked.
    for (int item : cuesgm::ItemsDePagina2(cuesgm::Respuestas(p.enunciadosGm)))
        if (p.itemGm(cuesgm::TextoItem(item))) cuesgm::Marcar(cuesgm::CodigoItem(item), m);
    std::vector<std::string> titulos;
    for (const auto& f : cuesgm::Resultado(m, "Familia"))
        if (f.titulo) titulos.push_back(globales::Recortar(f.texto));
    EXPECT_EQ(titulos, p.titulosGm);
}

// One instance per profile; each is named after the student, e.g.
// Alumnos/Perfiles.SchoolQuestionnaire/Lucia.
INSTANTIATE_TEST_SUITE_P(Alumnos, Perfiles, ::testing::Range(0, static_cast<int>(Alumnos().size())),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Alumnos()[static_cast<std::size_t>(i.param)].nombre); });

}  // namespace
