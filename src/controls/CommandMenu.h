#pragma once
#include <QString>

#include <functional>
#include <vector>

// One item of a pop-up menu of commands, carrying what it runs: its text, whether it shows a
// check mark, and its command. An item without a command is shown disabled; a separator is the
// text "-" without one. Whoever shows such a menu hands back (or runs) the chosen item's
// command, never its position.
struct CommandMenuItem {
    QString text;
    std::function<void()> run;
    bool checked = false;

    static CommandMenuItem separator() { return {QStringLiteral("-"), {}, false}; }
    bool isSeparator() const { return !run && text == QLatin1String("-"); }
};

// A pop-up menu of commands: its items in menu order.
using CommandMenu = std::vector<CommandMenuItem>;
