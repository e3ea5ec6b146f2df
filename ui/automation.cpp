/*
 * Drives forms from a line-based script. RunText feeds each line to RunLine, which splits it with
 * Tokens, finds the form or component through Resolve, acts on it, and usually calls Sync so the
 * backend shows the new state. Before each line, where_ is set to the source, line number and line
 * text, so Fail prefixes every error with them, stores it in error_, writes it to out_ and returns
 * false, which stops the script. Lint filters its findings through the allowances LintAllow
 * loaded; after lint-go-on the findings are only counted, and RunText fails at the end if any
 * were.
 */
#include "automation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "lint.h"

namespace ui {

namespace {
// Each byte is cast to unsigned char first, because passing a negative char to tolower is
// undefined.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whole-string integer parse. stoi stops at the first character that is not part of the number, so
// n must reach the end: "12x" fails. Empty, non-numeric or out-of-range input throws and gives
// false.
bool ToInt(const std::string& s, int& v) {
    try {
        std::size_t n = 0;
        v = std::stoi(s, &n);
        return n == s.size();
    } catch (...) {
        return false;
    }
}

// Quotes and backslashes are escaped, and line breaks are written as \n and \r, so a value always
// prints on one line. For example, a"b becomes "a\"b".
std::string Quote(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        if (c == '\n') q += "\\n";
        else if (c == '\r') q += "\\r";
        else q += c;
    }
    return q + "\"";
}
}  // namespace

// Splits at whitespace. A '#' at the start of a word ends the line, while one inside a word is
// kept. A quoted word may hold spaces and backslash escapes: \n and \r give line breaks, and any
// other escaped character is taken literally. So click F.B "a b" # note gives three tokens, and an
// unclosed quote runs to the end of the line.
std::vector<std::string> Automation::Tokens(const std::string& line) {
    std::vector<std::string> t;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    w += line[i] == 'n' ? '\n' : line[i] == 'r' ? '\r' : line[i];
                } else {
                    w += line[i];
                }
            }
            // Steps past the closing quote. An empty quoted string still yields an empty token, so
            // expect can compare against "".
            ++i;
            t.push_back(w);
            continue;
        }
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        t.push_back(w);
    }
    return t;
}

// error_ keeps only the latest failure. Outside a script line where_ is empty, so the message then
// stands alone.
bool Automation::Fail(const std::string& msg) {
    error_ = where_ + msg;
    out_ << error_ << "\n";
    return false;
}

// Relative names are taken from BaseDir. With BaseDir "s", "a.png" becomes "s/a.png", while
// "/tmp/a.png" and an empty name are returned unchanged.
std::string Automation::Path(const std::string& name) const {
    if (BaseDir.empty() || name.empty() || name[0] == '/') return name;
    return BaseDir + (BaseDir.back() == '/' ? "" : "/") + name;
}

bool Automation::RunFile(const std::string& path) {
    // Only a regular file: a named pipe would hold the program at open().
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Path(path), ec)) {
        // where_ is cleared so the message does not carry a stale line from an earlier script.
        where_.clear();
        return Fail("the script " + path + " is not a regular file");
    }
    std::ifstream in(Path(path), std::ios::binary);
    if (!in) {
        where_.clear();
        return Fail("cannot read the script " + path);
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The whole file is read before anything runs. The path as written, not the resolved one,
    // names the lines in messages.
    return RunText(ss.str(), path);
}

bool Automation::RunText(const std::string& script, const std::string& source) {
    std::istringstream in(script);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // An editor's byte-order mark is no part of the first command.
        if (n == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // Lines ending in CRLF lose the carriage return, so the last token does not carry it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lineTag_ = source + ":" + std::to_string(n);
        // The trailing indent puts the error text under the echoed line.
        where_ = lineTag_ + ": " + line + "\n  ";
        if (!RunLine(line)) return false;
        // Once a command ends the application, the remaining lines are not run. The script still
        // succeeds unless lint findings were deferred.
        if (app_.Terminated()) break;
    }
    where_.clear();
    // Findings deferred by lint-go-on turn a script that otherwise passed into a failure at its
    // end.
    if (lintFound_ > 0) return Fail(std::to_string(lintFound_) + " layout finding(s)");
    return true;
}

