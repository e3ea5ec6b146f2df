// The catalogue loaders over a copy of the shipped data set in which one file
// is replaced: the input is the file's name, a NUL byte and its new content
// (a name that is none of the data files picks one by its hash). Covered:
// the text table, the plain and language tables of the catalogue, the FP
// catalogue, and the queries that index one table with numbers from another.
#include <algorithm>
#include <vector>

#include "ajustes.h"
#include "catalogo.h"
#include "catalogo_fp.h"
#include "comun.h"
#include "textos.h"

namespace {

namespace fs = std::filesystem;

struct Datos {
    std::vector<std::string> nombres;  // files of the data folder's top level
    std::vector<std::string> originales;
};

Datos& Preparar() {
    static Datos d = [] {
        Datos d;
        fuzz::Callar();
        const std::string dir = fuzz::Scratch() + "datos/";
        fs::create_directories(dir);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(fuzz::CarpetaDatos(), ec)) {
            if (!e.is_regular_file()) continue;
            const std::string n = e.path().filename().string();
            // Pictures are gdk-pixbuf's to parse, the store is the settings
            // fuzzer's; executables and the like are no data.
            const std::string ext = e.path().extension().string();
            if (ext == ".bmp" || ext == ".png" || ext == ".jpg" || ext == ".pdf" || ext == ".svg" ||
                n == ajustes::kFicheroAjustes || n.starts_with("tasmira") || n.starts_with("."))
                continue;
            fs::copy_file(e.path(), dir + n, fs::copy_options::overwrite_existing, ec);
            d.nombres.push_back(n);
        }
        std::sort(d.nombres.begin(), d.nombres.end());
        for (const auto& n : d.nombres) d.originales.push_back(fuzz::Leer(dir + n));
        if (d.nombres.empty()) {
            std::fprintf(stderr, "no data files in %s (set TASMIRA_FUZZ_DATOS)\n", fuzz::CarpetaDatos().c_str());
            std::abort();
        }
        fs::current_path(dir);  // the program reads its data by plain name
        globales::DirPrograma = dir;
        globales::CarpetaIdioma.clear();
        globales::UsarCarpetaIdioma = false;
        return d;
    }();
    return d;
}

void Consultar() {
    using namespace globales;
    const Catalogo& c = Cat();
    for (int g = 0; g <= NumGrados() + 1; ++g) {
        (void)NombreGrado(g);
        (void)NotasDelGrado(g);
        (void)HayNotasDeEjemplo(g);
        for (int campo = 0; campo <= registros::kCamposGrado + 1; ++campo) (void)CampoGrado(g, campo);
    }
    // Each university's grid scans every degree: the ends of the table only.
    const int n = c.numUniversidades;
    for (int u : {-1, 0, 1, 2, n / 2, n - 1, n, n + 1, kUniversidades, kUniversidades + 1}) {
        (void)NotasDeUniversidad(u);
        (void)GrupoDoblesDe(u);
    }
    for (int j = 0; j <= c.numDobles + 1; ++j)
        for (int p = 0; p <= kParesDobles + 1; ++p) (void)NotaDobleDeEjemplo(j, p);
    for (int r = -1; r <= 21; ++r) (void)NombreRegion(r);
    for (int s = -1; s <= kUltimoSlotCopiado + 1; ++s)
        if (ContarCaracteres(Texto(s)) > static_cast<std::size_t>(std::max(CapacidadTexto(s), 0))) __builtin_trap();
    const CatalogoFp& f = CatFp();
    for (int fam = 0; fam <= f.NumFamilias() + 2; ++fam) (void)f.Inicio(fam);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Datos& d = Preparar();
    const auto [k, contenido] = fuzz::Elegir(fuzz::Texto(data, size), d.nombres);
    const std::string& nombre = d.nombres[k];
    fuzz::Escribir(nombre, contenido);

    globales::FalloArranque = false;
    if (globales::CargarTextos()) globales::CopiarTextos();
    globales::CargarCatalogoFijo();
    globales::CargarCatalogoIdioma();
    globales::CargarCatalogoFp();
    Consultar();

    fuzz::Escribir(nombre, d.originales[k]);
    return 0;
}
