// TForm4: the small modal box every screen shares for a yes/no question, a
// notice with a second line, or the student's name.
#pragma once

#include <string>

#include "ui/ui.h"

class TForm4 : public ui::Form {
public:
    explicit TForm4(ui::Application& app);

    ui::Label& LabelNombre = add<ui::Label>("LabelNombre");
    ui::Label& LabelNombre2 = add<ui::Label>("LabelNombre2");
    ui::Edit& EditNombre = add<ui::Edit>("EditNombre");
    ui::Button& ShadowSi = add<ui::Button>("ShadowSi");
    ui::Button& ShadowNo = add<ui::Button>("ShadowNo");

    void FormCreate();
    void FormClose();
    void ShadowSiClick() { ModalResult = ui::mr::Yes; }
    void ShadowNoClick() { ModalResult = ui::mr::Cancel; }

    // The callers' protocol in one place. Each returns true for yes.
    bool Preguntar(const std::string& pregunta);
    bool Avisar(const std::string& linea1, const std::string& linea2);
    // Asks for a name in the edit box, which starts with `inicial`.
    bool PedirNombre(const std::string& pregunta, const std::string& inicial, std::string& nombre);
    // The student's name: yes stores it in NombreAlumno, cut to 45 characters.
    bool PedirNombreAlumno();

private:
    void Preparar(const std::string& pregunta, bool segunda, bool nombre);
};
