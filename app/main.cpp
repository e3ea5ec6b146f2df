// tasmira: start-up of the shared unit, the splash, the screens in their
// order, then the event loop (or an automation script).
#include <cstdio>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ajustes.h"
#include "bienvenidaU.h"
#include "creacion.h"
#include "cargadores.h"
#include "globales.h"
#include "manifiesto.h"
#include "ui/automation.h"
#include "ui/gtk/gtk_backend.h"
#include "ui/ui.h"

namespace {

struct Opciones {
    bool headless = false;
    bool salirTrasPrimerCuadro = false;
    std::string guion;    // --automate
    std::string dirDatos; // --data-dir (tests and tools: a program folder elsewhere)
    std::string fotoBienvenida;  // --splash-snapshot
    std::vector<std::string> resto;
    bool ayuda = false;
    bool version = false;
    std::string error;
};

Opciones LeerOpciones(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--exit-after-first-frame") o.salirTrasPrimerCuadro = true;
        else if (a == "--help" || a == "-h") o.ayuda = true;
        else if (a == "--version") o.version = true;
        else if (a == "--automate" || a == "--data-dir" || a == "--splash-snapshot") {
            if (i + 1 >= argc) {
                o.error = a + " needs a value";
                break;
            }
            (a == "--automate" ? o.guion : a == "--data-dir" ? o.dirDatos : o.fotoBienvenida) = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            o.error = "unknown option " + a;
            break;
        } else {
            o.resto.push_back(a);  // the positional arguments of the command line
        }
    }
    return o;
}

const char* kAyuda =
    "usage: tasmira [options] [arg1 [arg2 [language]]]\n"
    "Guidance for secondary-school students: the routes after ESO and the\n"
    "Bachillerato in the 2013/14 school year, and four guidance questionnaires.\n"
    "  --help                    this text\n"
    "  --version                 the program's version\n"
    "  --headless                no display: a virtual clock, answers from the script\n"
    "  --automate SCRIPT         run SCRIPT once start-up has finished, then exit\n"
    "  --exit-after-first-frame  exit as soon as the first window has been drawn\n"
    "  --data-dir DIR            read the data files from DIR instead of the program's folder\n"
    "  --splash-snapshot PNG     picture of the splash once the screens are created\n"
    "  language: 1 Catalan/Valencian, 2 Galician, 3 Basque (with a non-empty arg1)\n";

}  // namespace

