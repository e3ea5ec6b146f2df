// Shared pieces of the fuzzers: a scratch folder of their own (removed at
// exit), quiet messages, whole-file writes and reads.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "globales.h"

namespace fuzz {

namespace fs = std::filesystem;

// One scratch folder per process; every file a fuzzer writes lies inside it.
inline const std::string& Scratch() {
    static const std::string dir = [] {
        std::string plantilla = (fs::temp_directory_path() / "tasmira-fuzz-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) std::abort();
        static const std::string borrar = plantilla;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(borrar, ec);
        });
        return plantilla + "/";
    }();
    return dir;
}

inline void Escribir(const std::string& ruta, std::string_view contenido) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(contenido.data(),
                                                                   static_cast<std::streamsize>(contenido.size()));
}

inline std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Messages go nowhere: a fuzzer shows millions of them.
inline void Callar() {
    globales::PonerAvisador([](const std::string&) {});
}

inline std::string_view Texto(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An input naming one of `nombres`: "name\0content". A name that is not in
// the list (or no NUL at all) still picks one, by its hash, so that every
// mutation reaches some file. Returns the index and the content.
inline std::pair<std::size_t, std::string_view> Elegir(std::string_view entrada,
                                                       const std::vector<std::string>& nombres) {
    const auto nul = entrada.find('\0');
    const std::string_view nombre = entrada.substr(0, nul == std::string_view::npos ? 0 : nul);
    const std::string_view contenido = nul == std::string_view::npos ? entrada : entrada.substr(nul + 1);
    for (std::size_t i = 0; i < nombres.size(); ++i)
        if (nombres[i] == nombre) return {i, contenido};
    return {std::hash<std::string_view>{}(nombre) % nombres.size(), contenido};
}

// The shipped data folder (build/bin), for the fuzzers that run the
// loaders over a whole data set with one file replaced.
inline std::string CarpetaDatos() {
    if (const char* d = std::getenv("TASMIRA_FUZZ_DATOS"); d && *d) return d;
    return TASMIRA_DATA_DIR;
}

}  // namespace fuzz
