// The assistant's rows: its texts made of text slots, the information lists
// and the helicopter's flights. No ui types: tests call them directly.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "textofijo.h"

namespace asistente {

// Text slots one per line ("/" of the captions is a line break).
std::string Lineas(std::initializer_list<int> slots);
std::string Lineas(int desde, int hasta);

// The introduction of the start panel.
std::string Introduccion();
// The three scrolling texts of a route, in the order they scroll.
std::array<std::string, 3> TextosEso();
std::array<std::string, 3> TextosBachillerato();

// The lines of topic `tema` of the information table (columns 3 on, trailing
// blanks dropped); none when the topic is absent.
std::vector<std::string> LineasDeTema(const globales::Tabla75& informa, int tema);
// The diversification programmes (topic 34).
std::vector<std::string> ListaDiversificacion(const globales::Tabla75& informa);
// From FP grado superior to the university (slots 711 to 715).
std::vector<std::string> ListaFpUniversidad();
// From grado medio to grado superior: slots 480 to 482, an empty line, slot
// 483, then topic 19.
std::vector<std::string> ListaMedioASuperior(const globales::Tabla75& informa);

// ---- the helicopter ------------------------------------------------------
// Arrows 2, 3, 4 belong to the ESO route, 5 to 8 to the Bachillerato one.
inline constexpr int kTicksVuelo = 26;
inline constexpr int kPasoInicio = 9;  // the step while the start panel shows

struct Caja {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Vuelo {
    int paso = 0;      // the assistant's step: the arrow's number
    int dx = 0, dy = 0;  // move per tick
    int x = 0, y = 0;    // where the helicopter starts
};
// The flight to arrow `flecha` (2..8) given the route's text panel and the
// arrow's own top; paso 0 for any other number.
Vuelo VueloDe(int flecha, Caja panelTexto, int arribaFlecha);
// Where the helicopter stands once the flight is over.
inline Caja Llegada(const Vuelo& v) { return {v.x + kTicksVuelo * v.dx, v.y + kTicksVuelo * v.dy, 0, 0}; }

}  // namespace asistente
