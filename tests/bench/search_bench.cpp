// One keystroke of the search by name over the shipped catalogue: the match
// alone, and the match with the results list filled (what the form does on
// every change of its edit box), for short and long texts, beside one frame
// at 60 Hz. Also the index's one-time build. Prints the figures; never fails
// on them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogo.h"
#include "certificates/certifiU.h"
#include "globales.h"
#include "hub/buscar.h"
#include "hub/buscar_filas.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

using Reloj = std::chrono::steady_clock;
constexpr double kFotograma = 1000.0 / 60.0;  // ms

template <class F>
double MedianaMs(int veces, F&& f) {
    std::vector<double> v;
    for (int i = 0; i < veces; ++i) {
        const auto t0 = Reloj::now();
        f();
        v.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::string datos = std::string(DATA_DIR) + "/";
    if (!std::filesystem::exists(datos + "textos")) {
        std::printf("search_bench: the data set is not built (%s), skipped\n", datos.c_str());
        return 0;
    }
    globales::PonerAvisador([](const std::string&) {});
    globales::OpcionesArranque op;
    op.dirPrograma = datos;
    // The catalogue as the degree screen reads it when it is made.
    if (!globales::IniciarGlobales(op) || !globales::CargarCatalogoFijo() || !globales::CargarCatalogoIdioma()) return 1;
    ui::Application app(ui::CreateHeadlessBackend());
    const TCertifica& cert = app.CreateForm<TCertifica>();

    buscar::Indice indice;
    const double construir = MedianaMs(5, [&] { indice = buscar::Construir(&cert.Tabla); });
    int cuenta[5] = {};
    for (const auto& e : indice.entradas) ++cuenta[static_cast<int>(e.tipo)];
    std::printf("data: %s\nindex: %zu studies (%d degrees, %d GS, %d GM, %d programmes, %d certificates), "
                "built in %.2f ms (once, on the first search)\n",
                datos.c_str(), indice.entradas.size(), cuenta[0], cuenta[1], cuenta[2], cuenta[3], cuenta[4], construir);

    TBuscar& form = TBuscar::De(app);
    form.Indice();
    std::printf("%-32s %8s %10s %14s %9s\n", "typed", "results", "match ms", "match+list ms", "of frame");
    double peor = 0;
    for (const char* texto : {"i", "in", "ing", "ingenieria", "ingenieria civil", "tecnico superior", "sis inf red",
                              "a e", "zzzz"}) {
        std::size_t n = 0;
        const double m = MedianaMs(veces, [&] { n = buscar::Buscar(indice, texto).size(); });
        const double l = MedianaMs(veces, [&] {
            form.EditBuscar.Text = texto;
            form.EditBuscarChange();
        });
        peor = std::max(peor, l);
        std::printf("%-32s %8zu %10.3f %14.3f %8.1f%%\n", texto, n, m, l, 100.0 * l / kFotograma);
    }
    std::printf("slowest keystroke: %.3f ms, %.1f%% of one frame (%.1f ms)\n", peor, 100.0 * peor / kFotograma,
                kFotograma);
    app.DestroyForms();
    globales::LiberarGlobales();
    return 0;
}
