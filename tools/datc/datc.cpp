// The data compiler's entry points and the order of its steps.
#include "datc.h"

#include "cargadores.h"
#include "catalogo.h"
#include "manifiesto.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>

#include "estado.h"

namespace datc {

std::string Diagnostico::str() const {
    std::ostringstream o;
    o << fichero;
    if (fila > 0) o << ':' << fila;
    o << ": [" << regla << "] " << texto;
    return o.str();
}

// Each step reads its own sources and checks them against the tables the
// steps before it filled, so a step comes after every step it reads from.
// The order also fixes the order of the messages.
void Compilador::Estado::todo() {
    // The text table: needs nothing; the itinerary checks of contenidoLineas
    // measure their labels against one of its slots.
    textosInterfaz();
    // Activities, short sentences and professions: every later table cites
    // professions by code.
    actividadesYProfesiones();
    // Universities and degrees: cite professions; count the degrees citing
    // each one for detallesProfesiones.
    universidadesYGrados();
    // Other studies: their own table and blocks only.
    otros();
    // Questionnaire and information line files: their own sources; their lines
    // are kept for contenidoLineas and codigosCuesgm.
    cuestionarios();
    // GS and GM titles: cite professions and count them; leave the family
    // headings for familias, the GM families and their titles for
    // codigosCuesgm, and the title numbers for geografia.
    formacionProfesional();
    // The codes inside the line files read by textosInterfaz and cuestionarios.
    contenidoLineas();
    // The GM questionnaire's items name fp_medio families and titles.
    codigosCuesgm();
    // Needs the degrees and the titles citing each profession.
    detallesProfesiones();
    // Family names and groups: the groups name the family headings of the titles.
    familias();
    // Initial programmes: numbered here for the place lists of geografia.
    pcpi_();
    // Certificates and family statistics: their own tables only.
    certificados();
    estadistica();
    // Regions, provinces and places, last: a place lists the GS, GM and
    // programme titles it teaches by their keys.
    geografia();
    // Every language translates what another one does: the sources only.
    traducciones();
}

Compilador::Compilador(fs::path fuentes) : fuentes_(std::move(fuentes)) {}

bool Compilador::compilar() {
    errores_.clear();
    avisos_.clear();
    salida_.clear();
    respaldo_.clear();
    if (std::error_code ec; !fs::is_directory(fuentes_, ec)) {
        errores_.push_back({fuentes_.string(), 0, "G-4", "the sources folder does not exist"});
        return false;
    }
    Estado e{fuentes_, errores_, avisos_, salida_, respaldo_};
    e.todo();
    if (errores_.empty()) AnchosLeidos();
    // A source shared by several languages reports its faults once.
    auto unicos = [](std::vector<Diagnostico>& v) {
        std::set<std::string> vistos;
        std::erase_if(v, [&](const Diagnostico& d) { return !vistos.insert(d.str()).second; });
    };
    unicos(errores_);
    unicos(avisos_);
    return errores_.empty();
}

// Every line file that the program reads a fixed number of letters of, and
// that number (the narrowest of its readers): the steps above check each
// source line at the width its output line is read, naming the source's file
// and line. This last look at the output is a net for a rule a step lacks: a
// line the program would cut never ships.
void Compilador::AnchosLeidos() {
    static const std::map<std::string, std::size_t> kAnchos = {
        {"materiasp", 70}, {"carreran", 60}, {"carreranb", 60}, {"otros", 50}, {"itinerar", 54},
        {"fp", 60}, {"reqfp", 50}, {"asignafp", 60}, {"asignaot", 60}, {"activida", 60},
        {"familias", 60}, {"comunida", 50}, {"lu1", 60}, {"lu2", 60}, {"lu3", 60}, {"lu4", 60},
        {"fp2", 60}, {"asignagm", 60}, {"informa", 60}, {"fpip", 60}, {"ipmodulos", 60},
        {"cuesgm", 75}, {"materias", 60}, {"fps", 50}, {"cuestion", 50}, {"cualidad", 60},
        {"interes", 60}, {"certifica", 60}, {"certificah", 90}, {"informa_l", 60},
        {"materias_l", 60}, {"textos", 75}, {"artesplas", 60}, {"musica", 60}, {"danza", 60},
        {"dramatico", 60}, {"master.txt", 120}, {registros::kFicheroNotasFuente, registros::kUniversidadesGrado},
        {registros::kFicheroDoblesFuente, globales::kParesDobles}};
    for (const auto& [rel, bytes] : salida_) {
        const auto it = kAnchos.find(fs::path(rel).filename().string());
        if (it == kAnchos.end()) continue;
        std::istringstream in(bytes);
        int n = 0;
        for (std::string l; std::getline(in, l);) {
            ++n;
            // ISO-8859-1: one byte a letter; blanks padding a column may go.
            const std::size_t letras = l.find_last_not_of(' ') + 1;
            if (letras > it->second)
                errores_.push_back({rel, n, "G-6",
                                    "written with " + std::to_string(letras) + " letters, the program reads " +
                                        std::to_string(it->second) + " (a width no check of its source holds: a fault of the compiler)"});
        }
    }
}

namespace {

std::string Causa(int err) {
    switch (err) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EROFS: return "the folder is on a read-only disk";
        case EACCES: case EPERM: return "no permission to write in the folder";
        case ENOENT: return "the folder does not exist";
        case ENOTDIR: return "a file stands where a folder should be";
        case EISDIR: return "a folder stands where the file should be";
        default: return std::strerror(err);
    }
}

}  // namespace

