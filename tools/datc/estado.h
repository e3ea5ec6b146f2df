// The compiler's working state, private to tools/datc: the tables each step
// leaves for the steps after it, the readers of tables, blocks and line files,
// and the checks every step shares. The steps themselves live by area in
// grados.cpp, fp.cpp, cuestionarios.cpp, geografia.cpp and lineas.cpp; their
// order is kept in one place, Estado::todo() in datc.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datc.h"
#include "globales.h"
#include "registros.h"

namespace datc {

namespace fs = std::filesystem;
using registros::PonerColumnas;
namespace col = registros::col;

inline const char* const kIdiomas[] = {"", "catVal/", "galego/", "euskera/"};
inline const std::string kCodigosFamilia = "123456789ABCDEFGHIJKLMNOPQ";
// The largest source is some 200 KB: anything past this is no source.
inline constexpr std::size_t kTopeFuente = 4u << 20;

using globales::Recortar;  // spaces, tabs and line ends at both ends
std::vector<std::string> Partir(const std::string& s, char sep);
// A comma-separated cell: trimmed items, empty ones dropped.
std::vector<std::string> Lista(const std::string& s);
bool Entero(const std::string& s, int& v);
std::string DosCifras(int n);
std::string QuitarFinal(std::string s);
// 1-26 for a family code of kCodigosFamilia, 0 otherwise.
int NumeroFamilia(const std::string& codigo);

struct Fila {
    int linea = 0;
    std::vector<std::string> c;
};

struct Tsv {
    std::string nombre;  // relative to the sources folder
    bool existe = false;
    std::map<std::string, std::size_t> col;
    std::vector<Fila> filas;
    bool tiene(const std::string& c) const { return col.count(c) > 0; }
    std::string get(const Fila& f, const std::string& c) const {
        auto it = col.find(c);
        if (it == col.end() || it->second >= f.c.size()) return {};
        return f.c[it->second];
    }
};

// Where a text comes from: the row of the language's translation, or the
// Castilian row it falls back to. Width checks name it.
struct Origen {
    std::string fichero;
    int linea = 0;
};

struct Bloques {
    std::string nombre;
    bool existe = false;
    std::map<std::string, std::pair<int, std::vector<std::string>>> porClave;  // key -> line, lines
};

struct Compilador::Estado {
    fs::path fuentes;
    std::vector<Diagnostico>& errores;
    std::vector<Diagnostico>& avisos;
    std::map<std::string, std::string>& salida;
    std::map<std::string, std::size_t>& respaldo;  // language folder -> Castilian lines it still uses

    // Cross-reference tables filled as the steps run (Castilian numbering).
    std::map<std::string, int> profesiones, frasesCortas, gruposGrados, universidades,
        requisitosFp, fpSup, fpMed, pcpi, cabecerasSup, cabecerasMed;
    std::set<std::string> actividades;
    std::map<int, int> gradoPorCodigo;         // degree code -> record
    std::map<int, int> regionUniversidad;      // lugar line -> region
    std::set<int> universidadesPublicas;       // lugar lines of nota_tipo "pública"
    std::map<int, std::string> nombreUniversidad;  // lugar line -> 35-char Latin-1 name
    std::set<int> cabecerasSupLineas, cabecerasMedLineas, cabecerasPcpiLineas;
    int lineasMateriasp = 0, lineasCualidad = 0, lineasInteres = 0, lineasCuestion = 0;
    int lineasFpSup = 0, lineasFpMed = 0;
    std::map<std::string, std::vector<std::string>> lineasFuente;  // for alignment checks
    std::map<std::string, std::vector<std::string>> lineasIdioma;  // language + file -> lines, each language file read
    std::map<int, std::array<int, 3>> estudiosPorProfesion;  // degrees, GS, GM titles citing a profession
    std::map<int, int> titulosPorFamiliaMed;   // fp_medio family number -> its title lines
    int familiasMed = 0;

