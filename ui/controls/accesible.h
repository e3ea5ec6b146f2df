// What assistive technology (a screen reader) is told about a component: its
// name, and the parts a drawn component shows inside itself (rows, cells, map
// regions, chart bars), each named and placed so that it can be read and clicked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../types.h"

namespace ui {

class Control;

enum class AccessibleRole { Button, Label, ListItem, TreeItem, TableCell, ColumnHeader, Region, Bar };

struct AccessibleItem {
    std::string name;
    AccessibleRole role = AccessibleRole::Button;
    Rect rect;                  // control coordinates; empty while scrolled out of view
    std::string value;          // read after the name (a bar's figure)
    bool selected = false;
    int level = 0;              // a tree node's depth
    std::optional<Point> point; // where a click lands when not the middle of rect
};

// The name read for a component: AccessibleName, else the hint of a
// clickable one, else its caption, else its name made readable.
std::string AccessibleNameOf(const Control& c);
// Lines of a hint or caption as one line of words.
std::string OneLine(const std::string& s);
// The parts of a list box, tree or grid from its rows and cells; of any
// other control, what its onAccessibleItems returns.
std::vector<AccessibleItem> AccessibleItemsOf(Control& c);
// Brings part i into view (scrolls its rows) and returns where a click on it lands.
std::optional<Point> RevealAccessibleItem(Control& c, int i);

}  // namespace ui
