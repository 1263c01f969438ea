/*
 * Implements the bank window's slot and library operations: naming selected ranges, auditioning a
 * selection, copying, deleting, pasting and moving programs between the bank and library
 * categories, the arrow and push buttons, and renaming. Bank grid rows lead to slot numbers
 * through column 3, and library rows lead to places in the current category through column 2.
 * Copies, pastes and moves into the library pass through fileInLibrary, which skips unusable
 * programs, reports a full category and returns false so the calling loop stops at that program.
 */
#include "banks/MBANK.h"

#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "banks/renwin.h"
#include "controls/LedCheckClassLb.h"
#include "controls/MOKBox.h"
#include "generator/Generator.h"
#include "midi/Declarations.h"
#include "midi/Program_Module_midi.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"
#include "platform/UserNotice.h"

#include <QMenuBar>

namespace {

using namespace Declaration_Module;

// The highest slot index of the 99 slots, 0 to 98.
constexpr int LastSlot = 98;

// Empty for a null program.
QString trimmedName(const P2_programPtr& p) { return p ? QString::fromLatin1(p->Name()).trimmed() : QString(); }

// The slot label, two blanks and the name as stored.
QString slotText(BankImage& image, int bank, int program)
{
    const P2_programPtr p = image.slot(bank, program);
    // A missing or not-OK program shows 20 blanks in place of the name.
    return FormatPrg(bank, program) + QStringLiteral("  ") +
           (p && p->OK() ? QString::fromLatin1(p->Name()) : QString(20, QLatin1Char(' ')));
}

} // namespace

// --- slot ranges and their texts ---

QList<int> MBANK::Get_ProgramRange(const MBANKGrid* grid, int column)
{
    QList<int> list;
    // Empty when there is no selection or no rows. A column of -1 yields the selected row indexes
    // themselves; any other column yields that cell read as an integer, in SelectedRows order.
    if (!grid || grid->ListIndex() < 0 || grid->RowCount() == 0)
        return list;
    for (int row : grid->SelectedRows())
        list << (column < 0 ? row : grid->Cell(row, column).toInt());
    return list;
}

QString MBANK::String_ProgramRange(BankImage& image, int firstBank, int firstProgram, int lastBank, int lastProgram)
{
    // Banks are clamped into 0..7 and slots into 0..98 before use.
    auto clamp = [](int v, int top) { return std::clamp(v, 0, top); };
    firstBank = clamp(firstBank, 7);
    lastBank = clamp(lastBank, 7);
    firstProgram = clamp(firstProgram, LastSlot);
    lastProgram = clamp(lastProgram, LastSlot);
    const QString first = slotText(image, firstBank, firstProgram);
    const QString last = slotText(image, lastBank, lastProgram);
    // A single slot keeps its untrimmed text. Otherwise slots 5 and 6 give "A and B", while slots
    // 5 to 9 give "A... to E".
    if (firstBank == lastBank && firstProgram == lastProgram)
        return first;
    if (lastProgram == firstProgram + 1)
        return first.trimmed() + QStringLiteral(" and ") + last.trimmed();
    return first.trimmed() + QStringLiteral("... to ") + last.trimmed();
}

QString MBANK::String_CopyRange(const ProgramClipboards& copied, bool whole)
{
    const P2_programPtr first = ListEntry(copied.programs, 0);
    // Empty when the clipboard has no usable first entry.
    if (!first || copied.programCount < 1)
        return {};
    // whole false, or a single copied program, names just the first program.
    if (!whole || copied.programCount == 1)
        return trimmedName(first);
    const P2_programPtr last = ListEntry(copied.programs, copied.programCount - 1);
    if (copied.programCount == 2)
        return trimmedName(first) + QStringLiteral(" and ") + trimmedName(last);
    return trimmedName(first) + QStringLiteral(" ... ") + trimmedName(last);
}

