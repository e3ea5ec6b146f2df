#include "carpetas.h"

#include <filesystem>
#include <system_error>

#include "globales.h"

namespace globales {

std::string DirDatosPorDefecto(const std::string& exe) {
    // The text table is read first and always: where it is, the data are.
    std::error_code ec;
    if (!std::filesystem::exists(exe + "textos", ec)) {
        const auto otro = std::filesystem::weakly_canonical(exe + TASMIRA_DATOS_RELATIVOS, ec);
        if (!ec && std::filesystem::is_directory(otro, ec)) {
            std::string d = otro.string();
            if (d.back() != '/') d += '/';
            return d;
        }
    }
    return exe;
}

std::string DirDatosPorDefecto() { return DirDatosPorDefecto(DirectorioEjecutable()); }

}  // namespace globales
