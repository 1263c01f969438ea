#pragma once
#include "controls/SingleWindow.h"
#include <QDialog>

#include <functional>

class EditSession;
class MidiSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;

// "Transmit": sends the bank send queue (the MIDI session's BankTransfer::sendQueue, filled by
// the opener, who also chooses what the transfer moves) to the instrument, one program dump per
// tick of sendTimer. A tick sends only when the output queue has let the previous dump go, so
// the window follows the wire and says "Sent!" once the last dump has left; with an empty queue "Start" sends nothing
// and says so. The status line names each dump by its own slot and by the name the dump
// carries.
//
// A single instance, modal, created on first use and discarded when closed. Closing redraws the
// edit session's user banks and ends the transfer state.
//
// The opener may ask to hear how the transmit ended: whenDone(true) once the window reports the
// queue sent, whenDone(false) when it closes before that (a cancel, or a transfer that stopped)
// or finds nothing to send. Each opener hears exactly once.
class BankTransmitWindow final : public QDialog, public SingleWindow<BankTransmitWindow> {
public:
    using WhenDone = std::function<void(bool sent)>;
    static void showWindow(MidiSession& midi, EditSession& session, WhenDone whenDone = {});
    ~BankTransmitWindow() override;

    QLabel* kindLabel() const { return kindLabel_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QLabel* statusLabel() const { return statusLabel_; }
    QSlider* intervalSlider() const { return intervalSlider_; }
    QLabel* intervalLabel() const { return intervalLabel_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* startButton() const { return startButton_; }
    QTimer* sendTimer() const { return sendTimer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class SingleWindow<BankTransmitWindow>;
    BankTransmitWindow(MidiSession& midi, EditSession& session);

    MidiSession& midi_;
    EditSession& session_;

    void activated();
    void startPressed();
    void sendNext();
    void intervalChanged(int value);
    void closing();
    void finish(const QString& text);
    void reportDone(bool sent);

    QLabel* kindLabel_;
    QProgressBar* progressBar_;
    QLabel* statusLabel_;
    QSlider* intervalSlider_;
    QLabel* intervalLabel_;
    QPushButton* closeButton_;
    QPushButton* startButton_;
    QTimer* sendTimer_;
    bool closed_ = false;
    WhenDone whenDone_;
    qint64 nextDump_ = 1; // the queue position of the next dump (1 at "Start")
};