bool Compilador::escribir(const fs::path& destino) {
    escritos_ = sinCambios_ = 0;
    fallo_.clear();
    if (!errores_.empty() || salida_.empty()) {
        fallo_ = "no data to write: the sources were not compiled without errors";
        return false;
    }
    auto escribirFd = escritura;
    if (!escribirFd) escribirFd = [](int fd, const char* b, std::size_t n) { return static_cast<long>(::write(fd, b, n)); };
    // The program may be reading this folder: every changed file is first
    // written beside its old one under a fresh name of its own (created
    // exclusively, so a file or link planted there is never written
    // through), and only when all are down are they renamed over the old
    // ones: a full disk or a read-only file changes nothing.
    std::vector<std::pair<fs::path, fs::path>> nuevos;  // staged -> final
    auto deshacer = [&](const fs::path& fichero, const std::string& que, int err) {
        fallo_ = fichero.string() + ": " + que + (err ? ": " + Causa(err) : std::string());
        for (const auto& [tmp, fin] : nuevos) ::unlink(tmp.c_str());
        return false;
    };
    static unsigned contador = 0;
    for (const auto& [rel, bytes] : salida_) {
        const fs::path p = destino / rel;
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        if (ec) return deshacer(p.parent_path(), "cannot create the folder", ec.value());
        if (fs::is_directory(fs::symlink_status(p, ec))) return deshacer(p, "cannot write it", EISDIR);
        // Unchanged files are left alone so their times do not move.
        if (const auto viejo = globales::LeerFicheroEntero(p.string()); viejo && *viejo == bytes) {
            ++sinCambios_;
            continue;
        }
        int fd = -1;
        fs::path tmp;
        for (int intento = 0; fd < 0 && intento < 100; ++intento) {
            tmp = p.parent_path() / ("." + p.filename().string() + "." + std::to_string(::getpid()) + "." +
                                     std::to_string(contador++) + ".datc-nuevo");
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) return deshacer(p, "cannot create a new file beside it", errno);
        }
        if (fd < 0) return deshacer(p, "cannot create a new file beside it", EEXIST);
        nuevos.emplace_back(tmp, p);
        int err = 0;
        for (std::size_t hecho = 0; !err && hecho < bytes.size();) {
            const auto n = escribirFd(fd, bytes.data() + hecho, bytes.size() - hecho);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) err = n < 0 ? errno : ENOSPC;
            else hecho += static_cast<std::size_t>(n);
        }
        if (!err && ::fsync(fd) != 0) err = errno;
        if (::close(fd) != 0 && !err) err = errno;
        if (err) return deshacer(p, "cannot write it", err);
    }
    for (const auto& [tmp, fin] : nuevos) {
        // rename() replaces a link at the final name, never its target.
        if (::rename(tmp.c_str(), fin.c_str()) != 0) return deshacer(fin, "cannot put the new file in place", errno);
        ++escritos_;
    }
    // Last, over the folder as it now stands: the files written and those
    // beside them (pictures, documents, other languages).
    std::vector<std::string> avisos;
    if (!globales::EscribirManifiesto(destino.string(), avisos)) {
        fallo_ = (destino / globales::kFicheroManifiesto).string() + ": cannot write it";
        return false;
    }
    return true;
}

}  // namespace datc