// Each line holds FORM.COMPONENT, KIND, an optional quoted text and a '#' reason. Entries add to
// allowed_ across files and are never removed.
bool Automation::LintAllow(const std::string& file) {
    std::ifstream in(Path(file));
    if (!in) return Fail("cannot read " + file);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        const auto hash = line.find('#');
        const auto t = Tokens(line.substr(0, hash));
        if (t.empty()) continue;
        // A line with tokens but no '#' is refused, so every allowance carries a reason.
        if (t.size() < 2 || hash == std::string::npos)
            return Fail(file + ":" + std::to_string(n) + ": expected FORM.COMPONENT KIND [\"text\"] # reason");
        allowed_.push_back({t[0], t[1], t.size() > 2 ? t[2] : std::string()});
    }
    return true;
}

bool Automation::Lint(const std::vector<std::string>& t) {
    // lint [FORM [over PANEL...]]
    std::vector<Form*> forms;
    std::vector<const Control*> popUps;
    if (t.size() > 1) {
        Form* f = FindForm(t[1]);
        if (!f) return Fail("unknown form '" + t[1] + "'");
        forms.push_back(f);
        if (t.size() > 2 && Lower(t[2]) != "over") return Fail("expected: lint FORM over PANEL...");
        // Components named after "over" are passed to LintForm together with the form. Each must
        // exist on that form and be a Control.
        for (std::size_t i = 3; i < t.size(); ++i) {
            auto* p = dynamic_cast<Control*>(f->Find(t[i]));
            if (!p) return Fail("unknown component '" + t[i] + "' on form " + f->Name);
            popUps.push_back(p);
        }
    } else {
        // Without a form name, every visible form is checked.
        for (Form* f : app_.Forms())
            if (f->Visible) forms.push_back(f);
    }
    // Synced first, so the layout checked is the current one.
    app_.Sync();
    int found = 0;
    for (Form* f : forms)
        for (const LintFinding& x : LintForm(*f, app_.backend(), popUps)) {
            // A finding is skipped when an allowance names the same control and kind and, if it
            // has a text, that text appears in the finding's detail.
            bool ok = false;
            for (const Allowed& a : allowed_)
                ok |= a.control == x.control && a.kind == x.kind &&
                      (a.text.empty() || x.detail.find(a.text) != std::string::npos);
            if (ok) continue;
            out_ << lineTag_ << ": " << x.Line() << "\n";
            ++found;
        }
    if (found == 0) return true;
    // With lint-go-on, the findings are counted and the script goes on. Without it this line
    // fails. The error is set here rather than through Fail, since the findings were already
    // printed one by one.
    if (lintGoOn_) {
        lintFound_ += found;
        return true;
    }
    error_ = where_ + std::to_string(found) + " layout finding(s)";
    return false;
}

// Tries an exact match first, then the first form whose name matches ignoring ASCII case.
Form* Automation::FindForm(const std::string& name) {
    if (Form* f = app_.FindForm(name)) return f;
    for (Form* f : app_.Forms())
        if (Lower(f->Name) == Lower(name)) return f;
    return nullptr;
}

// f, c and comp are outputs. With no dot, all three are the form. With FORM.NAME, comp is the
// component and c is that component as a Control, or null if it is not one. Only the first dot
// splits, so "F.a.b" looks up a component named "a.b".
bool Automation::Resolve(const std::string& target, Form*& f, Control*& c, Component*& comp) {
    const auto dot = target.find('.');
    f = FindForm(target.substr(0, dot));
    if (!f) return Fail("unknown form '" + target.substr(0, dot) + "'");
    comp = f;
    c = f;
    if (dot == std::string::npos) return true;
    const std::string name = target.substr(dot + 1);
    comp = f->Find(name);
    if (!comp) return Fail("unknown component '" + name + "' on form " + f->Name);
    c = dynamic_cast<Control*>(comp);
    return true;
}

