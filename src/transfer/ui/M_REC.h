#pragma once
#include "controls/SingleWindow.h"
#include "midi/ReceiveSink.h"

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
// the next one through Fire_Req. The pacing slider keeps its value in the edit session's flags.
// Every request, the first and every retry included, starts the
// 1200 ms time-out, after which the user is asked whether to request again.
//
// A single instance, modal, created on first use and discarded when closed.
class M_REC final : public QDialog, public ReceiveSink, public SingleWindow<M_REC> {
public:
    // Opens the window for a transfer type (1-4 U1-U4, 5-8 F1-F4, 10 the user banks in a row);
    // any other type changes nothing more than MidiSession::Receive_TYPE.
    static void ShowMe(MidiSession& midi, EditSession& session, int type);
    ~M_REC() override;

    // --- ReceiveSink ---
    bool Receiving() const override { return receiving_; }
    void SetStat(const QString& text) override;
    void SetPBar(int value) override;
    void Fire_Req(int type, int bank, int program) override;
    void Close() override;

    // Controls, as the window's design names them.
    QLabel* SType() const { return sType_; }
    QProgressBar* PBar() const { return pBar_; }
    QLabel* Stat() const { return stat_; }
    QSlider* HScroll1() const { return hScroll1_; }
    QLabel* SSPanel1() const { return ssPanel1_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* StartCom() const { return startCom_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* TimerREC() const { return timerREC_; }

    static constexpr int TimeOutMs = 1200;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape closes the window like its close box

private:
    friend class SingleWindow<M_REC>;
    M_REC(MidiSession& midi, EditSession& session);

    MidiSession& midi_;
    EditSession& session_;

    void Event_Activate();
    void StartCom_Action();
    void Timer1_Action();
    void TimerREC_Action();
    void HScroll1_ValueChanged(int value);
    void Event_Close();
    void sendStored();

    QLabel* sType_;
    QProgressBar* pBar_;
    QLabel* stat_;
    QSlider* hScroll1_;
    QLabel* ssPanel1_;
    QPushButton* pushButton1_;
    QPushButton* startCom_;
    QTimer* timer1_;
    QTimer* timerREC_;

    qint64 FireReq = 0;
    qint64 FireHH = 0;
    qint64 FireLL = 0;
    bool receiving_ = false;
    bool asking_ = false;
    bool closed_ = false;
};
