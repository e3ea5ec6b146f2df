// Scratch folders and a recording message sink for core tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "globales.h"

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

// Resets the shared state and records every message shown.
class ConEstado : public ::testing::Test {
protected:
    void SetUp() override {
        globales::LiberarGlobales();
        globales::FalloArranque = false;
        globales::UsarCarpetaIdioma = false;
        globales::CarpetaIdioma.clear();
        globales::Idioma = 0;
        globales::NombreCentro.clear();
        globales::PonerAvisador([this](const std::string& m) { mensajes.push_back(m); });
        viejo_ = std::filesystem::current_path();
        std::filesystem::current_path(dir.ruta());
    }
    void TearDown() override {
        std::filesystem::current_path(viejo_);
        globales::PonerAvisador(nullptr);
        globales::LiberarGlobales();
    }
    Carpeta dir;
    std::vector<std::string> mensajes;

private:
    std::filesystem::path viejo_;
};

}  // namespace prueba
