/*
 * Runs the bank transmit window. "Start" sets TRNINcR to 1, sizes the progress bar to the queue
 * and starts timer1. Each tick then sends one dump from VUD_Format::Q_BANK_Q, but only when the
 * output queue is idle, naming the dump's slot and carried name in the status line. Once TRNINcR
 * passes the last dump the window reports "Sent!" and calls whenDone(true). Closing redraws user
 * banks 0-3, clears Receive_ON and Receive_TYPE, and reports false to an opener still waiting,
 * through reportDone, which calls each callback at most once.
 */
#include "transfer/ui/M_TRN.h"

#include "controls/PanelLook.h"
#include "files/VUD_FileL_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/P2_program.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "protocol/VUD_Protocol.h"
#include "protocol/VUD_Zip.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <utility>

namespace {

// Types 1-8 are single banks (1-4 user, 5-8 factory) and 10 is all user banks in a row.
bool bankType(int type) { return type >= 1 && type <= 8; }
bool knownType(int type) { return bankType(type) || type == 10; }

// An index past the end reads as 0, so a short dump shows bank and program 0 instead of reading
// out of bounds.
int at(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m.at(i)) : 0; }

// The name the dump carries (the program being sent, not the one it replaces).
QString nameInDump(const QByteArray& dump)
{
    const QByteArray record = VUD_Zip::UnPackData(dump);
    // A record of any other size gives an empty name, and the status line then shows only the
    // slot.
    if (record.size() != P2_program::RecordSize)
        return {};
    return QString::fromLatin1(record.mid(P2_program::NameFirstByte, P2_program::NameLength));
}

} // namespace

