#pragma once
#include "controls/OwnedWindow.h"
#include "transfer/ui/BankTransferWindow.h"

#include <functional>

class EditSession;
class MidiSession;
namespace platform {
class UserNotice;
}
class QTimer;

// "Transmit": sends the bank send queue (the MIDI session's BankTransfer::sendQueue, filled by
// the opener, who also chooses what the transfer moves) to the instrument, one program dump per
// tick of sendTimer. A tick sends only when the output queue has let the previous dump go, so
// the window follows the wire and says "Sent!" once the last dump has left; with an empty queue "Start" sends nothing
// and says so. The status line names each dump by its own slot and by the name the dump
// carries.
//
// A single instance, modal, created on first use and discarded when closed. Closing redraws the
// edit session's user banks and ends the transfer state. Closing while a transmit is part done
// (some of its dumps sent, some not) first asks the user whether to stop it, naming how many of
// how many were sent; nothing more is sent while the question is open. "&Cancel" keeps the window
// open and sending; "&OK" stops the transmit, tells how many programs went, and closes.
//
// The opener may ask to hear how the transmit ended: whenDone(true) once the window reports the
// queue sent, whenDone(false) when it closes before that (a cancel, or a transfer that stopped)
// or finds nothing to send. Each opener hears exactly once.
class BankTransmitWindow final : public BankTransferWindow {
public:
    using WhenDone = std::function<void(bool sent)>;
    // Shows the window (made when there is none) and brings it to the front.
    static void showWindow(OwnedWindow<BankTransmitWindow>& window, WhenDone whenDone = {});
    ~BankTransmitWindow() override;

    // The timer of the next dump.
    QTimer* sendTimer() const { return sendTimer_; }

private:
    friend class OwnedWindow<BankTransmitWindow>;
    BankTransmitWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices);

    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;

    void activated() override;
    void startPressed() override;
    // The pacing is the interval between two dumps.
    void pacingChanged(int value) override;
    void closing() override;
    bool mayClose() override;
    void sendNext();
    void finish(const QString& text);
    void reportDone(bool sent);

    // The dumps handed to the output queue since "Start", and how many the queue holds.
    qint64 dumpsSent() const;
    qint64 dumpsQueued() const;

    QTimer* sendTimer_;
    bool sending_ = false; // from "Start" until the transmit ends or is stopped
    bool closed_ = false;
    WhenDone whenDone_;
    qint64 nextDump_ = 1; // the queue position of the next dump (1 at "Start")
};
