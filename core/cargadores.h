// The reading disciplines every data file follows. A missing file is told to
// the user ("Faltan ficheros (...)") and sets FalloArranque; a file with more
// lines than its table holds keeps what fits and is reported the same way,
// never overflowing the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "globales.h"
#include "textofijo.h"

namespace globales {

// No data file the program ships comes near this (the largest is under
// 1 MiB): anything bigger is damage, refused before it is read.
inline constexpr std::size_t kTopeFichero = 12u << 20;

// The whole content of a regular file; nullopt when it cannot be opened or
// read, when it is not a regular file (a folder, a named pipe or a device:
// never waited on) or when it is larger than `tope`. Never throws.
std::optional<std::string> LeerFicheroEntero(const std::string& nombre, std::size_t tope = kTopeFichero);
// True when `nombre` is there but is no regular file or is over the limit:
// what a reader refused is then damage, not a missing file.
bool FicheroRechazado(const std::string& nombre, std::size_t tope = kTopeFichero);
// Writes a file whole or not at all: a new temporary file of its own name
// beside the target (never an existing one, never through a link), every
// write checked, flushed to disk, closed and renamed over it. With Seguir a
// link is followed and its target replaced in the target's folder; with
// Sustituir (a name the user chose) the link itself is replaced by the file.
// An existing file keeps its permissions. Refuses, without opening it, a
// target that is not a regular file (a named pipe, a device, a folder).
enum class Enlace { Seguir, Sustituir };
bool EscribirFicheroEntero(const std::string& ruta, std::string_view contenido, Enlace enlace = Enlace::Seguir);
// Why a student's file may not be saved at `ruta` (empty when it may): a
// name inside the program's folder would replace a data file, the manifest or
// the settings store beside them; the settings store in use is refused
// wherever it lives. Links are followed first.
std::string DestinoDeGuardadoProhibido(const std::string& ruta, const std::string& dirPrograma,
                                       const std::string& rutaAjustes);
inline constexpr const char* kMsgCarpetaDelPrograma =
    "No se puede guardar ahí: es la carpeta del programa y sus datos. Elige otra carpeta, por ejemplo Documentos.";

// Where a path finally leads once its links are followed (the path itself
// when it is no link; a dangling link gives the file it would create).
std::string DestinoDeEnlaces(const std::string& ruta);

// The lines of a regular file, either line ending, read piece by piece (the
// file is never held twice); nullopt when it cannot be opened or is refused.
std::optional<std::vector<std::string>> LeerLineasFichero(const std::string& nombre);

// A page of a file of pages ("grados.txt": a marker line "<<key", the
// page's name, then its text up to the next marker): the lines from the one
// after the name to the next marker, display-converted. The language folder's
// file first, else the program's. Empty when the key or the page's end is
// not found.
std::vector<std::string> PaginaDeTexto(const std::string& fichero, std::string_view clave);

// Reported once per file that does not fit its table.
std::string MensajeDesborde(const std::string& nombre, std::size_t capacidad);

// Receives entry i (0 is the file name) of a table being filled.
using DestinoLinea = std::function<void(int, std::string_view)>;

namespace detalle {
// Line-table discipline over any destination. Returns false when missing.
bool CargarLineas(const std::string& nombre, std::size_t capacidad, std::size_t ancho,
                  std::size_t minimo, const DestinoLinea& destino, int& cuenta);
bool CargarCabeceras(const std::string& nombre, std::size_t capacidad, std::size_t ancho,
                     const DestinoLinea& destino, std::span<int> numeros, int& cuenta);
bool CargarPrefijo(const std::string& nombre, std::size_t capacidad, std::size_t letras,
                   const DestinoLinea& destino, int& cuenta);
}  // namespace detalle

// Line-table loader: each line display-converted, padded and cut to `ancho`
// letters (an accented letter is one, though it takes two bytes); the field
// keeps N letters. Also serves the long-line loader (75-letter tables).
template <std::size_t N, std::size_t C>
bool CargarTabla(const std::string& nombre, TablaLineas<N, C>& t, std::size_t ancho) {
    return detalle::CargarLineas(
        nombre, C, ancho, 0,
        [&t](int i, std::string_view s) { t[static_cast<std::size_t>(i)] = s; },
        t.cuenta);
}

// Strict reader: as the line-table loader, but a file with fewer than
// `minimo` lines is as good as missing (its readers index fixed lines).
template <std::size_t N, std::size_t C>
bool LeerEstricto(const std::string& nombre, TablaLineas<N, C>& t, std::size_t ancho,
                  std::size_t minimo) {
    return detalle::CargarLineas(
        nombre, C, ancho, minimo,
        [&t](int i, std::string_view s) { t[static_cast<std::size_t>(i)] = s; },
        t.cuenta);
}

// Header-line loader: only lines starting with '-' are kept (from their
// second character); numeros[j] is the 1-based file line of the j-th one.
template <std::size_t N, std::size_t C>
bool CargarCabeceras(const std::string& nombre, TablaLineas<N, C>& t, std::span<int> numeros,
                     std::size_t ancho) {
    return detalle::CargarCabeceras(
        nombre, C, ancho,
        [&t](int i, std::string_view s) { t[static_cast<std::size_t>(i)] = s; },
        numeros, t.cuenta);
}

// Raw-prefix loader: the first N letters of each line (N bytes of the
// ISO-8859-1 line), converted and kept whole, unpadded (N is 60 or 90).
template <std::size_t N, std::size_t C>
bool CargarPrefijo(const std::string& nombre, TablaLineas<N, C>& t) {
    return detalle::CargarPrefijo(
        nombre, C, N,
        [&t](int i, std::string_view s) { t[static_cast<std::size_t>(i)] = s; },
        t.cuenta);
}

// Block loader: lines in blocks of `largo`; the first line of each block is
// skipped and the rest are items 1..largo-1 of group g (from 1). Groups past
// `maxGrupos` are reported, not stored.
bool CargarBloques(const std::string& nombre, int largo, int maxGrupos,
                   const std::function<void(int grupo, int item, std::string_view)>& destino);

// Record-file reader: the file is read group by group, the last complete
// group wins. A missing file or one shorter than a group is reported.
bool LeerRegistros(const std::string& nombre, std::size_t tamGrupo,
                   const std::function<void(std::span<const std::uint8_t>)>& destino);

// Little-endian helpers for record layouts.
std::int32_t LeerI32(std::span<const std::uint8_t> b, std::size_t pos);
void EscribirI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v);

}  // namespace globales