int main(int argc, char** argv) {
    Opciones op = LeerOpciones(argc, argv);
    if (op.version) {
        std::cout << "tasmira " << TASMIRA_VERSION << "\n";
        return 0;
    }
    if (op.ayuda) {
        std::cout << kAyuda;  // asked for: on standard output
        return 0;
    }
    if (!op.error.empty()) {
        std::cerr << "tasmira: " << op.error << "\n" << kAyuda;
        return 2;
    }
    // Checked before any window opens: a wrong folder or script is told
    // plainly instead of a start-up that fails or waits on a pipe.
    {
        std::error_code ec;
        if (!op.dirDatos.empty() && !std::filesystem::is_directory(op.dirDatos, ec)) {
            std::cerr << "tasmira: --data-dir " << op.dirDatos << ": no such folder\n";
            return 1;
        }
        if (!op.guion.empty() && (!std::filesystem::is_regular_file(op.guion, ec) || ::access(op.guion.c_str(), R_OK) != 0)) {
            std::cerr << "tasmira: --automate " << op.guion << ": not a readable regular file\n";
            return 1;
        }
    }

    // 1. The GUI application, on the display or without one.
    std::unique_ptr<ui::Backend> backend;
    if (op.headless) {
        backend = ui::CreateHeadlessBackend();
    } else {
        backend = ui::CreateGtkBackend(&argc, &argv);
        if (!backend) {
            std::cerr << "tasmira: cannot open the display (use --headless for none)\n";
            return 1;
        }
    }
    std::error_code ec;
    const std::string dirInicial = std::filesystem::current_path(ec).string();
    ui::Application app(std::move(backend));
    const bool automatico = !op.guion.empty();
    // A script must never wait on a dialog nobody will answer: unanswered
    // questions fail the script instead.
    if (automatico) app.NoDialogs = true;
    std::string sinRespuesta;
    app.onUnanswered = [&](const std::string& que) {
        if (sinRespuesta.empty()) sinRespuesta = que;
        std::cerr << "tasmira: no answer queued for a " << que << "\n";
    };

    // A student's results never replace a file of the program.
    app.onRefuseSaveName = [](const std::string& ruta) {
        return globales::DestinoDeGuardadoProhibido(ruta, globales::DirPrograma, ajustes::RutaAjustes);
    };

    globales::PonerAvisador([&app](const std::string& texto) {
        if (app.Headless() || app.NoDialogs) std::cerr << texto << "\n";
        app.ShowMessage(texto);
    });

    // Start-up of the shared unit.
    globales::OpcionesArranque oa;
    oa.args = op.resto;
    oa.altoPantalla = app.ScreenHeight();
    oa.dirPrograma = op.dirDatos;
    if (!globales::IniciarGlobales(oa)) {
        // Without the text table no screen can be built: the message has been
        // shown; leave in order.
        globales::LiberarGlobales();
        return 1;
    }

    globales::AjusteLetra = globales::AjusteLetraPara(app.PixelsPerInch());

    // 2. The splash, painted at once.
    auto& splash = app.CreateForm<TBienvenida>();
    splash.color = ui::Color(globales::ColorFondo.r, globales::ColorFondo.g, globales::ColorFondo.b);
    bool splashPintado = false;
    app.backend().OnFirstFrame(splash, [&] { splashPintado = true; });
    splash.Show();
    for (int i = 0; i < 100 && !splashPintado && !app.Headless(); ++i) app.backend().Wait(5);

    // 3. The screens, in their order.
    arranque::CrearPantallas(app, [&](int progreso) {
        splash.ProgressBar1.Position = progreso;
        app.Sync();
        app.ProcessMessages();
    });
    // Start-up is over, screens included: every damaged file found so far
    // is named in one notice; later ones are told as they are read.
    globales::AvisarDanados();

    int salida = 0;
    if (!op.fotoBienvenida.empty()) {
        std::filesystem::path foto(op.fotoBienvenida);
        if (foto.is_relative()) foto = std::filesystem::path(dirInicial) / foto;
        app.ProcessMessages();
        if (!app.backend().Snapshot(splash, foto.string())) {
            std::cerr << "tasmira: cannot write " << foto.string() << "\n";
            salida = 1;
        }
    }
    if (!app.Terminated()) {
        // The main screen closes the splash when it is first shown; until it
        // exists, the splash is what the program shows.
        ui::Form* primera = app.MainForm ? app.MainForm : &splash;
        if (app.MainForm) app.MainForm->Show();

        bool guionCorrido = false;
        if (automatico) {
            auto correr = [&] {
                if (guionCorrido) return;
                guionCorrido = true;
                std::cout.flush();
                ui::Automation a(app, std::cout);
                a.BaseDir = dirInicial;
                if (!a.RunFile(op.guion)) salida = 1;
                else if (!sinRespuesta.empty()) {
                    std::cout << op.guion << ": no answer was queued for a " << sinRespuesta << "\n";
                    salida = 1;
                }
                app.Terminate();
            };
            app.backend().OnFirstFrame(*primera, correr);
            // A window the desktop never draws (minimised, off screen) must not
            // keep the script waiting for ever.
            if (!guionCorrido) app.backend().StartTimer(10000, correr);
        } else if (op.salirTrasPrimerCuadro) {
            app.backend().OnFirstFrame(*primera, [&] { app.Terminate(); });
        }
        // 4. The event loop. Headless, nothing but a script can drive the
        // screens: without one, start-up is all there is to do.
        if (automatico || !app.Headless()) app.Run();
        if (automatico && !guionCorrido) {
            std::cout << op.guion << ": the program ended before the script could run\n";
            salida = 1;
        }
    } else if (automatico) {
        std::cout << op.guion << ": the program ended during start-up\n";
        salida = 1;
    }

    // The release routine, after every screen is gone.
    app.DestroyForms();
    globales::LiberarGlobales();
    return salida;
}
