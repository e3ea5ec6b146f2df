// TBuscar: the search by name. A small form over the screen that opened it:
// an edit box and the studies whose names hold what is typed, with their
// kind, updated on every keystroke; a chosen one opens on its own screen as
// if the student had browsed to it. Made on first use, never at start-up.
#pragma once

#include <string>
#include <vector>

#include "buscar_filas.h"
#include "ui/ui.h"

class TBuscar : public ui::Form {
public:
    explicit TBuscar(ui::Application& app);

    // The application's search form, made the first time it is asked for.
    static TBuscar& De(ui::Application& app);
    // A screen's key: Ctrl+F, or a letter or digit typed with no Ctrl or
    // Alt, opens the search over `origen` (the letter typed in). True, and
    // the key taken, when it did.
    static bool Tecla(ui::Form& origen, int& tecla, ui::Shift s);

    // Shows the form over `origen` with `texto` in the edit box.
    void Abrir(ui::Form* origen, const std::string& texto = {});

    ui::Label& LabelBuscar = add<ui::Label>("LabelBuscar");
    ui::Edit& EditBuscar = add<ui::Edit>("EditBuscar");
    ui::ListBox& ListResultados = add<ui::ListBox>("ListResultados");
    ui::Label& LabelNinguno = add<ui::Label>("LabelNinguno");
    ui::Label& LabelTeclas = add<ui::Label>("LabelTeclas");
    ui::Button& BotCerrar = add<ui::Button>("BotCerrar");

    // Handlers.
    void EditBuscarChange();
    void ListResultadosClick();
    void ListResultadosDrawItem(ui::Canvas& c, int i, ui::Rect r, ui::DrawState s);
    void FormKeyDown(int& tecla, ui::Shift s);
    void BotCerrarClick();

    // The index, built on the first search.
    const buscar::Indice& Indice();
    // The index entry of each row of ListResultados.
    std::vector<int> Filas;
    // Opens the study of row `fila` on its screen; false when it is none.
    bool Elegir(int fila);
    // The word a kind shows in the list.
    static std::string NombreTipo(buscar::Tipo t);

private:
    void Mover(int filas);
    ui::Form* origen_ = nullptr;
    buscar::Indice indice_;
    bool indiceHecho_ = false;
};
