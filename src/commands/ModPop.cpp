/*
 * Carries out the program operations on bank slots, the edit buffer and the program copy list that
 * the session's clipboards keep, and builds and acts on the category and bank-row menus. Menus pop
 * up through a module-wide presenter that falls back to one dismissing every menu, so nothing pops
 * up until setMenuPresenter installs a real one. Copying appends to the list under programCount,
 * while pasting and writing read it from place 0 on; writing into slots and initialising a slot
 * ask WriteReplaceQuestion first. Dialogs and programs held elsewhere are reached by invoking a
 * command target with a Call.
 */
#include "commands/ModPop.h"

#include "commands/CommandTargets.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/PROG_Lib_Module.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"
#include "platform/UserNotice.h"

#include <algorithm>

namespace ModPop {

namespace {

using CommandTargets::Target;
using Vir2Module::MenuItem;

// Room of the program copy list: places 0-10000.
constexpr int CopyListPlaces = 10001;
// Banks below this are user banks (isUserBank); BankRowMenu offers its paste, rename, save, load
// and initialise entries only for them.
constexpr int FirstFactoryBank = 4;
// The highest slot a write may start at; writeCopiesFrom also clips its question's last slot to
// it.
constexpr int LastProgram = 98;

// The fallback presenter: it answers -1 to every menu, so SetCategory, ProgBankMenu and PopMenu
// act on nothing until a real presenter is installed.
class DismissingPresenter final : public MenuPresenter {
public:
    int popUp(const MenuItem&, std::optional<QPoint>) override { return -1; }
};
DismissingPresenter dismissing;
// Never null, since setMenuPresenter puts the fallback back for nullptr, so menuPresenter and the
// menus may dereference it without a check.
MenuPresenter* presenter = &dismissing;

bool isUserBank(int bank) { return bank >= 0 && bank < FirstFactoryBank; }

// The usable program of a slot, or null.
P2_programPtr slotProgram(int bank, int prog)
{
    P2_programPtr p = Declaration_Module::session().bankImage().slot(bank, prog);
    // A program that fails OK counts as an empty slot, so copying, saving, renaming and editing
    // skip it.
    return p && p->OK() ? p : nullptr;
}

// Appends a copy of program to the copy list; a full list or no program changes nothing.
void appendCopy(const P2_programPtr& program)
{
    if (!program || !program->OK())
        return;
    // A reference, so the ++count below updates the session's own count.
    int& count = Declaration_Module::session().clipboards().programCount;
    // A negative count blocks appending as well; with count at 10001 every place is taken.
    if (count < 0 || count >= CopyListPlaces)
        return;
    // The list gets a new program filled by CopyFrom, not the slot's own pointer.
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(*program);
    Declaration_Module::PutInList(Declaration_Module::session().clipboards().programs, count, copy);
    // The count grows only after the store, so it always names the next free place.
    ++count;
}

void saveProgramToFile(const P2_program& program)
{
    // The program's edit-buffer format goes as the call's data and its name as the suggested file
    // name.
    CommandTargets::Call call;
    call.data = ZZZZZ::Format_P2_program_Edit(program);
    call.text = QString::fromLatin1(program.Name());
    CommandTargets::invoke(Target::SaveProgramDialog, call);
}

// Asks the source target for the program at (a, b) and returns whatever its handler left in
// call.program.
P2_programPtr fromSource(Target source, int a, int b)
{
    CommandTargets::Call call;
    call.a = a;
    call.b = b;
    CommandTargets::invoke(source, call);
    return call.program;
}

// Asks before slots first to last of a bank are replaced; true for OK only.
bool allowedToReplace(int bank, int first, int last)
{
    // Only OK lets the write go on; any other answer refuses.
    return platform::UserNotice::current().Question(WriteReplaceQuestion(bank, first, last), true, true, false)
           == platform::UserNotice::OK;
}

P2_programPtr initialProgram()
{
    auto fresh = std::make_shared<P2_program>();
    fresh->INITIALIZE();
    return fresh;
}

} // namespace

MenuPresenter& menuPresenter() { return *presenter; }

// nullptr reinstates the dismissing presenter rather than leaving the pointer null.
void setMenuPresenter(MenuPresenter* p) { presenter = p ? p : &dismissing; }

QString WriteReplaceQuestion(int bank, int first, int last)
{
    using Declarations::NL;
    const QString tail = NL + QStringLiteral(" in the Bank?");
    // For example, first 5 and last 5 give the single-program question, while first 5 and last 7
    // give "Programs" with both labels.
    if (first == last)
        return QStringLiteral("Write/Replace Program: ") + NL + Declaration_Module::FormatPrg(bank, first) + tail;
    return QStringLiteral("Write/Replace Programs: ") + NL + Declaration_Module::FormatPrg(bank, first) +
           QStringLiteral("  . . . ") + Declaration_Module::FormatPrg(bank, last) + tail;
}

void copySlot(int bank, int prog) { appendCopy(slotProgram(bank, prog)); }

void copyEditBuffer()
{
    using namespace Declaration_Module;
    // The copy is stored at place 0 and the count set to 1, so any later places are still held but
    // ignored.
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(EVL_EDIT());
    PutInList(session().clipboards().programs, 0, copy);
    session().clipboards().programCount = 1;
}

void pasteIntoEditBuffer()
{
    // Pasting needs both a positive count and a program at place 0.
    if (Declaration_Module::session().clipboards().programCount <= 0)
        return;
    if (const P2_programPtr p = Declaration_Module::ListEntry(Declaration_Module::session().clipboards().programs, 0))
        ZZZZZ::Send_Edit_Program(Declaration_Module::session(), *p, true);
}

void writeCopiesFrom(int bank, int prog)
{
    using namespace Declaration_Module;
    // Requires a user bank, a start slot from 0 to 98, something copied and a program at place 0.
    if (!isUserBank(bank) || prog < 0 || prog > LastProgram || session().clipboards().programCount <= 0 || !ListEntry(session().clipboards().programs, 0))
        return;
    // For example, prog 95 with 10 copies asks about 95 to min(104, 98) = 98.
    if (!allowedToReplace(bank, prog, std::min(prog + session().clipboards().programCount - 1, LastProgram)))
        return;
    // Empty places in the list are skipped without shifting the slots after them.
    for (int i = 0; i < session().clipboards().programCount; ++i) {
        // Send_Write_Program refuses slots past program 98.
        if (const P2_programPtr p = ListEntry(session().clipboards().programs, i))
            ZZZZZ::Send_Write_Program(Declaration_Module::session(), *p, bank, prog + i);
    }
}

void saveSlotToFile(int bank, int prog)
{
    if (const P2_programPtr p = slotProgram(bank, prog))
        saveProgramToFile(*p);
}

void loadProgramFile() { CommandTargets::invoke(Target::LoadProgramDialog); }

void initialiseSlot(int bank, int prog)
{
    // Unlike renaming, this accepts any slot that isInstrumentSlot allows, not only user banks.
    if (BankImage::isInstrumentSlot(bank, prog) && allowedToReplace(bank, prog, prog))
        ZZZZZ::Send_Write_Program(Declaration_Module::session(), *initialProgram(), bank, prog);
}

// The edit buffer is overwritten without asking.
void initialiseEditBuffer() { ZZZZZ::Send_Edit_Program(Declaration_Module::session(), *initialProgram(), true); }

void renameSlot(int bank, int prog)
{
    // Renaming needs a user bank and a usable program in the slot.
    if (isUserBank(bank) && slotProgram(bank, prog))
        CommandTargets::invoke(Target::RenameDialog, bank, prog);
}

void editCurrentSlot()
{
    if (const P2_programPtr p = slotProgram(Declaration_Module::session().flags().currentBank, Declaration_Module::session().flags().currentProgram))
        ZZZZZ::Send_Edit_Program(Declaration_Module::session(), *p, true);
}

void saveEditBufferToFile() { saveProgramToFile(Declaration_Module::EVL_EDIT()); }

void copyPhantomProgram(int row, int slot) { appendCopy(fromSource(Target::PhantomProgram, row, slot)); }

void copyLibraryProgram(int category, int position)
{
    appendCopy(fromSource(Target::LibraryProgram, category, position));
}

void renameEditBuffer()
{
    CommandTargets::Call call;
    call.subject = &Declaration_Module::EVL_EDIT();
    // The edit buffer is passed as the call's subject, together with this text.
    call.text = QStringLiteral("ED");
    CommandTargets::invoke(Target::Set_Rename, call);
}

int SetCategory()
{
    const int chosen = presenter->popUp(Declaration_Module::PopCatMenuItems(Declaration_Module::session().categoryNames()), std::nullopt);
    // A dismissal (-1) or any tag outside 0 to CategoryCount - 1 gives -1.
    return chosen >= 0 && chosen < P2_program::CategoryCount ? chosen : -1;
}

MenuItem BankRowMenu(const QString& label, int bank)
{
    const QString name = label.trimmed();
    MenuItem root = MenuItem::menu(QString());
    // Tags: 1 copy, 2 paste, 4 rename, 5 save, 6 load, 7 initialise; separators carry -1 so they
    // are never acted on.
    auto add = [&root](const QString& text, int tag) { root.children.push_back(MenuItem::item(text, tag)); };
    add(QStringLiteral("Copy ") + name, 1);
    // Other banks get only the Copy entry.
    if (isUserBank(bank)) {
        // Name the program a paste would write; while nothing is copied, say so plainly.
        const P2_programPtr first = Declaration_Module::ListEntry(Declaration_Module::session().clipboards().programs, 0);
        if (first && Declaration_Module::session().clipboards().programCount > 0)
            add(QStringLiteral("Paste ") + QString::fromLatin1(first->Name()).trimmed(), 2);
        else
            add(QStringLiteral("Paste Program"), 2);
        add(QStringLiteral("Rename ") + name, 4);
        add(QStringLiteral("-"), -1);
        add(QStringLiteral("Save ") + name, 5);
        add(QStringLiteral("Load Program"), 6);
        add(QStringLiteral("-"), -1);
        add(QStringLiteral("Initialize "), 7);
    }
    return root;
}

void ProgBankMenu(const QString& label, int bank, int prog)
{
    switch (presenter->popUp(BankRowMenu(label, bank), std::nullopt)) {
    case 1:
        // Copy from this menu empties the list first, so the list then holds only this program,
        // whereas copySlot on its own appends.
        Declaration_Module::session().clipboards().programCount = 0;
        copySlot(bank, prog);
        break;
    case 2: writeCopiesFrom(bank, prog); break;
    case 4: renameSlot(bank, prog); break;
    case 5: saveSlotToFile(bank, prog); break;
    case 6: loadProgramFile(); break;
    case 7: initialiseSlot(bank, prog); break;
    // Dismissal (-1) and any tag not listed do nothing.
    default: break;
    }
}

} // namespace ModPop

namespace Program_Module {

int PopMenu(const QStringList& items, int x, int y)
{
    using Vir2Module::MenuItem;
    MenuItem root = MenuItem::menu(QString());
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == QLatin1String("-"))
            root.children.push_back(MenuItem::item(items[i], -1));
        else if (!items[i].isEmpty())
            root.children.push_back(MenuItem::item(items[i], i + 1));
    }
    const int tag = ModPop::menuPresenter().popUp(root, QPoint(x, y));
    // The tag turns back into an index, so choosing B above returns 3; a dismissal or an
    // out-of-range tag gives -1.
    return tag > 0 && tag <= items.size() ? tag - 1 : -1;
}

} // namespace Program_Module
