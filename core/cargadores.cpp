/*
 * Reads and writes the program's data files within type and size limits, and loads their lines
 * into the shared tables. Every read opens through AbrirRegular, which accepts only regular files
 * no larger than a cap. LeerFicheroEntero and LeerLineasFichero report what they read to the
 * manifest check when the file is listed there. The Cargar helpers pass entries to a callback,
 * with index 0 for the file name and 1 upward for lines, and report overflow with a notice that
 * also sets FalloArranque. Writes go to a new temporary file beside the target, which is synced
 * and then renamed over it.
 */
#include "cargadores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "manifiesto.h"

namespace globales {

namespace {
// A regular file opened for reading, or -1. O_NONBLOCK keeps a named pipe
// from holding the program at open(); it is cleared again for the reads.
int AbrirRegular(const std::string& nombre, std::size_t tope, struct stat& st) {
    // O_CLOEXEC keeps the descriptor out of any process started later.
    const int fd = ::open(nombre.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    // fstat on the open descriptor checks the very file that will be read. A directory, device or
    // pipe is refused here, as is anything over tope bytes.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > tope) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
}  // namespace

bool FicheroRechazado(const std::string& nombre, std::size_t tope) {
    struct stat st {};
    if (::stat(nombre.c_str(), &st) != 0) return false;  // missing: not damage
    // Anything present that is not a regular file, or that is over tope, is rejected; with tope
    // 65536, a 70000-byte file gives true.
    return !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > tope;
}

std::optional<std::string> LeerFicheroEntero(const std::string& nombre, std::size_t tope) {
    struct stat st {};
    const int fd = AbrirRegular(nombre, tope, st);
    if (fd < 0) return std::nullopt;
    std::string todo;
    // Reserving the size seen at open avoids regrowth in the usual case; the loop still reads to
    // end of file.
    todo.reserve(static_cast<std::size_t>(st.st_size));
    char trozo[65536];
    bool fallo = false;
    for (;;) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        // A read interrupted by a signal is retried, not counted as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fallo = true;
        if (n <= 0) break;
        todo.append(trozo, static_cast<std::size_t>(n));
        if (todo.size() > tope) fallo = true;  // it grew while being read
        if (fallo) break;
    }
    ::close(fd);
    // A read error or growth past tope discards everything: callers get nullopt, never part of a
    // file.
    if (fallo) return std::nullopt;
    // The bytes are in hand: checking them against the manifest is cheap here.
    if (EntradaAComprobar(nombre)) ComprobarLeido(nombre, todo.size(), HuellaDe(todo));
    return todo;
}

std::string DestinoDeEnlaces(const std::string& ruta) {
    namespace fs = std::filesystem;
    fs::path p = ruta;
    std::error_code ec;
    // A bounded walk: a loop of links ends here and the last one is refused below.
    for (int i = 0; i < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
        const fs::path destino = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative link target is relative to the link's own folder, so it is joined to that
        // folder before the next step.
        p = destino.is_absolute() ? destino : p.parent_path() / destino;
    }
    return p.lexically_normal().string();
}

std::string DestinoDeGuardadoProhibido(const std::string& ruta, const std::string& dirPrograma,
                                       const std::string& rutaAjustes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto real = [&](const std::string& r) {
        // DestinoDeEnlaces follows links on the last component, and weakly_canonical resolves the
        // rest even when the file does not yet exist. Each side is put in this form before
        // comparing, so relative names and links to the store or the folder compare equal.
        fs::path p = fs::weakly_canonical(fs::absolute(DestinoDeEnlaces(r), ec), ec);
        return p.lexically_normal();
    };
    const fs::path destino = real(ruta);
    if (!rutaAjustes.empty() && destino == real(rutaAjustes)) return kMsgCarpetaDelPrograma;
    // With no program folder known, only the store check applies, and an empty result allows the
    // name.
    if (dirPrograma.empty()) return {};
    const fs::path programa = real(dirPrograma);
    // Inside the program's folder or any folder below it (the language folders, pdf/).
    for (fs::path p = destino.parent_path(); !p.empty(); p = p.parent_path()) {
        if (p == programa) return kMsgCarpetaDelPrograma;
        // The parent of a root is the root itself, so without this check the walk would never end.
        if (p == p.root_path()) break;
    }
    return {};
}

bool EscribirFicheroEntero(const std::string& ruta, std::string_view contenido, Enlace enlace) {
    namespace fs = std::filesystem;
    // With Seguir the write lands on the file a link points at; with Sustituir a link at ruta is
    // itself replaced by the new regular file.
    const fs::path destino = enlace == Enlace::Seguir ? fs::path(DestinoDeEnlaces(ruta)) : fs::path(ruta);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(destino, ec);
    if (st.type() == fs::file_type::none) return false;  // cannot even be looked at
    const bool existe = fs::exists(st);
    // An existing directory, device or pipe is never replaced; a link is replaced only under
    // Sustituir.
    if (existe && !fs::is_regular_file(st) && !(enlace == Enlace::Sustituir && fs::is_symlink(st))) return false;
    // A new file of its own name (O_EXCL, O_NOFOLLOW): a planted file or link
    // is never written through, and two writers never share one. A new
    // store gets the user's umask from the kernel, an old one keeps its mode.
    const fs::path dir = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    static std::atomic<unsigned> contador{0};
    std::string plantilla;
    int fd = -1;
    // The name combines the process id with a counter. EEXIST moves on to the next counter, for up
    // to 100 tries, while any other open error ends the write at once.
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        plantilla = (dir / ("." + destino.filename().string() + "." + std::to_string(::getpid()) + "." +
                            std::to_string(contador++) + ".nuevo"))
                        .string();
        fd = ::open(plantilla.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    // An existing regular target passes its permission bits to the new file, so the rename keeps
    // its mode.
    if (struct stat viejo {}; fs::is_regular_file(st) && ::lstat(destino.c_str(), &viejo) == 0)
        ok = ::fchmod(fd, viejo.st_mode & 07777) == 0;
    // write may take only part of the buffer, so the loop continues from hecho. A zero-byte write
    // or an error ends the loop with ok false.
    for (std::size_t hecho = 0; ok && hecho < contenido.size();) {
        const ssize_t n = ::write(fd, contenido.data() + hecho, contenido.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) hecho += static_cast<std::size_t>(n);
    }
    // fsync and close run even after a failed write, so the descriptor is always released. The
    // data reaches the disk before the rename exposes it.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // A rename within one folder replaces the target in one step, so readers see either the old
    // content or the new.
    if (ok) ok = std::rename(plantilla.c_str(), destino.c_str()) == 0;
    // On any failure the temporary file is removed and the target is left as it was.
    if (!ok) ::unlink(plantilla.c_str());
    return ok;
}

std::optional<std::vector<std::string>> LeerLineasFichero(const std::string& nombre) {
    struct stat st {};
    const int fd = AbrirRegular(nombre, kTopeFichero, st);
    if (fd < 0) return std::nullopt;
    std::vector<std::string> lineas;
    std::optional<Huella> huella;
    // The fingerprint is fed chunk by chunk, so no second copy of the file is kept.
    if (EntradaAComprobar(nombre)) huella.emplace();
    std::string actual;
    bool abierta = false;  // a line has begun and not ended
    char trozo[65536];
    std::size_t total = 0;
    bool fallo = false;
    for (;;) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fallo = true;
        if (n <= 0) break;
        total += static_cast<std::size_t>(n);
        // Counted on raw bytes, so the cap also holds for a file that grew after fstat.
        if (total > kTopeFichero) {
            fallo = true;
            break;
        }
        if (huella) huella->anadir(std::string_view(trozo, static_cast<std::size_t>(n)));
        for (ssize_t i = 0; i < n; ++i) {
            if (trozo[i] == '\n') {
                // Lines end in \n or \r\n; a lone \r elsewhere stays inside the line.
                if (!actual.empty() && actual.back() == '\r') actual.pop_back();
                lineas.push_back(std::move(actual));
                actual.clear();
                abierta = false;
            } else {
                actual.push_back(trozo[i]);
                abierta = true;
            }
        }
    }
    ::close(fd);
    if (fallo) return std::nullopt;
    if (huella) ComprobarLeido(nombre, huella->bytes(), huella->valor());
    // A last line without a final newline is still kept: "a\nb" and "a\nb\n" both give two lines.
    if (abierta) {
        if (!actual.empty() && actual.back() == '\r') actual.pop_back();
        lineas.push_back(std::move(actual));
    }
    return lineas;
}

std::vector<std::string> PaginaDeTexto(const std::string& fichero, std::string_view clave) {
    std::error_code ec;
    std::string ruta = CarpetaIdioma + fichero;
    // The language folder's copy is used first; the program folder's copy is the fallback.
    if (!std::filesystem::exists(ruta, ec)) ruta = DirPrograma + fichero;
    const auto lineas = LeerLineasFichero(ruta).value_or(std::vector<std::string>{});
    std::size_t marca = 0;
    while (marca < lineas.size() && lineas[marca].find(clave) == std::string::npos) ++marca;
    std::size_t fin = marca + 3;
    while (fin < lineas.size() && lineas[fin].find("<<") == std::string::npos) ++fin;
    std::vector<std::string> pagina;
    if (fin >= lineas.size()) return pagina;  // no key, or a page without its end
    for (std::size_t i = marca + 2; i < fin; ++i)
        if (lineas[i].rfind("<<", 0) != 0) pagina.push_back(ConvertirPantalla(lineas[i]));
    return pagina;
}

std::string MensajeDesborde(const std::string& nombre, std::size_t capacidad) {
    return "El fichero " + nombre + " tiene más líneas de las que caben (" +
           std::to_string(capacidad) + "). Vuelva a instalar el programa";
}

namespace {
void AvisarDesborde(const std::string& nombre, std::size_t capacidad) {
    Avisar(MensajeDesborde(nombre, capacidad));
    // Besides the notice, overflow marks start-up as failed.
    FalloArranque = true;
}
}  // namespace

namespace detalle {

bool CargarLineas(const std::string& nombre, std::size_t capacidad, std::size_t ancho,
                  std::size_t minimo, const DestinoLinea& destino, int& cuenta) {
    auto lineas = LeerLineasFichero(nombre);
    // Fewer than minimo lines is treated like a missing file, and destino is never called.
    if (!lineas || lineas->size() < minimo) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    destino(0, nombre);
    const std::size_t n = std::min(lineas->size(), capacidad);
    for (std::size_t i = 0; i < n; ++i)
        destino(static_cast<int>(i + 1), AjustarAncho(ConvertirPantalla((*lineas)[i]), ancho));
    cuenta = static_cast<int>(n);
    // Lines past capacidad are dropped, and the load still succeeds with the overflow reported.
    if (lineas->size() > capacidad) AvisarDesborde(nombre, capacidad);
    return true;
}

bool CargarCabeceras(const std::string& nombre, std::size_t capacidad, std::size_t ancho,
                     const DestinoLinea& destino, std::span<int> numeros, int& cuenta) {
    auto lineas = LeerLineasFichero(nombre);
    if (!lineas) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    destino(0, nombre);
    // The line-number array may be smaller than the table: both bound it.
    const std::size_t cap = std::min(capacidad, numeros.empty() ? 0 : numeros.size() - 1);
    std::size_t j = 0;
    bool desborde = false;
    for (std::size_t i = 0; i < lineas->size(); ++i) {
        const std::string& l = (*lineas)[i];
        // Only lines starting with '-' are headings. The dash is dropped, and numeros keeps each
        // heading's 1-based line number.
        if (l.empty() || l[0] != '-') continue;
        if (j == cap) {
            desborde = true;
            break;
        }
        ++j;
        destino(static_cast<int>(j), AjustarAncho(ConvertirPantalla(l.substr(1)), ancho));
        numeros[j] = static_cast<int>(i + 1);
    }
    cuenta = static_cast<int>(j);
    if (desborde) AvisarDesborde(nombre, cap);
    return true;
}

bool CargarPrefijo(const std::string& nombre, std::size_t capacidad, std::size_t letras,
                   const DestinoLinea& destino, int& cuenta) {
    auto lineas = LeerLineasFichero(nombre);
    if (!lineas) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    destino(0, nombre);
    const std::size_t n = std::min(lineas->size(), capacidad);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& l = (*lineas)[i];
        // One byte a letter in the file: its first `letras` bytes are the letters kept.
        destino(static_cast<int>(i + 1), ConvertirPantalla(std::string_view(l).substr(0, letras)));
    }
    cuenta = static_cast<int>(n);
    if (lineas->size() > capacidad) AvisarDesborde(nombre, capacidad);
    return true;
}

}  // namespace detalle

bool CargarBloques(const std::string& nombre, int largo, int maxGrupos,
                   const std::function<void(int, int, std::string_view)>& destino) {
    auto lineas = LeerLineasFichero(nombre);
    if (!lineas) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    // A block of fewer than two lines has no content lines, so nothing is loaded.
    if (largo < 2) return true;
    const std::size_t b = static_cast<std::size_t>(largo);
    const std::size_t grupos = (lineas->size() + b - 1) / b;
    for (std::size_t i = 0; i < lineas->size(); ++i) {
        const std::size_t g = i / b + 1, k = i % b;
        if (k == 0) continue;  // the block's title line
        if (g > static_cast<std::size_t>(maxGrupos)) break;
        destino(static_cast<int>(g), static_cast<int>(k), AjustarAncho(ConvertirPantalla((*lineas)[i]), 60));
    }
    if (grupos > static_cast<std::size_t>(maxGrupos))
        AvisarDesborde(nombre, static_cast<std::size_t>(maxGrupos) * b);
    return true;
}

bool LeerRegistros(const std::string& nombre, std::size_t tamGrupo,
                   const std::function<void(std::span<const std::uint8_t>)>& destino) {
    const auto todo = LeerFicheroEntero(nombre);
    // A file shorter than one record is reported as missing.
    if (!todo || tamGrupo == 0 || todo->size() < tamGrupo) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    // Reading group after group and overwriting leaves the last complete one.
    const std::size_t ultimo = (todo->size() / tamGrupo - 1) * tamGrupo;
    // For example, 250 bytes with tamGrupo 100 gives ultimo 100, and the trailing 50 bytes are
    // ignored.
    destino(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(todo->data()) + ultimo, tamGrupo));
    return true;
}

std::int32_t LeerI32(std::span<const std::uint8_t> b, std::size_t pos) {
    // A read past the span's end gives 0.
    if (pos + 4 > b.size()) return 0;
    // Little-endian: the byte at pos is the lowest, so 01 00 00 00 reads as 1.
    const std::uint32_t v = static_cast<std::uint32_t>(b[pos]) |
                            (static_cast<std::uint32_t>(b[pos + 1]) << 8) |
                            (static_cast<std::uint32_t>(b[pos + 2]) << 16) |
                            (static_cast<std::uint32_t>(b[pos + 3]) << 24);
    // Values from 0x80000000 up become negative, so FF FF FF FF reads as -1.
    return static_cast<std::int32_t>(v);
}

void EscribirI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v) {
    // The buffer grows as needed with zero bytes, so a value can be written past its current end.
    if (b.size() < pos + 4) b.resize(pos + 4);
    const auto u = static_cast<std::uint32_t>(v);
    // Stored low byte first, matching LeerI32.
    for (int k = 0; k < 4; ++k) b[pos + static_cast<std::size_t>(k)] = (u >> (8 * k)) & 0xFF;
}

}  // namespace globales
