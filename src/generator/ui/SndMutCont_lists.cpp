// The genetics panel's lower half: the offspring list, the Top Offspring list, the arrow
// button between them and the clear button.
#include "generator/ui/SndMutCont.h"

#include "controls/LscrollClass.h"
#include "generator/Generator.h"
#include "generator/ui/SndMutList.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Program_Module.h"

#include <QCheckBox>

namespace {

constexpr int TopKidsPlaces = 20001; // entries 0 to 20000

// The program of the chosen row of a list: its index stored in `chosen`, null when there is
// none or it is not usable.
P2_programPtr chosenProgram(SndMutList* list, const std::function<P2_programPtr(int)>& at, int& chosen)
{
    const int row = list->currentRow();
    if (row < 0 || list->rowCount() == 0 || list->selectedItems().isEmpty())
        return nullptr;
    const int n = list->cell(row, 0).toInt() - 1;
    if (n < 0)
        return nullptr;
    chosen = n;
    P2_programPtr program = at(n);
    return program && program->OK() ? program : nullptr;
}

} // namespace

bool SndMutCont::AddToTopOf(const P2_program& program)
{
    if (!program.OK() || generator_.TopKidsCount >= TopKidsPlaces)
        return false;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    const int n = generator_.TopKidsCount;
    Declaration_Module::PutInList(generator_.TopKids, n, std::move(copy));
    generator_.TopKidsCount = n + 1;
    const int row = TopList->rowCount();
    TopList->setRowCount(row + 1);
    TopList->setCell(row, 0, QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0')));
    TopList->setCell(row, 1, QString::fromLatin1(generator_.TopKids[std::size_t(n)]->Name()));
    TopListLS->SetMax();
    return false;
}

void SndMutCont::Kids_Change()
{
    // A change while another path applies data is neither recorded nor heard, and applying
    // stays as that path set it.
    if (session_.applying())
        return;
    const P2_programPtr program = chosenProgram(
        Kids,
        [this](int n) {
            return n < int(generator_.MW_Kid.size()) ? generator_.MW_Kid[std::size_t(n)] : nullptr;
        },
        kdrow);
    if (program && AutoA->isChecked())
        audition(*program);
}

void SndMutCont::TopList_Change()
{
    if (session_.applying())
        return;
    const P2_programPtr program = chosenProgram(
        TopList,
        [this](int n) {
            return n < generator_.TopKidsCount ? Declaration_Module::ListEntry(generator_.TopKids, n)
                                               : nullptr;
        },
        torow);
    if (program && AutoA->isChecked())
        audition(*program);
}

QString SndMutCont::Kids_DragRow(int row)
{
    if (row < 0 || row >= int(generator_.MW_Kid.size()))
        return QString();
    return Program_Module::DragProgram(session_.clipboards(), generator_.MW_Kid[std::size_t(row)].get()) ? KidDragText : QString();
}

QString SndMutCont::TopList_DragRow(int row)
{
    session_.clipboards().draggedCount = 0;
    // The row under the hand, and only an entry the list still holds.
    if (row < 0 || row >= generator_.TopKidsCount)
        return QString();
    const P2_programPtr entry = Declaration_Module::ListEntry(generator_.TopKids, row);
    return Program_Module::DragProgram(session_.clipboards(), entry.get()) ? TopDragText : QString();
}

void SndMutCont::TopList_DropObject(const QString& text)
{
    // Nothing before the first program drag of the run.
    if (!Declaration_Module::ListEntry(session_.clipboards().dragged, 0))
        return;
    if (text == BankDragText || text == KidDragText || text == LibraryDragText) {
        const int count = session_.clipboards().draggedCount;
        for (int i = 0; i < count; ++i)
            if (const P2_programPtr p = Declaration_Module::ListEntry(session_.clipboards().dragged, i))
                AddToTopOf(*p);
    }
    session_.clipboards().draggedCount = 0;
    TopListLS->SetMax();
}

void SndMutCont::AButton_Action()
{
    if (kdrow < 0 || kdrow >= int(generator_.MW_Kid.size()))
        return;
    if (const P2_programPtr& kid = generator_.MW_Kid[std::size_t(kdrow)]; kid && kid->OK())
        AddToTopOf(*kid);
}

void SndMutCont::BUT_CT_Changed()
{
    generator_.TopKidsCount = 0;
    const QSignalBlocker quiet(TopList);
    TopList->setRowCount(0);
    TopListLS->SetMax();
}
