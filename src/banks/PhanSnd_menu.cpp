/*
 * Builds the phantom-bank window's menu bar, serves its grid context menu, and carries out copy,
 * paste, rename, initialise and the Top Offspring fill on the shown bank. Every action reads
 * phantoms_.PhantomBank and phantoms_.PhantomProg, so the bank and slot in work must already be
 * set when an item fires. Copy and paste go through the edit session's program clipboards, whose
 * programCount both the paste caption and mnuPaste read. Each edit that alters a slot marks the
 * bank in PhantomBankChg.
 */
#include "banks/PhanSnd.h"

#include "banks/renwin.h"
#include "commands/ModPop.h"
#include "banks/File_Manager_phantom.h"
#include "generator/Generator.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>

void PhanSnd::BuildMenus()
{
    // Each action gets an object name so menuItem can find it through findChild, and the
    // WindowShortcut context makes its key work only while this window is the active one.
    const auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                            std::function<void()> handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    };
    QMenu* file = PhanBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    add(file, "FileLoadBankData", QStringLiteral("Load Vir 2 Bank Data"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { File_Manager::Load_Bank_Phantom_As(phantoms_.files(), phantoms_, phantoms_.PhantomBank); });
    add(file, "FileSaveAs", QStringLiteral("Save As"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { File_Manager::Save_Phantom_Bank_As(phantoms_.files(), phantoms_, phantoms_.PhantomBank); });
    QMenu* loadFrom = file->addMenu(QStringLiteral("Load From"));
    loadFrom->setObjectName(QStringLiteral("FileLoadFrom"));
    const char* fromNames[] = {"LoadFromProgramBankA", "LoadFromProgramBankB", "LoadFromProgramBankC",
                               "LoadFromProgramBankD"};
    // Four items for u 0 to 3, captioned "Program Bank U1" to "U4" with object names ending A to
    // D; u is captured by value so each item loads its own user bank.
    for (int u = 0; u < 4; ++u)
        add(loadFrom, fromNames[u], QStringLiteral("Program Bank U%1").arg(u + 1), QKeySequence(),
            [this, u] { phantoms_.LoadFromBankToPhantom(session_.bankImage(), u, phantoms_.PhantomBank); });
    loadFrom->addSeparator();
    add(loadFrom, "LoadFromGeneticsTopOffSpring", QStringLiteral("Genetics Top OffSpring"),
        QKeySequence(Qt::CTRL | Qt::Key_G), [this] { FillFromTopOffspring(); });
    file->addSeparator();
    add(file, "FileClose", QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { hide(); });

    QMenu* edit = PhanBar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    add(edit, "EditCopyX", QStringLiteral("Copy Program"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { mnuCopy(); });
    add(edit, "EditPaste", QStringLiteral("Paste Program"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { mnuPaste(); });
    add(edit, "EditRename", QStringLiteral("Rename"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { mnuRename(); });
    edit->addSeparator();
    add(edit, "EditInsterInitialProgram", QStringLiteral("Insert Initial Program"), QKeySequence(Qt::CTRL | Qt::Key_I),
        [this] { phantoms_.InstertInitialPrograms(); });
    add(edit, "EditClearBank", QStringLiteral("Remove Bank"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I), [this] { phantoms_.ClearPhantomBank(phantoms_.PhantomBank); });

    QMenu* midi = PhanBar->addMenu(QStringLiteral("MIDI"));
    midi->setObjectName(QStringLiteral("MIDIMenu"));
    const char* dumpNames[] = {"MIDIDumpBanktoBankA", "MIDIDumpBanktoBankB", "MIDIDumpBanktoBankC",
                               "MIDIDumpBanktoBankD"};
    for (int u = 0; u < 4; ++u)
        add(midi, dumpNames[u], QStringLiteral("Dump Bank to Bank U%1").arg(u + 1) + (u == 0 ? QStringLiteral(" ") : QString()),
            QKeySequence(), [this, u] { phantoms_.DumpPhantomBank(u, phantoms_.PhantomBank); });
}

// Finds only the object names given in BuildMenus; any other name yields nullptr.
QAction* PhanSnd::menuItem(const QString& name) const { return PhanBar->findChild<QAction*>(name); }

// The slot number is zero-padded to three digits and followed by a blank: slot 7 holding "Piano"
// gives "007 Piano", and a slot without a usable program gives "007 ".
QString PhanSnd::Label() const
{
    const P2_programPtr program = phantoms_.PHANP(phantoms_.PhantomBank, phantoms_.PhantomProg);
    const QString name = program && program->OK() ? QString::fromLatin1(program->Name()) : QString();
    return QStringLiteral("%1 ").arg(phantoms_.PhantomProg, 3, 10, QLatin1Char('0')) + name;
}

Vir2Module::MenuItem PhanSnd::ContextMenuItems() const
{
    // Copy and Rename name the slot only when it holds a usable program, while Initialize always
    // names it.
    const bool usable = UsableSlot(phantoms_.PhantomProg) != nullptr;
    const int count = session_.clipboards().programCount;
    const auto clipName = [this](int i) {
        const auto& clip = session_.clipboards().programs;
        const P2_programPtr p = std::size_t(i) < clip.size() ? clip[std::size_t(i)] : nullptr;
        return p && p->OK() ? QString::fromLatin1(p->Name()) : QString();
    };
    // The caption names the first and last clipboard programs: one gives "Paste A", three give
    // "Paste A...C", and none leaves just "Paste".
    QString paste = QStringLiteral("Paste");
    if (count == 1)
        paste += QLatin1Char(' ') + clipName(0);
    else if (count >= 2)
        paste += QLatin1Char(' ') + clipName(0) + QStringLiteral("...") + clipName(count - 1);
    Vir2Module::MenuItem menu = Vir2Module::MenuItem::menu(QString());
    menu.children.push_back(Vir2Module::MenuItem::item(usable ? QStringLiteral("Copy ") + Label() : QStringLiteral("Copy"), 1));
    menu.children.push_back(Vir2Module::MenuItem::item(paste, 2));
    menu.children.push_back(
        Vir2Module::MenuItem::item(usable ? QStringLiteral("Rename ") + Label() : QStringLiteral("Rename"), 3));
    // The separator carries tag -1, which ContextMenuAction passes over through its default case.
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("-"), -1));
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("Initialize ") + Label(), 4));
    return menu;
}

