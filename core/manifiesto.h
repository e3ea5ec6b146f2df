// The data manifest: every data file of the program's folder with its size
// and a hash, written by the data compiler. At start-up the sizes are
// compared; each file's hash is checked on the bytes its loader reads anyway,
// so no file is read twice. Damage found during start-up is told in one
// notice; damage found later, when a screen first reads a file, is told then.
// No manifest (a teacher's own data folder) means no check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace globales {

inline constexpr const char* kFicheroManifiesto = "manifiesto.txt";

// 64-bit xxHash (XXH64, seed 0), fed piece by piece.
class Huella {
public:
    void anadir(std::string_view datos);
    std::uint64_t valor() const;
    std::uint64_t bytes() const { return total_; }

private:
    std::uint64_t v_[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                           0 - 0x9E3779B185EBCA87ull};
    unsigned char resto_[32] = {};
    std::size_t enResto_ = 0;
    std::uint64_t total_ = 0;
};
std::uint64_t HuellaDe(std::string_view datos);

struct EntradaManifiesto {
    std::uint64_t tam = 0;
    std::uint64_t huella = 0;
    friend bool operator==(const EntradaManifiesto&, const EntradaManifiesto&) = default;
};
// Relative path ("lu1", "catVal/textos", "pdf/lomce.pdf") -> entry.
using Manifiesto = std::map<std::string, EntradaManifiesto>;

// The file's text (docs/data.md) and its strict reader: nullopt for anything
// that is not a whole, unaltered manifest.
std::string TextoManifiesto(const Manifiesto& m);
std::optional<Manifiesto> LeerTextoManifiesto(std::string_view texto);

// Every data file under `dir`: all regular files but the manifest, the
// programs, the settings store, the data sources (datos-fuente/) and hidden
// files. `avisos` gets the names that cannot be listed.
Manifiesto ManifiestoDeCarpeta(const std::string& dir, std::vector<std::string>& avisos);
// Writes `dir`'s manifest whole or not at all; an unchanged one is left alone.
bool EscribirManifiesto(const std::string& dir, std::vector<std::string>& avisos);

// ---- the check while the program runs -------------------------------------
// Reads DirPrograma's manifest and compares the sizes of the files the
// program may read (the other languages' folders are left out); damage is
// gathered until AvisarDanados.
void AbrirManifiesto();
void CerrarManifiesto();
// The entry a read of `nombre` is checked against (nullptr: no check).
const EntradaManifiesto* EntradaAComprobar(const std::string& nombre);
// The loader read `tam` bytes of hash `huella` from `nombre`.
void ComprobarLeido(const std::string& nombre, std::uint64_t tam, std::uint64_t huella);
// A reader found `nombre` unusable although it is there (a picture that does
// not decode): told as damage, like a manifest mismatch.
void MarcarDanado(const std::string& nombre);
// Known to differ from its manifest entry, or marked damaged by its reader.
bool FicheroDanado(const std::string& nombre);
// One notice naming every damaged file not yet told; from then on damage is
// told as soon as it is found.
void AvisarDanados();
// The names found damaged so far (told or not), in the order found.
const std::vector<std::string>& FicherosDanados();

}  // namespace globales