QString MBANK::CopyItemText() const
{
    // A selection with gaps is named by its first and last selected bankSlots, as it is copied.
    const QList<int> rows = Get_ProgramRange(PrGrid, -1);
    // With no selection, both ends fall back to slot 0.
    const int first = rows.isEmpty() ? 0 : rows.first();
    const int last = rows.isEmpty() ? 0 : rows.last();
    return QStringLiteral("Copy: ") + String_ProgramRange(session_.bankImage(), int(Cur_Bank), first, int(Cur_Bank), last);
}

// --- selection and audition ---

void MBANK::Change_BankSelection(int row)
{
    // No selection change or audition happens while the session is applying a program.
    if (row < 0 || PrGrid->RowCount() == 0 || session_.applying())
        return;
    const int slot = PrGrid->Cell(row, 3).toInt();
    if (slot < 0 || slot > LastSlot)
        return;
    session_.flags().currentProgram = slot;
    library_.Cur_InBank = slot;
    // Without AutoBLD, only a program select for the slot is sent. With it, the stored program is
    // sent as an edit, with the guard marking the change as Stored until the scope ends.
    if (!AutoBLD->Value) {
        Program_Module::SelectPrg(midi_, session_, int(Cur_Bank), slot);
        return;
    }
    const P2_programPtr p = session_.bankImage().slot(int(Cur_Bank), slot);
    if (p && p->OK()) {
        const EditSession::Applying guard(session_, Origin::Stored);
        ZZZZZ::Send_Edit_Program(session_, *p, false);
    }
}

void MBANK::Change_LibSelection(int row)
{
    if (row < 0 || LbGrid->RowCount() == 0)
        return;
    const int place = LbGrid->Cell(row, 2).toInt();
    library_.Cur_InLib = place;
    // Without AutoLAA, the place is only recorded. With it, the program is sent, following the
    // session's liveEdit flag.
    if (!AutoLAA->Value)
        return;
    const P2_programPtr p = library_.LIB_PRG(library_.Cur_Cat, place);
    if (p && p->OK()) {
        const EditSession::Applying guard(session_, Origin::Stored);
        ZZZZZ::Send_Edit_Program(session_, *p, session_.flags().liveEdit);
    }
}

// --- copy and delete ---

void MBANK::mnuLCopyAction()
{
    const QList<int> places = Get_ProgramRange(LbGrid, 2);
    if (places.isEmpty())
        return;
    // The clipboard restarts, then the selected places are copied in selection order.
    session_.clipboards().programCount = 0;
    for (int place : places)
        ModPop::copyLibraryProgram(session_, commands_, library_.Cur_Cat, place);
}

void MBANK::mnuLDelAction()
{
    const QList<int> places = Get_ProgramRange(LbGrid, 2);
    if (places.isEmpty())
        return;
    // All selected places are removed from the current category in one call, then the grid is
    // redrawn.
    library_.Libra_DeleteItemS(std::vector<int>(places.begin(), places.end()), library_.Cur_Cat);
    library_.Libra_DisplayCat(library_.Cur_Cat);
}

void MBANK::CopyFromBank()
{
    // The clipboard restarts, then each selected grid row is copied from the bank on show.
    session_.clipboards().programCount = 0;
    for (int row : Get_ProgramRange(PrGrid, -1))
        ModPop::copySlot(session_, int(Cur_Bank), row);
    for (const char* name : {"mnuPaste", "mnuLPaste"}) {
        // Both paste items are enabled wherever the menu has them; a missing item is skipped.
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(true);
    }
}

bool MBANK::fileInLibrary(const P2_program& program, int category)
{
    if (!program.OK())
        return true; // an unusable program is passed over
    // A false from AddPresetToLibLg is reported as a full category. The category index is clamped
    // into 0..255 only to look up its name.
    if (library_.AddPresetToLibLg(program, category))
        return true;
    notices_.Notice(QStringLiteral("The library category \"%1\" is full (%2 programs): not every program "
                                      "could be added.")
                           .arg(library_.categoryNames()[std::size_t(std::clamp(category, 0, 255))].trimmed())
                           .arg(Library::PlacesPerCategory));
    return false;
}

