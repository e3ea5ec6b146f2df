#include "cargadores.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace globales {

std::optional<std::string> LeerFicheroEntero(const std::string& nombre) {
    std::FILE* f = std::fopen(nombre.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string todo;
    char trozo[65536];
    std::size_t n;
    while ((n = std::fread(trozo, 1, sizeof trozo, f)) > 0) todo.append(trozo, n);
    const bool fallo = std::ferror(f) != 0;
    std::fclose(f);
    if (fallo) return std::nullopt;
    return todo;
}

bool EscribirFicheroEntero(const std::string& ruta, std::string_view contenido) {
    const std::string tmp = ruta + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(contenido.data(), 1, contenido.size(), f) == contenido.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), ruta.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

std::optional<std::vector<std::string>> LeerLineasFichero(const std::string& nombre) {
    const auto leido = LeerFicheroEntero(nombre);
    if (!leido) return std::nullopt;
    const std::string& todo = *leido;
    std::vector<std::string> lineas;
    std::size_t ini = 0;
    while (ini < todo.size()) {
        std::size_t fin = todo.find('\n', ini);
        if (fin == std::string::npos) fin = todo.size();
        std::size_t largo = fin - ini;
        if (largo > 0 && todo[ini + largo - 1] == '\r') --largo;
        lineas.emplace_back(todo, ini, largo);
        ini = fin + 1;
    }
    return lineas;
}

std::vector<std::string> PaginaDeTexto(const std::string& fichero, std::string_view clave) {
    std::error_code ec;
    std::string ruta = CarpetaIdioma + fichero;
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
    FalloArranque = true;
}
}  // namespace

namespace detalle {

bool CargarLineas(const std::string& nombre, std::size_t capacidad, std::size_t ancho,
                  std::size_t minimo, const DestinoLinea& destino, int& cuenta) {
    auto lineas = LeerLineasFichero(nombre);
    if (!lineas || lineas->size() < minimo) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    destino(0, nombre);
    const std::size_t n = std::min(lineas->size(), capacidad);
    for (std::size_t i = 0; i < n; ++i)
        destino(static_cast<int>(i + 1), AjustarAncho(ConvertirPantalla((*lineas)[i]), ancho));
    cuenta = static_cast<int>(n);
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

bool CargarPrefijo(const std::string& nombre, std::size_t capacidad, std::size_t bytes,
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
        const std::string conv = ConvertirPantalla(std::string_view(l).substr(0, bytes));
        destino(static_cast<int>(i + 1), CortarUtf8(conv, bytes));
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
    if (largo < 2) return true;
    const std::size_t b = static_cast<std::size_t>(largo);
    const std::size_t grupos = (lineas->size() + b - 1) / b;
    for (std::size_t i = 0; i < lineas->size(); ++i) {
        const std::size_t g = i / b + 1, k = i % b;
        if (k == 0) continue;  // the block's title line
        if (g > static_cast<std::size_t>(maxGrupos)) break;
        const std::string conv = AjustarAncho(ConvertirPantalla((*lineas)[i]), 60);
        destino(static_cast<int>(g), static_cast<int>(k), CortarUtf8(conv, 60));
    }
    if (grupos > static_cast<std::size_t>(maxGrupos))
        AvisarDesborde(nombre, static_cast<std::size_t>(maxGrupos) * b);
    return true;
}

bool LeerRegistros(const std::string& nombre, std::size_t tamGrupo,
                   const std::function<void(std::span<const std::uint8_t>)>& destino) {
    const auto todo = LeerFicheroEntero(nombre);
    if (!todo || tamGrupo == 0 || todo->size() < tamGrupo) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    // Reading group after group and overwriting leaves the last complete one.
    const std::size_t ultimo = (todo->size() / tamGrupo - 1) * tamGrupo;
    destino(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(todo->data()) + ultimo, tamGrupo));
    return true;
}

std::int32_t LeerI32(std::span<const std::uint8_t> b, std::size_t pos) {
    if (pos + 4 > b.size()) return 0;
    const std::uint32_t v = static_cast<std::uint32_t>(b[pos]) |
                            (static_cast<std::uint32_t>(b[pos + 1]) << 8) |
                            (static_cast<std::uint32_t>(b[pos + 2]) << 16) |
                            (static_cast<std::uint32_t>(b[pos + 3]) << 24);
    return static_cast<std::int32_t>(v);
}

void EscribirI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v) {
    if (b.size() < pos + 4) b.resize(pos + 4);
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) b[pos + static_cast<std::size_t>(k)] = (u >> (8 * k)) & 0xFF;
}

}  // namespace globales