// The default point is the control's centre, used when no tokens follow position i.
bool Automation::PointFor(Control& c, const std::vector<std::string>& t, std::size_t i, Point& p) {
    p = {c.Width / 2, c.Height / 2};
    if (i >= t.size()) return true;
    const std::string how = Lower(t[i]);
    int a = 0, b = 0;
    if (how == "row" || how == "item" || how == "node") {
        if (i + 1 >= t.size() || !ToInt(t[i + 1], a)) return Fail("expected a row number");
        if (auto* l = dynamic_cast<ListBox*>(&c)) {
            if (a < 0 || a >= l->Count()) return Fail(c.Name + " has no row " + t[i + 1] + " (" + std::to_string(l->Count()) + " rows)");
            // A row that is not on screen has zero height, so the list is scrolled to it before
            // its rectangle is read again.
            if (l->ItemRect(a).height() == 0) l->ScrollTo(a);
            const Rect r = l->ItemRect(a);
            p = {r.left + r.width() / 2, r.top + r.height() / 2};
            return true;
        }
        if (auto* tv = dynamic_cast<TreeView*>(&c)) {
            const int n = static_cast<int>(tv->VisibleNodes().size());
            if (a < 0 || a >= n) return Fail(c.Name + " has no row " + t[i + 1] + " (" + std::to_string(n) + " rows shown)");
            // A row above the top, or one whose bottom would pass the height, becomes the top row.
            // With height 100, node height 20 and top 0, row 5 gives (5+1)*20 = 120 > 100, so the
            // top becomes 5.
            if (a < tv->TopIndex || (a - tv->TopIndex + 1) * tv->DefaultNodeHeight > tv->Height) tv->TopIndex = a;
            const int lvl = tv->Level(tv->VisibleNodes()[static_cast<std::size_t>(a)]);
            // x is the level indent plus 30 pixels into the text, kept inside the control. y is
            // the middle of the row, counted from the top row.
            p = {std::min(c.Width - 1, 2 + lvl * tv->Indent + 30), (a - tv->TopIndex) * tv->DefaultNodeHeight + tv->DefaultNodeHeight / 2};
            return true;
        }
        if (auto* g = dynamic_cast<StringGrid*>(&c)) {
            if (a < 0 || a >= g->RowCount()) return Fail(c.Name + " has no row " + t[i + 1]);
            // A zero-width cell at the first column after the fixed ones is taken as off screen,
            // and the grid scrolls to put that row on top.
            if (g->CellRect(g->FixedCols, a).width() == 0) g->TopRow = a;
            // Aims at the first column after the fixed ones when there is one, otherwise at column
            // 0.
            const Rect r = g->CellRect(g->FixedCols < g->ColCount() ? g->FixedCols : 0, a);
            p = {r.left + r.width() / 2, r.top + r.height() / 2};
            return true;
        }
        return Fail(c.Name + " has no rows");
    }
    if (how == "cell") {
        auto* g = dynamic_cast<StringGrid*>(&c);
        if (!g) return Fail(c.Name + " has no cells");
        if (i + 2 >= t.size() || !ToInt(t[i + 1], a) || !ToInt(t[i + 2], b)) return Fail("expected: cell COL ROW");
        if (a < 0 || a >= g->ColCount() || b < 0 || b >= g->RowCount()) return Fail(c.Name + " has no cell " + t[i + 1] + " " + t[i + 2]);
        if (g->CellRect(a, b).width() == 0) g->TopRow = b;
        const Rect r = g->CellRect(a, b);
        p = {r.left + r.width() / 2, r.top + r.height() / 2};
        return true;
    }
    // Otherwise two integers are taken as a point in the control's own coordinates.
    if (i + 1 < t.size() && ToInt(t[i], a) && ToInt(t[i + 1], b)) {
        p = {a, b};
        return true;
    }
    return Fail("expected X Y, row N or cell C R after the component");
}

void Automation::Dump(Component& c) {
    PropList props;
    c.Props(props);
    // A form prints its components with only the main properties, leaving out empty values. Any
    // other component prints all of its properties, one per line.
    if (auto* f = dynamic_cast<Form*>(&c)) {
        out_ << f->Name << " visible=" << (f->Visible ? "true" : "false") << " caption=" << Quote(f->Caption) << "\n";
        for (auto& k : f->Components()) {
            PropList p;
            k->Props(p);
            out_ << "  " << k->Name << " " << k->Kind();
            for (auto& [n, v] : p)
                if (n == "visible" || n == "caption" || n == "text" || n == "items" || n == "itemindex" || n == "position" ||
                    n == "checked" || n == "enabled")
                    if (!v.empty()) out_ << " " << n << "=" << Quote(v);
            out_ << "\n";
        }
        return;
    }
    out_ << (c.owner ? c.owner->Name + "." : "") << c.Name << "\n";
    for (auto& [n, v] : props) out_ << "  " << n << " = " << Quote(v) << "\n";
}

