// Where the data are found when no folder is given: beside the executable,
// or in the installed layout's shared data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "carpetas.h"
#include "comun/carpeta.h"

using globales::DirDatosPorDefecto;
using prueba::Carpeta;

TEST(Carpetas, DatosJuntoAlEjecutableOEnLaCarpetaCompartida) {
    struct Caso {
        const char* que;
        bool textosJunto, carpetaCompartida;
        const char* esperado;  // relative to the scratch root
    };
    const Caso casos[] = {
        {"a build: data beside the program", true, false, "lib/tasmira/"},
        {"a copy with data beside it wins over the shared folder", true, true, "lib/tasmira/"},
        {"installed: programs and data apart", false, true, "share/tasmira/"},
        // Nowhere: the program's folder, so the missing file is named there.
        {"no data anywhere", false, false, "lib/tasmira/"},
    };
    for (const Caso& c : casos) {
        Carpeta raiz;
        const std::string raizCanonica = std::filesystem::canonical(raiz.ruta()).string() + "/";
        std::filesystem::create_directories(raiz.ruta("lib/tasmira"));
        if (c.textosJunto) raiz.escribir("lib/tasmira/textos", "Castellano\n");
        if (c.carpetaCompartida) raiz.escribir("share/tasmira/textos", "Castellano\n");
        EXPECT_EQ(DirDatosPorDefecto(raizCanonica + "lib/tasmira/"), raizCanonica + c.esperado) << c.que;
    }
}
