#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

#include <functional>

class EditSession;
class MidiSession;
class QLabel;
class QPushButton;
class QTimer;
namespace platform {
class UserNotice;
}

// "Raw sysex dumping utility.": sends the operating-system image (MidiSession::SYSEXSTR) to the
// instrument. It shows the file's name and size; "Start" asks first when the file does not look
// like SysEx, and refuses a file holding a message longer than the MIDI service carries, before
// anything is sent. The image leaves unchanged, cut at F0/F7 into messages that go whole, each
// with its pause, through the output queue; the messages are queued a few at a time as the
// queue empties, so the image is never held twice. The warning stays on screen until the last
// byte has left, then the window waits for the instrument (Timer30, TimerE) and closes.
//
// Created by the update chooser, modal, discarded when closed.
class M_UP final : public QDialog {
public:
    M_UP(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const QString& fileName,
         QWidget* parent = nullptr);

    QLabel* Stat() const { return stat_; }
    QLabel* Stat1() const { return stat1_; }
    QLabel* Stat11() const { return stat11_; }
    QLabel* FileLine() const { return file_; }
    QPushButton* StartCom() const { return startCom_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QTimer* Timer1() const { return timer1_; }     // 500 ms from "Start" to the first byte
    QTimer* TimerSent() const { return timerSent_; } // watches the output queue empty
    QTimer* Timer30() const { return timer30_; }   // the instrument takes the image in
    QTimer* TimerE() const { return timerE_; }     // then the window closes

    // True from the first byte queued until the last has left.
    bool Sending() const { return sending_; }

    void StartCom_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Event_Open();
    void SendOS();
    // Queues the image's next pieces while the output queue holds fewer than a few.
    void feed();
    void watchSent();

    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;
    QLabel* stat_;
    QLabel* file_;
    QLabel* stat11_;
    QLabel* stat1_;
    QPushButton* startCom_;
    QPushButton* pushButton1_;
    QTimer* timer1_;
    QTimer* timerSent_;
    QTimer* timer30_;
    QTimer* timerE_;
    bool opened_ = false;
    bool sending_ = false;
    qsizetype nextPiece_ = 0; // where the image's next piece to queue begins
};

// "Vir 2 OS Update": the chooser of the update file.
class ADOSUP final : public QDialog {
public:
    // How the "OS Update From File..." button obtains a file: its name and bytes; false when
    // none was chosen. Handed by the part of the application that owns the file dialogs.
    using Chooser = std::function<bool(QString* name, QByteArray* bytes)>;

    ADOSUP(MidiSession& midi, EditSession& session, platform::UserNotice& notices, Chooser chooser,
           QWidget* parent = nullptr);

    // The chosen file's bytes (empty when none was chosen or the file is empty).
    QByteArray OpenUpdate();
    // The update of a chosen file: an empty one leaves the chooser open, and so does one too
    // large for a SysEx file (the user is told); otherwise the image becomes
    // MidiSession::SYSEXSTR, the sender runs modally, and the chooser closes after it.
    void UpdateFromFile(const QString& name, const QByteArray& bytes);

    QPushButton* PushBut() const { return pushBut_; }
    QPushButton* PushButton1() const { return pushButton1_; }

private:
    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;
    Chooser chooser_;
    QPushButton* pushBut_;
    QPushButton* pushButton1_;
    QString chosenName_;
};

namespace VUD_FileL_Module {
// Shows the OS update chooser modally; returns when it has closed.
void OSUPDATER(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const ADOSUP::Chooser& chooser);
} // namespace VUD_FileL_Module
