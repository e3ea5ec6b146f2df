/*
 * Builds the splash form: a fixed white dialog centred on screen, with a picture on the left, a
 * large maroon caption and a progress bar from 0 to 100. The constructor sets the layout and then
 * runs FormCreate, which supplies the picture, font name and final caption.
 */
#include "bienvenidaU.h"

#include "imagenes.h"

TBienvenida::TBienvenida(ui::Application& app) : ui::Form(app, "TBienvenida") {
    SetClientSize(354, 154);
    Caption = "Tasmira";
    color = ui::colores::White;
    borderStyle = ui::BorderStyle::Dialog;  // single, fixed, no border icons
    Minimize = false;
    SystemMenu = false;
    CenterOnScreen = true;
    Splash = true;

    Image1.SetBounds(8, 8, 100, 138);
    Image1.Stretch = true;
    Image1.Proportional = true;
    Image1.Center = true;

    Label1.SetBounds(112, 8, 234, 104);
    Label1.alignment = ui::Alignment::Center;
    Label1.layout = ui::Layout::Center;
    Label1.WordWrap = true;
    Label1.Transparent = true;
    Label1.font.height = 43;
    Label1.font.color = ui::colores::Maroon;
    Label1.Caption = "Bienvenido";

    ProgressBar1.SetBounds(112, 120, 234, 20);
    ProgressBar1.Min = 0;
    ProgressBar1.Max = 100;
    // Starts at 5 so the bar already shows some progress before any screen is created; main's
    // creation loop then raises it step by step.
    ProgressBar1.Position = 5;

    // Runs last, so its caption and font name replace the ones set above before the form can be
    // shown.
    FormCreate();
}

void TBienvenida::FormCreate() {
    // Empty when the picture is missing (start-up has already said so, or not).
    Image1.Picture = ui::Bitmap::FromPixbuf(globales::Imagen(globales::ImagenCompartida::Chica));
    Label1.font.name = "Sans";
    Label1.Caption = "Tasmira 2013/14";
}
