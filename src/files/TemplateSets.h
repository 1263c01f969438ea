#pragma once
#include "files/FileSession.h"
#include "model/Program.h"

#include <QByteArray>

#include <array>
#include <vector>

// The template sets: whole programs kept for one of their sections. The sequencer templates
// lend their step sequencer, the filter templates their filter settings; the arpeggiator set
// has no window and stays empty unless a test fills it. Each set holds its templates in the
// order shown, numbered from 0, and what the start-up read of its application-folder file found
// ("Rur2izavod.ini", "Vir2fltlib.ini"). One is owned by the Core and handed to the template
// windows and the file dialogs.
class TemplateSets {
public:
    enum class Kind { Sequencer, Filter, Arpeggiator };

    // How many templates the set holds.
    int count(Kind kind) const;
    // Template r of the set; null outside 0 to count - 1.
    ProgramPtr at(Kind kind, int r) const;
    // Appends a template holding a copy of the record (a record whose first byte is 255 becomes
    // the initial program).
    void append(Kind kind, const QByteArray& record);
    // Removes template r, the later ones moving up one place; nothing for r outside the set.
    void remove(Kind kind, int r);
    // Empties the set.
    void clear(Kind kind);

    // What the start-up read of the set's file in the application folder found.
    FileState& fileState(Kind kind) { return set(kind).file; }

private:
    struct Set {
        std::vector<ProgramPtr> templates;
        FileState file;
    };
    Set& set(Kind kind) { return sets_[std::size_t(kind)]; }
    const Set& set(Kind kind) const { return sets_[std::size_t(kind)]; }

    std::array<Set, 3> sets_;
};
