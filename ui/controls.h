// Components of the form library, one header per kind under controls/. Each is a
// plain object holding its state: screens read and write the public fields
// freely; the backend shows the state after every event.
#pragma once

#include "controls/accesible.h"
#include "controls/bars.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/control.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/paintbox.h"
#include "controls/panel.h"
#include "controls/radiobutton.h"
#include "controls/richview.h"
#include "controls/scrolling.h"
#include "controls/shape.h"
#include "controls/stringgrid.h"
#include "controls/timer.h"
#include "controls/treeview.h"
