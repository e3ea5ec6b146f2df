// The small FP catalogue the vocational screen tests share: titles of both
// levels by family, places in four lists with zone and comarca letters, the
// regions and provinces, comarcas, Madrid's zones, maps and their grids.
// Written into a test's program folder before start-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogo.h"
#include "globales.h"
#include "imagenes.h"
#include "programa.h"
#include "registros.h"
#include "ui/ui.h"

namespace prueba {

namespace fpcat {

namespace g = globales;
using I = std::vector<int>;

// A place line: province code, name (43 characters), zone or comarca letter,
// phone.
inline std::string Lugar(char codigo, const std::string& nombre, char letra = ' ', const std::string& tel = "") {
    return std::string(1, codigo) + g::AjustarAncho(nombre, 43) + letra + g::AjustarAncho(tel, 9) + "\n";
}

// Regions in the order of the maps, with their first province, as the real
// table has them: 1 Andalucía (1-10, list 3), 2 Aragón (11-14, list 1),
// 3 Asturias (15), 9 Cataluña (34-39, list 4), 13 Madrid (47-52, list 2).
inline constexpr int kPrimera[19] = {1, 11, 15, 16, 17, 19, 20, 25, 34, 40, 42, 46, 47, 53, 54, 55, 59, 63, 64};

struct Ensena {
    int tabla, lugar;
    I titulos;
};

// fp2: family 1 (titles 2-4), 2 (6), 3 (8-9), the extras 4 (11) and 5 (13).
inline const Ensena kEnsena[] = {
    {1, 1, {2}}, {1, 2, {2, 6}}, {1, 4, {3}}, {1, 5, {2}}, {1, 6, {8}},   // Aragón, Asturias
    {2, 2, {2}}, {2, 3, {6}}, {2, 4, {2, 3}}, {2, 6, {2}},                // Madrid
    {3, 1, {3}},                                                          // Andalucía
    {4, 1, {2}}, {4, 2, {2}}, {4, 3, {6}}, {4, 4, {2}}, {4, 6, {3}}, {4, 7, {2}}, {4, 8, {6}},  // Cataluña
};

// A row of the places grid as read: town and centre (or the one text of a
// title, heading or note) joined by " | ".
inline std::string FilaDeRejilla(const ui::StringGrid& reja, int r) {
    const std::string a = g::QuitarBlancosFinales(reja.CellText(0, r));
    const std::string b = g::QuitarBlancosFinales(reja.CellText(1, r));
    return a.empty() ? b : b.empty() ? a : a + " | " + b;
}

}  // namespace fpcat

inline void EscribirCatalogoFp(const Programa& prog) {
    using namespace fpcat;
    auto Binario = [&prog](const std::string& n, const std::vector<std::uint8_t>& b) { prog.Binario(n, b); };
    // What start-up reads, kept small.
    prog.Escribir("carreran", "Grado\n");
    Binario("datgrados", registros::Escribir(registros::DatGrados{}));
    Binario("datcarn", registros::Escribir(registros::DatCarn{}));
    Binario("datgrub", registros::Escribir(registros::DatGrub{}));
    Binario("datfps", registros::Escribir(registros::DatFps{}));
    prog.Escribir("carreranb", "Rama\n");
    prog.Escribir("materiasp", std::string(23, 'M') + "\n" + std::string(22, '\n'));
    prog.Escribir("otros", "Otros\n");
    prog.Escribir("itinerar", std::string(13, '\n'));
    prog.Escribir("fp", "-Familia GS\nTitulo GS\n");
    prog.Escribir("reqfp", "Requisito\n");
    prog.Escribir("asignafp", std::string(52, '\n'));
    prog.Escribir("asignaot", std::string(51, '\n'));
    prog.Escribir("activida", std::string(24, '\n'));
    prog.Escribir("profesio", "ARTE      Pintora\n");
    prog.Escribir("lugar", "01Universidad\n");
    prog.Escribir("comuint", "Region        www.region.es\n");
    prog.Escribir("dobles", "\n");
    prog.Escribir("grados.txt", "<<FIN\n");
    // Groups 1 (families 1, 2), 2 (3), 3 (none), 6 (family 2, then the extras).
    std::string familias(29, '\n');
    for (const char* gr : {"010200Grupo uno", "030000Grupo dos", "000000Grupo vacio", "000000G4", "000000G5",
                           "020000Grupo seis", "000000G7", "000000G8", "000000G9"})
        familias += std::string(gr) + "\n";
    prog.Escribir("familias", familias + std::string(10, '\n'));
    std::string comunida;
    for (int r = 1; r <= 19; ++r) {
        const char* nombre = r == 9 ? "Cataluna" : r == 13 ? "Madrid" : nullptr;
        comunida += (kPrimera[r - 1] < 10 ? "0" : "") + std::to_string(kPrimera[r - 1]) +
                    (nombre ? nombre : "Region " + std::to_string(r)) + "\n";
    }
    for (int p = 1, r = 1; p <= 64; ++p) {
        while (r < 19 && p >= kPrimera[r]) ++r;
        comunida += (r < 10 ? "0" : "") + std::to_string(r) + "Prov " + std::to_string(p) + "\n";
    }
    prog.Escribir("comunida", comunida);

    prog.Escribir("fp2", "-Fam uno\nTitulo A1\nTitulo A2\nTitulo A3\n-Fam dos\nTitulo B1\n-Fam tres\nTitulo C1\n"
                         "Titulo C2\n-|Extra uno\nTitulo D1\n-|Extra dos\nTitulo E1\n");
    std::string asignagm;
    for (int t = 1; t <= 13; ++t) {
        asignagm += "Titulo " + std::to_string(t) + "\n";
        for (int k = 1; k <= 5; ++k) asignagm += "Puesto " + std::to_string(t) + "." + std::to_string(k) + "\n";
        asignagm += "-Modulos\n";
        asignagm += t == 3 ? "\n" : "Modulo " + std::to_string(t) + "\n";
        for (int k = 8; k <= 25; ++k) asignagm += k < 10 ? "Otro\n" : "\n";
    }
    prog.Escribir("asignagm", asignagm);
    prog.Escribir("informa", "01Otra cosa\n17REQUISITOS\n17Graduado en ESO\n18Siguiente\n");
    prog.Escribir("fpip", std::string(9, '\n') + "2Auxiliar de oficina\n");
    // Aragón: Huesca twice, with Barbastro between; a centre without GM titles.
    prog.Escribir("lu1", Lugar('1', "Oviedo           IES Uno", ' ', "985000000") +
                             Lugar('6', "Huesca           IES Uno") + Lugar('6', "Huesca           CIFP") +
                             Lugar('J', "Jaca             IES") + Lugar('6', "Barbastro        IES") +
                             Lugar('6', "Huesca           IES Dos"));
    // Madrid: "H" becomes "8"; zones from the first "8" to the first "D".
    prog.Escribir("lu2", Lugar('D', "Antes") + Lugar('H', "Centro IES Uno", 'A') +
                             Lugar('8', "Getafe IES", 'B') + Lugar('H', "Centro IES Dos", 'A') +
                             Lugar('D', "Despues") + Lugar('8', "Tarde IES"));
    prog.Escribir("lu3", Lugar('7', "Almeria IES"));
    // Cataluña: "A" (the city) becomes "5"; comarcas from the first "5".
    prog.Escribir("lu4", Lugar('6', "Girona IES") + Lugar('A', "Ciutat Vella - IES 1", 'L') +
                             Lugar('A', "Ciutat Vella - IES 2", 'L') + Lugar('5', "Vilafranca       IES 1", 'A') +
                             Lugar('5', "Vilafranca       PCPI", 'A') + Lugar('5', "Sabadell         IES", 'B') +
                             Lugar('5', "Vilafranca       IES 2", 'A') + Lugar('6', "Figueres IES", 'C'));
    auto gm = std::make_unique<registros::DatLug>(), ip = std::make_unique<registros::DatLug>(),
         gs = std::make_unique<registros::DatLug>();
    for (const auto& e : kEnsena) {
        auto& m = gm->r[static_cast<std::size_t>(e.tabla - 1)];
        m.poner(static_cast<std::size_t>(e.lugar), 1, static_cast<int>(e.titulos.size()));
        for (std::size_t j = 0; j < e.titulos.size(); ++j) m.poner(static_cast<std::size_t>(e.lugar), j + 2, e.titulos[j]);
    }
    ip->r[3].poner(5, 1, 1), ip->r[3].poner(5, 2, 1);  // Vilafranca's PCPI
    gs->r[0].poner(3, 1, 1), gs->r[0].poner(3, 2, 2);  // Huesca's CIFP: GS only
    Binario("datluggm", registros::Escribir(*gm));
    Binario("datlugip", registros::Escribir(*ip));
    Binario("datluggs", registros::Escribir(*gs));
    std::string comarcas;
    for (int i = 1; i <= 41; ++i) {
        const char* clave = i == 2 ? "C6" : i == 5 ? "A5" : i == 37 ? "V5" : "Y9";
        comarcas += std::string(clave) + (i < 10 ? "0" : "") + std::to_string(i) + "Comarca " + std::to_string(i) + "\n";
    }
    comarcas += "L5Ciutat Vella\nM5Eixample\nN5Sants\nO5Les Corts\nV5Resta\n";
    prog.Escribir("comarcas", comarcas);
    prog.Escribir("comarcasm", "A801Centro\nA801Chamberi\nA801Retiro\nA801Cuarta\nB802Getafe\nC803Tarde\n");
    std::string cues;
    for (int i = 1; i <= 11; ++i) cues += "Enunciado " + std::to_string(i) + "\n";
    // Code, first key, second key, text.
    cues += "1T10Item a\n2320Item b\n3Z02Item c\n1221Item d\n4103Item e\nX130Item f\n2Q40Item g\n";
    prog.Escribir("cuesgm", cues);

    // Maps: regions by the nearest marker point; comarca 37 and zone 1 on
    // the left half, comarca 5 and zone 2 on the right.
    for (const char* m : {"mapa", "mapac", "mapam"}) prog.Imagen(m, 281, 220, ui::Color(200, 220, 240));
    for (const char* m : {"chica.bmp", "heli.bmp", "suelo", "marcode", "marcoiz", "marcoar"})
        prog.Imagen(m, 40, 40, ui::Color(90, 60, 30));
    auto p3 = std::make_unique<registros::Puntos3>();
    for (int x = 1; x <= 281; ++x) {
        for (int y = 1; y <= 196; ++y) {
            int mejor = 0, dist = 1 << 30;
            for (int r : {1, 2, 3, 9, 13}) {
                const auto p = g::PuntoRegion(r);
                const int dd = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
                if (dd < dist) dist = dd, mejor = r;
            }
            p3->r.poner(static_cast<std::size_t>(x), static_cast<std::size_t>(y), mejor);
        }
        for (int y = 1; y <= 220; ++y) {
            p3->r.poner(static_cast<std::size_t>(x), static_cast<std::size_t>(196 + y), x <= 140 ? 37 : 5);
            p3->r.poner(static_cast<std::size_t>(x), static_cast<std::size_t>(416 + y), x <= 140 ? 1 : 2);
        }
    }
    Binario("puntos3", registros::Escribir(*p3));
}

}  // namespace prueba
