// TForm7: the small always-on-top map whose pulsing stars mark the regions
// where the current degree is taught.
#pragma once

#include <functional>

#include "ui/ui.h"

class TForm7 : public ui::Form {
public:
    explicit TForm7(ui::Application& app);

    ui::Image& MapaEstrellas = add<ui::Image>("MapaEstrellas");
    ui::Label& PanelMapa = add<ui::Label>("PanelMapa");
    ui::Timer& TimerEstrellas = add<ui::Timer>("TimerEstrellas", 200);

    void FormCreate();
    void TimerEstrellasTimer();
    void MapaEstrellasMouseMove(int x, int y);
    void MapaEstrellasClick();
    // Puts the plain map back (the stars accumulate until then).
    void RecargarMapa();
    // Under `columna` (a box of the full-size screen: the browser's column),
    // centred on it, wherever the desktop put that window, and inside it.
    void ColocarSobre(const ui::Form& pantalla, ui::Rect columna);

    // Which regions get a star (19 flags, 1-based) and what a click does.
    const bool* Regiones = nullptr;
    std::function<void(int region)> onRegion;

    int TamanoEstrella = 1;
    int RegionBajoRaton = 0;
    ui::Color Relleno = ui::colores::Yellow;
};