    void error(const std::string& f, int fila, const std::string& regla, const std::string& t) {
        errores.push_back({f, fila, regla, t});
    }
    void aviso(const std::string& f, int fila, const std::string& regla, const std::string& t) {
        avisos.push_back({f, fila, regla, t});
    }

    std::string L1(const std::string& utf8, const std::string& f, int fila);

    bool existe(const std::string& rel) const;
    // The bytes of a source: a plain file of at most kTopeFuente bytes, else
    // an error naming it and false.
    bool leerFuente(const std::string& rel, std::string& todo);

    std::vector<std::string> leerLineas(const std::string& rel);
    Tsv leerTsv(const std::string& rel, const std::vector<std::string>& obligatorias);
    Bloques leerBloques(const std::string& rel);
    // A language's block file, or the Castilian one (counted and warned) when
    // the language has none.
    Bloques bloquesDe(const std::string& lang, const std::string& fich);

    // Translation of a table: key column -> row, checked against the Castilian keys.
    std::map<std::string, std::pair<Tsv, std::map<std::string, std::size_t>>> trad;
    const std::string* traduccion(const std::string& idioma, const std::string& fich,
                                  const std::string& clave, const std::string& columna,
                                  const std::string& colClave, const std::set<std::string>& claves,
                                  int* linea = nullptr);

    void poner(const std::string& idioma, const std::string& nombre, std::string bytes) {
        salida[idioma + nombre] = std::move(bytes);
    }
    static std::string Unir(const std::vector<std::string>& lineas);
    void ponerLineas(const std::string& idioma, const std::string& nombre,
                     const std::vector<std::string>& lineas) {
        poner(idioma, nombre, Unir(lineas));
    }

    // The `fuente` cell of a row of marks: oficial or ejemplo when the row has
    // a mark, empty when it has none; anything else is reported under `regla`.
    char MarcaFuente(const Tsv& t, const Fila& f, bool conNota, const std::string& regla);

    void capacidad(const std::string& f, std::size_t n, std::size_t max, const std::string& regla,
                   const std::string& que);
    // A table of more than `max` rows: named at its first row too many.
    void capacidad(const Tsv& t, std::size_t max, const std::string& regla, const std::string& que);
    // A text longer than `max` letters (the Latin-1 text has one byte a
    // letter, as the program counts them once converted): an error, since the
    // program would cut it; a warning where the limit is only advice.
    void ancho(const std::string& f, int fila, const std::string& latin1, std::size_t max,
               const std::string& regla, const std::string& que, bool grave = true);
    void ancho(const Origen& o, const std::string& latin1, std::size_t max, const std::string& regla,
               const std::string& que, bool grave = true) {
        ancho(o.fichero, o.linea, latin1, max, regla, que, grave);
    }

    // ------------------------------------------------------------------
    // Line files: line N of the source is line N of the program's file.
    struct FicheroLineas {
        std::string fuente;
        std::string destino;
        bool idioma;
        std::size_t maxLineas;
        std::size_t minLineas;
        std::size_t maxAncho;   // characters of a line (0: no limit)
        std::size_t columnasCodigo;  // leading columns equal in every language
        std::size_t sinCodigo = 0;   // leading lines of free text, with no code columns
    };

    std::vector<std::string> lineasDe(const std::string& rel);
    void compilarLineas(const FicheroLineas& d);

