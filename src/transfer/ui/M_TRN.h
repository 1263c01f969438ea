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

// "Transmit": sends the bank send queue (VUD_Format::Q_BANK_Q, filled by the opener, who also
// sets MidiSession::Receive_TYPE) to the instrument, one program dump per tick of Timer1. A
// tick sends only when the output queue has let the previous dump go, so the window follows the
// wire and says "Sent!" once the last dump has left. The status line names each dump by its own
// slot and by the name the dump carries.
//
// A single instance, modal, created on first use and discarded when closed. Closing redraws the
// edit session's user banks and ends the transfer state.
//
// The opener may ask to hear how the transmit ended: whenDone(true) once the window reports the
// queue sent, whenDone(false) when it closes before that (a cancel, or a transfer that stopped).
// Each opener hears exactly once.
class M_TRN final : public QDialog, public SingleWindow<M_TRN> {
public:
    using WhenDone = std::function<void(bool sent)>;
    static void ShowMe(MidiSession& midi, EditSession& session, WhenDone whenDone = {});
    ~M_TRN() override;

    QLabel* SType() const { return sType_; }
    QProgressBar* PBar() const { return pBar_; }
    QLabel* Stat() const { return stat_; }
    QSlider* HSms() const { return hSms_; }
    QLabel* SSms() const { return ssMs_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* StartCom() const { return startCom_; }
    QTimer* Timer1() const { return timer1_; }

    // The queue position of the next dump (1 at "Start").
    qint64 TRNINcR = 1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class SingleWindow<M_TRN>;
    M_TRN(MidiSession& midi, EditSession& session);

    MidiSession& midi_;
    EditSession& session_;

    void Event_Activate();
    void StartCom_Click();
    void Timer1_Action();
    void HSms_ValueChanged(int value);
    void Event_Close();
    void finish(const QString& text);
    void reportDone(bool sent);

    QLabel* sType_;
    QProgressBar* pBar_;
    QLabel* stat_;
    QSlider* hSms_;
    QLabel* ssMs_;
    QPushButton* pushButton1_;
    QPushButton* startCom_;
    QTimer* timer1_;
    bool closed_ = false;
    WhenDone whenDone_;
};
