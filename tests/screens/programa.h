// A program folder for screen tests: texts "tN" for slot N and plain
// pictures of the right sizes, all written by the test itself.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "arranque_pantallas.h"
#include "comun/carpeta.h"
#include "globales.h"
#include "textos.h"
#include "registros.h"
#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace prueba {

class Programa {
public:
    Programa() {
        std::string textos;
        for (int i = 1; i <= globales::kUltimoSlotCopiado; ++i) textos += "t" + std::to_string(i) + "\n";
        Escribir("textos", textos);
        Imagen("imagen", 100, 270, ui::Color(200, 100, 50));
        Imagen("rotulon.bmp", 130, 86, ui::Color(20, 160, 40));
        Imagen("parte", 174, 305, ui::Color(230, 220, 200));
        Imagen("ImageListGuia.png", 448, 168, ui::Color(255, 0, 0));
        Imagen("ImageListPuerta.png", 280, 168, ui::Color(0, 0, 255));
        Imagen("Bocadillo1.png", 300, 148, ui::Color(255, 255, 255));
    }
    const std::string& dir() const { return dir_; }  // ends in '/'
    void Escribir(const std::string& nombre, const std::string& contenido) const {
        carpeta_.escribir(nombre, contenido);
    }
    // A binary data file of the folder, written whole.
    void Binario(const std::string& nombre, const std::vector<std::uint8_t>& b) const {
        ASSERT_TRUE(registros::GrabarFichero(dir_ + nombre, std::span<const std::uint8_t>(b)));
    }
    void Imagen(const std::string& nombre, int w, int h, ui::Color c) const {
        ASSERT_TRUE(ui::Bitmap(w, h, c).SaveToPng(dir_ + nombre));
    }
    bool Arrancar(std::vector<std::string> args = {}) const {
        globales::LiberarGlobales();
        globales::OpcionesArranque op;
        op.dirPrograma = dir_;
        op.args = std::move(args);
        pantallas::FalloPantallas = false;
        return globales::IniciarGlobales(op);
    }

private:
    Carpeta carpeta_;
    std::string dir_ = carpeta_.ruta();
};

// The text of a printed PDF, as pdftotext lays it out.
inline std::string TextoDePdf(const std::string& pdf) {
    std::string out;
    if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r")) {
        char b[4096];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, p)) > 0) out.append(b, n);
        ::pclose(p);
    }
    return out;
}

// Every part is found in the text, each after the one before.
inline void EnOrden(const std::string& texto, const std::vector<std::string>& partes) {
    std::size_t pos = 0;
    for (const auto& s : partes) {
        const auto p = texto.find(s, pos);
        EXPECT_NE(p, std::string::npos) << s << "\n" << texto;
        if (p != std::string::npos) pos = p;
    }
}

// Runs a script of user actions; a failing line fails the test with the
// script's own message.
inline bool EjecutarGuion(ui::Application& app, std::ostream& salida, const std::string& guion) {
    ui::Automation a(app, salida);
    const bool ok = a.RunText(guion);
    if (!ok) ADD_FAILURE() << a.Error();
    return ok;
}

// Tab pressed on the form, as a script, until `nombre` has the focus; false
// (and a failure) when a whole round never reaches it.
inline bool TabHasta(ui::Application& app, std::ostream& salida, ui::Form& f, const std::string& nombre) {
    ui::Automation a(app, salida);
    const std::size_t vuelta = f.TabOrderList().size();
    for (std::size_t i = 0; i <= vuelta; ++i) {
        if (f.Focused() && f.Focused()->Name == nombre) return true;
        if (!a.RunLine("key Tab " + f.Name)) break;
    }
    ADD_FAILURE() << "Tab never reaches " << f.Name << "." << nombre;
    return false;
}

}  // namespace prueba
