#include "banks/ui/BankPane.h"

#include "banks/ui/BankManagerGrid.h"
#include "commands/ProgramCommands.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "model/ProgramList.h"
#include "model/ProgramTransfer.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "transfer/ui/WriteProgressWindow.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

bool BankPane::writeRun(const std::vector<ProgramPtr>& programs, int first, int last, const QString& question,
                        bool withStatus)
{
    if (!notices_.agrees(question))
        return false;
    const int bank = bankOnShow_;
    RunStatus status(progress_, surface_->window(), withStatus, midi_);
    Program work;
    for (int k = 0; first + k <= last && std::size_t(k) < programs.size(); ++k) {
        const ProgramPtr& source = programs[std::size_t(k)];
        const QString label = grid_->cellText(first + k, 0);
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

bool BankPane::allowedToReplace(int first, int last) const
{
    return notices_.agrees(ProgramCommands::writeReplaceQuestion(bankOnShow_, first, last));
}

void BankPane::pasteToBank()
{
    const ProgramClipboards& copied = session_.clipboards();
    const int first = grid_->firstSelectedRow();
    if (!ProgramList::at(copied.programs, 0) || copied.programCount <= 0 || first < 0)
        return;
    const int last = std::min(first + copied.programCount - 1, BankImage::SlotsPerBank - 1);
    std::vector<ProgramPtr> programs;
    for (int i = 0; i <= last - first; ++i)
        programs.push_back(ProgramList::at(copied.programs, i));
    writeRun(programs, first, last, ProgramCommands::writeReplaceQuestion(bankOnShow_, first, last), true);
}
