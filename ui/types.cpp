/*
 * Turns a key name into a key code. It first tries a case-insensitive lookup in a fixed table of
 * names and aliases; failing that, a single letter or digit gives its upper-case character code,
 * and anything else gives -1.
 */
#include "types.h"

#include <cctype>
#include <map>

namespace ui {

int KeyFromName(const std::string& name) {
    static const std::map<std::string, int> names = {
        {"back", key::Back},      {"backspace", key::Back}, {"tab", key::Tab},        {"return", key::Return},
        {"enter", key::Return},   {"escape", key::Escape},  {"esc", key::Escape},     {"space", key::Space},
        {"pageup", key::PageUp},  {"pagedown", key::PageDown}, {"end", key::End},     {"home", key::Home},
        {"left", key::Left},      {"up", key::Up},          {"right", key::Right},    {"down", key::Down},
        {"delete", key::Delete},  {"f1", key::F1},
    };
    std::string low;
    // Lowering the case lets "Esc", "ESC" and "esc" all give 27.
    for (char c : name) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = names.find(low); it != names.end()) return it->second;
    // "a" gives 65 (the code of 'A') and "5" gives 53. "ab", or a single punctuation mark, falls
    // through to -1.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    return -1;
}

}  // namespace ui
