/*
 * Builds the phantom-bank window's menu bar and grid context menu and runs the slot commands they
 * trigger: copy, paste, rename, initialise and the Top Offspring fill. Every menu action gets an
 * object name, which is how menuItem finds it, and its shortcut works anywhere in the window.
 * Commands act on the selected bank and slot. Paste and the Top Offspring fill work from the
 * selected slot onward, cut off at the last slot, and ask through mayReplace only when a target
 * slot holds a usable program, while Initialize always asks.
 */
#include "banks/ui/PhantomBankWindow.h"

#include "banks/ui/RenameDialog.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "banks/PhantomBankFiles.h"
#include "generator/Generator.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>

void PhantomBankWindow::buildMenus()
{
    // The shortcut is limited to this window so it does not clash with the same keys in other
    // windows. The handler is moved into the connection, which then owns it.
    const auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                            std::function<void()> handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    add(file, "FileLoadBankData", QStringLiteral("Load Vir 2 Bank Data"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { PhantomBankFiles::loadPhantomBankFrom(phantoms_.files(), phantoms_, phantoms_.selectedRow()); });
    add(file, "FileSaveAs", QStringLiteral("Save As"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { PhantomBankFiles::savePhantomBankAs(phantoms_.files(), phantoms_, phantoms_.selectedRow()); });
    QMenu* loadFrom = file->addMenu(QStringLiteral("Load From"));
    loadFrom->setObjectName(QStringLiteral("FileLoadFrom"));
    const char* fromNames[] = {"LoadFromProgramBankU1", "LoadFromProgramBankU2", "LoadFromProgramBankU3",
                               "LoadFromProgramBankU4"};
    // u is captured by value, so each item keeps its own user bank number. The bank comes from the
    // session's bank image.
    for (int u = 0; u < 4; ++u)
        add(loadFrom, fromNames[u], QStringLiteral("Program Bank U%1").arg(u + 1), QKeySequence(),
            [this, u] { phantoms_.copyUserBankToRow(session().bankImage(), u, phantoms_.selectedRow()); });
    loadFrom->addSeparator();
    add(loadFrom, "LoadFromTopOffspring", QStringLiteral("Genetics Top OffSpring"),
        QKeySequence(Qt::CTRL | Qt::Key_G), [this] { fillFromTopOffspring(); });
    file->addSeparator();
    add(file, "FileClose", QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { hide(); });

    QMenu* edit = menuBar_->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    add(edit, "EditCopyProgram", QStringLiteral("Copy Program"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copySelected(); });
    add(edit, "EditPasteProgram", QStringLiteral("Paste Program"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteIntoSelected(); });
    add(edit, "EditRename", QStringLiteral("Rename"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { renameSelected(); });
    edit->addSeparator();
    add(edit, "EditInsertInitialProgram", QStringLiteral("Insert Initial Program"), QKeySequence(Qt::CTRL | Qt::Key_I),
        [this] { phantoms_.insertInitialPrograms(); });
    // Removes the selected bank row, and the only shortcut is Ctrl+Shift+Alt+I.
    add(edit, "EditRemoveBank", QStringLiteral("Remove Bank"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I), [this] { phantoms_.removeRow(phantoms_.selectedRow()); });

    QMenu* midi = menuBar_->addMenu(QStringLiteral("MIDI"));
    midi->setObjectName(QStringLiteral("MidiMenu"));
    const char* dumpNames[] = {"MidiDumpToBankU1", "MidiDumpToBankU2", "MidiDumpToBankU3",
                               "MidiDumpToBankU4"};
    // Each item dumps the selected bank to user bank u. Lookups go by object name, so the
    // captions, which differ only for U1, do not affect menuItem.
    for (int u = 0; u < 4; ++u)
        add(midi, dumpNames[u], QStringLiteral("Dump Bank to Bank U%1").arg(u + 1) + (u == 0 ? QStringLiteral(" ") : QString()),
            QKeySequence(), [this, u] { phantoms_.dumpRowToUserBank(u, phantoms_.selectedRow()); });
}

// findChild searches the whole tree under the menu bar, so actions in submenus such as Load From
// are found too. Returns nullptr when no action has the name.
QAction* PhantomBankWindow::menuItem(const QString& name) const { return menuBar_->findChild<QAction*>(name); }

// Slot numbers are one-based and padded to three digits: slot 5 gives "006 " plus the name. An
// unusable slot gives just "006 ", keeping the trailing space.
QString PhantomBankWindow::label(int slot) const
{
    const ProgramPtr program = phantoms_.programAt(phantoms_.selectedRow(), slot);
    const QString name = program && program->isUsable() ? QString::fromLatin1(program->nameBytes()) : QString();
    return QStringLiteral("%1 ").arg(slot + 1, 3, 10, QLatin1Char('0')) + name;
}

// The result is never empty. Example: rows 3 to 5 selected with current slot 4 gives {3, 4, 5};
// with current slot 7 it gives {7}.
std::vector<int> PhantomBankWindow::slotsToCopy() const
{
    // The selection when it holds the current slot, else the current slot alone.
    std::vector<int> rows;
    for (int i = 0; i < PhantomBanks::Slots; ++i) {
        const QTableWidgetItem* item = programGrid_->item(i, 0);
        if (item && item->isSelected())
            rows.push_back(i);
    }
    if (std::find(rows.begin(), rows.end(), phantoms_.selectedSlot()) == rows.end())
        rows = {phantoms_.selectedSlot()};
    return rows;
}

// The captions follow the clipboard and the selection. The clipboard count picks the Paste
// caption: 0 gives "Paste", 1 gives "Paste A" and 3 gives "Paste A...C". Copy and Rename name
// slots only when the current slot is usable, while Initialize always does.
CommandMenu PhantomBankWindow::contextItems()
{
    const bool usable = usableSlot(phantoms_.selectedSlot()) != nullptr;
    const int count = session().clipboards().programCount;
    // An index beyond the clipboard vector, or an unusable entry, gives an empty name instead of a
    // fault.
    const auto clipName = [this](int i) {
        const auto& clip = session().clipboards().programs;
        const ProgramPtr p = std::size_t(i) < clip.size() ? clip[std::size_t(i)] : nullptr;
        return p && p->isUsable() ? QString::fromLatin1(p->nameBytes()) : QString();
    };
    QString paste = QStringLiteral("Paste");
    if (count == 1)
        paste += QLatin1Char(' ') + clipName(0);
    else if (count >= 2)
        paste += QLatin1Char(' ') + clipName(0) + QStringLiteral("...") + clipName(count - 1);
    // Copy names what it copies: the current slot, or the first and last of the selection it lies in.
    const std::vector<int> copied = slotsToCopy();
    // A range trims both labels so the separator sits between numbers and names without doubled
    // spaces.
    const QString copy = copied.size() == 1 ? label(copied.front())
                                            : label(copied.front()).trimmed() + QStringLiteral(" ... ")
                                                  + label(copied.back()).trimmed();
    return {{usable ? QStringLiteral("Copy ") + copy : QStringLiteral("Copy"), [this] { copySelected(); }},
            {paste, [this] { pasteIntoSelected(); }},
            {usable ? QStringLiteral("Rename ") + label(phantoms_.selectedSlot()) : QStringLiteral("Rename"),
             [this] { renameSelected(); }},
            CommandMenuItem::separator(),
            {QStringLiteral("Initialize ") + label(phantoms_.selectedSlot()), [this] { initialiseSelected(); }}};
}

void PhantomBankWindow::showContextMenu(const QPoint& at) { commands().menuPresenter().run(contextItems(), at); }

// Nothing is copied when the current slot is unusable, even if other selected slots are usable.
// The count is cleared before the copies are made one slot at a time in row order.
void PhantomBankWindow::copySelected()
{
    if (!usableSlot(phantoms_.selectedSlot()))
        return;
    // What the menu item names is copied.
    session().clipboards().programCount = 0;
    for (int slot : slotsToCopy())
        ProgramCommands::copyPhantomProgram(session(), commands(), phantoms_.selectedRow(), slot);
}

// Clipboard entries go to consecutive slots in order, and an unusable entry leaves its slot as it
// was.
void PhantomBankWindow::pasteIntoSelected()
{
    const int row = phantoms_.selectedRow();
    const ProgramClipboards& clipboards = session().clipboards();
    const int first = phantoms_.selectedSlot();
    // The copies go into the slots from the selected one on, up to the last slot.
    const int last = std::min({first + clipboards.programCount, first + int(clipboards.programs.size()), PhantomBanks::Slots}) - 1;
    if (last < first || !mayReplace(first, last))
        return;
    for (int s = first; s <= last; ++s) {
        const ProgramPtr source = clipboards.programs[std::size_t(s - first)];
        if (!source || !source->isUsable())
            continue; // an unusable clipboard entry is not pasted
        // Each slot gets its own copy, so later changes to the clipboard do not reach the bank.
        phantoms_.setProgram(row, s, std::make_shared<Program>(*source));
        phantoms_.setChanged(row);
        showSlotRow(row, s);
    }
}

void PhantomBankWindow::renameSelected()
{
    const ProgramPtr program = usableSlot(phantoms_.selectedSlot());
    if (!program)
        return;
    // The dialog renames the slot and rewrites its row on OK; either way the bank counts as
    // changed.
    RenameDialog::runFor(session(), *program, phantoms_.selectedRow(), phantoms_.selectedSlot(), ListKind::PhantomSlot, this);
    phantoms_.setChanged(phantoms_.selectedRow());
}

// The slots are named by the text of their column 0 cells, for example "S06", and by an empty
// string where a cell does not exist.
bool PhantomBankWindow::askToReplace(int first, int last) const
{
    const auto shown = [this](int slot) {
        return programGrid_->item(slot, 0) ? programGrid_->item(slot, 0)->text() : QString();
    };
    return ProgramCommands::allowedToReplace(notices_, shown(first), shown(last));
}

// The range is clamped to the valid slots. It asks once, at the first usable program found, and
// returns true without asking when none is found.
bool PhantomBankWindow::mayReplace(int first, int last) const
{
    for (int slot = std::max(first, 0); slot <= last && slot < PhantomBanks::Slots; ++slot) {
        if (usableSlot(slot))
            return askToReplace(first, last);
    }
    return true;
}

// Unlike paste or add, this asks even when the slot is empty.
void PhantomBankWindow::initialiseSelected()
{
    const int row = phantoms_.selectedRow();
    const int slot = phantoms_.selectedSlot();
    // The question a bank grid asks before its Initialize, naming the slot as its row does.
    if (!askToReplace(slot, slot))
        return;
    auto program = std::make_shared<Program>();
    program->initialise();
    phantoms_.setProgram(row, slot, program);
    showSlotRow(row, slot);
    phantoms_.setChanged(row);
}

// Tells the user and returns when genetics is not open or the list is empty.
void PhantomBankWindow::fillFromTopOffspring()
{
    if (!generator_.geneticsOpened() || generator_.topOffspringCount() <= 0) {
        notices_.tell(QStringLiteral("Nothing to paste!"));
        return;
    }
    // The list's programs go into the slots from the selected one on, as many as it holds.
    const int first = phantoms_.selectedSlot();
    // Only usable programs count toward the span. Example: first 95 with 10 usable gives
    // mayReplace(95, 98). With none usable nothing is asked, and the fill still runs.
    const int filled = PhantomBanks::usableCount(generator_.topOffspring(), generator_.topOffspringCount());
    if (filled > 0 && !mayReplace(first, std::min(first + filled, int(PhantomBanks::Slots)) - 1))
        return;
    phantoms_.fillFromTopOffspring(generator_.topOffspring(), generator_.topOffspringCount(), phantoms_.selectedRow(),
                                   first);
}
