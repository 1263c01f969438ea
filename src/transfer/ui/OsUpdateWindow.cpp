/*
 * Sends an operating-system image to the instrument through a modal window that keeps the image in
 * its own member, image_, rather than in the session. OsUpdateChooser gets a file from its
 * Chooser, checks its size and passes the bytes straight into a new OsUpdateWindow. After Start
 * passes its checks, startDelayTimer_ runs sendImage, and sentWatchTimer_ calls watchSent every 20
 * ms. Each call refills the output queue through feed, and the polling stops once every piece is
 * queued and the queue is idle. takeInTimer_ and then closeTimer_ close the window, and closeEvent
 * refuses to close while sending_ is set.
 */
#include "transfer/ui/OsUpdateWindow.h"

#include "files/DataFiles.h"
#include "midi/MidiTraffic.h"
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

OsUpdateWindow::OsUpdateWindow(MidiSession& midi, platform::UserNotice& notices,
                               const QString& fileName, const QByteArray& image, QWidget* parent)
    : QDialog(parent), midi_(midi), notices_(notices), image_(image)
{
    using namespace TransferDialog;
    // Room for the line naming the file below the other controls.
    frame(this, QStringLiteral("Raw sysex dumping utility."), 481, 139, true, true);
    statusLabel_ = label(this, QStringLiteral("---"), {43, 9, 396, 20});
    startButton_ = button(this, QStringLiteral("Start"), {364, 38, 75, 20}, true);
    closeButton_ = button(this, QStringLiteral("Cancel"), {277, 38, 75, 20});
    fileLabel_ = label(this, OsUpdateImage::describe(fileName, image_.size()), {18, 40, 250, 20});
    progressLabel_ = label(this, QStringLiteral("Monitor Vir 2 oLED display..."), {18, 70, 443, 20});
    // Two lines: the sentence is longer than one line in the system font.
    sizeLabel_ = label(this,
                   QStringLiteral("If you are using USB cable, you may have to restart the editor after Vir 2 reboots."),
                   {20, 91, 443, 32});
    sizeLabel_->setWordWrap(true);
    // Delays: 500 ms from Start to sending, a 20 ms queue poll, then 30 s and 10 s before the
    // window closes itself.
    startDelayTimer_ = timer(this, 500, true);
    sentWatchTimer_ = timer(this, 20, false);
    takeInTimer_ = timer(this, 30000, true);
    closeTimer_ = timer(this, 10000, true);

    connect(startButton_, &QPushButton::clicked, this, [this] { startPressed(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
    connect(startDelayTimer_, &QTimer::timeout, this, [this] { sendImage(); });
    connect(sentWatchTimer_, &QTimer::timeout, this, [this] { watchSent(); });
    connect(takeInTimer_, &QTimer::timeout, this, [this] { closeTimer_->start(); });
    connect(closeTimer_, &QTimer::timeout, this, [this] { close(); });
}

void OsUpdateWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        // Deferred to the event loop so that opened(), which may close the window, runs only after
        // showing has finished, and only on the first show.
        QTimer::singleShot(0, this, [this] { opened(); });
    }
}

void OsUpdateWindow::opened()
{
    if (!image_.isEmpty())
        return;
    notices_.tell(QStringLiteral("Nothing loaded..."));
    close();
}

void OsUpdateWindow::startPressed()
{
    const QByteArray& image = image_;
    if (image.isEmpty())
        return;
    auto& client = midi_.client();
    // The longest piece of the image is checked against the backend's largest message before any
    // byte is queued.
    const QString refusal = OsUpdateImage::refusal(OsUpdateImage::longestPiece(image),
                                                   client.backend().largestMessage(), client.backend().apiName());
    if (!refusal.isEmpty()) {
        statusLabel_->setText(QStringLiteral("Not sent: a message of the file is too long for this MIDI connection."));
        notices_.tell(refusal);
        return;
    }
    if (!OsUpdateImage::looksLikeSysex(image)) {
        // agrees returns false when the user declines, and then nothing is sent.
        if (!notices_.agrees(QStringLiteral("This file does not begin with F0 and end with F7: it may not be an OS "
                                            "update. Send it to the instrument anyway?")))
            return;
    }
    // Disabling Start stops a second send; with the close button hidden, Escape is the only way
    // left to ask to close.
    startButton_->setEnabled(false);
    closeButton_->hide();
    closeButton_->setText(QStringLiteral("Exit"));
    statusLabel_->setText(QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
    startDelayTimer_->start();
}

void OsUpdateWindow::sendImage()
{
    sending_ = true;
    nextPiece_ = 0;
    sentWatchTimer_->start();
    // sending_ is set before anything is queued; the direct call sends the first pieces without
    // waiting for a timer tick.
    watchSent();
}

void OsUpdateWindow::feed()
{
    const QByteArray& image = image_;
    const platform::OutputQueue& queue = midi_.client().output();
    // Refills until the image is used up or 64 pieces are waiting. Example: a 10-piece image goes
    // in one call, while a 100-piece image queues 64 at first and the rest on later ticks.
    while (nextPiece_ < image.size() && queue.pending() < QueuedPieces) {
        const qsizetype end = OsUpdateImage::pieceEnd(image, nextPiece_);
        MidiTraffic::sendSysex(midi_, image.mid(nextPiece_, end - nextPiece_));
        nextPiece_ = end;
    }
}

void OsUpdateWindow::watchSent()
{
    feed();
    const platform::OutputQueue& queue = midi_.client().output();
    // Polling continues while pieces remain unqueued or the queue is not yet idle.
    if (nextPiece_ < image_.size() || !queue.idle())
        return;
    sentWatchTimer_->stop();
    sending_ = false;
    // Clearing sending_ allows closing again; takeInTimer_ then starts closeTimer_.
    takeInTimer_->start();
}

void OsUpdateWindow::closeEvent(QCloseEvent* event)
{
    // The image is on its way: the warning stays until its last byte has left.
    if (sending_) {
        event->ignore();
        return;
    }
    // Cancels a pending start, so closing within the 500 ms delay sends nothing.
    startDelayTimer_->stop();
    QWidget::closeEvent(event);
}

// Escape goes through close, and so through the sending check.
void OsUpdateWindow::reject() { close(); }

OsUpdateChooser::OsUpdateChooser(MidiSession& midi, platform::UserNotice& notices, Chooser chooser,
               QWidget* parent)
    : QDialog(parent), midi_(midi), notices_(notices), chooser_(std::move(chooser))
{
    TransferDialog::frame(this, QStringLiteral("Vir 2 OS Update"), 399, 111, false, false);
    chooseButton_ = TransferDialog::button(this, QStringLiteral("OS Update From File..."), {32, 39, 211, 20});
    closeButton_ = TransferDialog::button(this, QStringLiteral("Cancel"), {264, 38, 75, 20});
    connect(chooseButton_, &QPushButton::clicked, this, [this] {
        const QByteArray bytes = chooseUpdate();
        // chosenName_ is filled by chooseUpdate, so it is read only after that call.
        updateFromFile(chosenName_, bytes);
    });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

QByteArray OsUpdateChooser::chooseUpdate()
{
    QByteArray bytes;
    chosenName_.clear();
    // With no Chooser the result stays empty; a false answer clears any bytes written.
    if (chooser_ && !chooser_(&chosenName_, &bytes))
        bytes.clear();
    return bytes;
}

void OsUpdateChooser::updateFromFile(const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !DataFiles::sysexFileFits(notices_, bytes))
        return;
    auto* sender = new OsUpdateWindow(midi_, notices_, name, bytes, this);
    // Blocks until the sending window closes, then the chooser closes.
    sender->exec();
    close();
}


void OsUpdateChooser::run(MidiSession& midi, platform::UserNotice& notices, const Chooser& chooser)
{
    auto* chooserWindow = new OsUpdateChooser(midi, notices, chooser);
    // Built without a parent; application modality blocks other windows until exec returns.
    chooserWindow->setWindowModality(Qt::ApplicationModal);
    chooserWindow->exec();
}
