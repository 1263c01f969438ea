#pragma once
#include "Waits.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class QFileDialog;
class QMenu;

// Answers the modal boxes and pop-up menus a test runs into, from a timer, so a test can drive
// code that asks the user. Queue the answers in the order the boxes will appear, then run the
// code under test:
//
//   ModalAnswerer answers;
//   answers.clickButton("&OK");                 // next modal box: click its OK button
//   answers.chooseMenuItem("Channel 10");       // next pop-up menu: choose that item
//   answers.chooseFile(path);                   // next file dialog: choose that file
//   runTheCode();
//   EXPECT_TRUE(answers.allAnswered());
//
// Watchdog: a box or menu that shows while no answer is queued, an answer that cannot be given
// (no such button or item), or a box still open `watchdogMs` after it appeared is closed by
// force (Cancel/Escape) and fails the test; so a test never hangs on a modal loop.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(int watchdogMs = GenerousWaitMs, QObject* parent = nullptr);
    ~ModalAnswerer() override;

    // --- answers for the next modal box (a modal dialog or message box) ---
    // Clicks the visible button whose text is `text` ("&OK" and "OK" both match "&OK").
    void clickButton(const QString& text);
    // Sends a key to the box (Qt::Key_Return answers its default button, Qt::Key_Escape).
    void pressKey(int key);
    // Closes the box the way the window manager's close does.
    void closeWindow();
    // Anything else: the function gets the box and must close it.
    void handleModal(std::function<void(QWidget* box)> action);
    // Chooses the file at `path` in a file dialog, as typing it into the dialog's file-name field
    // and pressing Open or Save would: an absolute path takes the dialog to the file's folder, a
    // bare name stays in the dialog's folder and gets its default suffix when it has none. The
    // name goes into the field whether or not the field has the keyboard focus, and the dialog
    // is accepted once it reports that file as its choice; `look`, when given, sees the dialog
    // as it showed. Whatever the accept shows in turn (a question, "File not found") is a box
    // of its own, answered by the next queued answer.
    void chooseFile(const QString& path, std::function<void(QFileDialog* dialog)> look = {});

    // --- answers for the next pop-up menu ---
    // Chooses the item with that text (mnemonic marks ignored), as a click on it would.
    void chooseMenuItem(const QString& text);
    // Dismisses the menu without a choice.
    void dismissMenu();

    // A modal window the test drives itself (a transfer window, say): never taken for a box to
    // answer, while the boxes it opens are.
    void driveItself(QWidget* window) { ownWindows_.push_back(window); }

    // Whether every queued answer has been given.
    bool allAnswered() const { return pending_.empty(); }
    int pendingCount() const { return static_cast<int>(pending_.size()); }

    // What the boxes and menus showed, in order: for a box the texts of its visible labels
    // joined by "\n", for a menu its items ("-" for a separator, "[x] " before a checked item)
    // joined by "\n".
    const QStringList& seen() const { return seen_; }
    // Visible button texts of the last box answered, left to right.
    const QStringList& lastButtons() const { return lastButtons_; }
    // How each box looked, in the order they showed: its text (as seen() has it), its window
    // title and its visible button texts, left to right.
    struct BoxLook {
        QString text;
        QString title;
        QStringList buttons;
        // The button texts without their mnemonic marks, in alphabetical order: the buttons a
        // box offers, whatever order the platform shows them in.
        QStringList buttonSet() const
        {
            QStringList set = buttons;
            for (QString& b : set)
                b.remove(QLatin1Char('&'));
            set.sort();
            return set;
        }
    };
    const QList<BoxLook>& boxLooks() const { return boxLooks_; }
    // A picture of the last box, taken just before it was answered (for PNGs of failures).
    QWidget* lastBox() const { return lastBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Modal, Menu };
    struct Answer {
        Kind kind;
        QString describe;
        std::function<bool(QWidget*)> act; // false: could not be given
        // An answer given in two steps: after `act`, looked at on every poll until it reports
        // the answer given (an empty text), else what it still waits for.
        std::function<QString(QWidget*)> finish = {};
    };

    void poll();
    bool focusSettled(QMenu* menu);
    void answerModal(QWidget* box);
    void answerMenu(QMenu* menu);
    void tryFinishing(QWidget* box);
    void forceClose(QWidget* w, const QString& why);

    std::deque<Answer> pending_;
    QList<QPointer<QWidget>> ownWindows_;
    QStringList seen_;
    QStringList lastButtons_;
    QList<BoxLook> boxLooks_;
    QPointer<QWidget> lastBox_;
    static constexpr int FocusWaitMs = 1000;
    QPointer<QWidget> current_;     // the box or menu being watched
    QPointer<QWidget> waiting_;     // a menu shown, not yet answered: waits for the platform's focus
    qint64 waitingSinceMs_ = 0;
    qint64 currentSinceMs_ = 0;
    bool currentAnswered_ = false;
    Answer finishing_{};            // the current box's answer while its second step waits
    QString finishingWaits_;        // ... and what it waits for
    int watchdogMs_;
    QTimer timer_;
};
