// The keyboard focus of a form: which controls take it, the order Tab visits
// them in, and what Enter and Space do on a focused control. Here and not in a
// backend, so that the program, the headless backend and scripts agree.
#include <algorithm>

#include "form.h"

namespace ui {

namespace {

bool EnabledChain(const Control& c) {
    for (const Control* k = &c; k; k = k->Parent())
        if (!k->Enabled) return false;
    return true;
}

// Top to bottom, then left to right: a control whose top lies within half the
// smaller height of the top of a line's first control shares its line.
void ReadingOrder(std::vector<Control*>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Control* a, const Control* b) { return a->Top < b->Top; });
    for (std::size_t i = 0; i < v.size();) {
        const Control* first = v[i];
        std::size_t j = i + 1;
        while (j < v.size() && v[j]->Top < first->Top + std::max(1, std::min(first->Height, v[j]->Height) / 2)) ++j;
        std::stable_sort(v.begin() + static_cast<std::ptrdiff_t>(i), v.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const Control* a, const Control* b) { return a->Left < b->Left; });
        i = j;
    }
    // A TabOrder moves its control to that place among its siblings.
    std::vector<Control*> placed;
    for (Control* k : v)
        if (k->TabOrder >= 0) placed.push_back(k);
    std::stable_sort(placed.begin(), placed.end(), [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
    for (Control* k : placed) {
        std::erase(v, k);
        v.insert(v.begin() + std::min<std::ptrdiff_t>(k->TabOrder, static_cast<std::ptrdiff_t>(v.size())), k);
    }
}

void Collect(const Container& c, std::vector<Control*>& out) {
    std::vector<Control*> kids;
    for (Control* k : c.Children())
        if (k->Visible && k->Enabled && (k->IsContainer() || Focusable(*k))) kids.push_back(k);
    ReadingOrder(kids);
    for (Control* k : kids) {
        if (Focusable(*k)) out.push_back(k);
        if (k->IsContainer()) Collect(static_cast<const Container&>(*k), out);
    }
}

}  // namespace

bool Focusable(const Control& c) {
    if (dynamic_cast<const Form*>(&c) || !c.Showing() || !EnabledChain(c)) return false;
    if (dynamic_cast<const ListBox*>(&c) || dynamic_cast<const TreeView*>(&c) || dynamic_cast<const StringGrid*>(&c)) return true;
    if (!c.Drawn())
        return dynamic_cast<const Button*>(&c) || dynamic_cast<const RadioButton*>(&c) || dynamic_cast<const Edit*>(&c) ||
               dynamic_cast<const ComboBox*>(&c);
    return c.onClick || c.onDblClick || c.onMouseDown;
}

Control* Form::Focused() const { return focused_ && Focusable(*focused_) ? focused_ : nullptr; }

void Form::SetFocus(Control* c) {
    if (c && c->owner == this && Focusable(*c)) focused_ = c;
}

void Form::FocusByMouse(Control* under) {
    for (Control* c = under; c && c != this; c = c->Parent())
        if (Focusable(*c)) {
            focused_ = c;
            return;
        }
}

void Form::KeepFocus() {
    if (!focused_ || Focusable(*focused_)) return;
    const auto v = TabOrderList();
    focused_ = nullptr;
    for (Control* k : v)
        if (dynamic_cast<ListBox*>(k) || dynamic_cast<TreeView*>(k) || dynamic_cast<StringGrid*>(k)) {
            focused_ = k;
            return;
        }
}

std::vector<Control*> Form::TabOrderList() {
    std::vector<Control*> v;
    Collect(*this, v);
    return v;
}

void Form::FocusNext(bool forward) {
    const auto v = TabOrderList();
    if (v.empty()) return;
    const auto it = std::find(v.begin(), v.end(), Focused());
    const auto n = static_cast<std::ptrdiff_t>(v.size());
    std::ptrdiff_t i = forward ? 0 : n - 1;
    if (it != v.end()) i = ((it - v.begin()) + (forward ? 1 : n - 1)) % n;
    focused_ = v[static_cast<std::size_t>(i)];
}

bool Control::KeyDown(int key, Shift) {
    if (key != key::Return && key != key::Space) return false;
    // Edit and combo boxes keep these keys for typing and choosing.
    if (!Drawn() && !dynamic_cast<Button*>(this) && !dynamic_cast<RadioButton*>(this)) return false;
    const Point p{Width / 2, Height / 2};
    if (Drawn()) MouseMove({}, p);
    Click(p);
    if (key == key::Return && Drawn() && onDblClick) DblClick(p);
    return true;
}

}  // namespace ui