bool Automation::Get(const std::string& path, std::string& value) {
    // Form.prop or Form.Component.prop; the property may itself hold dots (font.color).
    const auto d1 = path.find('.');
    if (d1 == std::string::npos) return Fail("expected FORM.prop or FORM.COMPONENT.prop");
    Form* f = FindForm(path.substr(0, d1));
    if (!f) return Fail("unknown form '" + path.substr(0, d1) + "'");
    const std::string rest = path.substr(d1 + 1);
    Component* comp = f;
    std::string prop = rest;
    const auto d2 = rest.find('.');
    // When the part before the second dot names a component, the rest is that component's
    // property. Otherwise the whole rest is a form property, such as font.color.
    if (d2 != std::string::npos) {
        if (Component* k = f->Find(rest.substr(0, d2))) {
            comp = k;
            prop = rest.substr(d2 + 1);
        }
    }
    // For example, F.Nada.x with no component Nada and no form property "nada.x" fails as an
    // unknown component rather than an unknown property.
    if (comp == f && d2 != std::string::npos && !f->Find(rest.substr(0, d2))) {
        // Not a form property with a dot either: an unknown component.
        PropList p;
        f->Props(p);
        bool isProp = false;
        for (auto& [n, v] : p) isProp |= n == Lower(rest);
        if (!isProp) return Fail("unknown component '" + rest.substr(0, d2) + "' on form " + f->Name);
    }
    PropList props;
    comp->Props(props);
    // Props names are matched against the lowered path, so property names in scripts are
    // case-insensitive.
    const std::string want = Lower(prop);
    for (auto& [n, v] : props)
        if (n == want) {
            value = v;
            return true;
        }
    // items[N] / cells[C,R]
    if (auto* l = dynamic_cast<ListBox*>(comp); l && want.rfind("items[", 0) == 0) {
        int i = 0;
        // items[3] parses the text between "items[" and the last character. A bad or out-of-range
        // index falls through to the unknown-property error.
        if (ToInt(want.substr(6, want.size() - 7), i) && i >= 0 && i < l->Count()) {
            value = l->Items[static_cast<std::size_t>(i)];
            return true;
        }
    }
    if (auto* g = dynamic_cast<StringGrid*>(comp); g && want.rfind("cells[", 0) == 0) {
        const auto comma = want.find(',');
        int c = 0, r = 0;
        // The column is taken before the comma and the row between the comma and the last
        // character. A malformed path falls through to the unknown-property error.
        if (comma != std::string::npos && ToInt(want.substr(6, comma - 6), c) &&
            ToInt(want.substr(comma + 1, want.size() - comma - 2), r)) {
            value = g->CellText(c, r);
            return true;
        }
    }
    return Fail("unknown property '" + prop + "' of " + comp->Name);
}

