/*
 * Sends an operating-system image to the instrument through two modal dialogs that share
 * MidiSession::SYSEXSTR. ADOSUP asks its Chooser for a file, checks the file's size, stores the
 * bytes in SYSEXSTR and runs M_UP, which reads the image from there. After Start, timer1_ fires
 * SendOS, and timerSent_ then calls watchSent repeatedly; watchSent tops up the output queue
 * through feed until every piece is queued and the queue is idle. timer30_ then starts timerE_,
 * whose timeout closes the window. closeEvent refuses to close while sending_ is set.
 */
#include "transfer/ui/M_UP.h"

#include "controls/MOKBox.h"
#include "files/VUD_FileL_Module.h"
#include "midi/MIDI_Module.h"
#include "model/EditSession.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/Clock.h"
#include "platform/UserNotice.h"
#include "transfer/OsUpdateImage.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Pieces held in the output queue at most while the image is on its way: the queue is topped up
// from the image as it empties, far sooner than a few pieces take to leave.
constexpr int QueuedPieces = 64;

} // namespace

M_UP::M_UP(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const QString& fileName,
           QWidget* parent)
    : QDialog(parent), midi_(midi), session_(session), notices_(notices)
{
    using namespace TransferDialog;
    // Room for the line naming the file below the design's controls.
    frame(this, QStringLiteral("Raw sysex dumping utility."), 481, 139, true, true);
    stat_ = label(this, QStringLiteral("---"), {43, 9, 396, 20});
    startCom_ = button(this, QStringLiteral("Start"), {364, 38, 75, 20}, true);
    pushButton1_ = button(this, QStringLiteral("Cancel"), {277, 38, 75, 20});
    // Describe gets the size of SYSEXSTR at construction, so the image must already be stored
    // there, as UpdateFromFile does before it builds this dialog.
    file_ = label(this, OsUpdateImage::Describe(fileName, midi_.SYSEXSTR.size()), {18, 40, 250, 20});
    stat11_ = label(this, QStringLiteral("Monitor Vir 2 oLED display..."), {18, 70, 443, 20});
    // Two lines where the design had one: the sentence is longer than the line in the system font.
    stat1_ = label(this,
                   QStringLiteral("If you are using USB cable, you may have to restart the editor after Vir 2 reboots."),
                   {20, 91, 443, 32});
    stat1_->setWordWrap(true);
    timer1_ = timer(this, 500, true);
    timerSent_ = timer(this, 20, false);
    timer30_ = timer(this, 30000, true);
    timerE_ = timer(this, 10000, true);

    connect(startCom_, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { close(); });
    connect(timer1_, &QTimer::timeout, this, [this] { SendOS(); });
    connect(timerSent_, &QTimer::timeout, this, [this] { watchSent(); });
    connect(timer30_, &QTimer::timeout, this, [this] { timerE_->start(); });
    connect(timerE_, &QTimer::timeout, this, [this] { close(); });
}

void M_UP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        // Queued at zero delay so Event_Open, which may close the dialog, runs after the show has
        // finished; opened_ limits this to the first show.
        QTimer::singleShot(0, this, [this] { Event_Open(); });
    }
}

void M_UP::Event_Open()
{
    if (!midi_.SYSEXSTR.isEmpty())
        return;
    notices_.Notice(QStringLiteral("Nothing loaded..."));
    close();
}

