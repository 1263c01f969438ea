// The genetics panel's lower half: the offspring list, the Top Offspring list, the arrow
// button between them and the clear button.
#include "generator/ui/GeneticsPane.h"

#include "controls/ui/PictureScrollBar.h"
#include "generator/Generator.h"
#include "generator/ui/GeneticsList.h"
#include "midi/ControllerNames.h"
#include "model/ProgramList.h"
#include "model/EditSession.h"
#include "model/DragList.h"

#include <QCheckBox>

namespace {

constexpr int TopKidsPlaces = 20001; // entries 0 to 20000

// The program of the chosen row of a list: its index stored in `chosen`, null when there is
// none or it is not usable.
ProgramPtr chosenProgram(GeneticsList* list, const std::function<ProgramPtr(int)>& at, int& chosen)
{
    const int row = list->currentRow();
    if (row < 0 || list->rowCount() == 0 || list->selectedItems().isEmpty())
        return nullptr;
    const int n = list->cell(row, 0).toInt() - 1;
    if (n < 0)
        return nullptr;
    chosen = n;
    ProgramPtr program = at(n);
    return program && program->isUsable() ? program : nullptr;
}

} // namespace

bool GeneticsPane::addToTopOffspring(const Program& program)
{
    if (!program.isUsable() || generator_.topOffspringCount() >= TopKidsPlaces)
        return false;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    const int n = generator_.topOffspringCount();
    generator_.keepTopOffspring(std::move(copy));
    const int row = topOffspringList_->rowCount();
    topOffspringList_->setRowCount(row + 1);
    topOffspringList_->setCell(row, 0, QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0')));
    topOffspringList_->setCell(row, 1, QString::fromLatin1(generator_.topOffspringAt(n)->nameBytes()));
    topOffspringBar_->fitToList();
    return false;
}

void GeneticsPane::offspringChosen()
{
    // A change while another path applies data is neither recorded nor heard, and applying
    // stays as that path set it.
    if (session_.applying())
        return;
    const ProgramPtr program = chosenProgram(
        offspringList_,
        [this](int n) { return generator_.offspringAt(n); },
        offspringRow_);
    if (program && autoAudition_->isChecked())
        audition(*program);
}

void GeneticsPane::topOffspringChosen()
{
    if (session_.applying())
        return;
    const ProgramPtr program = chosenProgram(
        topOffspringList_,
        [this](int n) { return generator_.topOffspringAt(n); },
        topOffspringRow_);
    if (program && autoAudition_->isChecked())
        audition(*program);
}

QString GeneticsPane::offspringDragText(int row)
{
    if (row < 0 || row >= Generator::OffspringPlaces)
        return QString();
    return DragList::add(session_.clipboards(), generator_.offspringAt(row).get()) ? KidDragText : QString();
}

QString GeneticsPane::topOffspringDragText(int row)
{
    session_.clipboards().draggedCount = 0;
    // The row under the hand, and only an entry the list still holds.
    if (row < 0 || row >= generator_.topOffspringCount())
        return QString();
    const ProgramPtr entry = generator_.topOffspringAt(row);
    return DragList::add(session_.clipboards(), entry.get()) ? TopDragText : QString();
}

void GeneticsPane::dropOnTopOffspring(const QString& text)
{
    // Nothing before the first program drag of the run.
    if (!ProgramList::at(session_.clipboards().dragged, 0))
        return;
    if (text == BankDragText || text == KidDragText || text == LibraryDragText) {
        const int count = session_.clipboards().draggedCount;
        for (int i = 0; i < count; ++i)
            if (const ProgramPtr p = ProgramList::at(session_.clipboards().dragged, i))
                addToTopOffspring(*p);
    }
    session_.clipboards().draggedCount = 0;
    topOffspringBar_->fitToList();
}

void GeneticsPane::addChosenToTop()
{
    if (const ProgramPtr kid = generator_.offspringAt(offspringRow_); kid && kid->isUsable())
        addToTopOffspring(*kid);
}

void GeneticsPane::clearTopOffspring()
{
    generator_.clearTopOffspring();
    const QSignalBlocker quiet(topOffspringList_);
    topOffspringList_->setRowCount(0);
    topOffspringBar_->fitToList();
}