void MBANK::PasteToLibrary()
{
    const int category = library_.Cur_Cat;
    const ProgramClipboards& copied = session_.clipboards();
    for (int i = 0; i < copied.programCount; ++i) {
        const P2_programPtr p = ListEntry(copied.programs, i);
        if (p && !fileInLibrary(*p, category))
            break;
    }
    library_.Libra_DisplayCat(category);
}

void MBANK::CopyFromTopToLib()
{
    // Needs the generator window and at least one top offspring.
    if (!generator_.Win_GENE || generator_.TopKidsCount <= 0) {
        notices_.Notice(QStringLiteral("Nothing to paste!"));
        return;
    }
    const int category = library_.Cur_Cat;
    for (int i = 0; i < generator_.TopKidsCount; ++i) {
        const P2_programPtr kid = ListEntry(generator_.TopKids, i);
        if (!kid || !kid->OK())
            continue;
        // The offspring takes the category it is filed under, in the list as in the library.
        kid->SetCat(category);
        // Filing stops at the first refusal, but the grid is still redrawn and the BankManager
        // command still runs.
        if (!fileInLibrary(*kid, category))
            break;
    }
    library_.Libra_DisplayCat(category);
    commands_.invoke(CommandTargets::Target::BankManager);
}

// --- moves into and within the library ---

void MBANK::MoveFromBankToLib()
{
    // Column 3 gives the slot numbers of the selected rows.
    const QList<int> rows = Get_ProgramRange(PrGrid, 3);
    if (rows.isEmpty())
        return;
    const int bank = int(Cur_Bank);
    if (rows.size() == 1) {
        const P2_programPtr p = session_.bankImage().slot(bank, rows.first());
        if (!p || !p->OK())
            return;
        P2_program copy;
        copy.CopyFrom(*p);
        // A single program is filed under its own stored category without a question, and that
        // category is shown on success.
        const int category = copy.Cat();
        if (fileInLibrary(copy, category))
            library_.Libra_DisplayCat(category);
        return;
    }
    ZZZZZ::MOKBox(session_.flags(), QStringLiteral("Sort programs into corresponding library categories?"), true, true, true);
    const int answer = session_.flags().messageAnswer;
    if (answer != platform::UserNotice::OK && answer != platform::UserNotice::No)
        return;
    // Several programs go through the same filing as a whole-bank load, sorted only if the answer
    // was OK.
    fileBankSlots(rows, answer == platform::UserNotice::OK);
    library_.Libra_DispNumsInCat();
    library_.Libra_DisplayCat(library_.Cur_Cat);
}

namespace {

// Shows the library grid again however the filing ends.
class HiddenGrid {
public:
    // Hides the grid on construction and shows it on destruction. Copying is deleted so the grid
    // is shown only once.
    explicit HiddenGrid(QWidget* grid) : grid_(grid) { grid_->hide(); }
    ~HiddenGrid() { grid_->show(); }
    HiddenGrid(const HiddenGrid&) = delete;
    HiddenGrid& operator=(const HiddenGrid&) = delete;

private:
    QWidget* grid_;
};

} // namespace

void MBANK::fileBankSlots(const QList<int>& bankSlots, bool ownCategory)
{
    // The grid stays hidden through the whole loop and reappears on any way out.
    const HiddenGrid hidden(LbGrid);
    // One work copy is reused for every slot, so the library receives copies, never the bank's own
    // objects.
    P2_program work;
    for (int slot : bankSlots) {
        const P2_programPtr p = session_.bankImage().slot(int(Cur_Bank), slot);
        // A slot without a whole program would misalign the library file: it is passed over.
        if (!p || !p->OK())
            continue;
        work.CopyFrom(*p);
        // ownCategory files by the program's own category; otherwise everything goes to the
        // current one.
        const int category = ownCategory ? work.Cat() : library_.Cur_Cat;
        if (!fileInLibrary(work, category))
            break;
    }
}

