// Where the program's data are when no folder is given. A build or a copy of
// the program folder keeps the data beside the executable; the installed
// program keeps its programs in lib/tasmira and its data in share/tasmira.
#pragma once

#include <string>

namespace globales {

// The executable's own folder when the data lie beside it, else the installed
// layout's shared data folder when there is one. Ends in '/'.
std::string DirDatosPorDefecto(const std::string& dirEjecutable);
std::string DirDatosPorDefecto();

}  // namespace globales
