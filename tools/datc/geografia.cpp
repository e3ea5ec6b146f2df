// Regions, provinces, places and the comarca and zone maps.
#include "estado.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace datc {

namespace {

// The program's built-in province keys: province n of comunida is key n,
// place table (1-4) then the code in column 1 of that table.
const char* const kClaveProvincia[64] = {
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
    "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
    "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
    "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};

}  // namespace

// This needs fpSup, fpMed and pcpi, which registrosFp and pcpi_ fill, to resolve place titles.
// regiones must come first, because its keys decide which places can be listed.
void Compilador::Estado::geografia() {
    const auto clavesLugar = regiones();
    const Tsv lu = lugaresYTitulos(clavesLugar);
    const Tsv cm = comarcas();
    const Tsv zm = zonasMadrid();
    // Zone keys are those of each zone's first row.
    std::set<std::string> clavesZona, clavesComarca = Claves(cm, "clave");
    {
        // Only the first row seen for each zone number adds its clave. Rows with an unreadable
        // zona add nothing.
        std::set<int> vistas;
        for (const auto& f : zm.filas) {
            int z = 0;
            if (Entero(zm.get(f, "zona"), z) && vistas.insert(z).second) clavesZona.insert(zm.get(f, "clave"));
        }
    }
    // The comarca and zone key sets are checked against the lugares entries that lugaresYTitulos
    // collected.
    bloquesLugares(clavesComarca, clavesZona);
    localidades(lu, zm);
}

// comunida and comuint; returns the place keys of the provinces.
std::set<std::string> Compilador::Estado::regiones() {
    Tsv co = tabla("comunidades.tsv", {"numero", "nombre", "web_fp"});
    Tsv pv = tabla("provincias.tsv", {"numero", "comunidad", "nombre"});
    if (co.filas.size() != 19) error(co.nombre, 0, "GE-1", "exactly 19 regions");
    if (pv.filas.size() != 64) error(pv.nombre, 0, "GE-3", "exactly 64 provinces");
    // primera[r] holds the 1-based number of region r's first province, and 0 if it has none.
    // Index 0 is not used.
    std::vector<int> primera(20, 0);
    int anterior = 0;
    for (std::size_t i = 0; i < pv.filas.size(); ++i) {
        const auto& f = pv.filas[i];
        int n = 0, r = 0;
        // numero must match the row position, so the rows are the provinces in key order.
        if (!Entero(pv.get(f, "numero"), n) || n != static_cast<int>(i) + 1)
            error(pv.nombre, f.linea, "GE-3", "numero must be " + std::to_string(i + 1) + " (rows in key order)");
        if (!Entero(pv.get(f, "comunidad"), r) || r < 1 || r > 19) {
            error(pv.nombre, f.linea, "GE-2", "comunidad must be 1-19");
            continue;
        }
        // Region numbers may repeat or rise by exactly one. The first row must therefore be region
        // 1, and a sequence 1,1,3 fails at 3.
        if (r < anterior || (r > anterior + 1))
            error(pv.nombre, f.linea, "GE-4", "provinces go region by region in region order (1, 2, ... 19)");
        if (!primera[static_cast<std::size_t>(r)]) primera[static_cast<std::size_t>(r)] = static_cast<int>(i) + 1;
        anterior = r;
    }
    if (!pv.filas.empty() && anterior != 19) error(pv.nombre, 0, "GE-4", "the last province belongs to region 19");
    // A region's places are searched in the table of its first province's key.
    std::set<std::string> clavesLugar;
    // The first character of a province key is its place list. The rest of the key is the codigo
    // that lugares.tsv must use in that list.
    for (std::size_t i = 0; i < pv.filas.size() && i < 64; ++i) {
        const auto& f = pv.filas[i];
        clavesLugar.insert(kClaveProvincia[i]);
        int r = 0;
        if (!Entero(pv.get(f, "comunidad"), r) || r < 1 || r > 19) continue;
        const int pr = primera[static_cast<std::size_t>(r)];
        // Every province must use the same place list as its region's first province.
        if (pr >= 1 && pr <= 64 && kClaveProvincia[pr - 1][0] != kClaveProvincia[i][0])
            error(pv.nombre, f.linea, "GE-6", std::string("province ") + std::to_string(i + 1) + " has key " + kClaveProvincia[i] +
                                                  " (place list " + kClaveProvincia[i][0] + "), the region's first province list " +
                                                  kClaveProvincia[pr - 1][0]);
        // The comarca map opens for region 9 and the zone map for region 13, on lists 4 and 2.
        if ((r == 9 && kClaveProvincia[i][0] != '4') || (r == 13 && kClaveProvincia[i][0] != '2'))
            error(pv.nombre, f.linea, "GE-5", std::string("region ") + std::to_string(r) + (r == 9 ? " (Cataluña)" : " (Madrid)") +
                                                  " cannot hold province key " + kClaveProvincia[i]);
    }
    std::vector<std::string> comuint;
    for (std::size_t i = 0; i < co.filas.size(); ++i) {
        const auto& f = co.filas[i];
        int n = 0;
        if (!Entero(co.get(f, "numero"), n) || n != static_cast<int>(i) + 1)
            error(co.nombre, f.linea, "GE-1", "numero must be " + std::to_string(i + 1));
        auto nombre = L1(co.get(f, "nombre"), co.nombre, f.linea);
        auto web = L1(co.get(f, "web_fp"), co.nombre, f.linea);
        // The web address must not start with "http".
        if (web.rfind("http", 0) == 0) error(co.nombre, f.linea, "CI-1", "web address without http://");
        ancho(co.nombre, f.linea, web, 60, "CI-1", "web address");
        std::string w;
        PonerColumnas(w, col::comuintNombre, nombre);
        PonerColumnas(w, col::comuintWeb, web);
        comuint.push_back(QuitarFinal(w));
    }
    // comuint has one line per region and is written once, with no language.
    ponerLineas("", "comuint", comuint);
    // Region and province names are said in the student's language; the
    // numbers and the order stay the Castilian table's.
    porIdioma([&](const std::string& lang) {
        std::vector<Origen> oc, op;
        const auto regiones = textos(co, lang, "numero", "nombre", &oc);
        const auto provincias = textos(pv, lang, "numero", "nombre", &op);
        std::vector<std::string> comunida;
        for (std::size_t i = 0; i < regiones.size(); ++i) {
            // comunida is read 50 letters wide, the region's number first.
            ancho(oc[i], regiones[i], 48, "GE-1", "nombre");
            ancho(oc[i], regiones[i], 45, "GE-1", "nombre", false);
            std::string l;
            // A region's number column holds its first province's number. For example, if
            // provinces 1-8 are region 1, region 2's line shows DosCifras(9).
            PonerColumnas(l, col::comunidaNumero, DosCifras(i < 19 ? primera[i + 1] : 0));
            PonerColumnas(l, col::comunidaNombre, regiones[i]);
            comunida.push_back(l);
        }
        // The province lines follow the region lines in comunida. Each shows its region's number,
        // and 0 if that column does not parse.
        for (std::size_t i = 0; i < provincias.size(); ++i) {
            const auto& f = pv.filas[i];
            ancho(op[i], provincias[i], 35, "GE-2", "nombre");
            std::string l;
            int r = 0;
            Entero(pv.get(f, "comunidad"), r);
            PonerColumnas(l, col::comunidaNumero, DosCifras(r));
            PonerColumnas(l, col::comunidaNombre, provincias[i]);
            comunida.push_back(l);
        }
        ponerLineas(lang, "comunida", comunida);
    });
    return clavesLugar;
}

// lu1-lu4 and the title matrices datluggs, datluggm, datlugip.
Tsv Compilador::Estado::lugaresYTitulos(const std::set<std::string>& clavesLugar) {
    Tsv lu = tabla("lugares.tsv", {"lista", "codigo", "centro", "telefono", "fuente"});
    registros::DatLug gs, gm, ip;
    // Holds one output list per place list. Each entry's position also picks its row in the three
    // DatLug records.
    std::array<std::vector<std::string>, 4> listas;
    std::map<std::string, std::set<int>> ensenados;  // column -> titles taught somewhere
    for (const auto& f : lu.filas) {
        int k = 0;
        // A row with a bad lista is dropped entirely: no lu line, no matrix row and no lugares
        // entry.
        if (!Entero(lu.get(f, "lista"), k) || k < 1 || k > 4) {
            error(lu.nombre, f.linea, "PL-1", "lista must be 1-4");
            continue;
        }
        auto& v = listas[static_cast<std::size_t>(k - 1)];
        // p is the 1-based position of the place within its list. The error fires once, at place
        // kLugares+1.
        const int p = static_cast<int>(v.size()) + 1;
        if (p == registros::kLugares + 1) error(lu.nombre, f.linea, "DL-1", "more than 1,100 places in list " + std::to_string(k));
        auto codigo = lu.get(f, "codigo");
        if (codigo.size() != 1) error(lu.nombre, f.linea, "PL-1", "codigo must be one character");
        auto zona = lu.get(f, "zona");
        if (zona.size() > 1) error(lu.nombre, f.linea, "PL-3", "zona is one letter");
        auto loc = L1(lu.get(f, "localidad"), lu.nombre, f.linea);
        auto centro = L1(lu.get(f, "centro"), lu.nombre, f.linea);
        if (codigo.size() == 1) {
            // Only rows with a one-character codigo are kept for the block and town checks in
            // bloquesLugares.
            lugares.push_back({k, codigo[0], zona.size() == 1 ? zona[0] : ' ', loc, f.linea});
            // The key is the list digit followed by the codigo. For example, list 3 with codigo 7
            // needs the key "37" in kClaveProvincia.
            if (!clavesLugar.count(std::to_string(k) + codigo))
                error(lu.nombre, f.linea, "GE-6", "list " + std::to_string(k) + ", codigo " + codigo + " is the key of no province: never listed");
        }
        std::string nombre;
        if (!loc.empty()) {
            ancho(lu.nombre, f.linea, loc, 17, "PL-2", "localidad");
            // localidad fills columns 1-17 and the centre name is appended after it.
            PonerColumnas(nombre, {1, 17}, loc);
        }
        nombre += centro;
        // A zona letter takes one column, so the name limit drops from 44 to 43.
        ancho(lu.nombre, f.linea, nombre, zona.empty() ? 44 : 43, "PL-1", "localidad + centro");
        auto tel = lu.get(f, "telefono");
        if (tel.size() > 9 || tel.find_first_not_of("0123456789 ") != std::string::npos)
            error(lu.nombre, f.linea, "PL-1", "telefono: at most 9 digits");
        // A made-up centre gets no telephone: a likely-looking number may ring someone.
        const auto fuente = lu.get(f, "fuente");
        if (fuente != "oficial" && fuente != "ejemplo")
            error(lu.nombre, f.linea, "PL-6", "fuente must be oficial or ejemplo");
        else if (fuente == "ejemplo" && !Recortar(tel).empty())
            error(lu.nombre, f.linea, "PL-6", "a made-up centre (fuente ejemplo) has no telephone");
        std::string l;
        PonerColumnas(l, col::luCodigo, codigo);
        PonerColumnas(l, zona.empty() ? col::luNombre : registros::Columnas{2, 44}, nombre);
        if (!zona.empty()) PonerColumnas(l, col::luZona, zona);
        PonerColumnas(l, col::luTelefono, tel);
        v.push_back(QuitarFinal(l));
        // For the title list in column c, each entry is resolved through m. Unknown entries,
        // headings and repeats are reported and skipped. Row p of list k gets the count in column
        // 1 and the title numbers from column 2. For example, two valid titles 5 and 9 give 2, 5,
        // 9.
        auto fila = [&](registros::DatLug& d, const char* c, const std::map<std::string, int>& m,
                        const std::set<int>& cabeceras, const char* fuente) {
            std::vector<int> ns;
            for (const auto& x : Lista(lu.get(f, c))) {
                auto it = m.find(x);
                if (it == m.end() || cabeceras.count(it->second)) {
                    error(lu.nombre, f.linea, "DL-2", std::string(c) + ": \"" + x + "\" is not a title of " + fuente);
                    continue;
                }
                if (std::find(ns.begin(), ns.end(), it->second) != ns.end()) {
                    error(lu.nombre, f.linea, "DL-2", std::string(c) + ": \"" + x + "\" repeated");
                    continue;
                }
                ns.push_back(it->second);
                ensenados[c].insert(it->second);
            }
            // Titles past kTitulosLugar are reported and dropped, so the count never exceeds the
            // record's width.
            if (ns.size() > registros::kTitulosLugar) {
                error(lu.nombre, f.linea, "DL-2", std::string(c) + ": at most 25 titles per place");
                ns.resize(registros::kTitulosLugar);
            }
            auto& r = d.r[static_cast<std::size_t>(k - 1)];
            r.poner(static_cast<std::size_t>(p), 1, static_cast<int>(ns.size()));
            for (std::size_t j = 0; j < ns.size(); ++j) r.poner(static_cast<std::size_t>(p), 2 + j, ns[j]);
        };
        fila(gs, "gs", fpSup, cabecerasSupLineas, "fp_superior.tsv");
        fila(gm, "gm", fpMed, cabecerasMedLineas, "fp_medio.tsv");
        fila(ip, "pcpi", pcpi, cabecerasPcpiLineas, "pcpi.tsv");
    }
    // lu1-lu4 are written once, with no language.
    for (std::size_t k = 0; k < 4; ++k) ponerLineas("", "lu" + std::to_string(k + 1), listas[k]);
    // Only GS and GM titles are checked for a teaching place. Headings are excluded through the
    // heading line sets.
    for (auto [c, m, cab, fuente] : {std::tuple<const char*, const std::map<std::string, int>*, const std::set<int>*, const char*>{
                                         "gs", &fpSup, &cabecerasSupLineas, "fp_superior.tsv"},
                                     {"gm", &fpMed, &cabecerasMedLineas, "fp_medio.tsv"}})
        for (const auto& [k, n] : *m)
            if (!cab->count(n) && !ensenados[c].count(n))
                aviso(fuente, 0, "DL-4", "\"" + k + "\" is taught at no place of lugares.tsv");
    for (auto [d, n] : {std::pair<registros::DatLug*, const char*>{&gs, "datluggs"}, {&gm, "datluggm"}, {&ip, "datlugip"}}) {
        auto b = registros::Escribir(*d);
        poner("", n, std::string(b.begin(), b.end()));
    }
    return lu;
}

// comarcas: the 41 comarcas, then the Barcelona sub-areas.
Tsv Compilador::Estado::comarcas() {
    Tsv cm = tabla("comarcas.tsv", {"clave", "numero", "nombre"});
    // numerar fails on the CM-4 rule, the same rule as the clave checks below.
    numerar(cm, "clave", "CM-4");
    std::set<int> numeros;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < cm.filas.size(); ++i) {
        const auto& f = cm.filas[i];
        std::string l;
        auto clave = cm.get(f, "clave");
        if (clave.size() != 2) error(cm.nombre, f.linea, "CM-4", "clave must have 2 characters");
        PonerColumnas(l, col::comarcaClave, clave);
        auto nombre = L1(cm.get(f, "nombre"), cm.nombre, f.linea);
        ancho(cm.nombre, f.linea, nombre, 60, "CM-4", "nombre");  // the program keeps 60 letters of it
        // The first 41 rows are comarcas, with unique numbers from 1 to 41. Later rows are
        // Barcelona sub-areas and write their name to a different column.
        if (i < 41) {
            int n = 0;
            if (!Entero(cm.get(f, "numero"), n) || n < 1 || n > 41) error(cm.nombre, f.linea, "CM-1", "the first 41 rows need numero 1-41");
            else if (!numeros.insert(n).second) error(cm.nombre, f.linea, "CM-1", "numero repeated");
            PonerColumnas(l, col::comarcaNumero, DosCifras(n));
            PonerColumnas(l, col::comarcaNombre, nombre);
        } else {
            if (!cm.get(f, "numero").empty()) error(cm.nombre, f.linea, "CM-3", "Barcelona sub-areas (rows after 41) have no numero");
            PonerColumnas(l, col::subareaNombre, nombre);
        }
        out.push_back(l);
    }
    if (cm.filas.size() < 41) error(cm.nombre, 0, "CM-1", "the 41 comarcas are needed");
    // The map opens the Barcelona sub-areas from comarca 37; the fifth one stands for the rest of it.
    for (const auto& f : cm.filas)
        if (cm.get(f, "numero") == "37" && cm.get(f, "nombre") != "Barcelon\u00e8s")
            error(cm.nombre, f.linea, "CM-2", "comarca 37 must be the Barcelonès: its click opens the Barcelona list");
    // At least 46 rows are needed, meaning 41 comarcas plus 5 sub-areas. Below 41 rows, only the
    // CM-1 error above applies.
    if (cm.filas.size() >= 41 && cm.filas.size() < 46) error(cm.nombre, 0, "CM-2", "the Barcelona list needs at least 5 sub-areas (the fifth is the rest of the Barcelonès)");
    ponerLineas("", "comarcas", out);
    return cm;
}

