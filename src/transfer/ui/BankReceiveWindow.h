#pragma once
#include "controls/SingleWindow.h"
#include "midi/ReceiveSink.h"
#include "midi/TransferKind.h"

#include <QDialog>

class EditSession;
class MidiSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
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
class BankReceiveWindow final : public QDialog, public ReceiveSink, public SingleWindow<BankReceiveWindow> {
public:
    // Chooses what the bank transfer moves and opens the window for it; None opens nothing.
    static void showWindow(MidiSession& midi, EditSession& session, TransferKind kind);
    ~BankReceiveWindow() override;

    // --- ReceiveSink ---
    bool receiving() const override { return receiving_; }
    void setStatus(const QString& text) override;
    void setProgress(int value) override;
    void requestNext(DumpRequest request, int bank, int program) override;
    void finishReceive() override;

    // Controls, as the window's design names them.
    QLabel* kindLabel() const { return kindLabel_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QLabel* statusLabel() const { return statusLabel_; }
    QSlider* pacingSlider() const { return pacingSlider_; }
    QLabel* pacingLabel() const { return pacingLabel_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* startButton() const { return startButton_; }
    QTimer* requestTimer() const { return requestTimer_; }
    QTimer* timeoutTimer() const { return timeoutTimer_; }

    static constexpr int TimeOutMs = 1200;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape closes the window like its close box

private:
    friend class SingleWindow<BankReceiveWindow>;
    BankReceiveWindow(MidiSession& midi, EditSession& session);

    MidiSession& midi_;
    EditSession& session_;

    void activated();
    void startPressed();
    void sendRequest();
    void timedOut();
    void pacingChanged(int value);
    void closing();
    void sendStored();

    QLabel* kindLabel_;
    QProgressBar* progressBar_;
    QLabel* statusLabel_;
    QSlider* pacingSlider_;
    QLabel* pacingLabel_;
    QPushButton* closeButton_;
    QPushButton* startButton_;
    QTimer* requestTimer_;
    QTimer* timeoutTimer_;

    DumpRequest request_ = DumpRequest::Program;
    qint64 requestBank_ = 0;
    qint64 requestProgram_ = 0;
    bool receiving_ = false;
    bool asking_ = false;
    bool closed_ = false;
};
