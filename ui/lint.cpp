/*
 * Checks a form's layout by painting it off screen. Controls are first put in the GTK backend's
 * stacking order. One paint pass with a text probe records where each string lands and how its
 * clip cuts it. The boxes are then compared with their parents and with each other. Last, later
 * steps are repainted into alpha masks over each control to measure how much of it they hide.
 * Findings are kept to one per control, kind and subject.
 */
#include "lint.h"

#include <cairo.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "backend.h"
#include "form.h"

namespace ui {

namespace {

// Gives "Form.Name" for a component and the bare name for the form itself or a control without an
// owner.
std::string NameOf(const Control& k) {
    const Form* f = k.owner;
    if (!f || &k == f) return k.Name;
    return f->Name + "." + k.Name;
}

// Gives the intersection of two rectangles. An empty result collapses to zero width or height
// instead of going negative, so its Area is 0: {0,0,10,10} cut by {20,0,30,10} gives {20,0,20,10}.
Rect Cut(Rect a, const Rect& b) {
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
    if (a.right < a.left) a.right = a.left;
    if (a.bottom < a.top) a.bottom = a.top;
    return a;
}
// The product is taken in long, so large rectangles don't overflow int.
long Area(const Rect& r) { return static_cast<long>(r.width()) * r.height(); }

Rect FormRect(const Control& k) {
    const Point o = k.ToForm({0, 0});
    return Rect::Bounds(o.x, o.y, k.Width, k.Height);
}

// What of k can show at all: its box cut by every parent's.
Rect VisibleRect(const Control& k) {
    // Each nested parent cuts by its own box; the topmost one, the form, cuts by its client
    // rectangle.
    Rect r = FormRect(k);
    for (const Control* p = k.Parent(); p; p = p->Parent())
        r = Cut(r, p->Parent() ? FormRect(*p) : p->ClientRect());
    return r;
}

// True also when inner is outer.
bool Within(const Control& inner, const Control& outer) {
    for (const Control* p = &inner; p; p = p->Parent())
        if (p == &outer) return true;
    return false;
}

bool IsScrolling(const Control& k) { return dynamic_cast<const ScrollingControl*>(&k) != nullptr; }

// Native and list-like kinds count whenever they are enabled. A scrolling control counts only when
// its content overflows. Any other control counts only if it has a mouse handler.
bool TakesClicks(const Control& k) {
    if (!k.Enabled) return false;
    const std::string kind = k.Kind();
    if (kind == "Button" || kind == "PictureButton" || kind == "RadioButton" || kind == "Edit" ||
        kind == "ComboBox" || kind == "ScrollBar" || kind == "ListBox" || kind == "StringGrid" || kind == "TreeView")
        return true;
    if (auto* s = dynamic_cast<const ScrollingControl*>(&k); s && s->Overflows()) return true;
    return k.onClick || k.onDblClick || k.onMouseDown || k.onMouseUp;
}

// One step of the painting as the GTK backend stacks it: in each container
// its drawn components first (in z-order), then, on the form, its own
// painting and sprite layer, then panels and real widgets (each with its
// content) on top.
struct Step {
    Control* k = nullptr;  // nullptr: the form's own painting and sprites
};

// Lists drawn non-containers first, then the form's own painting (at the top level only), then the
// others, each container followed by its contents. A form with a label L and a panel P gives L,
// the form's painting, P, then P's contents.
void Order(Container& c, Form& f, std::vector<Step>& out) {
    for (Control* k : c.Children())
        if (k->Visible && k->Drawn() && !k->IsContainer()) out.push_back({k});
    if (&c == &f) out.push_back({nullptr});
    for (Control* k : c.Children()) {
        if (!k->Visible || (k->Drawn() && !k->IsContainer())) continue;
        out.push_back({k});
        if (k->IsContainer()) Order(static_cast<Container&>(*k), f, out);
    }
}

// Each step starts from a default brush and pen, and Save/Restore keeps its state from leaking. A
// control is clipped to what can show and translated so it paints in its own coordinates.
void PaintStep(const Step& s, Form& f, Canvas& cv) {
    cv.Save();
    cv.brush = Brush{};
    cv.pen = Pen{};
    if (!s.k) {
        cv.font = f.font;
        if (f.onPaint) f.onPaint(cv);
        cv.Draw(0, 0, f.Layer());
    } else {
        Control& k = *s.k;
        cv.SetClip(VisibleRect(k));
        const Point o = k.ToForm({0, 0});
        cv.Translate(o.x, o.y);
        cv.font = k.font;
        k.Paint(cv);
    }
    cv.Restore();
}

// Line breaks become '/'. A string over 60 letters keeps its first 57 plus "...", 60 in all.
std::string Short(const std::string& t) {
    std::string s;
    for (char c : t) s += (c == '\n' || c == '\r') ? '/' : c;
    // Cut at a letter, never inside one.
    if (g_utf8_strlen(s.c_str(), -1) > 60) {
        const char* end = g_utf8_offset_to_pointer(s.c_str(), 57);
        s = s.substr(0, static_cast<std::size_t>(end - s.c_str())) + "...";
    }
    return "\"" + s + "\"";
}

struct TextBox {
    // This is the union of every string a control drew, cut to the clip.
    Rect shown;  // the part of the text that can show, form coordinates
};

// Pixels of the region that something paints over, as a fraction.
struct Cover {
    cairo_surface_t* s;
    cairo_t* cr;
    Rect r;
    explicit Cover(const Rect& region) : r(region) {
        s = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, r.width()), std::max(1, r.height()));
        cr = cairo_create(s);
    }
    ~Cover() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    void Paint(const Step& st, Form& f) {
        Canvas cv(cr);
        cv.Translate(-r.left, -r.top);
        PaintStep(st, f, cv);
    }
    double Fraction() {
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        long n = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) n += d[y * stride + x] > 127;
        return Area(r) ? static_cast<double>(n) / static_cast<double>(Area(r)) : 0;
    }
};

}  // namespace

