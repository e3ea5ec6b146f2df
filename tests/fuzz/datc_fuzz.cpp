// The data compiler's source parser and checks: a copy of datasrc/ in which
// one source (named by the input: "path\0content", see fuzz::Elegir) is
// replaced, compiled in memory. Whatever the sources hold, the compiler
// reports, never crashes; what it accepts fits the program's tables.
#include <algorithm>

#include "comun.h"
#include "datc.h"

namespace {

struct Fuentes {
    std::string dir;
    std::vector<std::string> nombres;  // relative paths of the text sources
    std::vector<std::string> originales;
};

Fuentes& Preparar() {
    static Fuentes f = [] {
        Fuentes f;
        fuzz::Callar();
        f.dir = fuzz::Scratch() + "datasrc/";
        const char* origen = std::getenv("TASMIRA_FUZZ_FUENTES");
        const fs::path desde = origen && *origen ? origen : TASMIRA_DATASRC;
        std::error_code ec;
        fs::copy(desde, f.dir, fs::copy_options::recursive, ec);
        for (const auto& e : fs::recursive_directory_iterator(f.dir, ec)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".tsv" || ext == ".txt"))
                f.nombres.push_back(fs::relative(e.path(), f.dir).string());
        }
        std::sort(f.nombres.begin(), f.nombres.end());
        if (f.nombres.empty()) {
            std::fprintf(stderr, "no sources in %s (set TASMIRA_FUZZ_FUENTES)\n", desde.c_str());
            std::abort();
        }
        for (const auto& n : f.nombres) f.originales.push_back(fuzz::Leer(f.dir + n));
        return f;
    }();
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuentes& f = Preparar();
    const auto [k, contenido] = fuzz::Elegir(fuzz::Texto(data, size), f.nombres);
    const std::string ruta = f.dir + f.nombres[k];
    fuzz::Escribir(ruta, contenido);
    datc::Compilador c(f.dir);
    c.compilar();
    fuzz::Escribir(ruta, f.originales[k]);
    return 0;
}
