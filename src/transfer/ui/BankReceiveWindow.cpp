#include "transfer/ui/BankReceiveWindow.h"

#include "controls/ui/QuestionBox.h"
#include "controls/PanelLook.h"
#include "midi/MidiTraffic.h"
#include "midi/ProgramDumps.h"
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

BankReceiveWindow::BankReceiveWindow(MidiSession& midi, EditSession& session) : midi_(midi), session_(session)
{
    using namespace TransferDialog;
    frame(this, QStringLiteral("Receive"), 423, 106, true, true);
    const QFont helvetica = PanelLook::font(QStringLiteral("Helvetica"), 12);
    kindLabel_ = label(this, QStringLiteral(":"), {8, 2, 405, 20}, PanelLook::font(QStringLiteral("System"), 12, true));
    kindLabel_->setAlignment(Qt::AlignCenter);
    progressBar_ = new QProgressBar(this);
    progressBar_->setGeometry(13, 28, 395, 20);
    progressBar_->setRange(0, 128);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    statusLabel_ = label(this, QStringLiteral(":"), {16, 46, 390, 20}, helvetica);
    pacingSlider_ = new QSlider(Qt::Horizontal, this);
    pacingSlider_->setGeometry(6, 81, 100, 16);
    pacingSlider_->setRange(1, 100);
    pacingSlider_->setSingleStep(1);
    pacingSlider_->setPageStep(1);
    pacingSlider_->setTracking(true);
    pacingLabel_ = label(this, QStringLiteral(":"), {111, 81, 86, 13}, helvetica);
    closeButton_ = button(this, QStringLiteral("Close"), {217, 78, 86, 20});
    startButton_ = button(this, QStringLiteral("Start"), {315, 78, 86, 20}, true);
    requestTimer_ = timer(this, 10, true);
    timeoutTimer_ = timer(this, TimeOutMs, true);

    connect(startButton_, &QPushButton::clicked, this, [this] { startPressed(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
    connect(pacingSlider_, &QSlider::valueChanged, this, [this](int v) { pacingChanged(v); });
    connect(requestTimer_, &QTimer::timeout, this, [this] { sendRequest(); });
    connect(timeoutTimer_, &QTimer::timeout, this, [this] { timedOut(); });

    midi_.setReceiveSink(this);
}

BankReceiveWindow::~BankReceiveWindow()
{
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
        w->kindLabel_->setText(QStringLiteral("Receive Program Bank U%1").arg(firstBankOf(kind) + 1));
    else if (kind == TransferKind::AllUserBanks)
        w->kindLabel_->setText(QStringLiteral("Receive User Program Banks"));
    else
        w->kindLabel_->setText(QStringLiteral("Receive Program Factory F%1").arg(firstBankOf(kind) - 3));
    w->show();
    w->raise();
    w->activateWindow();
}

void BankReceiveWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activated();
}

void BankReceiveWindow::activated()
{
    if (session_.flags().bankReceivePacing() < 1)
        session_.flags().setBankReceivePacing(1);
    const int pacing = session_.flags().bankReceivePacing();
    const TransferKind kind = midi_.transfer().kind();
    if (isUserBank(kind))
        kindLabel_->setText(QStringLiteral("Receive Program Bank U%1").arg(firstBankOf(kind) + 1));
    else if (kind == TransferKind::AllUserBanks)
        kindLabel_->setText(QStringLiteral("Receive Program Banks"));
    if (kind != TransferKind::None) {
        if (pacingSlider_->value() == pacing)
            pacingChanged(pacing);
        else
            pacingSlider_->setValue(pacing);
    }
}

void BankReceiveWindow::pacingChanged(int value)
{
    // The factory banks are paced by the slider too: a slow instrument needs it there as well.
    if (midi_.transfer().kind() == TransferKind::None)
        return;
    session_.flags().setBankReceivePacing(value);
    pacingLabel_->setText(QStringLiteral("%1 mS").arg(value * 10));
    requestTimer_->setInterval(value * 10 + 1);
}

void BankReceiveWindow::startPressed()
{
    const TransferKind kind = midi_.transfer().kind();
    const int bank = firstBankOf(kind);
    statusLabel_->setText(QStringLiteral("Check MIDI Communication"));
    midi_.transfer().start();
    receiving_ = true;
    if (isUserBank(kind))
        statusLabel_->setText(QStringLiteral("Requesting Program Bank U%1").arg(bank + 1));
    else if (kind == TransferKind::AllUserBanks)
        statusLabel_->setText(QStringLiteral("Requesting All Program Banks "));
    else if (isFactoryBank(kind))
        statusLabel_->setText(QStringLiteral("Requesting Program Bank F%1").arg(bank - 3));
    if (bank < 0)
        return;
    progressBar_->setMaximum(101);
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
    if (asking_)
        return;
    asking_ = true;
    QPointer<BankReceiveWindow> self(this);
    const int answer =
        QuestionBox::ask(QStringLiteral("Data not received or received incomplete - request again?"), true, true, false);
    if (!self || closed_)
        return;
    asking_ = false;
    if (answer == 1)
        sendStored();
    // "&Cancel": the run stands still; a dump that still arrives for the slot asked last goes on.
}

void BankReceiveWindow::setStatus(const QString& text) { statusLabel_->setText(text); }

void BankReceiveWindow::setProgress(int value) { progressBar_->setValue(std::min(value, progressBar_->maximum())); }

void BankReceiveWindow::finishReceive() { close(); }

void BankReceiveWindow::closeEvent(QCloseEvent* event)
{
    closing();
    QWidget::closeEvent(event);
}

void BankReceiveWindow::reject() { close(); }

void BankReceiveWindow::closing()
{
    if (closed_)
        return;
    closed_ = true;
    requestTimer_->stop();
    timeoutTimer_->stop();
    receiving_ = false;
    midi_.transfer().finish();
    // A dump still on its way is not taken into the bank any more.
    midi_.transfer().forgetRequest();
    midi_.setReceiveSink(nullptr);
}
