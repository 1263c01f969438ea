#pragma once
#include "controls/OwnedWindow.h"
#include "midi/ReceiveSink.h"
#include "midi/TransferKind.h"
#include "transfer/ui/BankTransferWindow.h"

class EditSession;
class MidiSession;
namespace platform {
class UserNotice;
}
class QTimer;

// "Receive": fetches one bank of 99 programs, or the four user banks in a row, from the
// instrument into the bank image, one program dump request at a time. The program dump receiver
// drives the run through the ReceiveSink hooks while the window is receiving (from "Start" until
// the window closes): it takes only the dump of the slot last requested, stores it and asks for
// the next one through requestNext. The pacing slider keeps its value in the edit session's flags.
// Every request, the first and every retry included, starts the
// 1200 ms time-out, after which the user is asked whether to request again.
//
// A single instance, modal, created on first use and discarded when closed.
class BankReceiveWindow final : public BankTransferWindow, public ReceiveSink {
public:
    // Chooses what the bank transfer of the MIDI session moves and opens the window for it (made
    // in `window` when there is none); None opens nothing.
    static void showWindow(OwnedWindow<BankReceiveWindow>& window, MidiSession& midi, TransferKind kind);
    ~BankReceiveWindow() override;

    // --- ReceiveSink ---
    bool receiving() const override { return receiving_; }
    void setStatus(const QString& text) override;
    void setProgress(int value) override;
    void requestNext(DumpRequest request, int bank, int program) override;
    void finishReceive() override;

    // The timers of the next request and of the time-out.
    QTimer* requestTimer() const { return requestTimer_; }
    QTimer* timeoutTimer() const { return timeoutTimer_; }

    static constexpr int TimeOutMs = 1200;

private:
    friend class OwnedWindow<BankReceiveWindow>;
    BankReceiveWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices);

    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;

    void activated() override;
    void startPressed() override;
    void pacingChanged(int value) override;
    void closing() override;
    void sendRequest();
    void timedOut();
    void sendStored();

    QTimer* requestTimer_;
    QTimer* timeoutTimer_;

    DumpRequest request_ = DumpRequest::Program;
    qint64 requestBank_ = 0;
    qint64 requestProgram_ = 0;
    bool receiving_ = false;
    bool asking_ = false;
    bool closed_ = false;
};
