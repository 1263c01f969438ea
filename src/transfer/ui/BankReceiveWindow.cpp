/*
 * Receives one bank, or the user banks, one program dump request at a time. startPressed starts
 * the MIDI session's transfer and sends the first request directly. After that, the dump receiver
 * calls requestNext for each following slot, and requestTimer_ sends it after the paced interval.
 * Every send starts timeoutTimer_, requestNext stops it, and a time-out lets timedOut ask whether
 * to send again. closing stops both timers, ends the transfer and detaches the sink; it runs once,
 * from closing the window or from the destructor.
 */
#include "transfer/ui/BankReceiveWindow.h"

#include "midi/MidiTraffic.h"
#include "midi/ProgramDumps.h"
#include "midi/InstrumentSysex.h"
#include "platform/UserNotice.h"
#include "model/EditSession.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

BankReceiveWindow::BankReceiveWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices)
    : BankTransferWindow({.title = QStringLiteral("Receive"),
                          .size = {423, 106},
                          .kind = {8, 2, 405, 20},
                          .progress = {13, 28, 395, 20},
                          .status = {16, 46, 390, 20},
                          .slider = {6, 81, 100, 16},
                          .pacing = {111, 81, 86, 13},
                          .close = {217, 78, 86, 20},
                          .start = {315, 78, 86, 20},
                          .progressMaximum = 128,
                          .pacingMinimum = 1,
                          .pacingPageStep = 1}),
      midi_(midi), session_(session), notices_(notices)
{
    using TransferDialog::timer;
    // The 10 ms interval holds only until the pacing slider sets it through pacePrograms.
    requestTimer_ = timer(this, 10, true);
    timeoutTimer_ = timer(this, TimeOutMs, true);
    connect(requestTimer_, &QTimer::timeout, this, [this] { sendRequest(); });
    connect(timeoutTimer_, &QTimer::timeout, this, [this] { timedOut(); });

    // From here on, the MIDI session's dump receiver reaches this window. closing clears it again.
    midi_.setReceiveSink(this);
}

BankReceiveWindow::~BankReceiveWindow()
{
    // A window destroyed without being closed still stops its timers and detaches from the MIDI
    // session.
    if (!closed_)
        closing();
}

void BankReceiveWindow::showWindow(OwnedWindow<BankReceiveWindow>& window, MidiSession& midi, TransferKind kind)
{
    midi.transfer().choose(kind);
    if (kind == TransferKind::None)
        return;
    BankReceiveWindow* w = &window.instance();
    if (isUserBank(kind))
        w->kindLabel()->setText(QStringLiteral("Receive Program Bank U%1").arg(firstBankOf(kind) + 1));
    else if (kind == TransferKind::AllUserBanks)
        w->kindLabel()->setText(QStringLiteral("Receive User Program Banks"));
    else
        w->kindLabel()->setText(QStringLiteral("Receive Program Factory F%1").arg(firstBankOf(kind) - 3));
    w->show();
    w->raise();
    w->activateWindow();
}

void BankReceiveWindow::activated()
{
    // Applying the stored pacing moves the slider, and a changed value sets the request interval
    // through pacingChanged.
    const int pacing = session_.flags().bankReceivePacing();
    const TransferKind kind = midi_.transfer().kind();
    if (isUserBank(kind))
        kindLabel()->setText(QStringLiteral("Receive Program Bank U%1").arg(firstBankOf(kind) + 1));
    else if (kind == TransferKind::AllUserBanks)
        kindLabel()->setText(QStringLiteral("Receive Program Banks"));
    if (kind != TransferKind::None)
        showPacing(pacing);
}

void BankReceiveWindow::pacingChanged(int value)
{
    // The factory banks are paced by the slider too: a slow instrument needs it there as well.
    if (midi_.transfer().kind() == TransferKind::None)
        return;
    session_.flags().setBankReceivePacing(value);
    // Example: value 5 stores 5 in the flags, shows "50 mS" and sets the interval to 51 ms.
    pacePrograms(value, requestTimer_);
}

void BankReceiveWindow::startPressed()
{
    const TransferKind kind = midi_.transfer().kind();
    const int bank = firstBankOf(kind);
    statusLabel()->setText(QStringLiteral("Check MIDI Communication"));
    midi_.transfer().start();
    receiving_ = true;
    if (isUserBank(kind))
        statusLabel()->setText(QStringLiteral("Requesting Program Bank U%1").arg(bank + 1));
    else if (kind == TransferKind::AllUserBanks)
        statusLabel()->setText(QStringLiteral("Requesting All Program Banks "));
    else if (isFactoryBank(kind))
        statusLabel()->setText(QStringLiteral("Requesting Program Bank F%1").arg(bank - 3));
    // With no bank to fetch, only the status text changes and no request goes out.
    if (bank < 0)
        return;
    progressBar()->setMaximum(101);
    // The first request is kept and timed like every later one, so an instrument that never
    // answers leads to the question instead of a window that waits for ever.
    requestTimer_->stop();
    request_ = DumpRequest::Program;
    requestBank_ = bank;
    requestProgram_ = 0;
    sendStored();
}

void BankReceiveWindow::requestNext(DumpRequest request, int bank, int program)
{
    request_ = request;
    requestBank_ = bank;
    requestProgram_ = program;
    // The time-out stops here because an answer arrived, and sendStored starts it again when the
    // timer sends the next request.
    requestTimer_->start();
    timeoutTimer_->stop();
}

void BankReceiveWindow::sendRequest() { sendStored(); }

void BankReceiveWindow::sendStored()
{
    timeoutTimer_->start();
    InstrumentSysex::requestDump(midi_, session_, request_, int(requestBank_), int(requestProgram_));
}

void BankReceiveWindow::timedOut()
{
    timeoutTimer_->stop();
    // A time-out from a request sent while the question is open asks no second question.
    if (asking_)
        return;
    asking_ = true;
    QPointer<BankReceiveWindow> self(this);
    const platform::UserNotice::Answer answer =
        notices_.ask(QStringLiteral("Data not received or received incomplete - request again?"), platform::UserNotice::OkCancel);
    // The window can be closed or destroyed while the question is open; then nothing more is sent.
    if (!self || closed_)
        return;
    asking_ = false;
    if (answer == platform::UserNotice::Ok)
        sendStored();
    // "&Cancel": the run stands still; a dump that still arrives for the slot asked last goes on.
}

void BankReceiveWindow::setStatus(const QString& text) { statusLabel()->setText(text); }

// Values past the bar's maximum are shown as full.
void BankReceiveWindow::setProgress(int value) { progressBar()->setValue(std::min(value, progressBar()->maximum())); }

void BankReceiveWindow::finishReceive() { close(); }

void BankReceiveWindow::closing()
{
    if (closed_)
        return;
    closed_ = true;
    requestTimer_->stop();
    timeoutTimer_->stop();
    receiving_ = false;
    // The transfer ends before the request is forgotten and the sink detached, so no late dump
    // reaches a closing window.
    midi_.transfer().finish();
    // A dump still on its way is not taken into the bank any more.
    midi_.transfer().forgetRequest();
    midi_.setReceiveSink(nullptr);
}
