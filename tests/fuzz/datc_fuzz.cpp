// The data compiler's source parser and checks: a sources folder holding one
// source (named by the input: "path\0content", see fuzz::Elegir; the names
// are those of datasrc/), compiled in memory. The others are missing, which
// the compiler reports: a whole data set per input would be seconds under
// the sanitizers. Whatever a source holds, the compiler reports, never crashes.
#include <algorithm>

#include "comun.h"
#include "datc.h"

namespace {

namespace fs = std::filesystem;

struct Fuentes {
    std::string dir;
    std::vector<std::string> nombres;  // relative paths of the text sources
};

Fuentes& Preparar() {
    static Fuentes f = [] {
        Fuentes f;
        fuzz::Callar();
        f.dir = fuzz::Scratch() + "datasrc/";
        const char* origen = std::getenv("TASMIRA_FUZZ_FUENTES");
        const fs::path desde = origen && *origen ? origen : TASMIRA_DATASRC;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(desde, ec)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".tsv" || ext == ".txt"))
                f.nombres.push_back(fs::relative(e.path(), desde).string());
        }
        std::sort(f.nombres.begin(), f.nombres.end());
        if (f.nombres.empty()) {
            std::fprintf(stderr, "no sources in %s (set TASMIRA_FUZZ_FUENTES)\n", desde.c_str());
            std::abort();
        }
        return f;
    }();
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuentes& f = Preparar();
    const auto [k, contenido] = fuzz::Elegir(fuzz::Texto(data, size), f.nombres);
    std::error_code ec;
    fs::remove_all(f.dir, ec);
    const fs::path ruta = f.dir + f.nombres[k];
    fs::create_directories(ruta.parent_path(), ec);
    fuzz::Escribir(ruta.string(), contenido);
    datc::Compilador c(f.dir);
    c.compilar();
    return 0;
}
