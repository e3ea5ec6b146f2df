/*
 * Computes 64-bit xxHash digests, turns a folder's data files into a sealed text manifest of sizes
 * and digests, and checks the running program's files against it. The data compiler's path is
 * ManifiestoDeCarpeta, then TextoManifiesto, then EscribirManifiesto. At run time AbrirManifiesto
 * loads and verifies the manifest into one shared Comprobacion and compares sizes. Loaders then
 * call EntradaAComprobar or ComprobarLeido as they read, and MarcarDanado for files they cannot
 * use. Damage found before AvisarDanados is gathered into one notice; after it each new name is
 * told at once, and CerrarManifiesto clears all of it.
 */
#include "manifiesto.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <set>

#include "ajustes.h"
#include "cargadores.h"
#include "globales.h"

namespace globales {

namespace fs = std::filesystem;

// ---- XXH64 ---------------------------------------------------------------------

namespace {
// The five 64-bit multipliers of XXH64; Huella's initial lanes in the header are built from the
// first two.
constexpr std::uint64_t P1 = 0x9E3779B185EBCA87ull, P2 = 0xC2B2AE3D27D4EB4Full,
                        P3 = 0x165667B19E3779F9ull, P4 = 0x85EBCA77C2B2AE63ull,
                        P5 = 0x27D4EB2F165667C5ull;

// Every call here passes r between 1 and 31, so neither shift is by 64.
std::uint64_t Rotar(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
std::uint64_t Leer64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    // XXH64 reads its words little-endian, so on a big-endian host the bytes are swapped and the
    // digest is the same on every machine.
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}
// Built byte by byte, low byte first, so host byte order does not matter.
std::uint64_t Leer32(const unsigned char* p) {
    return static_cast<std::uint64_t>(p[0]) | static_cast<std::uint64_t>(p[1]) << 8 |
           static_cast<std::uint64_t>(p[2]) << 16 | static_cast<std::uint64_t>(p[3]) << 24;
}
std::uint64_t Ronda(std::uint64_t acc, std::uint64_t dato) { return Rotar(acc + dato * P2, 31) * P1; }
// Folds one finished lane into the digest during finalisation.
std::uint64_t Mezclar(std::uint64_t h, std::uint64_t v) { return (h ^ Ronda(0, v)) * P1 + P4; }
}  // namespace

// Bytes may arrive in any split; the digest of the pieces equals that of their concatenation.
// Input is consumed in 32-byte stripes, one 8-byte word per lane, and fewer than 32 pending bytes
// wait in resto_. Example: 10 bytes then 30 bytes; the first 10 stay buffered, 22 of the next
// complete a stripe, and the last 8 are kept.
void Huella::anadir(std::string_view datos) {
    auto p = reinterpret_cast<const unsigned char*>(datos.data());
    std::size_t n = datos.size();
    total_ += n;
    if (enResto_ + n < 32) {
        std::memcpy(resto_ + enResto_, p, n);
        enResto_ += n;
        return;
    }
    if (enResto_) {
        const std::size_t falta = 32 - enResto_;
        std::memcpy(resto_ + enResto_, p, falta);
        for (int k = 0; k < 4; ++k) v_[k] = Ronda(v_[k], Leer64(resto_ + 8 * k));
        p += falta, n -= falta, enResto_ = 0;
    }
    // Whole stripes are taken straight from the input without copying.
    for (; n >= 32; p += 32, n -= 32)
        for (int k = 0; k < 4; ++k) v_[k] = Ronda(v_[k], Leer64(p + 8 * k));
    std::memcpy(resto_, p, n);
    enResto_ = n;
}

// Finalises on a copy of the state, so more bytes may still be added afterwards. Inputs of 32
// bytes or more merge the four lanes; shorter ones never touched the lanes. Then the length, the
// buffered tail in 8-, 4- and 1-byte steps, and a final avalanche.
std::uint64_t Huella::valor() const {
    std::uint64_t h;
    if (total_ >= 32) {
        h = Rotar(v_[0], 1) + Rotar(v_[1], 7) + Rotar(v_[2], 12) + Rotar(v_[3], 18);
        for (auto v : v_) h = Mezclar(h, v);
    } else {
        h = P5;  // seed 0
    }
    h += total_;
    const unsigned char* p = resto_;
    std::size_t n = enResto_;
    for (; n >= 8; p += 8, n -= 8) h = Rotar(h ^ Ronda(0, Leer64(p)), 27) * P1 + P4;
    if (n >= 4) h = Rotar(h ^ (Leer32(p) * P1), 23) * P2 + P3, p += 4, n -= 4;
    for (; n > 0; ++p, --n) h = Rotar(h ^ (*p * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

std::uint64_t HuellaDe(std::string_view datos) {
    Huella h;
    h.anadir(datos);
    return h.valor();
}

// ---- the file ---------------------------------------------------------------------

namespace {
constexpr std::string_view kCabecera = "tasmira-manifiesto 1\n";

// Always 16 lowercase digits, most significant first and zero-padded: 255 becomes
// 00000000000000ff.
std::string Hex(std::uint64_t v) {
    static constexpr char d[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int k = 15; k >= 0; --k, v >>= 4) s[static_cast<std::size_t>(k)] = d[v & 15];
    return s;
}

// Accepts exactly what Hex writes, 16 digits, lowercase only, so an uppercase or shortened seal is
// rejected.
std::optional<std::uint64_t> DeHex(std::string_view s) {
    if (s.size() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    return v;
}

// At most 15 digits keeps the value below 10^15, so the accumulation cannot overflow; empty input
// and signs are rejected.
std::optional<std::uint64_t> Decimal(std::string_view s) {
    if (s.empty() || s.size() > 15) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

// A relative path below the folder, written as the loaders name files.
bool RutaValida(std::string_view r) {
    if (r.empty() || r.front() == '/' || r.back() == '/') return false;
    // A newline or carriage return would break the one-line-per-entry format; the NUL is counted
    // because the view is given length 3.
    if (r.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos) return false;
    std::size_t i = 0;
    // Splits at each '/'; i ends one past the last separator so the final part is checked too.
    // Example: "pdf//a.pdf" fails on the empty part, "a/../b" on "..".
    while (i <= r.size()) {
        const std::size_t f = std::min(r.find('/', i), r.size());
        const std::string_view parte = r.substr(i, f - i);
        if (parte.empty() || parte == "." || parte == "..") return false;
        i = f + 1;
    }
    return true;
}
}  // namespace

// One line "size hash path" per entry in std::map order, the byte order of the path that
// LeerTextoManifiesto demands. The closing line holds the entry count and the hash of every byte
// before it, header included.
std::string TextoManifiesto(const Manifiesto& m) {
    std::string s(kCabecera);
    for (const auto& [ruta, e] : m) s += std::to_string(e.tam) + ' ' + Hex(e.huella) + ' ' + ruta + '\n';
    s += "fin " + std::to_string(m.size()) + ' ' + Hex(HuellaDe(s)) + '\n';
    return s;
}

std::optional<Manifiesto> LeerTextoManifiesto(std::string_view texto) {
    // Header first and a final newline, so every line, the last included, is newline-terminated.
    if (!texto.starts_with(kCabecera) || !texto.ends_with('\n')) return std::nullopt;
    // The last line seals every byte before it.
    const std::size_t ultima = texto.rfind('\n', texto.size() - 2);
    // Searching from two bytes before the end skips the final newline and finds the one ending the
    // body; a text that is only the header has none and is rejected.
    if (ultima == std::string_view::npos) return std::nullopt;
    const std::string_view cuerpo = texto.substr(0, ultima + 1);
    std::string_view fin = texto.substr(ultima + 1);
    fin.remove_suffix(1);
    if (!fin.starts_with("fin ")) return std::nullopt;
    fin.remove_prefix(4);
    const std::size_t esp = fin.find(' ');
    if (esp == std::string_view::npos) return std::nullopt;
    // A non-decimal count or a seal that is not 16 lowercase digits fails before the hash is
    // compared.
    const auto cuenta = Decimal(fin.substr(0, esp));
    const auto sello = DeHex(fin.substr(esp + 1));
    if (!cuenta || !sello || *sello != HuellaDe(cuerpo)) return std::nullopt;

    Manifiesto m;
    std::string_view resto = cuerpo.substr(kCabecera.size());
    std::string anterior;
    while (!resto.empty()) {
        // The body was cut just after a newline, so every line ends in one and nl is never npos
        // here.
        const std::size_t nl = resto.find('\n');
        const std::string_view l = resto.substr(0, nl);
        resto.remove_prefix(nl + 1);
        // The path is everything after the second space, so paths may hold spaces; a line with
        // fewer than two spaces fails.
        const std::size_t a = l.find(' ');
        const std::size_t b = a == std::string_view::npos ? a : l.find(' ', a + 1);
        if (b == std::string_view::npos) return std::nullopt;
        const auto tam = Decimal(l.substr(0, a));
        const auto h = DeHex(l.substr(a + 1, b - a - 1));
        const std::string ruta(l.substr(b + 1));
        // Sorted and unique, as written: anything else was edited or damaged.
        if (!tam || !h || !RutaValida(ruta) || (!m.empty() && ruta <= anterior)) return std::nullopt;
        m.emplace(ruta, EntradaManifiesto{*tam, *h});
        anterior = ruta;
    }
    // The sealed count must agree with the lines read; a header followed by "fin 0" gives an empty
    // manifest.
    if (m.size() != *cuenta) return std::nullopt;
    return m;
}

// ---- writing it (the data compiler) ----------------------------------------------------

namespace {
// The PDF documents are the largest files listed.
constexpr std::size_t kTopeListado = 256u << 20;

// Decides by name and permissions only: dot-files and .datc-nuevo temporaries at any depth, the
// named program, settings and manifest files only at the top level, and any file with an execute
// bit set are left out.
bool EsDeLaLista(const fs::path& rel, const fs::directory_entry& e) {
    const std::string nombre = rel.filename().string();
    const bool arriba = !rel.has_parent_path();
    if (nombre.starts_with(".") || nombre.ends_with(".datc-nuevo")) return false;  // temporaries
    if (arriba && (nombre == kFicheroManifiesto || nombre.starts_with(ajustes::kFicheroAjustes) ||
                   nombre == ajustes::kMarcaInstalado || nombre == "tasmira" || nombre == "tasmira-datc" ||
                   nombre.ends_with(".exe")))
        return false;
    std::error_code ec;
    const auto permisos = e.status(ec).permissions();
    using p = fs::perms;
    return (permisos & (p::owner_exec | p::group_exec | p::others_exec)) == p::none;
}
}  // namespace

// Walks dir recursively, skipping directories it may not open; an iteration error ends the walk
// and is added to avisos at the end, keeping what was listed so far. Keys are generic paths
// relative to dir, so they use '/' on every platform.
Manifiesto ManifiestoDeCarpeta(const std::string& dir, std::vector<std::string>& avisos) {
    Manifiesto m;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        const fs::path rel = e.path().lexically_relative(dir);
        const std::string nombre = rel.filename().string();
        std::error_code ec2;
        if (e.is_directory(ec2)) {
            // The sources are the teacher's to edit; hidden folders are nobody's data.
            if (nombre.starts_with(".") || (it.depth() == 0 && nombre == "datos-fuente"))
                it.disable_recursion_pending();
            continue;
        }
        if (!e.is_regular_file(ec2) || !EsDeLaLista(rel, e)) continue;
        const std::string ruta = rel.generic_string();
        if (!RutaValida(ruta)) {
            avisos.push_back(ruta + ": a name the manifest cannot hold; left out");
            continue;
        }
        // Each file is read whole, with a 256 MiB cap, and hashed with HuellaDe over its full
        // contents.
        const auto bytes = LeerFicheroEntero(e.path().string(), kTopeListado);
        if (!bytes) {
            avisos.push_back(ruta + ": cannot be read; left out");
            continue;
        }
        // A program or script without its execute bit is still no data.
        if (bytes->starts_with("\x7f" "ELF") || bytes->starts_with("#!")) continue;
        // std::map keeps the entries sorted, which TextoManifiesto relies on.
        m[ruta] = {bytes->size(), HuellaDe(*bytes)};
    }
    if (ec) avisos.push_back(dir + ": " + ec.message());
    return m;
}

// EsDeLaLista leaves the manifest out, so rebuilding never hashes the old manifest; the file is
// rewritten only when its text changes.
bool EscribirManifiesto(const std::string& dir, std::vector<std::string>& avisos) {
    const std::string texto = TextoManifiesto(ManifiestoDeCarpeta(dir, avisos));
    const std::string ruta = (fs::path(dir) / kFicheroManifiesto).string();
    if (const auto viejo = LeerFicheroEntero(ruta); viejo && *viejo == texto) return true;
    return EscribirFicheroEntero(ruta, texto);
}

// ---- the check while the program runs --------------------------------------------------

namespace {
struct Comprobacion {
    Manifiesto m;
    bool abierto = false;  // a good manifest is in use
    bool reunir = false;   // start-up: damage waits for the one notice
    std::vector<std::string> danados;
    // Names already put in a notice; danados keeps the order found, this set only answers whether
    // a name was told.
    std::set<std::string> dichos;
};
// One process-wide state, created on first use; AbrirManifiesto and CerrarManifiesto reset it by
// assignment.
Comprobacion& C() {
    static Comprobacion c;
    return c;
}

// The manifest's name of a file a loader opened: relative to the program's
// folder (loaders use either form); empty for a file outside it.
std::string Clave(const std::string& nombre) {
    // DirPrograma is joined to names without a separator here and in AbrirManifiesto, so stripping
    // it as a plain prefix leaves a relative name. Normalising runs only when "./" or "//" appear:
    // "pdf//a.pdf" becomes "pdf/a.pdf", "./lu1" becomes "lu1".
    std::string_view n = nombre;
    if (!DirPrograma.empty() && n.starts_with(DirPrograma)) n.remove_prefix(DirPrograma.size());
    if (n.empty() || n.front() == '/') return {};
    if (n.find("./") == std::string_view::npos && n.find("//") == std::string_view::npos) return std::string(n);
    return fs::path(n).lexically_normal().generic_string();
}

// Records each name once, in the order found. While gathering it only records; otherwise it marks
// the name told and shows its notice at once.
void Danado(const std::string& clave) {
    Comprobacion& c = C();
    if (std::find(c.danados.begin(), c.danados.end(), clave) != c.danados.end()) return;
    c.danados.push_back(clave);
    if (c.reunir) return;
    c.dichos.insert(clave);
    Avisar(MensajeFicheroDanado(clave));
}

// A file of a language folder other than the one in use is never read.
bool DeOtroIdioma(std::string_view ruta) {
    // Checks language folders 1 to 3; a path under one of them is another language's unless
    // folders are in use and that folder is the current one.
    for (int i = 1; i <= 3; ++i) {
        const std::string carpeta = CarpetaDeIdioma(i);
        if (ruta.starts_with(carpeta) && !(UsarCarpetaIdioma && CarpetaIdioma == carpeta)) return true;
    }
    return false;
}
}  // namespace

// Clears earlier state and starts gathering, so it runs before loaders check their reads. With no
// manifest file abierto stays false and nothing is checked; an unreadable or altered manifest is
// itself reported damaged and likewise checks nothing.
void AbrirManifiesto() {
    Comprobacion& c = C();
    c = Comprobacion{};
    c.reunir = true;
    const std::string ruta = DirPrograma + kFicheroManifiesto;
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) return;  // none: nothing to check against
    const auto texto = LeerFicheroEntero(ruta);
    auto m = texto ? LeerTextoManifiesto(*texto) : std::nullopt;
    if (!m) {
        Danado(kFicheroManifiesto);
        return;
    }
    c.m = std::move(*m);
    c.abierto = true;
    // Sizes cost a stat each; contents are checked when their loaders read them.
    for (const auto& [r, e] : c.m) {
        if (DeOtroIdioma(r)) continue;
        const std::string f = DirPrograma + r;
        // Missing or not a file: the loader says so when it needs it.
        if (::stat(f.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) != e.tam)
            Danado(r);
    }
}

// Drops the manifest, the gathered damage and the told names; a later AbrirManifiesto starts
// afresh.
void CerrarManifiesto() { C() = Comprobacion{}; }

// Null when no good manifest is open or the name is not listed, such as a file outside the
// program's folder, whose key is empty.
const EntradaManifiesto* EntradaAComprobar(const std::string& nombre) {
    const Comprobacion& c = C();
    if (!c.abierto) return nullptr;
    const auto it = c.m.find(Clave(nombre));
    return it == c.m.end() ? nullptr : &it->second;
}

// Size and digest must both match; a mismatch is recorded under the manifest key, and repeated
// reads of the same file add nothing.
void ComprobarLeido(const std::string& nombre, std::uint64_t tam, std::uint64_t huella) {
    const EntradaManifiesto* e = EntradaAComprobar(nombre);
    if (e && (e->tam != tam || e->huella != huella)) Danado(Clave(nombre));
}

namespace {
// A file outside the program's folder keeps the name it was read by.
std::string ClaveDeDano(const std::string& nombre) {
    std::string clave = Clave(nombre);
    return clave.empty() ? nombre : clave;
}
}  // namespace

void MarcarDanado(const std::string& nombre) { Danado(ClaveDeDano(nombre)); }

// Uses the same key as MarcarDanado, so a name outside the folder matches the form it was marked
// by.
bool FicheroDanado(const std::string& nombre) {
    const auto& d = C().danados;
    return !d.empty() && std::find(d.begin(), d.end(), ClaveDeDano(nombre)) != d.end();
}

// Ends gathering first, so damage found afterwards is told at once; joins one message per untold
// name in the order found and shows nothing when all were told.
void AvisarDanados() {
    Comprobacion& c = C();
    c.reunir = false;
    std::string texto;
    for (const std::string& d : c.danados) {
        if (!c.dichos.insert(d).second) continue;
        if (!texto.empty()) texto += '\n';
        texto += MensajeFicheroDanado(d);
    }
    if (!texto.empty()) Avisar(texto);
}

// The reference stays valid, but its contents grow with each new name and are cleared by
// AbrirManifiesto and CerrarManifiesto.
const std::vector<std::string>& FicherosDanados() { return C().danados; }

}  // namespace globales