// comarcasm: the districts of Madrid by zone.
Tsv Compilador::Estado::zonasMadrid() {
    Tsv zm = tabla("zonas_madrid.tsv", {"clave", "zona", "nombre"});
    std::map<int, int> porZona;
    std::vector<std::string> out;
    for (const auto& f : zm.filas) {
        int z = 0;
        // The zone must be 1-28. The == 4 test reports a zone once, on its fourth row.
        if (!Entero(zm.get(f, "zona"), z) || z < 1 || z > 28) error(zm.nombre, f.linea, "CZ-1", "zona must be 1-28");
        else if (++porZona[z] == 4) error(zm.nombre, f.linea, "CZ-1", "at most 3 rows per zone");
        if (zm.get(f, "clave").size() != 2) error(zm.nombre, f.linea, "CZ-2", "clave must have 2 characters");
        std::string l;
        PonerColumnas(l, col::comarcaClave, zm.get(f, "clave"));
        // The number column is written even when the zona failed to parse.
        PonerColumnas(l, col::comarcaNumero, DosCifras(z));
        const std::string nombre = L1(zm.get(f, "nombre"), zm.nombre, f.linea);
        ancho(zm.nombre, f.linea, nombre, 60, "CZ-2", "nombre");  // the program keeps 60 letters of it
        PonerColumnas(l, col::comarcaNombre, nombre);
        out.push_back(l);
    }
    // A zone with no rows only draws a warning.
    for (int z = 1; z <= 28; ++z)
        if (!porZona.count(z)) aviso(zm.nombre, 0, "CZ-1", "zone " + std::to_string(z) + " has no row");
    ponerLineas("", "comarcasm", out);
    return zm;
}

