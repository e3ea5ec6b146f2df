// A program folder for screen tests: texts "tN" for slot N and plain
// pictures of the right sizes, all written by the test itself.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "globales.h"
#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace prueba {

class Programa {
public:
    Programa() {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "tasmira-pant-XXXXXX").string();
        dir_ = ::mkdtemp(plantilla.data());
        dir_ += "/";
        std::string textos;
        for (int i = 1; i <= 749; ++i) textos += "t" + std::to_string(i) + "\n";
        Escribir("textos", textos);
        Imagen("imagen", 100, 270, ui::Color(200, 100, 50));
        Imagen("rotulon.bmp", 130, 86, ui::Color(20, 160, 40));
        Imagen("parte", 174, 305, ui::Color(230, 220, 200));
        Imagen("ImageListGuia.png", 448, 168, ui::Color(255, 0, 0));
        Imagen("ImageListPuerta.png", 280, 168, ui::Color(0, 0, 255));
        Imagen("Bocadillo1.png", 300, 148, ui::Color(255, 255, 255));
    }
    ~Programa() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    void Escribir(const std::string& nombre, const std::string& contenido) const {
        std::ofstream(dir_ + nombre, std::ios::binary) << contenido;
    }
    void Imagen(const std::string& nombre, int w, int h, ui::Color c) const {
        ASSERT_TRUE(ui::Bitmap(w, h, c).SaveToPng(dir_ + nombre));
    }
    bool Arrancar(std::vector<std::string> args = {}) const {
        globales::LiberarGlobales();
        globales::OpcionesArranque op;
        op.dirPrograma = dir_;
        op.args = std::move(args);
        return globales::IniciarGlobales(op);
    }

private:
    std::string dir_;
};

}  // namespace prueba
