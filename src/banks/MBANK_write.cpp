#include "banks/MBANK.h"

#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "midi/MidiSession.h"
#include "banks/MenuBank.h"
#include "controls/MOKBox.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "transfer/ui/MsgTr.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

using namespace Declaration_Module;

constexpr int LastSlot = 98;

bool answeredOK(EditSession& session, const QString& question)
{
    ZZZZZ::MOKBox(session.flags(), question, true, true, false);
    return session.flags().messageAnswer == platform::UserNotice::OK;
}

} // namespace

namespace {

// The transfer status window over a run of slot writes. It names each slot as its dump is
// queued, then follows the output queue (naming the dump the instrument is taking in) and closes
// once the queue has let the last one go (the queue of the MIDI session's client).
class RunStatus {
public:
    RunStatus(QWidget* over, bool shown, MidiSession& midi) : midi_(midi)
    {
        if (!shown)
            return;
        window_ = MsgTr::instance(over);
        window_->Stat()->setText(QStringLiteral("Transmitting..."));
        window_->show();
    }
    RunStatus(const RunStatus&) = delete;
    RunStatus& operator=(const RunStatus&) = delete;

    void slot(const QString& text)
    {
        if (!window_)
            return;
        texts_ << text;
        window_->Stat()->setText(text);
    }

    ~RunStatus()
    {
        if (!window_)
            return;
        // The poll lives with the window: closing the window by hand ends it too.
        auto* poll = new QTimer(window_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, window_, [w = window_, texts = texts_, &midi = midi_] {
            const platform::OutputQueue& queue = midi.client.output();
            if (queue.idle()) {
                w->close();
                return;
            }
            if (!texts.isEmpty()) {
                // The last dump out is the one the instrument is taking in.
                const int taken = std::clamp(int(texts.size()) - queue.pending() - 1, 0, int(texts.size()) - 1);
                w->Stat()->setText(texts[taken]);
            }
        });
        poll->start();
    }

private:
    MidiSession& midi_;
    QPointer<MsgTr> window_;
    QStringList texts_;
};

} // namespace

bool MBANK::writeRun(const std::vector<P2_programPtr>& programs, int first, int last, const QString& question,
                     bool withStatus)
{
    if (!answeredOK(session_, question))
        return false;
    const int bank = int(Cur_Bank);
    RunStatus status(this, withStatus, midi_);
    P2_program work;
    for (int k = 0; first + k <= last && std::size_t(k) < programs.size(); ++k) {
        const P2_programPtr& source = programs[std::size_t(k)];
        const QString label = PrGrid->Cell(first + k, 0);
        // An unusable source leaves its slot as it was and sends nothing.
        if (!source || !source->OK()) {
            status.slot(QStringLiteral("Skipped ") + label + QStringLiteral(": no usable program"));
            continue;
        }
        work.CopyFrom(*source);
        status.slot(QStringLiteral("Transmitting... ") + label + QStringLiteral("  ") + QString::fromLatin1(work.Name()));
        ZZZZZ::Send_Write_Program(session_, work, bank, first + k);
    }
    return true;
}

bool MBANK::allowedToReplace(int first, int last) const
{
    return answeredOK(session_, ModPop::WriteReplaceQuestion(int(Cur_Bank), first, last));
}

void MBANK::PasteTo_Bank()
{
    const int first = PrGrid->ListIndex();
    if (!ListEntry(session_.clipboards().programs, 0) || session_.clipboards().programCount <= 0 || first < 0)
        return;
    const int last = std::min(first + session_.clipboards().programCount - 1, LastSlot);
    std::vector<P2_programPtr> programs;
    for (int i = 0; i <= last - first; ++i)
        programs.push_back(ListEntry(session_.clipboards().programs, i));
    writeRun(programs, first, last, ModPop::WriteReplaceQuestion(int(Cur_Bank), first, last), true);
}

void MBANK::Drop_FromLibToBank()
{
    std::vector<P2_programPtr> copies;
    for (int place : Get_ProgramRange(LbGrid, 2)) {
        if (const P2_programPtr p = library_.LIB_PRG(library_.Cur_Cat, place)) {
            auto copy = std::make_shared<P2_program>();
            copy->CopyFrom(*p);
            copies.push_back(copy);
        }
    }
    if (copies.empty())
        return;
    const int first = PrGrid->ListIndex();
    if (first < 0) {
        notices_.Notice(QStringLiteral("Select destination"));
        return;
    }
    const int last = std::min(first + int(copies.size()) - 1, LastSlot);
    // A one-slot run writes the program on whose row the drag began.
    if (first == last && session_.clipboards().draggedCount > 0)
        copies = {ListEntry(session_.clipboards().dragged, 0)};
    // A one-slot run goes straight to its slot; a longer one shows its progress.
    writeRun(copies, first, last, ModPop::WriteReplaceQuestion(int(Cur_Bank), first, last), first != last);
}

void MBANK::MoveFromLibToBank()
{
    if (LbGrid->RowCount() == 0 || LbGrid->ListIndex() < 0)
        return;
    const QList<int> places = Get_ProgramRange(LbGrid, 2);
    if (places.isEmpty())
        return;
    const int first = std::max(PrGrid->ListIndex(), 0);
    const int last = std::min(first + int(places.size()) - 1, PrGrid->RowCount() - 1);
    const int bank = int(Cur_Bank);
    const QString question = QStringLiteral("Write/Replace Program: ") + Declarations::NL +
                             String_ProgramRange(session_.bankImage(), bank, first, bank, last) + Declarations::NL + QStringLiteral(" in the ") +
                             FormatBank(bank) + QStringLiteral(" Bank?");
    std::vector<P2_programPtr> programs;
    for (int place : places)
        programs.push_back(library_.LIB_PRG(library_.Cur_Cat, place));
    if (!writeRun(programs, first, last, question, false))
        return;
    for (int slot = first; slot <= last; ++slot) {
        const P2_programPtr p = session_.bankImage().slot(bank, slot);
        if (p && p->OK()) {
            PrGrid->SetCell(slot, 1, QString::fromLatin1(p->Name()));
            PrGrid->SetCell(slot, 2, p->Category(library_.categoryNames()));
        }
    }
}

bool MBANK::SaveBankToFile()
{
    CommandTargets::Call call;
    call.a = int(Cur_Bank);
    call.text = QStringLiteral("Vir 2 Bank ") + MenuBank::BankLabel(int(Cur_Bank));
    return commands_.invoke(CommandTargets::Target::Save_Single_Bank_As, call) && call.ok;
}

bool MBANK::Bank_Warning()
{
    switch (session_.flags().messageAnswer) {
    case platform::UserNotice::OK:
        if (Cur_Bank > 3)
            return true;
        // Replacing the bank goes ahead only once it is safe in a file.
        return SaveBankToFile();
    case platform::UserNotice::No:
        return true;
    default:
        return false;
    }
}

