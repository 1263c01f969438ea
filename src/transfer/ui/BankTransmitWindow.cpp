#include "transfer/ui/BankTransmitWindow.h"

#include "files/DataFiles.h"
#include "midi/MidiTraffic.h"
#include "midi/ProgramDumps.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"
#include "protocol/SevenBitPacking.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <utility>

namespace {

int at(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m.at(i)) : 0; }

// The name the dump carries (the program being sent, not the one it replaces).
QString nameInDump(const QByteArray& dump)
{
    const QByteArray record = protocol::SevenBitPacking::unpackDump(dump);
    if (record.size() != Program::RecordSize)
        return {};
    return QString::fromLatin1(record.mid(Program::NameFirstByte, Program::NameLength));
}

} // namespace

BankTransmitWindow::BankTransmitWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices)
    : BankTransferWindow({.title = QStringLiteral("Transmit"),
                          .size = {425, 107},
                          .kind = {15, 4, 395, 25},
                          .progress = {15, 32, 395, 20},
                          .status = {15, 52, 395, 17},
                          .slider = {7, 81, 100, 16},
                          .pacing = {118, 81, 86, 13},
                          .close = {216, 78, 86, 20},
                          .start = {313, 78, 86, 20},
                          .progressMaximum = 100,
                          .pacingMinimum = 0,
                          .pacingPageStep = 5}),
      midi_(midi), session_(session), notices_(notices)
{
    sendTimer_ = TransferDialog::timer(this, 10, false);
    connect(sendTimer_, &QTimer::timeout, this, [this] { sendNext(); });
}

BankTransmitWindow::~BankTransmitWindow()
{
    if (!closed_)
        closing();
}

void BankTransmitWindow::showWindow(OwnedWindow<BankTransmitWindow>& window, WhenDone whenDone)
{
    BankTransmitWindow& w = window.instance();
    // An earlier opener still waiting hears that its transmit did not end in "Sent!".
    w.reportDone(false);
    w.whenDone_ = std::move(whenDone);
    window.showInstance();
}

void BankTransmitWindow::activated()
{
    pacingSlider()->setVisible(true);
    pacingLabel()->setVisible(pacingSlider()->isVisible());
    progressBar()->setVisible(pacingSlider()->isVisible());
    const int interval = session_.flags().bankSendInterval();
    const TransferKind kind = midi_.transfer().kind();
    if (isUserBank(kind))
        kindLabel()->setText(QStringLiteral("Transmit Program Bank U%1").arg(firstBankOf(kind) + 1));
    else if (kind == TransferKind::AllUserBanks)
        kindLabel()->setText(QStringLiteral("Transmit Program Banks"));
    else if (isFactoryBank(kind))
        kindLabel()->setText(QStringLiteral("Transmit Factory Program Bank F%1").arg(firstBankOf(kind) - 3));
    else
        return;
    showPacing(interval);
}

void BankTransmitWindow::pacingChanged(int value)
{
    // The factory banks follow the slider too.
    if (midi_.transfer().kind() == TransferKind::None)
        return;
    session_.flags().setBankSendInterval(value);
    pacePrograms(value, sendTimer_);
}

void BankTransmitWindow::startPressed()
{
    const BankTransfer& transfer = midi_.transfer();
    if (transfer.sendQueue().dumps().isEmpty()) {
        // Nothing queued (a phantom bank without programs): nothing leaves, and the opener hears
        // that no bank was sent.
        finish(QStringLiteral("Nothing sent: there are no programs to send."));
        reportDone(false);
        return;
    }
    midi_.transfer().start();
    nextDump_ = 1;
    statusLabel()->setText(QStringLiteral("Check MIDI Communication"));
    progressBar()->setMaximum(int(transfer.sendQueue().dumps().size()) + 1);
    progressBar()->setValue(0);
    sending_ = true;
    sendTimer_->start();
    startButton()->setEnabled(false);
}

void BankTransmitWindow::finish(const QString& text)
{
    sending_ = false;
    sendTimer_->stop();
    startButton()->setEnabled(true);
    statusLabel()->setText(text);
    progressBar()->setValue(0);
}