void MBANK::MoveFromLibToLib()
{
    const int from = library_.Cur_Cat;
    const int to = int(Cur_MoveTo);
    // Moving a category onto itself does nothing.
    if (from == to)
        return;
    const QList<int> places = Get_ProgramRange(LbGrid, 2);
    if (places.isEmpty())
        return;
    std::vector<int> moved;
    P2_program work;
    for (int place : places) {
        const P2_programPtr p = library_.LIB_PRG(from, place);
        if (!p)
            continue;
        work.CopyFrom(*p);
        // The copy is retagged with the target category before filing.
        work.SetCat(to);
        if (!fileInLibrary(work, to))
            break;
        // Only places that were filed are recorded. If 5 are selected and the target takes 3,
        // those 3 are removed and 2 stay.
        moved.push_back(place);
    }
    // The target's count label is updated even when nothing fitted.
    SetCountLabel(to);
    // Only what reached the target leaves the current category.
    library_.Libra_DeleteItemS(moved, from);
    library_.Libra_DisplayCat(from);
}

// --- buttons ---

void MBANK::ArrowB_Action(int index)
{
    // The library-to-library move needs a library selection; the other two a bank selection.
    if (index == 2) {
        if (LbGrid->ListIndex() >= 0)
            MoveFromLibToLib();
        return;
    }
    if (PrGrid->ListIndex() < 0)
        return;
    // 0 moves bank to library and 1 moves library to bank. Other indexes do nothing.
    if (index == 0)
        MoveFromBankToLib();
    else if (index == 1)
        MoveFromLibToBank();
}

void MBANK::PushBB_Changed(int index)
{
    switch (index) {
    case 0: library_.Libra_AddCurrent(); break;
    case 1: LoadBankFromFile(); break;
    case 2: SaveBankToFile(); break;
    case 3: ReceiveBank(); break;
    case 4: TransmitBank(); break;
    // Buttons 5 and 8 both import. Indexes outside 0..8 do nothing.
    case 5:
    case 8: ImportIntoLibrary(); break;
    case 6: SaveLibraryToFile(); break;
    case 7: NewLibrary(); break;
    default: break;
    }
}

void MBANK::EditFromBank() { ModPop::editCurrentSlot(session_); }

bool MBANK::EditFromLib()
{
    // Returns false when nothing is selected or the place holds no program, so the caller keeps
    // the window open.
    if (LbGrid->RowCount() == 0 || LbGrid->ListIndex() < 0)
        return false;
    const P2_programPtr p = library_.LIB_PRG(library_.Cur_Cat, LbGrid->Cell(LbGrid->ListIndex(), 2).toInt());
    if (!p)
        return false;
    ZZZZZ::Send_Edit_Program(session_, *p, true);
    return true;
}

void MBANK::PushEdB_Changed()
{
    // A bank edit always leaves for the main window. The library button does so only when
    // EditFromLib sent a program.
    EditFromBank();
    hide();
    commands_.invoke(CommandTargets::Target::ShowMainWindow);
}

void MBANK::PushEdL_Changed()
{
    if (!EditFromLib())
        return;
    hide();
    commands_.invoke(CommandTargets::Target::ShowMainWindow);
}

// --- renaming ---

void MBANK::RenameB()
{
    // The slot comes from the selected row itself; an unusable program is not offered.
    const int row = PrGrid->ListIndex();
    if (row < 0 || PrGrid->RowCount() == 0)
        return;
    const int slot = PrGrid->Cell(row, 3).toInt();
    const P2_programPtr p = session_.bankImage().slot(int(Cur_Bank), slot);
    // Only slots that isInstrumentSlot accepts, holding a usable program, are offered for
    // renaming.
    if (!BankImage::isInstrumentSlot(int(Cur_Bank), slot) || !p || !p->OK())
        return;
    renwin::Set_Rename(session_, *p, int(Cur_Bank), slot, QStringLiteral("BN"));
}

void MBANK::RenameL()
{
    const int row = LbGrid->ListIndex();
    if (row < 0 || LbGrid->RowCount() == 0)
        return;
    const int place = LbGrid->Cell(row, 2).toInt();
    const P2_programPtr p = library_.LIB_PRG(library_.Cur_Cat, place);
    if (!p)
        return;
    // The current category and place identify the program to the rename window.
    renwin::Set_Rename(session_, *p, library_.Cur_Cat, place, QStringLiteral("LL"));
}