void PhanSnd::ContextMenuAction(int tag)
{
    switch (tag) {
    case 1: mnuCopy(); break;
    case 2: mnuPaste(); break;
    case 3: mnuRename(); break;
    case 4: mnuInit(); break;
    default: break;
    }
}

void PhanSnd::mnuCopy()
{
    if (!UsableSlot(phantoms_.PhantomProg))
        return;
    // The rows copied: the selection when it holds the current slot, else the current slot
    // alone, which is what the menu item names.
    std::vector<int> rows;
    for (int i = 0; i < PhantomBanks::Slots; ++i) {
        const QTableWidgetItem* item = LPrGrid->item(i, 0);
        if (item && item->isSelected())
            rows.push_back(i);
    }
    // Example: rows 3 to 5 selected with slot 4 current copies 3, 4 and 5; the same selection with
    // slot 10 current copies slot 10 alone.
    if (std::find(rows.begin(), rows.end(), phantoms_.PhantomProg) == rows.end())
        rows = {phantoms_.PhantomProg};
    // The clipboard count is reset before the rows are copied, so no earlier count carries into
    // this copy.
    session_.clipboards().programCount = 0;
    for (int slot : rows)
        ModPop::copyPhantomProgram(session_, commands_, phantoms_.PhantomBank, slot);
}

void PhanSnd::mnuPaste()
{
    // Entry i goes into slot PhantomProg + i, stopping after slot 98: with PhantomProg 97 and four
    // entries, only slots 97 and 98 are written.
    const int count = session_.clipboards().programCount;
    for (int i = 0; i < count; ++i) {
        const int s = phantoms_.PhantomProg + i;
        if (s >= PhantomBanks::Slots)
            break;
        if (std::size_t(i) >= session_.clipboards().programs.size())
            break;
        const P2_programPtr source = session_.clipboards().programs[std::size_t(i)];
        // A skipped entry still uses up its slot, which keeps what it held, so the pasted programs
        // keep their clipboard spacing.
        if (!source || !source->OK())
            continue; // an unusable clipboard entry is not pasted
        // Each slot gets its own copy of the clipboard program, so later edits to the slot leave
        // the clipboard entry as it was.
        phantoms_.SetPHANP(phantoms_.PhantomBank, s, std::make_shared<P2_program>(*source));
        phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
        PhanList(phantoms_.PhantomBank, s);
    }
}

void PhanSnd::mnuRename()
{
    const P2_programPtr program = UsableSlot(phantoms_.PhantomProg);
    if (!program)
        return;
    // The dialog renames the slot and rewrites its row on OK; either way the bank counts as
    // changed.
    renwin::Set_Rename(session_, *program, phantoms_.PhantomBank, phantoms_.PhantomProg, QStringLiteral("PH"));
    phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
}

void PhanSnd::mnuInit()
{
    // The fresh initialised program replaces the slot whatever it held, usable or not, with no
    // question asked.
    auto program = std::make_shared<P2_program>();
    program->INITIALIZE();
    phantoms_.SetPHANP(phantoms_.PhantomBank, phantoms_.PhantomProg, program);
    PhanList(phantoms_.PhantomBank, phantoms_.PhantomProg);
    phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
}

void PhanSnd::FillFromTopOffspring()
{
    // When generator_.Win_GENE is unset or the Top Offspring list is empty, the user is told and
    // the bank is left untouched; otherwise the fill starts at the selected slot.
    if (!generator_.Win_GENE || generator_.TopKidsCount <= 0) {
        notices_.Notice(QStringLiteral("Nothing to paste!"));
        return;
    }
    phantoms_.FillFromTopKids(generator_.TopKids, generator_.TopKidsCount, phantoms_.PhantomBank,
                              phantoms_.PhantomProg);
}