bool Automation::RunLine(const std::string& line) {
    const auto t = Tokens(line);
    // A blank or comment-only line does nothing and succeeds.
    if (t.empty()) return true;
    const std::string cmd = Lower(t[0]);
    Form* f = nullptr;
    Control* c = nullptr;
    Component* comp = nullptr;

    if (cmd == "click" || cmd == "dblclick" || cmd == "hover") {
        if (t.size() < 2) return Fail(cmd + " needs FORM.COMPONENT");
        if (!Resolve(t[1], f, c, comp)) return false;
        // A component that is not a Control resolves with c null.
        if (!c) return Fail(t[1] + " is not a visible component");
        if (!c->Showing()) return Fail(t[1] + " is not visible");
        // Hover works on a disabled control; click and double-click do not.
        if (cmd != "hover" && !c->Enabled) return Fail(t[1] + " is disabled");
        Point p;
        if (!PointFor(*c, t, 2, p)) return false;
        if (cmd == "hover") {
            c->MouseMove({}, p);
        } else {
            // A real pointer passes over the point before it presses there.
            c->MouseMove({}, p);
            // Focus moves as a mouse press would move it, before the click handler runs.
            f->FocusByMouse(c);
            c->Click(p);
            // A double-click is sent as a Click followed by a DblClick at the same point.
            if (cmd == "dblclick") c->DblClick(p);
        }
        app_.Sync();
        return true;
    }
    if (cmd == "key") {
        if (t.size() < 2) return Fail("key needs a key name");
        // Shift+Tab, Ctrl+Home...: modifiers before the key, joined by '+'.
        Shift s;
        std::string name = t[1];
        // Each '+' peels one modifier off the front. A '+' at the very end stays, so "Shift++"
        // leaves the key "+". Ctrl+Shift+Home sets ctrl and shift and looks up Home.
        for (auto plus = name.find('+'); plus != std::string::npos && plus + 1 < name.size(); plus = name.find('+')) {
            const std::string m = Lower(name.substr(0, plus));
            if (m == "shift") s.shift = true;
            else if (m == "ctrl" || m == "control") s.ctrl = true;
            else if (m == "alt") s.alt = true;
            else return Fail("unknown modifier '" + name.substr(0, plus) + "'");
            name = name.substr(plus + 1);
        }
        const int k = KeyFromName(name);
        if (k < 0) return Fail("unknown key '" + t[1] + "'");
        // Without a form argument, the key goes to the newest visible form.
        f = t.size() > 2 ? FindForm(t[2]) : app_.ActiveForm();
        if (!f) return Fail(t.size() > 2 ? "unknown form '" + t[2] + "'" : std::string("no form is shown"));
        f->Key(k, s);
        return true;
    }
    if (cmd == "wheel") {
        int delta = 0;
        if (t.size() < 3 || !ToInt(t[2], delta)) return Fail("wheel needs FORM.COMPONENT and a delta (120 a notch)");
        if (!Resolve(t[1], f, c, comp)) return false;
        if (!c || !c->Showing()) return Fail(t[1] + " is not visible");
        Point p{c->Width / 2, c->Height / 2};
        // A point needs at least two tokens after the delta, so a single extra token is ignored
        // and the centre is used.
        if (t.size() > 4 && !PointFor(*c, t, 3, p)) return false;
        // If the control does not take the wheel, its form gets the same point converted to form
        // coordinates.
        if (!c->MouseWheel(delta, {}, p) && c != f) f->MouseWheel(delta, {}, c->ToForm(p));
        app_.Sync();
        return true;
    }
    if (cmd == "answer") {
        if (t.size() < 2) return Fail("answer needs yes, no or name \"...\"");
        const std::string a = Lower(t[1]);
        // Queued answers serve the next dialogs in order. A name keeps BaseDir, so a relative file
        // name resolves from the script's folder.
        if (a == "yes") app_.QueueAnswer({Answer::Kind::Yes, {}});
        else if (a == "no") app_.QueueAnswer({Answer::Kind::No, {}});
        else if (a == "name" && t.size() > 2) app_.QueueAnswer({Answer::Kind::Name, t[2], BaseDir});
        else return Fail("answer needs yes, no or name \"...\"");
        return true;
    }
    if (cmd == "wait") {
        int ms = 0;
        // Waits through the backend, then syncs so the forms show what changed meanwhile.
        if (t.size() < 2 || !ToInt(t[1], ms) || ms < 0) return Fail("wait needs milliseconds");
        app_.backend().Wait(ms);
        app_.Sync();
        return true;
    }
    if (cmd == "wait-for") {
        // wait-for PATH = VALUE [MS]: an animation's end, however busy the
        // machine: the property is read again every few milliseconds.
        if (t.size() < 4 || (t[2] != "=" && t[2] != "==")) return Fail("expected: wait-for FORM.COMPONENT.prop = \"value\" [ms]");
        int limite = 60000;
        // Without a limit, the wait is 60000 ms.
        if (t.size() > 4 && (!ToInt(t[4], limite) || limite < 0 || limite > 600000))
            return Fail("wait-for: the time limit is milliseconds, at most 600000");
        std::string v;
        // Reads first, so a value already there succeeds without waiting. Then it polls every 20
        // ms until the count reaches the limit. With limit 50, reads happen at 0, 20, 40 and 60.
        // Unlike expect, only the single token after '=' is the value.
        for (int hecho = 0;; hecho += 20) {
            if (!Get(t[1], v)) return false;
            if (v == t[3]) return true;
            if (hecho >= limite) break;
            app_.backend().Wait(20);
            app_.Sync();
        }
        return Fail("waited " + std::to_string(limite) + " ms for " + t[1] + " = " + Quote(t[3]) + ", found " + Quote(v));
    }
    if (cmd == "type") {
        if (t.size() < 3) return Fail("type needs FORM.COMPONENT and a text");
        if (!Resolve(t[1], f, c, comp)) return false;
        auto* e = dynamic_cast<Edit*>(comp);
        if (!e) return Fail(t[1] + " is not an edit box");
        e->SetText(t[2]);
        app_.Sync();
        return true;
    }
    if (cmd == "choose") {
        int i = 0;
        if (t.size() < 3 || !ToInt(t[2], i)) return Fail("choose needs FORM.COMPONENT and an item number");
        if (!Resolve(t[1], f, c, comp)) return false;
        if (auto* cb = dynamic_cast<ComboBox*>(comp)) {
            // Item numbers are 0-based.
            if (i < 0 || i >= static_cast<int>(cb->Items.size())) return Fail(t[1] + " has no item " + t[2]);
            cb->Choose(i);
        } else {
            return Fail(t[1] + " is not a combo box");
        }
        app_.Sync();
        return true;
    }
    if (cmd == "expect") {
        // expect PATH = VALUE (the value quoted or a single word)
        if (t.size() < 4 || (t[2] != "=" && t[2] != "==")) return Fail("expected: expect FORM.COMPONENT.prop = \"value\"");
        std::string v;
        if (!Get(t[1], v)) return false;
        std::string want = t[3];
        // Extra tokens are joined with single spaces, so expect F.L.caption = Hola mundo compares
        // with "Hola mundo".
        for (std::size_t i = 4; i < t.size(); ++i) want += " " + t[i];
        if (v != want) return Fail("expected " + t[1] + " = " + Quote(want) + ", found " + Quote(v));
        return true;
    }
    if (cmd == "dump") {
        if (t.size() < 2) return Fail("dump needs FORM or FORM.COMPONENT");
        if (!Resolve(t[1], f, c, comp)) return false;
        Dump(*comp);
        return true;
    }
    if (cmd == "snapshot") {
        if (t.size() < 3) return Fail("snapshot needs FORM and a PNG file name");
        // The word screen, in any case, takes the whole screen instead of a form.
        if (Lower(t[1]) == "screen") {
            if (!app_.backend().SnapshotScreen(Path(t[2]))) return Fail("could not take a picture of the screen into " + t[2]);
            return true;
        }
        if (!Resolve(t[1], f, c, comp)) return false;
        // A component path resolves, but only a whole form is pictured.
        if (comp != f) return Fail("snapshot takes a form");
        if (!app_.backend().Snapshot(*f, Path(t[2]))) return Fail("could not write " + t[2]);
        return true;
    }
    if (cmd == "print-to") {
        if (t.size() < 2) return Fail("print-to needs a PDF file name");
        app_.PrintTo(Path(t[1]), true);  // a script's prints never replace each other
        return true;
    }
    if (cmd == "speed") {
        int n = 0;
        if (t.size() < 2 || !ToInt(t[1], n) || n < 1) return Fail("speed needs a whole number of times (1 or more)");
        app_.backend().SetSpeed(n);
        return true;
    }
    if (cmd == "lint") return Lint(t);
    if (cmd == "lint-allow") return t.size() < 2 ? Fail("lint-allow needs a file") : LintAllow(t[1]);
    if (cmd == "lint-go-on") {
        // Stays on for the rest of the run, so later lint commands only add to the count.
        lintGoOn_ = true;
        return true;
    }
    if (cmd == "show") {
        if (t.size() < 2) return Fail("show needs FORM");
        if (!Resolve(t[1], f, c, comp)) return false;
        // A FORM.COMPONENT path is accepted, but only its form is shown.
        f->Show();
        return true;
    }
    if (cmd == "close") {
        if (t.size() < 2) return Fail("close needs FORM");
        if (!Resolve(t[1], f, c, comp)) return false;
        // As with show, only the resolved form is closed, and then the forms are synced.
        f->Close();
        app_.Sync();
        return true;
    }
    return Fail("unknown command '" + t[0] + "'");
}

}  // namespace ui
