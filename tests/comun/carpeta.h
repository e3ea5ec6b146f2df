// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace prueba {

class Carpeta {
public:
    Carpeta() {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "tasmira-XXXXXX").string();
        ruta_ = ::mkdtemp(plantilla.data());
    }
    ~Carpeta() {
        std::error_code ec;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(ruta_, ec);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

    // Path of a file inside (the folder itself, ending in '/', for "").
    std::string ruta(const std::string& nombre = "") const { return ruta_ + "/" + nombre; }
    std::string escribir(const std::string& nombre, const std::string& contenido) const {
        const std::string r = ruta(nombre);
        std::filesystem::create_directories(std::filesystem::path(r).parent_path());
        std::ofstream(r, std::ios::binary) << contenido;
        return r;
    }

private:
    std::string ruta_;
};

}  // namespace prueba
