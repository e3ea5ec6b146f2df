/*
 * Turns the language's text file into a table of 75-letter lines, then copies each used slot into
 * its own variable, cut to that slot's capacity. The lines and the copies live in one shared
 * state. It is created on first use by either CargarTextos or CopiarTextos and destroyed by
 * LiberarTextos. Call CargarTextos, then CopiarTextos: Texto reads only the copies, so before
 * copying it returns empty text. The per-slot capacities are built at compile time from a table of
 * slot ranges.
 */
#include "textos.h"

#include <array>
#include <memory>

#include "cargadores.h"
#include "globales.h"

namespace globales {

namespace {

// An inclusive range of slots, desde through hasta, whose variables all share one capacity in
// letters.
struct Tramo {
    int desde, hasta, capacidad;
};

// Capacity of each copied slot's variable; slots not listed are not copied.
constexpr Tramo kCapacidades[] = {
    {1, 1, 40},     {2, 2, 6},      {3, 4, 25},     {5, 5, 22},     {6, 6, 10},
    {7, 7, 35},     {8, 10, 10},    {11, 11, 11},   {12, 12, 10},   {13, 13, 11},
    {14, 18, 32},   {19, 19, 10},   {20, 20, 20},   {21, 28, 40},   {29, 29, 32},
    {30, 30, 30},   {31, 31, 10},   {32, 32, 40},   {33, 33, 15},   {34, 34, 18},
    {35, 35, 30},   {36, 38, 18},   {39, 39, 30},   {40, 41, 18},   {42, 42, 40},
    {43, 46, 18},   {47, 47, 25},   {48, 48, 18},   {49, 49, 25},   {50, 50, 18},
    {51, 51, 15},   {52, 52, 18},   {53, 53, 30},   {54, 54, 18},   {55, 55, 30},
    {56, 66, 40},   {67, 67, 30},   {68, 74, 40},   {75, 75, 25},   {76, 76, 50},
    {77, 77, 55},   {78, 78, 20},   {79, 89, 40},   {90, 90, 10},   {91, 91, 50},
    {92, 97, 15},   {98, 98, 20},   {99, 102, 15},  {103, 103, 25}, {104, 110, 15},
    {111, 111, 25}, {112, 112, 15}, {113, 113, 20}, {114, 121, 15}, {122, 122, 20},
    {123, 123, 15}, {124, 124, 30}, {125, 125, 40}, {126, 141, 15}, {142, 145, 45},
    {146, 152, 50}, {153, 153, 40}, {154, 162, 20}, {163, 163, 75}, {164, 165, 45},
    {166, 167, 60}, {168, 171, 45}, {172, 172, 30}, {173, 174, 40}, {175, 175, 10},
    {176, 177, 45}, {178, 178, 20}, {179, 180, 25}, {181, 182, 40}, {183, 184, 30},
    {185, 187, 25}, {188, 188, 2},  {189, 189, 75}, {190, 190, 15}, {191, 199, 25},
    {200, 200, 30}, {201, 202, 55}, {203, 206, 35}, {207, 221, 25}, {222, 222, 10},
    {223, 223, 30}, {224, 224, 45}, {225, 225, 70}, {226, 227, 15}, {228, 228, 50},
    {229, 230, 15}, {231, 232, 70}, {233, 233, 20}, {234, 237, 70}, {238, 238, 10},
    {239, 239, 20}, {240, 240, 45}, {241, 241, 15}, {242, 242, 25}, {243, 244, 40},
    {245, 251, 25}, {252, 252, 8},  {253, 254, 35}, {255, 255, 25}, {256, 257, 20},
    {258, 265, 25}, {266, 266, 30}, {267, 268, 25}, {269, 270, 50}, {271, 271, 30},
    {272, 272, 40}, {273, 274, 35}, {275, 276, 15}, {277, 277, 20}, {278, 281, 15},
    {282, 282, 25}, {283, 283, 35}, {284, 284, 15}, {285, 287, 30}, {288, 288, 35},
    {289, 294, 30}, {295, 295, 40}, {296, 297, 30}, {298, 298, 10}, {299, 299, 30},
    {300, 300, 35}, {301, 303, 30}, {304, 304, 10}, {305, 306, 30}, {307, 307, 35},
    {308, 308, 10}, {309, 336, 30}, {337, 337, 35}, {338, 340, 40}, {341, 341, 10},
    {342, 343, 70}, {344, 344, 30}, {345, 345, 50}, {346, 347, 20}, {348, 371, 30},
    {372, 372, 25}, {373, 373, 45}, {374, 384, 30}, {385, 388, 40}, {389, 389, 50},
    {390, 392, 20}, {393, 393, 60}, {394, 394, 35}, {395, 395, 50}, {396, 396, 10},
    {410, 417, 30}, {428, 428, 30}, {440, 465, 30}, {466, 479, 22}, {480, 483, 29},
    {484, 484, 33}, {485, 486, 22}, {490, 491, 22}, {492, 492, 27}, {493, 493, 35},
    {494, 498, 22}, {499, 499, 27}, {500, 500, 35}, {501, 501, 15}, {502, 502, 30},
    {503, 503, 20}, {504, 510, 22}, {511, 511, 15}, {512, 514, 10}, {515, 519, 35},
    {520, 521, 22}, {522, 522, 10}, {523, 523, 35}, {524, 524, 25}, {525, 525, 30},
    {526, 528, 25}, {529, 532, 40}, {533, 535, 20}, {536, 536, 10}, {537, 538, 15},
    {539, 549, 70}, {550, 551, 15}, {552, 552, 45}, {553, 553, 25}, {554, 554, 10},
    {555, 555, 22}, {556, 556, 40}, {557, 557, 25}, {558, 561, 30}, {562, 575, 35},
    {576, 576, 20}, {577, 577, 40}, {578, 578, 30}, {579, 579, 25}, {580, 580, 35},
    {581, 582, 25}, {583, 583, 12}, {584, 584, 30}, {585, 585, 50}, {586, 586, 22},
    {587, 588, 15}, {589, 589, 25}, {590, 591, 10}, {592, 592, 22}, {593, 593, 20},
    {594, 594, 30}, {595, 595, 50}, {596, 596, 45}, {597, 597, 35}, {598, 600, 15},
    {601, 601, 35}, {602, 602, 50}, {622, 623, 20}, {624, 624, 25}, {625, 626, 20},
    {627, 628, 25}, {629, 629, 35}, {630, 630, 40}, {631, 631, 35}, {632, 639, 65},
    {640, 641, 30}, {642, 650, 65}, {651, 652, 30}, {653, 659, 15}, {660, 660, 40},
    {661, 663, 25}, {664, 669, 10}, {670, 670, 2},  {671, 671, 12}, {672, 672, 25},
    {673, 673, 15}, {674, 674, 40}, {677, 677, 10}, {678, 678, 25}, {689, 689, 70},
    {690, 692, 10}, {693, 693, 15}, {694, 694, 30}, {695, 695, 70}, {696, 696, 40},
    {697, 698, 60}, {711, 715, 60}, {716, 716, 35}, {717, 717, 30}, {718, 718, 22},
    {719, 719, 30}, {720, 720, 32}, {721, 721, 35}, {722, 722, 50}, {723, 725, 55},
    {726, 726, 70}, {727, 732, 55}, {733, 733, 20}, {734, 749, 45},
};

// Spreads each range over an array indexed by slot. For example, {8, 10, 10} sets slots 8, 9 and
// 10 to 10. A slot in no range keeps 0, which CapacidadTexto and CopiarTextos treat as not copied.
constexpr std::array<int, kUltimoSlotCopiado + 1> HacerCapacidades() {
    std::array<int, kUltimoSlotCopiado + 1> c{};
    for (const Tramo& t : kCapacidades)
        for (int s = t.desde; s <= t.hasta; ++s) c[static_cast<std::size_t>(s)] = t.capacidad;
    return c;
}
constexpr auto kCapacidad = HacerCapacidades();

// The loaded table and one copied variable per slot. Index 0 of copia is never filled, because
// slot 0 has capacity 0.
struct Estado {
    TablaTextos tabla;
    std::array<TextoFijo<75>, kUltimoSlotCopiado + 1> copia{};  // the named variables
};
// Null until Reservar first runs, and null again after LiberarTextos.
std::unique_ptr<Estado> estado;

// Creates the state only when none exists, so a later call keeps the loaded lines and copies.
Estado& Reservar() {
    if (!estado) estado = std::make_unique<Estado>();
    return *estado;
}

}  // namespace

// Null before the first load and after release.
const TablaTextos* Textos() { return estado ? &estado->tabla : nullptr; }

// Gives 0 both for slots outside 1..kUltimoSlotCopiado and for slots listed in no range.
int CapacidadTexto(int slot) {
    if (slot < 1 || slot > kUltimoSlotCopiado) return 0;
    return kCapacidad[static_cast<std::size_t>(slot)];
}

// Clears the table first, so a missing file leaves it empty and returns false. Too many lines
// still return true: the first kSlotsTexto are kept, a warning is shown, and FalloArranque is set.
bool CargarTextos() {
    Estado& e = Reservar();
    e.tabla.limpiar();
    const std::string nombre = RutaIdioma("textos");
    auto lineas = LeerLineasFichero(nombre);
    if (!lineas) {
        AvisarFaltaFichero(nombre);
        return false;
    }
    // Entry 0 holds the file name, as TablaLineas lays out.
    e.tabla[0] = CortarUtf8(nombre, 75);
    // Lines past kSlotsTexto are not stored.
    const std::size_t n = std::min<std::size_t>(lineas->size(), kSlotsTexto);
    for (std::size_t i = 0; i < n; ++i)
        e.tabla[i + 1] = CortarUtf8(QuitarBlancosFinales(ConvertirPantalla((*lineas)[i])), 75);
    e.tabla.cuenta = static_cast<int>(n);
    if (lineas->size() > kSlotsTexto) {
        Avisar(MensajeDesborde(nombre, kSlotsTexto));
        FalloArranque = true;
    }
    return true;
}

// Rewrites every slot from 0 to kUltimoSlotCopiado, so it can be called again after a reload.
// Slots with capacity 0 are emptied. A slot past cuenta reads the cleared, empty table entry. For
// example, a 7-letter line in a slot of capacity 6 keeps its first 6 letters.
void CopiarTextos() {
    Estado& e = Reservar();
    for (int s = 0; s <= kUltimoSlotCopiado; ++s) {
        const int cap = CapacidadTexto(s);
        auto& v = e.copia[static_cast<std::size_t>(s)];
        // Cut on a character boundary: a half character would show as garbage.
        v = cap ? CortarUtf8(e.tabla.linea(s), static_cast<std::size_t>(cap)) : std::string_view{};
    }
}

// Views returned by Texto point into this state and must not be used after it is released.
void LiberarTextos() { estado.reset(); }

// Returns a view into the slot's copy. It is empty when there is no state, for slot 0, and for
// slots past kUltimoSlotCopiado.
std::string_view Texto(int slot) {
    if (!estado || slot < 1 || slot > kUltimoSlotCopiado) return {};
    return estado->copia[static_cast<std::size_t>(slot)].vista();
}

}  // namespace globales
