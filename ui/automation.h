// Scripted user actions against the forms of an application (tasmira --automate,
// and the screen tests). The language is described in docs/automation.md.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "application.h"

namespace ui {

class Automation {
public:
    Automation(Application& app, std::ostream& out) : app_(app), out_(out) {}

    // Runs the lines in order and stops at the first failure; false on failure,
    // with the message (naming the script line) in Error() and on out.
    bool RunFile(const std::string& path);
    bool RunText(const std::string& script, const std::string& source = "script");
    bool RunLine(const std::string& line);  // one command, as written in a script
    const std::string& Error() const { return error_; }

    // "Form.Component.prop" -> value, for C++ tests. False (and Error) when unknown.
    bool Get(const std::string& path, std::string& value);

    static std::vector<std::string> Tokens(const std::string& line);

    // Relative file names in scripts (snapshots, PDF files) are taken from here;
    // the program changes its working directory at start-up.
    std::string BaseDir;

private:
    bool Fail(const std::string& msg);
    Form* FindForm(const std::string& name);
    bool Resolve(const std::string& target, Form*& f, Control*& c, Component*& comp);
    bool PointFor(Control& c, const std::vector<std::string>& t, std::size_t from, Point& p);
    void Dump(Component& c);
    std::string Path(const std::string& name) const;
    bool Lint(const std::vector<std::string>& t);
    bool LintAllow(const std::string& file);
    struct Allowed {
        std::string control, kind, text;
    };
    std::vector<Allowed> allowed_;  // lint-allow: findings accepted, each with its reason
    bool lintGoOn_ = false;         // lint-go-on: findings are counted, the script goes on
    int lintFound_ = 0;
    Application& app_;
    std::ostream& out_;
    std::string error_;
    std::string where_;
    std::string lineTag_;  // "script:line" of the line running
};

}  // namespace ui
