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

// "Raw sysex dumping utility.": sends the operating-system image it is given to the
// instrument. It shows the file's name and size; "Start" asks first when the file does not look
// like SysEx, and refuses a file holding a message longer than the MIDI service carries, before
// anything is sent. The image leaves unchanged, cut at F0/F7 into messages that go whole, each
// with its pause, through the output queue; the messages are queued a few at a time as the
// queue empties, so the image is never held twice. The warning stays on screen until the last
// byte has left, then the window waits for the instrument (takeInTimer, closeTimer) and closes.
//
// Created by the update chooser, modal, discarded when closed.
class OsUpdateWindow final : public QDialog {
public:
    OsUpdateWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const QString& fileName,
                   const QByteArray& image, QWidget* parent = nullptr);

    QLabel* statusLabel() const { return statusLabel_; }
    QLabel* fileLabel() const { return fileLabel_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QTimer* startDelayTimer() const { return startDelayTimer_; }     // 500 ms from "Start" to the first byte
    QTimer* sentWatchTimer() const { return sentWatchTimer_; } // watches the output queue empty
    QTimer* takeInTimer() const { return takeInTimer_; }   // the instrument takes the image in
    QTimer* closeTimer() const { return closeTimer_; }     // then the window closes

    // True from the first byte queued until the last has left.
    bool sending() const { return sending_; }

    void startPressed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void opened();
    void sendImage();
    // Queues the image's next pieces while the output queue holds fewer than a few.
    void feed();
    void watchSent();

    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;
    const QByteArray image_;
    QLabel* statusLabel_;
    QLabel* fileLabel_;
    QLabel* progressLabel_;
    QLabel* sizeLabel_;
    QPushButton* startButton_;
    QPushButton* closeButton_;
    QTimer* startDelayTimer_;
    QTimer* sentWatchTimer_;
    QTimer* takeInTimer_;
    QTimer* closeTimer_;
    bool opened_ = false;
    bool sending_ = false;
    qsizetype nextPiece_ = 0; // where the image's next piece to queue begins
};

// "Vir 2 OS Update": the chooser of the update file.
class OsUpdateChooser final : public QDialog {
public:
    // How the "OS Update From File..." button obtains a file: its name and bytes; false when
    // none was chosen. Handed by the part of the application that owns the file dialogs.
    using Chooser = std::function<bool(QString* name, QByteArray* bytes)>;

    // Shows the OS update chooser modally; returns when it has closed.
    static void run(MidiSession& midi, EditSession& session, platform::UserNotice& notices, const Chooser& chooser);

    OsUpdateChooser(MidiSession& midi, EditSession& session, platform::UserNotice& notices, Chooser chooser,
           QWidget* parent = nullptr);

    // The chosen file's bytes (empty when none was chosen or the file is empty).
    QByteArray chooseUpdate();
    // The update of a chosen file: an empty one leaves the chooser open, and so does one too
    // large for a SysEx file (the user is told); otherwise the sender runs modally with the
    // image, and the chooser closes after it.
    void updateFromFile(const QString& name, const QByteArray& bytes);

    QPushButton* chooseButton() const { return chooseButton_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;
    Chooser chooser_;
    QPushButton* chooseButton_;
    QPushButton* closeButton_;
    QString chosenName_;
};

