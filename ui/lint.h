// The layout check: what the eye would find wrong with a form as it stands.
// It paints the form off screen in the order the GTK backend stacks it and
// reports text that does not fit its box, controls that stick out of their
// parent, controls that take clicks and overlap, and controls that take clicks
// but lie under something painted over them. Used by automation's `lint`.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Backend;
class Form;
class Control;

struct LintFinding {
    std::string control;  // Form.Component
    std::string kind;     // "cut", "outside", "overlap", "covered"
    std::string detail;   // what was found, for a person
    // One line: "Form.Component kind: detail".
    std::string Line() const { return control + " " + kind + ": " + detail; }
};

// be measures the native widgets (buttons, radio buttons) in their real look;
// the headless backend falls back to the text's own size. popUps are panels
// opened over the view on purpose: what lies under them, wholly or in part,
// is the background of the pop-up, not covered.
std::vector<LintFinding> LintForm(Form& f, Backend& be, const std::vector<const Control*>& popUps = {});

}  // namespace ui
