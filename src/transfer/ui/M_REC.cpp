/*
 * Runs the bank receive window. It registers itself as the MIDI session's receive sink, and
 * "Start" asks the instrument for the first program of the bank that Receive_TYPE names. Each
 * request is kept in FireReq, FireHH and FireLL so it can be sent again. The receiver answers a
 * stored dump through Fire_Req, which stores the next request and leaves timer1's tick, paced by
 * the slider, to send it. Every send starts timerREC, whose expiry asks the user whether to
 * request again, and closing stops both timers, clears the transfer state and unregisters the
 * sink.
 */
#include "transfer/ui/M_REC.h"

#include "controls/MOKBox.h"
#include "controls/PanelLook.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/VUD_MIDI_Module.h"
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

namespace {

// Types 1-4 are U1-U4, 5-8 are F1-F4 and 10 is the user banks in a row; 9, 0 and anything else are
// unknown.
bool userBankType(int type) { return type >= 1 && type <= 4; }
bool factoryType(int type) { return type >= 5 && type <= 8; }
bool knownType(int type) { return userBankType(type) || factoryType(type) || type == 10; }

} // namespace

M_REC::M_REC(MidiSession& midi, EditSession& session) : midi_(midi), session_(session)
{
    using namespace TransferDialog;
    frame(this, QStringLiteral("Receive"), 423, 106, true, true);
    const QFont helvetica = PanelLook::font(QStringLiteral("Helvetica"), 12);
    sType_ = label(this, QStringLiteral(":"), {8, 2, 405, 20}, PanelLook::font(QStringLiteral("System"), 12, true));
    sType_->setAlignment(Qt::AlignCenter);
    pBar_ = new QProgressBar(this);
    pBar_->setGeometry(13, 28, 395, 20);
    // The range set here lasts only until "Start" makes the maximum 101; SetPBar clamps every
    // value to whatever the maximum is then.
    pBar_->setRange(0, 128);
    pBar_->setValue(0);
    pBar_->setTextVisible(false);
    stat_ = label(this, QStringLiteral(":"), {16, 46, 390, 20}, helvetica);
    hScroll1_ = new QSlider(Qt::Horizontal, this);
    hScroll1_->setGeometry(6, 81, 100, 16);
    // Slider steps are tens of milliseconds, so 1-100 gives 10 to 1000 ms between requests.
    hScroll1_->setRange(1, 100);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    hScroll1_->setTracking(true);
    ssPanel1_ = label(this, QStringLiteral(":"), {111, 81, 86, 13}, helvetica);
    pushButton1_ = button(this, QStringLiteral("Close"), {217, 78, 86, 20});
    startCom_ = button(this, QStringLiteral("Start"), {315, 78, 86, 20}, true);
    // timer1 paces the next request, and HScroll1_ValueChanged replaces its 10 ms; timerREC is the
    // TimeOutMs time-out of a request.
    timer1_ = timer(this, 10, true);
    timerREC_ = timer(this, TimeOutMs, true);

    connect(startCom_, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { close(); });
    connect(hScroll1_, &QSlider::valueChanged, this, [this](int v) { HScroll1_ValueChanged(v); });
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(timerREC_, &QTimer::timeout, this, [this] { TimerREC_Action(); });

    // From here the program dump receiver's hooks reach this window; Event_Close hands the session
    // nullptr again.
    midi_.setReceiveSink(this);
}

M_REC::~M_REC()
{
    // A window destroyed without a close still unregisters the sink and clears the transfer flags.
    if (!closed_)
        Event_Close();
}

void M_REC::ShowMe(MidiSession& midi, EditSession& session, int type)
{
    // Receive_TYPE is written before the type is checked, so an unknown type still replaces it.
    midi.Receive_TYPE = type;
    if (!knownType(type))
        return;
    M_REC* w = instance(midi, session);
    if (userBankType(type))
        w->sType_->setText(QStringLiteral("Receive Program Bank U%1").arg(type));
    else if (type == 10)
        w->sType_->setText(QStringLiteral("Receive User Program Banks"));
    else
        w->sType_->setText(QStringLiteral("Receive Program Factory F%1").arg(type - 4));
    w->show();
    w->raise();
    w->activateWindow();
}

void M_REC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Event_Activate();
}

void M_REC::Event_Activate()
{
    int& pacing = session_.flags().bankReceivePacing;
    // The slider's minimum is 1, so a stored 0 or a negative value is raised to it before use.
    if (pacing < 1)
        pacing = 1;
    const int type = midi_.Receive_TYPE;
    if (userBankType(type))
        sType_->setText(QStringLiteral("Receive Program Bank U%1").arg(type));
    else if (type == 10)
        sType_->setText(QStringLiteral("Receive Program Banks"));
    if (knownType(type)) {
        // setValue emits nothing when the value is unchanged, so the handler is called directly to
        // fill the label and set timer1's interval.
        if (hScroll1_->value() == pacing)
            HScroll1_ValueChanged(pacing);
        else
            hScroll1_->setValue(pacing);
    }
}