void BankTransmitWindow::sendNext()
{
    const TransferKind kind = midi_.transfer().kind();
    if (kind == TransferKind::None)
        return;
    // One dump at a time on the wire: the next goes once the output queue has sent the last one
    // and the instrument has had its pause to take it in, so every dump leaves at its own tick.
    auto& client = midi_.client();
    if (!client.output().idle())
        return;
    const QList<QByteArray>& queue = midi_.transfer().sendQueue().dumps();
    if (nextDump_ >= queue.size() + 1) {
        // A factory bank is named by its number from 1 among all eight (F1 is "Program Bank 5").
        finish(kind == TransferKind::AllUserBanks ? QStringLiteral("Program Banks Sent!")
                                                  : QStringLiteral("Program Bank %1 Sent!").arg(firstBankOf(kind) + 1));
        reportDone(true);
        return;
    }
    const QByteArray dump = queue[nextDump_ - 1];
    const int bank = at(dump, protocol::SysexProtocol::ProgramDumpBankAt);
    const int program = at(dump, protocol::SysexProtocol::ProgramDumpProgramAt);
    QString slot;
    if (kind == TransferKind::AllUserBanks) {
        slot = SlotNames::slotLabel(bank, program);
    } else {
        const int shown = firstBankOf(kind);
        const QString label = isUserBank(kind) ? QStringLiteral("U%1").arg(shown + 1) : QStringLiteral("F%1").arg(shown - 3);
        slot = QStringLiteral("%1 :%2").arg(label).arg(program + 1, 2, 10, QLatin1Char('0'));
    }
    statusLabel()->setText(QStringLiteral("Transmiting Program: %1 %2").arg(slot, nameInDump(dump)));
    MidiTraffic::sendSysex(midi_, dump);
    progressBar()->setValue(progressBar()->value() + 1);
    ++nextDump_;
    if (!midi_.transfer().running()) {
        sending_ = false;
        sendTimer_->stop();
        startButton()->setEnabled(true);
    }
}

qint64 BankTransmitWindow::dumpsSent() const { return nextDump_ - 1; }

qint64 BankTransmitWindow::dumpsQueued() const { return midi_.transfer().sendQueue().dumps().size(); }

bool BankTransmitWindow::mayClose()
{
    // Only a transmit part done leaves the instrument with part old, part new programs: before
    // its first dump and after its last, a close loses nothing.
    if (!sending_ || dumpsSent() == 0 || dumpsSent() >= dumpsQueued())
        return true;
    const bool allBanks = midi_.transfer().kind() == TransferKind::AllUserBanks;
    sendTimer_->stop(); // nothing more leaves while the user reads the question
    const QPointer<BankTransmitWindow> self(this);
    const platform::UserNotice::Answer answer = notices_.ask(
        QStringLiteral("Stop the transmit? %1 of %2 programs have been sent; the instrument's %3 part old, part new "
                       "programs.")
            .arg(dumpsSent())
            .arg(dumpsQueued())
            .arg(allBanks ? QStringLiteral("banks now hold") : QStringLiteral("bank now holds")),
        platform::UserNotice::OkCancel);
    if (!self)
        return false; // the window went while the question was open
    if (!sending_)
        return true; // the transmit ended meanwhile: nothing is left to stop
    if (answer != platform::UserNotice::Ok) {
        sendTimer_->start(); // "&Cancel": the transmit goes on
        return false;
    }
    sending_ = false;
    notices_.tell(QStringLiteral("Transmit stopped: %1 of %2 programs were sent.").arg(dumpsSent()).arg(dumpsQueued()));
    return true;
}

void BankTransmitWindow::reportDone(bool sent)
{
    if (WhenDone done = std::exchange(whenDone_, {}))
        done(sent);
}

void BankTransmitWindow::closing()
{
    if (closed_)
        return;
    closed_ = true;
    sendTimer_->stop();
    for (int bank = 0; bank < 4; ++bank)
        DataFiles::redrawBank(session_, bank);
    midi_.transfer().finish();
    reportDone(false);
}