std::vector<LintFinding> LintForm(Form& f, Backend& be, const std::vector<const Control*>& popUps) {
    std::vector<LintFinding> out;
    // One finding per control, kind and subject (a shadowed label draws twice).
    auto add = [&](const Control& k, const char* kind, std::string detail, const std::string& subject = {}) {
        for (const auto& o : out)
            if (o.control == NameOf(k) && o.kind == kind && (subject.empty() ? o.detail == detail : o.detail.rfind(subject, 0) == 0))
                return;
        out.push_back({NameOf(k), kind, std::move(detail)});
    };

    // The layout and the label sizes are brought up to date first, so the check sees the form as
    // it would show.
    f.Realign();
    for (auto& c : f.Components())
        if (auto* l = dynamic_cast<Label*>(c.get()); l && l->Showing()) l->AdjustSize();
    std::vector<Step> steps;
    Order(f, f, steps);

    // Text: every string painted, against the part of the surface it may use.
    std::map<const Control*, TextBox> texts;
    {
        // A scratch surface the size of the form: nothing is kept from this pass but what the
        // probe records.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, f.Width), std::max(1, f.Height));
        cairo_t* cr = cairo_create(s);
        const Control* now = nullptr;
        const TextProbe probe = [&](const TextDrawn& t) {
            // now is null for the form's own painting and for native widgets, so only drawn
            // controls record text.
            if (!now) return;
            // The clip and the text in form coordinates: the painting translates.
            double x = t.x, y = t.y, x2 = t.x + t.w, y2 = t.y + t.h;
            double cx1 = t.cx1, cy1 = t.cy1, cx2 = t.cx2, cy2 = t.cy2;
            // Cairo's current transform holds PaintStep's translation; converting through it gives
            // form coordinates.
            cairo_user_to_device(cr, &x, &y);
            cairo_user_to_device(cr, &x2, &y2);
            cairo_user_to_device(cr, &cx1, &cy1);
            cairo_user_to_device(cr, &cx2, &cy2);
            const Rect shown = Cut(Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::ceil(x2)),
                                        static_cast<int>(std::ceil(y2))},
                                   Rect{static_cast<int>(cx1), static_cast<int>(cy1), static_cast<int>(cx2), static_cast<int>(cy2)});
            auto [it, fresh] = texts.try_emplace(now, TextBox{shown});
            if (!fresh) {
                Rect& u = it->second.shown;
                u = Area(u) == 0 ? shown : Rect{std::min(u.left, shown.left), std::min(u.top, shown.top),
                                                std::max(u.right, shown.right), std::max(u.bottom, shown.bottom)};
            }
            // lost is how much of the text's width falls outside the clip. A string 80 px wide
            // clipped at 70 gives "needs 80 px, shows 70". Height is checked only past 2.5 px and
            // never for scrolling controls.
            const double lost = std::max(cx1 - x, 0.0) + std::max(x2 - cx2, 0.0);
            const double lostV = std::max(cy1 - y, 0.0) + std::max(y2 - cy2, 0.0);
            const std::string what = Short(t.text);
            char buf[96];
            if (lost >= t.w || lostV >= t.h) {
                add(*now, "cut", what + " is drawn outside its box", what);
            } else if (lost > 1.5) {
                std::snprintf(buf, sizeof buf, " needs %d px, shows %d", static_cast<int>(t.w),
                              static_cast<int>(t.w - lost));
                add(*now, "cut", what + buf, what);
            } else if (lostV > 2.5 && !IsScrolling(*now)) {
                std::snprintf(buf, sizeof buf, " needs %d px of height, shows %d", static_cast<int>(t.h),
                              static_cast<int>(t.h - lostV));
                add(*now, "cut", what + buf, what);
            }
            if (t.wordBroken) add(*now, "cut", what + " breaks a word across lines");
        };
        SetTextProbe(&probe);
        Canvas cv(cr);
        for (const Step& st : steps) {
            now = st.k && st.k->Drawn() ? st.k : nullptr;
            PaintStep(st, f, cv);
        }
        SetTextProbe(nullptr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }

    // Steps whose control has some visible area, in paint order.
    std::vector<Control*> shown;
    for (const Step& st : steps)
        if (st.k && Area(VisibleRect(*st.k)) > 0) shown.push_back(st.k);

    for (Control* k : shown) {
        // Real widgets: the backend knows the size their look needs.
        const std::string kind = k->Kind();
        if ((kind == "Button" || kind == "PictureButton" || kind == "RadioButton") && !k->Caption.empty()) {
            int w = 0, h = 0;
            if (!be.NaturalSize(*k, w, h)) {
                // The fallback is the caption's text size plus 22 px for a radio button or 12 for
                // a button. One pixel of slack is allowed either way.
                w = MeasureTextWidth(k->font, k->Caption) + (kind == "RadioButton" ? 22 : 12);
                h = MeasureTextHeight(k->font, k->Caption);
            }
            if (w > k->Width + 1 || h > k->Height + 1) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " needs %dx%d px, has %dx%d", w, h, k->Width, k->Height);
                add(*k, "cut", Short(k->Caption) + buf);
            }
        }
        // Outside the parent: what shows text or takes clicks.
        if (TakesClicks(*k) || !k->Caption.empty() || texts.count(k)) {
            const Rect own = FormRect(*k);
            const Control* p = k->Parent();
            // A control in the form itself is measured against the client rectangle, a nested one
            // against its parent's box. Any part outside is reported.
            const Rect room = p && p->Parent() ? FormRect(*p) : f.ClientRect();
            const Rect in = Cut(own, room);
            if (in != own) {
                char buf[128];
                std::snprintf(buf, sizeof buf, "%d,%d %dx%d sticks out of %s (%dx%d)", k->Left, k->Top, k->Width,
                              k->Height, p ? NameOf(*p).c_str() : "the form", room.width(), room.height());
                add(*k, "outside", buf);
            }
        }
    }

    // Two controls that take clicks on the same place.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!TakesClicks(*shown[i])) continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            Control* a = shown[i];
            Control* b = shown[j];
            if (!TakesClicks(*b) || Within(*a, *b) || Within(*b, *a)) continue;
            // A pop-up's own controls over what lies under it.
            bool underPopUp = false;
            for (const Control* p : popUps) underPopUp |= Within(*a, *p) != Within(*b, *p);
            if (underPopUp) continue;
            const Rect both = Cut(VisibleRect(*a), VisibleRect(*b));
            if (Area(both) == 0) continue;
            char buf[64];
            std::snprintf(buf, sizeof buf, " over %dx%d px", both.width(), both.height());
            add(*b, "overlap", NameOf(*a) + buf);
        }
    }

    // Painted over: what takes clicks, and the text of what shows some.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Control* k = steps[i].k;
        if (!k || !k->Showing()) continue;
        const bool clicks = TakesClicks(*k);
        auto t = texts.find(k);
        // Clickable controls are judged on their whole visible area, others only on the part their
        // text uses.
        Rect region = VisibleRect(*k);
        if (!clicks) {
            if (t == texts.end()) continue;
            region = Cut(t->second.shown, region);
        }
        if (Area(region) == 0) continue;
        // If the later parts of pop-ups cover more than 2% of the region, it counts as the
        // pop-up's background and is skipped.
        if (!popUps.empty()) {
            Cover under(region);
            for (std::size_t j = i + 1; j < steps.size(); ++j)
                for (const Control* p : popUps)
                    if (steps[j].k && Within(*steps[j].k, *p)) under.Paint(steps[j], f);
            if (under.Fraction() > 0.02) continue;
        }
        Cover all(region);
        std::string who;
        // Each later, unrelated step that meets the region is painted alone. One that covers under
        // 2% is ignored; any other joins the combined mask and is named.
        for (std::size_t j = i + 1; j < steps.size(); ++j) {
            const Step& st = steps[j];
            if (st.k && (Within(*st.k, *k) || Within(*k, *st.k) || Area(Cut(VisibleRect(*st.k), region)) == 0)) continue;
            // The form's own painting is skipped when it has no onPaint and an empty layer.
            if (!st.k && !f.onPaint && f.Layer().Empty()) continue;
            Cover one(region);
            one.Paint(st, f);
            if (one.Fraction() < 0.02) continue;
            all.Paint(st, f);
            who += (who.empty() ? "" : ", ") + (st.k ? NameOf(*st.k) : f.Name + "'s own painting");
        }
        const double part = who.empty() ? 0 : all.Fraction();
        // The threshold is 25% for clickable controls and 10% for text. The percentage is rounded,
        // so 0.246 reads as 25%.
        if (part >= (clicks ? 0.25 : 0.10)) {
            char buf[48];
            std::snprintf(buf, sizeof buf, " (%d%% of it)", static_cast<int>(part * 100 + 0.5));
            add(*k, clicks ? "covered" : "hidden", "under " + who + buf);
        }
    }
    return out;
}

}  // namespace ui