void M_REC::HScroll1_ValueChanged(int value)
{
    // The factory banks are paced by the slider too: a slow instrument needs it there as well.
    if (!knownType(midi_.Receive_TYPE))
        return;
    // After Event_Close sets Receive_TYPE to 0 this point is never reached, so the stored pacing
    // stays as it was.
    session_.flags().bankReceivePacing = value;
    ssPanel1_->setText(QStringLiteral("%1 mS").arg(value * 10));
    // One more millisecond than shown, e.g. 5 shows "50 mS" and requests 51 ms apart.
    timer1_->setInterval(value * 10 + 1);
}

void M_REC::StartCom_Action()
{
    const int type = midi_.Receive_TYPE;
    stat_->setText(QStringLiteral("Check MIDI Communication"));
    midi_.Receive_ON = true;
    receiving_ = true;
    int bank = -1;
    // The bank index is the type minus one, e.g. U3 is bank 2 and F2 (type 6) is bank 5; type 10
    // starts at bank 0.
    if (userBankType(type)) {
        stat_->setText(QStringLiteral("Requesting Program Bank U%1").arg(type));
        bank = type - 1;
    } else if (type == 10) {
        stat_->setText(QStringLiteral("Requesting All Program Banks "));
        bank = 0;
    } else if (factoryType(type)) {
        stat_->setText(QStringLiteral("Requesting Program Bank F%1").arg(type - 4));
        bank = type - 1;
    }
    if (bank < 0)
        return;
    pBar_->setMaximum(101);
    // The first request is kept and timed like every later one, so an instrument that never
    // answers leads to the question instead of a window that waits for ever.
    timer1_->stop();
    // The first request asks for program 0 of the bank; later ones come from the receiver through
    // Fire_Req.
    FireReq = VUD_MIDI_Module::RequestProgram;
    FireHH = bank;
    FireLL = 0;
    sendStored();
}

void M_REC::Fire_Req(int type, int bank, int program)
{
    // Only stored here: nothing is sent until timer1 ticks, and the time-out is stopped until that
    // send restarts it.
    FireReq = type;
    FireHH = bank;
    FireLL = program;
    timer1_->start();
    timerREC_->stop();
}

void M_REC::Timer1_Action() { sendStored(); }

void M_REC::sendStored()
{
    // The time-out starts before the request leaves, so a retry from the question or from timer1
    // is timed afresh.
    timerREC_->start();
    VUD_MIDI_Module::Dump_Reqest(midi_, session_, int(FireReq), int(FireHH), int(FireLL));
}

void M_REC::TimerREC_Action()
{
    timerREC_->stop();
    // While the question is open a later expiry does not open a second box.
    if (asking_)
        return;
    asking_ = true;
    QPointer<M_REC> self(this);
    ZZZZZ::MOKBox(session_.flags(), QStringLiteral("Data not received or received incomplete - request again?"), true, true,
                  false);
    // The box may outlast the window or its close; then nothing more is done.
    if (!self || closed_)
        return;
    asking_ = false;
    // An answer of 1 repeats exactly the stored request, with a new time-out.
    if (session_.flags().messageAnswer == 1)
        sendStored();
    // "&Cancel": the run stands still; a dump that still arrives for the slot asked last goes on.
}

void M_REC::SetStat(const QString& text) { stat_->setText(text); }

// For example, with the maximum at 101 a value of 150 shows as 101.
void M_REC::SetPBar(int value) { pBar_->setValue(std::min(value, pBar_->maximum())); }

void M_REC::Close() { close(); }

void M_REC::closeEvent(QCloseEvent* event)
{
    // The close state is cleared before the widget closes; Event_Close's guard lets the destructor
    // call it again harmlessly.
    Event_Close();
    QWidget::closeEvent(event);
}

// Routing Escape through close() makes it pass closeEvent, so the sink is unregistered the same
// way.
void M_REC::reject() { close(); }

void M_REC::Event_Close()
{
    // Runs once, whether reached from closeEvent or from the destructor.
    if (closed_)
        return;
    closed_ = true;
    timer1_->stop();
    timerREC_->stop();
    receiving_ = false;
    midi_.Receive_ON = false;
    // Type 0 is unknown, so a slider move after closing stores nothing.
    midi_.Receive_TYPE = 0;
    // A dump still on its way is not taken into the bank any more.
    VUD_MIDI_Module::clearPendingProgramRequest(midi_);
    midi_.setReceiveSink(nullptr);
}
