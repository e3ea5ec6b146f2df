// Runs the program with --exit-after-first-frame and the bare GTK window a few
// times each and prints the median time to exit and the peak memory of both,
// and their ratios (goal: at most 1.25 in both).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One run of a program: wall time from fork until it is reaped, the child's peak resident set as
// wait4 reports it in ru_maxrss (kilobytes on Linux), and its exit status, or -1 when it did not
// exit normally.
struct Medida {
    double ms = 0;
    long kb = 0;
    int codigo = 0;
};

// The clock starts before fork, so fork and exec count toward the time. The child copies args
// because execv needs non-const char pointers, and it sends stderr to /dev/null so GTK warnings
// stay out of the report. It exits with 127 when that redirect or execv fails.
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
    // wait4 blocks on this one child and fills ru with that child's usage alone, so the peak
    // memory is never the bench's own.
    wait4(pid, &st, 0, &ru);
    Medida m;
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    m.kb = ru.ru_maxrss;
    m.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return m;
}

// Returns the run with the median time, but with kb and codigo raised to the worst over all n
// runs. With n = 5 it takes index 2 of the sorted runs; with an even n, say 4, it also takes index
// 2, the upper of the two middle runs.
Medida Mediana(const std::vector<std::string>& args, int n) {
    std::vector<Medida> v;
    for (int i = 0; i < n; ++i) v.push_back(Una(args));
    std::sort(v.begin(), v.end(), [](const Medida& a, const Medida& b) { return a.ms < b.ms; });
    Medida m = v[v.size() / 2];
    for (auto& x : v) m.codigo = std::max(m.codigo, x.codigo), m.kb = std::max(m.kb, x.kb);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    // With no display neither program could open a window, so the run is reported as skipped and
    // exits 0 rather than counting as a failure.
    if (!std::getenv("DISPLAY")) {
        std::printf("startup_bench: no display, skipped\n");
        return 0;
    }
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string datos = DATA_DIR;
    if (!std::filesystem::exists(datos + "/textos")) {
        std::printf("startup_bench: the data set is not built (%s), skipped\n", datos.c_str());
        return 0;
    }
    const Medida bare = Mediana({BARE_EXE}, n);
    const Medida prog = Mediana({TASMIRA_EXE, "--data-dir", datos, "--exit-after-first-frame"}, n);
    std::printf("data: %s\n", datos.c_str());
    std::printf("bare GTK window: %8.1f ms  %7ld kB peak\n", bare.ms, bare.kb);
    std::printf("tasmira:         %8.1f ms  %7ld kB peak (exit %d)\n", prog.ms, prog.kb, prog.codigo);
    // Each ratio is the program over the bare window: 300 ms against 240 ms prints 1.25, the
    // stated limit.
    std::printf("ratio: time %.2f  memory %.2f  (goal: at most 1.25 each)\n", prog.ms / bare.ms,
                static_cast<double>(prog.kb) / static_cast<double>(bare.kb));
    // Only a nonzero exit status fails the bench; the ratios are printed and never checked.
    return prog.codigo == 0 && bare.codigo == 0 ? 0 : 1;
}
