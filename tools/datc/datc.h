// The data compiler: turns the sources of datasrc/ into the data files the
// program reads, byte for byte in their layouts, and validates every
// cross-reference and capacity on the way.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace datc {

struct Diagnostico {
    std::string fichero;  // source file, relative to the sources folder
    int fila = 0;         // 1-based line of that file, 0 for the whole file
    std::string regla;    // rule identifier, for example "DG-3"
    std::string texto;
    std::string str() const;
};

class Compilador {
public:
    explicit Compilador(std::filesystem::path fuentes);

    // Compiles everything into `salida` (relative path -> file bytes).
    // Returns true when no error was found.
    bool compilar();
    // Writes the changed files of `salida` into `destino`, all or none of them,
    // then the folder's manifest (docs/data.md). Refuses (writing nothing)
    // after a compilation with errors. On failure fallo() says which file
    // and why.
    bool escribir(const std::filesystem::path& destino);
    const std::string& fallo() const { return fallo_; }
    // Of the last escribir(): files written, and files already as compiled.
    int escritos() const { return escritos_; }
    int sinCambios() const { return sinCambios_; }
    // How escribir() puts bytes into a file: write(2) when empty. Tests set
    // a failing one.
    std::function<long(int fd, const char* bytes, std::size_t n)> escritura;

    const std::vector<Diagnostico>& errores() const { return errores_; }
    const std::vector<Diagnostico>& avisos() const { return avisos_; }
    const std::map<std::string, std::string>& salida() const { return salida_; }
    // Per language folder ("catVal/", ...): how many texts and lines of its
    // files still come from the Castilian sources.
    const std::map<std::string, std::size_t>& respaldo() const { return respaldo_; }

    // Implementation state, shared with the compilation steps (estado.h).
    struct Estado;

private:
    // A last check of the written line files against the widths the program reads.
    void AnchosLeidos();

    std::filesystem::path fuentes_;
    std::vector<Diagnostico> errores_, avisos_;
    std::map<std::string, std::string> salida_;
    std::map<std::string, std::size_t> respaldo_;
    std::string fallo_;
    int escritos_ = 0, sinCambios_ = 0;
};

// Text helpers, exposed for the tests.
// UTF-8 -> ISO-8859-1; false when a character has no Latin-1 form or the
// text is not valid UTF-8 (`malo` then holds the offending character).
bool AUtf8Latin1(const std::string& utf8, std::string& latin1, std::string& malo);

// Does a town label of the place lists (UTF-8, cut to 17 characters) stand
// for the municipality `nombre`? The name itself or one of its forms split by
// '/' or '-', or a short form of it: words cut with a full stop ("Fra." for
// "Frontera", "Sta." for "Santa", "S.M." for "Santa María"), particles left
// out between words ("Alcalá Guadaíra") or with what follows them at the end
// ("Chiclana" for "Chiclana de la Frontera"), and a label that fills its 17
// characters may end anywhere.
bool EtiquetaDeMunicipio(const std::string& etiqueta, const std::string& nombre);

}  // namespace datc