void Compilador::Estado::bloquesLugares(const std::set<std::string>& comarcas, const std::set<std::string>& zonas) {
    const std::string fn = "lugares.tsv";
    // The two code sets overlap, but the Madrid set is applied only to list 2 and the Catalan set
    // only to list 4.
    auto madrid = [](char c) { return std::string("8H9ABC").find(c) != std::string::npos; };
    auto catalan = [](char c) { return std::string("5A6789").find(c) != std::string::npos; };
    // lu2: the Madrid lines from the first 8 line up to the line before the first D line.
    {
        // Madrid codes must form one unbroken run in list 2 that starts with code 8, with a D line
        // somewhere after it. For example, codes 1,8,9,D pass, while 8,1,9 fails at the 9.
        int estado = 0;  // 0 before the block, 1 inside, 2 after it
        bool hayD = false;
        for (const auto& l : lugares) {
            if (l.lista != 2) continue;
            if (madrid(l.codigo)) {
                if (estado == 0 && l.codigo != '8') error(fn, l.linea, "PL-3", "the Madrid block of list 2 must start with a codigo 8 line");
                if (estado == 2) error(fn, l.linea, "PL-3", "a Madrid line outside the Madrid block (codes 8, H, 9, A, B, C together)");
                estado = std::max(estado, 1);
                if (l.zona == ' ') error(fn, l.linea, "PL-3", "a Madrid place needs its zona letter");
                else if (!zonas.count(std::string(1, l.zona) + (l.codigo == 'H' ? '8' : l.codigo)))
                    error(fn, l.linea, "PL-5", std::string("key ") + l.zona + (l.codigo == 'H' ? '8' : l.codigo) + " is no zone key of zonas_madrid.tsv");
            } else {
                if (estado == 1) estado = 2;
                if (l.codigo == 'D') {
                    if (estado == 0) error(fn, l.linea, "PL-3", "a codigo D line before the Madrid block ends it early");
                    hayD = true;
                }
            }
        }
        // A D line is required only when list 2 has a Madrid block.
        if (estado && !hayD) error(fn, 0, "PL-3", "list 2 needs a codigo D line after the Madrid block");
    }
    // lu4: Valencian lines first, then from the first 5 or A line the Catalan ones.
    {
        bool cat = false;
        for (const auto& l : lugares) {
            if (l.lista != 4) continue;
            if (catalan(l.codigo)) {
                if (!cat && l.codigo != '5' && l.codigo != 'A') error(fn, l.linea, "PL-4", "the first Catalan line of list 4 must have codigo 5 or A");
                cat = true;
                // Code A is read as 5 for the comarca key. The key is the zona letter followed by
                // that code.
                const char c = l.codigo == 'A' ? '5' : l.codigo;
                if (l.zona == ' ') error(fn, l.linea, "PL-4", "a Catalan place needs its comarca letter in zona");
                else if (!comarcas.count(std::string(1, l.zona) + c))
                    error(fn, l.linea, "PL-5", std::string("key ") + l.zona + c + " is no comarca key of comarcas.tsv");
            } else if (cat) {
                error(fn, l.linea, "PL-4", "a Valencian line after the first Catalan line");
            }
        }
    }
    // The town list of a province skips a label equal to the one before it only.
    std::map<std::pair<int, char>, std::pair<std::string, std::set<std::string>>> pueblos;
    for (const auto& l : lugares) {
        // Lines with no localidad are skipped and do not reset the previous label.
        if (l.localidad.empty()) continue;
        auto& [ultimo, vistos] = pueblos[{l.lista, l.codigo}];
        const std::string etiqueta = l.localidad.substr(0, std::min<std::size_t>(17, l.localidad.size()));
        // A label that differs from the line before but was seen earlier draws a warning. For
        // example, in X, X, Y, X the fourth line warns.
        if (etiqueta != ultimo && !vistos.insert(etiqueta).second)
            aviso(fn, l.linea, "PL-2", "the lines of " + l.localidad + " are not together: the town is listed twice");
        ultimo = etiqueta;
    }
}

}  // namespace datc
