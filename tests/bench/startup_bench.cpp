// Runs the program with --exit-after-first-frame and the bare GTK window a few
// times each and prints the median time to exit and the peak memory of both,
// and their ratios (goal: at most 1.5 in both).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace {

struct Medida {
    double ms = 0;
    long kb = 0;
    int codigo = 0;
};

Medida Una(const std::vector<std::string>& args) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> copia = args;
        std::vector<char*> argv;
        for (auto& a : copia) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stderr)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int st = 0;
    rusage ru{};
    wait4(pid, &st, 0, &ru);
    Medida m;
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    m.kb = ru.ru_maxrss;
    m.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return m;
}

Medida Mediana(const std::vector<std::string>& args, int n) {
    std::vector<Medida> v;
    for (int i = 0; i < n; ++i) v.push_back(Una(args));
    std::sort(v.begin(), v.end(), [](const Medida& a, const Medida& b) { return a.ms < b.ms; });
    Medida m = v[v.size() / 2];
    for (auto& x : v) m.codigo = std::max(m.codigo, x.codigo), m.kb = std::max(m.kb, x.kb);
    return m;
}

// A minimal program folder when the data set has not been built.
std::string Fixture() {
    const auto dir = std::filesystem::temp_directory_path() / "tasmira-bench";
    std::filesystem::create_directories(dir);
    std::ofstream t(dir / "textos");
    for (int i = 1; i <= 749; ++i) t << "t" << i << "\n";
    const char* pics[] = {"chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam", "suelo", "marcode",
                          "marcoiz", "marcoar", "imagen", "rotulon.bmp", "ImageListGuia.png",
                          "ImageListPuerta.png", "Bocadillo1.png"};
    for (const char* p : pics) ui::Bitmap(448, 305, ui::Color(200, 180, 150)).SaveToPng((dir / p).string());
    std::ofstream(dir / "puntos3", std::ios::binary) << std::string(281u * 636u * 4u, '\0');
    return dir.string();
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::printf("startup_bench: no display, skipped\n");
        return 0;
    }
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string datos = DATA_DIR;
    const bool propios = std::filesystem::exists(datos + "/textos");
    if (!propios) datos = Fixture();
    const Medida bare = Mediana({BARE_EXE}, n);
    const Medida prog = Mediana({TASMIRA_EXE, "--data-dir", datos, "--exit-after-first-frame"}, n);
    std::printf("data: %s (%s)\n", datos.c_str(), propios ? "the shipped data set" : "a fixture");
    std::printf("bare GTK window: %8.1f ms  %7ld kB peak\n", bare.ms, bare.kb);
    std::printf("tasmira:         %8.1f ms  %7ld kB peak (exit %d)\n", prog.ms, prog.kb, prog.codigo);
    std::printf("ratio: time %.2f  memory %.2f  (goal: at most 1.50 each)\n", prog.ms / bare.ms,
                static_cast<double>(prog.kb) / static_cast<double>(bare.kb));
    return prog.codigo == 0 && bare.codigo == 0 ? 0 : 1;
}
