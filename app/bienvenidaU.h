// TBienvenida: the splash shown while the screens are created.
#pragma once

#include "ui/ui.h"

class TBienvenida : public ui::Form {
public:
    explicit TBienvenida(ui::Application& app);

    ui::Image& Image1 = add<ui::Image>("Image1");
    ui::Label& Label1 = add<ui::Label>("Label1");
    ui::ProgressBar& ProgressBar1 = add<ui::ProgressBar>("ProgressBar1");

    void FormCreate();
};