void M_UP::StartCom_Action()
{
    const QByteArray& image = midi_.SYSEXSTR;
    if (image.isEmpty())
        return;
    auto& client = midi_.client;
    // A non-empty refusal means the longest piece is larger than the backend carries in one
    // message; nothing has been queued at this point.
    const QString refusal = OsUpdateImage::Refusal(OsUpdateImage::LongestPiece(image),
                                                   client.backend().largestMessage(), client.backend().apiName());
    if (!refusal.isEmpty()) {
        stat_->setText(QStringLiteral("Not sent: a message of the file is too long for this MIDI connection."));
        notices_.Notice(refusal);
        return;
    }
    if (!OsUpdateImage::LooksLikeSysex(image)) {
        ZZZZZ::MOKBox(session_.flags(), QStringLiteral("This file does not begin with F0 and end with F7: it may not be an OS "
                                     "update. Send it to the instrument anyway?"),
                      true, true, false);
        // MOKBox leaves the user's answer in the session flags; only an answer of 1 goes on to
        // send.
        if (session_.flags().messageAnswer != 1)
            return;
    }
    // Start is disabled so a second press cannot restart the send, and the other button is hidden,
    // so only Escape can still ask to close.
    startCom_->setEnabled(false);
    pushButton1_->hide();
    pushButton1_->setText(QStringLiteral("Exit"));
    stat_->setText(QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
    timer1_->start();
}

void M_UP::SendOS()
{
    sending_ = true;
    nextPiece_ = 0;
    // sending_ is set before the first piece, so closing is refused from here on; the direct
    // watchSent call queues the first pieces without waiting for the first 20 ms tick.
    timerSent_->start();
    watchSent();
}

void M_UP::feed()
{
    const QByteArray& image = midi_.SYSEXSTR;
    const platform::OutputQueue& queue = midi_.client.output();
    // Stops when the image is used up or 64 pieces are waiting. Example: with 200 pieces and an
    // empty queue, the first call queues 64, and later ticks refill as pieces leave. Each piece
    // runs from nextPiece_ up to the end that PieceEnd returns.
    while (nextPiece_ < image.size() && queue.pending() < QueuedPieces) {
        const qsizetype end = OsUpdateImage::PieceEnd(image, nextPiece_);
        MIDI_Module::Send_sysex(midi_, image.mid(nextPiece_, end - nextPiece_));
        nextPiece_ = end;
    }
}

void M_UP::watchSent()
{
    feed();
    const platform::OutputQueue& queue = midi_.client.output();
    // The send counts as finished only when every piece is queued and the queue also reports idle.
    if (nextPiece_ < midi_.SYSEXSTR.size() || !queue.idle())
        return;
    timerSent_->stop();
    sending_ = false;
    // From here the window closes by itself after 30 s plus the 10 s of timerE_.
    timer30_->start();
}

void M_UP::closeEvent(QCloseEvent* event)
{
    // The image is on its way: the warning stays until its last byte has left.
    if (sending_) {
        event->ignore();
        return;
    }
    // Stopping timer1_ cancels a pending start, so closing during the 500 ms delay sends nothing.
    timer1_->stop();
    // QWidget's handler is called here because QDialog's would call reject, and reject calls close
    // again.
    QWidget::closeEvent(event);
}

// Routes Escape through close, and so through the sending check in closeEvent.
void M_UP::reject() { close(); }

ADOSUP::ADOSUP(MidiSession& midi, EditSession& session, platform::UserNotice& notices, Chooser chooser,
               QWidget* parent)
    : QDialog(parent), midi_(midi), session_(session), notices_(notices), chooser_(std::move(chooser))
{
    TransferDialog::frame(this, QStringLiteral("Vir 2 OS Update"), 399, 111, false, false);
    pushBut_ = TransferDialog::button(this, QStringLiteral("OS Update From File..."), {32, 39, 211, 20});
    pushButton1_ = TransferDialog::button(this, QStringLiteral("Cancel"), {264, 38, 75, 20});
    connect(pushBut_, &QPushButton::clicked, this, [this] {
        const QByteArray bytes = OpenUpdate();
        // OpenUpdate sets chosenName_ as it runs, so the name is read only after it returns.
        UpdateFromFile(chosenName_, bytes);
    });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { close(); });
}

QByteArray ADOSUP::OpenUpdate()
{
    QByteArray bytes;
    chosenName_.clear();
    // With no Chooser set, the bytes stay empty and the click does nothing; a false answer
    // discards whatever the Chooser wrote.
    if (chooser_ && !chooser_(&chosenName_, &bytes))
        bytes.clear();
    return bytes;
}

void ADOSUP::UpdateFromFile(const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !VUD_FileL_Module::SysexFileFits(notices_, bytes))
        return;
    midi_.SYSEXSTR = bytes;
    auto* sender = new M_UP(midi_, session_, notices_, name, this);
    // exec blocks until the sender closes, and the chooser then closes too.
    sender->exec();
    close();
}

namespace VUD_FileL_Module {

void OSUPDATER(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const ADOSUP::Chooser& chooser)
{
    auto* chooserWindow = new ADOSUP(midi, session, notices, chooser);
    chooserWindow->setWindowModality(Qt::ApplicationModal);
    chooserWindow->exec();
}

} // namespace VUD_FileL_Module