M_TRN::M_TRN(MidiSession& midi, EditSession& session) : midi_(midi), session_(session)
{
    using namespace TransferDialog;
    frame(this, QStringLiteral("Transmit"), 425, 107, true, true);
    const QFont helvetica = PanelLook::font(QStringLiteral("Helvetica"), 12);
    sType_ = label(this, QStringLiteral(":"), {15, 4, 395, 25}, PanelLook::font(QStringLiteral("System"), 12, true));
    sType_->setAlignment(Qt::AlignCenter);
    pBar_ = new QProgressBar(this);
    pBar_->setGeometry(15, 32, 395, 20);
    pBar_->setRange(0, 100);
    pBar_->setValue(0);
    pBar_->setTextVisible(false);
    stat_ = label(this, QStringLiteral(":"), {15, 52, 395, 17}, helvetica);
    hSms_ = new QSlider(Qt::Horizontal, this);
    hSms_->setGeometry(7, 81, 100, 16);
    // The slider allows 0, but Event_Activate raises a stored interval below 1 to 1, so 0 comes
    // only from the user's drag.
    hSms_->setRange(0, 100);
    hSms_->setSingleStep(1);
    hSms_->setPageStep(5);
    hSms_->setTracking(true);
    ssMs_ = label(this, QStringLiteral(":"), {118, 81, 86, 13}, helvetica);
    pushButton1_ = button(this, QStringLiteral("Close"), {216, 78, 86, 20});
    startCom_ = button(this, QStringLiteral("Start"), {313, 78, 86, 20}, true);
    // The 10 ms is replaced by HSms_ValueChanged once a known type is shown.
    timer1_ = timer(this, 10, false);

    connect(startCom_, &QPushButton::clicked, this, [this] { StartCom_Click(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { close(); });
    connect(hSms_, &QSlider::valueChanged, this, [this](int v) { HSms_ValueChanged(v); });
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

M_TRN::~M_TRN()
{
    if (!closed_)
        Event_Close();
}

void M_TRN::ShowMe(MidiSession& midi, EditSession& session, WhenDone whenDone)
{
    M_TRN* w = instance(midi, session);
    // An earlier opener still waiting hears that its transmit did not end in "Sent!".
    w->reportDone(false);
    w->whenDone_ = std::move(whenDone);
    showInstance(midi, session);
}

void M_TRN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Event_Activate();
}

void M_TRN::Event_Activate()
{
    hSms_->setVisible(true);
    // The slider has just been made visible, so the label and the bar are shown with it.
    ssMs_->setVisible(hSms_->isVisible());
    pBar_->setVisible(hSms_->isVisible());
    int& interval = session_.flags().bankSendInterval;
    if (interval < 1)
        interval = 1;
    const int type = midi_.Receive_TYPE;
    if (type >= 1 && type <= 4)
        sType_->setText(QStringLiteral("Transmit Program Bank U%1").arg(type));
    else if (type == 10)
        sType_->setText(QStringLiteral("Transmit Program Banks"));
    else if (type >= 5 && type <= 8)
        sType_->setText(QStringLiteral("Transmit Factory Program Bank F%1").arg(type - 4));
    else
        return;
    // setValue emits nothing for an unchanged value, so the handler is called directly to set the
    // label and the timer.
    if (hSms_->value() == interval)
        HSms_ValueChanged(interval);
    else
        hSms_->setValue(interval);
}

void M_TRN::HSms_ValueChanged(int value)
{
    // The factory banks follow the slider too.
    if (!knownType(midi_.Receive_TYPE))
        return;
    session_.flags().bankSendInterval = value;
    ssMs_->setText(QStringLiteral("%1 mS").arg(value * 10));
    // One more millisecond than shown, e.g. 3 shows "30 mS" and ticks every 31 ms.
    timer1_->setInterval(value * 10 + 1);
}

void M_TRN::StartCom_Click()
{
    midi_.Receive_ON = true;
    TRNINcR = 1;
    stat_->setText(QStringLiteral("Check MIDI Communication"));
    // One step per dump plus one, e.g. 99 dumps give a maximum of 100; an empty queue gives 1, and
    // the first idle tick then finishes with "Sent!".
    pBar_->setMaximum(int(VUD_Format::Q_BANK_Q(midi_).size()) + 1);
    pBar_->setValue(0);
    timer1_->start();
    startCom_->setEnabled(false);
}

void M_TRN::finish(const QString& text)
{
    // TRNINcR is left where it stopped; the next "Start" resets it to 1.
    timer1_->stop();
    startCom_->setEnabled(true);
    stat_->setText(text);
    pBar_->setValue(0);
}

void M_TRN::Timer1_Action()
{
    const int type = midi_.Receive_TYPE;
    if (!knownType(type))
        return;
    // One dump at a time on the wire: the next goes once the output queue has sent the last one
    // and the instrument has had its pause to take it in, so every dump leaves at its own tick.
    auto& client = midi_.client;
    // A busy output queue skips the tick, so the next dump waits for the following one.
    if (!client.output().idle())
        return;
    const QList<QByteArray>& queue = VUD_Format::Q_BANK_Q(midi_);
    // TRNINcR counts from 1, e.g. with 3 dumps ticks send positions 1, 2 and 3, and the tick that
    // finds 4 finishes.
    if (TRNINcR >= queue.size() + 1) {
        finish(type == 10 ? QStringLiteral("Program Banks Sent!")
                          : QStringLiteral("Program Bank %1 Sent!").arg(type));
        reportDone(true);
        return;
    }
    const QByteArray dump = queue[TRNINcR - 1];
    const int bank = at(dump, VUD_Protocol::ProgramDumpBankAt);
    const int program = at(dump, VUD_Protocol::ProgramDumpProgramAt);
    QString slot;
    if (type == 10) {
        // For all banks the slot comes from the bank and program bytes in the dump itself.
        slot = Declaration_Module::FormatPrg(bank, program);
    } else {
        const QString label = type <= 4 ? QStringLiteral("U%1").arg(type) : QStringLiteral("F%1").arg(type - 4);
        // Program numbers count from 1 with two digits, e.g. U2 with program byte 6 shows "U2
        // :07".
        slot = QStringLiteral("%1 :%2").arg(label).arg(program + 1, 2, 10, QLatin1Char('0'));
    }
    stat_->setText(QStringLiteral("Transmiting Program: %1 %2").arg(slot, nameInDump(dump)));
    MIDI_Module::Send_sysex(midi_, dump);
    pBar_->setValue(pBar_->value() + 1);
    ++TRNINcR;
    // Receive_ON cleared elsewhere halts the run here; whenDone is not called then, so it hears
    // false when the window closes.
    if (!midi_.Receive_ON) {
        timer1_->stop();
        startCom_->setEnabled(true);
    }
}

void M_TRN::reportDone(bool sent)
{
    // std::exchange empties whenDone_ before the call, so a callback that reopens the window or a
    // later close cannot report twice.
    if (WhenDone done = std::exchange(whenDone_, {}))
        done(sent);
}

void M_TRN::closeEvent(QCloseEvent* event)
{
    // The transfer state is cleared before the widget closes; the guard in Event_Close makes the
    // destructor's call do nothing.
    Event_Close();
    QWidget::closeEvent(event);
}

// Escape goes through close() and so through closeEvent, like the close box.
void M_TRN::reject() { close(); }

void M_TRN::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    timer1_->stop();
    // Banks 0-3 are redrawn whether or not anything was sent.
    for (int bank = 0; bank < 4; ++bank)
        VUD_FileL_Module::UpdateBanks(session_, bank);
    midi_.Receive_ON = false;
    midi_.Receive_TYPE = 0;
    // After a "Sent!" whenDone_ is already empty, so this reports nothing.
    reportDone(false);
}
