// A recording message sink and clean shared state for core tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/carpeta.h"
#include "globales.h"

namespace prueba {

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