    // Runs `paso(idioma)` for the four languages of a language-dependent table.
    void porIdioma(const std::function<void(const std::string&)>& paso) {
        for (const char* i : kIdiomas) paso(i);
    }
    static std::set<std::string> Claves(const Tsv& t, const std::string& c);
    // Texts of column `c` of each row in a language, Latin-1; `origenes`
    // gets the file and line each one comes from.
    std::vector<std::string> textos(const Tsv& t, const std::string& idioma, const std::string& colClave,
                                    const std::string& c, std::vector<Origen>* origenes = nullptr);
    // Unique keys, reported otherwise; returns key -> 1-based row number.
    // A table of codes and names that becomes one line file per language:
    // codes numbered (rule `reglaCodigo`), names held to `max` characters.
    std::map<std::string, int> lineasDeNombres(const std::string& fuente, const std::string& columna,
                                               const std::string& reglaCodigo, const std::string& reglaAncho,
                                               std::size_t max, const std::string& destino) {
        Tsv t = tabla(fuente, {"codigo", columna});
        auto numeros = numerar(t, "codigo", reglaCodigo);
        porIdioma([&](const std::string& lang) {
            std::vector<Origen> o;
            auto v = textos(t, lang, "codigo", columna, &o);
            for (std::size_t i = 0; i < v.size(); ++i) ancho(o[i], v[i], max, reglaAncho, columna == "nombre" ? "name" : "text");
            ponerLineas(lang, destino, v);
        });
        return numeros;
    }
    std::map<std::string, int> numerar(const Tsv& t, const std::string& c, const std::string& regla);
    Tsv tabla(const std::string& rel, const std::vector<std::string>& cols);
    // Resolves a list of codes against `m`: each must exist, no repeats, at most `max`.
    std::vector<int> refs(const Tsv& t, const Fila& f, const std::string& c,
                          const std::map<std::string, int>& m, std::size_t max, const std::string& regla,
                          const std::string& destino);

    // The steps, in the order todo() runs them.
    void todo();
    void textosInterfaz();           // lineas.cpp
    void nombresTextos();            // nombres_textos.cpp
    void actividadesYProfesiones();  // cuestionarios.cpp
    void universidadesYGrados();     // grados.cpp
    void otros();                    // grados.cpp
    void cuestionarios();            // cuestionarios.cpp
    void formacionProfesional();     // fp.cpp
    void contenidoLineas();          // lineas.cpp
    void codigosCuesgm();            // cuestionarios.cpp
    void detallesProfesiones();      // cuestionarios.cpp
    void familias();                 // fp.cpp
    void pcpi_();                    // fp.cpp
    void certificados();             // fp.cpp
    void estadistica();              // fp.cpp
    void geografia();                // geografia.cpp
    void traducciones();             // traducciones.cpp

    // Parts of the steps, one a data file or a family of them.
    struct Grados {
        Tsv tabla;                  // grados.tsv
        registros::DatGrados dg;
        int registros = 0;          // rows of grados.tsv, one record each
    };
    void lugar();
    Grados grados();
    std::map<int, std::string> notasCorte(const Grados& g);
    std::map<int, int> dobles();
    void rejillasUniversidades(const Grados& g, const std::map<int, std::string>& unis,
                               const std::map<int, int>& pares);
    void textosGrados();
    std::set<std::string> regiones();
    Tsv lugaresYTitulos(const std::set<std::string>& clavesLugar);
    Tsv comarcas();
    Tsv zonasMadrid();
    void codigosMaterias();
    void codigosInforma();
    void codigosFps();
    void codigosArtisticos();
    void codigosInformaL();
    void codigosMateriasL();
    void anchosItinerar();
    std::string codigoActividad(const Tsv& t, const Fila& f, const std::string& c, bool obligatoria);
    void activida();
    void fracortas();
    void fralargas();
    void profesio();
    Tsv registrosFp(bool sup);
    void textosFp(bool sup, const Tsv& t);

    struct Lugar {
        int lista;
        char codigo, zona;
        std::string localidad;  // Latin-1
        int linea;
    };
    std::vector<Lugar> lugares;
    // Warns about towns of the place lists that name no municipality (localidades.cpp).
    void localidades(const Tsv& lu, const Tsv& zonas);
    void bloquesLugares(const std::set<std::string>& comarcas, const std::set<std::string>& zonas);
    // The study page of a title: explanation lines 1-5, a "-" heading on 6, modules after.
    // Every title of the table has its block in the Castilian block file.
    void bloquesDeTitulos(bool sup, const Tsv& t, const Bloques& b);
    void formaBloque(const std::string& f, int cab, const std::vector<std::string>& v, bool sup);
};

}  // namespace datc
