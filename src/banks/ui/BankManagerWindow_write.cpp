#include "banks/ui/BankManagerWindow.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "midi/MidiSession.h"
#include "banks/ui/BankManagerMenus.h"
#include "controls/ui/QuestionBox.h"
#include "model/ProgramList.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "transfer/ui/WriteProgressWindow.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int LastSlot = 98;

} // namespace

bool BankManagerWindow::answeredOk(const QString& question) const
{
    return QuestionBox::ask(question, true, true, false) == platform::UserNotice::Ok;
}

namespace {

// The transfer status window over a run of slot writes. It names each slot as its dump is
// queued, then follows the output queue (naming the dump the instrument is taking in) and closes
// once the queue has let the last one go (the queue of the MIDI session's client).
class RunStatus {
public:
    RunStatus(OwnedWindow<WriteProgressWindow>& progress, QWidget* over, bool shown, MidiSession& midi) : midi_(midi)
    {
        if (!shown)
            return;
        window_ = WriteProgressWindow::open(progress, over);
        window_->textLabel()->setText(QStringLiteral("Transmitting..."));
        window_->show();
    }
    RunStatus(const RunStatus&) = delete;
    RunStatus& operator=(const RunStatus&) = delete;

    void slot(const QString& text)
    {
        if (!window_)
            return;
        texts_ << text;
        window_->textLabel()->setText(text);
    }

    ~RunStatus()
    {
        if (!window_)
            return;
        // The poll lives with the window: closing the window by hand ends it too.
        auto* poll = new QTimer(window_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, window_, [w = window_, texts = texts_, &midi = midi_] {
            const platform::OutputQueue& queue = midi.client().output();
            if (queue.idle()) {
                w->close();
                return;
            }
            if (!texts.isEmpty()) {
                // The last dump out is the one the instrument is taking in.
                const int taken = std::clamp(int(texts.size()) - queue.pending() - 1, 0, int(texts.size()) - 1);
                w->textLabel()->setText(texts[taken]);
            }
        });
        poll->start();
    }

private:
    MidiSession& midi_;
    QPointer<WriteProgressWindow> window_;
    QStringList texts_;
};

} // namespace

bool BankManagerWindow::writeRun(const std::vector<ProgramPtr>& programs, int first, int last, const QString& question,
                     bool withStatus)
{
    if (!answeredOk(question))
        return false;
    const int bank = int(bankOnShow);
    RunStatus status(progress_, this, withStatus, midi_);
    Program work;
    for (int k = 0; first + k <= last && std::size_t(k) < programs.size(); ++k) {
        const ProgramPtr& source = programs[std::size_t(k)];
        const QString label = bankGrid->cellText(first + k, 0);
        // An unusable source leaves its slot as it was and sends nothing.
        if (!source || !source->isUsable()) {
            status.slot(QStringLiteral("Skipped ") + label + QStringLiteral(": no usable program"));
            continue;
        }
        work.copyFrom(*source);
        status.slot(QStringLiteral("Transmitting... ") + label + QStringLiteral("  ") + QString::fromLatin1(work.nameBytes()));
        ProgramTransfer::writeToSlot(session_, work, bank, first + k);
    }
    return true;
}

bool BankManagerWindow::allowedToReplace(int first, int last) const
{
    return answeredOk(ProgramCommands::writeReplaceQuestion(int(bankOnShow), first, last));
}

void BankManagerWindow::pasteToBank()
{
    const int first = bankGrid->firstSelectedRow();
    if (!ProgramList::at(session_.clipboards().programs, 0) || session_.clipboards().programCount <= 0 || first < 0)
        return;
    const int last = std::min(first + session_.clipboards().programCount - 1, LastSlot);
    std::vector<ProgramPtr> programs;
    for (int i = 0; i <= last - first; ++i)
        programs.push_back(ProgramList::at(session_.clipboards().programs, i));
    writeRun(programs, first, last, ProgramCommands::writeReplaceQuestion(int(bankOnShow), first, last), true);
}

void BankManagerWindow::dropFromLibraryToBank()
{
    std::vector<ProgramPtr> copies;
    for (int place : selectedNumbers(libraryGrid, 2)) {
        if (const ProgramPtr p = library_.programAt(library_.shownCategory(), place)) {
            auto copy = std::make_shared<Program>();
            copy->copyFrom(*p);
            copies.push_back(copy);
        }
    }
    if (copies.empty())
        return;
    const int first = bankGrid->firstSelectedRow();
    if (first < 0) {
        notices_.tell(QStringLiteral("Select destination"));
        return;
    }
    const int last = std::min(first + int(copies.size()) - 1, LastSlot);
    // A one-slot run writes the program on whose row the drag began.
    if (first == last && session_.clipboards().draggedCount > 0)
        copies = {ProgramList::at(session_.clipboards().dragged, 0)};
    // A one-slot run goes straight to its slot; a longer one shows its progress.
    writeRun(copies, first, last, ProgramCommands::writeReplaceQuestion(int(bankOnShow), first, last), first != last);
}

void BankManagerWindow::moveFromLibraryToBank()
{
    if (libraryGrid->rowCount() == 0 || libraryGrid->firstSelectedRow() < 0)
        return;
    const QList<int> places = selectedNumbers(libraryGrid, 2);
    if (places.isEmpty())
        return;
    const int first = std::max(bankGrid->firstSelectedRow(), 0);
    const int last = std::min(first + int(places.size()) - 1, bankGrid->rowCount() - 1);
    const int bank = int(bankOnShow);
    const QString question = QStringLiteral("Write/Replace Program: \n") +
                             slotRangeText(session_.bankImage(), bank, first, bank, last) + QStringLiteral("\n in the ") +
                             SlotNames::bankName(bank) + QStringLiteral(" Bank?");
    std::vector<ProgramPtr> programs;
    for (int place : places)
        programs.push_back(library_.programAt(library_.shownCategory(), place));
    if (!writeRun(programs, first, last, question, false))
        return;
    for (int slot = first; slot <= last; ++slot) {
        const ProgramPtr p = session_.bankImage().slot(bank, slot);
        if (p && p->isUsable()) {
            bankGrid->setCellText(slot, 1, QString::fromLatin1(p->nameBytes()));
            bankGrid->setCellText(slot, 2, p->categoryName(library_.categoryNames()));
        }
    }
}

bool BankManagerWindow::saveBankToFile()
{
    return commands_.saveBankDialog(int(bankOnShow), QStringLiteral("Vir 2 Bank ") + BankManagerMenus::bankLabel(int(bankOnShow)));
}

bool BankManagerWindow::askToSaveBank(int answer)
{
    switch (answer) {
    case platform::UserNotice::Ok:
        if (bankOnShow > 3)
            return true;
        // Replacing the bank goes ahead only once it is safe in a file.
        return saveBankToFile();
    case platform::UserNotice::No:
        return true;
    default:
        return false;
    }
}

