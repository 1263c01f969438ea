#pragma once
#include "controls/OwnedWindow.h"
#include <QPointer>
#include <QTimer>
#include <QWidget>

class MidiSession;
class QLabel;

// The computer-keyboard piano's small status window: a new octave or velocity, shown for one
// second at the centre of the screen. While it shows it has the keyboard, and the keys typed then
// keep playing the piano through it; when it goes with the keyboard still its own, the window the
// user typed in has the keyboard again, which is no new activation of that window (KeyboardLoan).
// A keyboard the user took elsewhere meanwhile (another application) stays there. It stands above
// that window, so a modal dialog (the write dialog) leaves it the keys.
// The piano is the MIDI session's.
class PianoStatusWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the text in the window (made when there is none), for one second from now (a shown
    // window keeps showing for one second more).
    static void showStatus(OwnedWindow<PianoStatusWindow>& window, const QString& text);
    ~PianoStatusWindow() override;

    // The line that shows the text.
    QLabel* statusLabel() const { return statusLabel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class OwnedWindow<PianoStatusWindow>;
    explicit PianoStatusWindow(MidiSession& midi);
    // Shows the window with the keyboard, standing above the window that had it.
    void takeKeyboard();
    MidiSession& midi_;
    QLabel* statusLabel_ = nullptr;
    QTimer hideTimer_;
    QPointer<QWidget> typedIn_; // the window that had the keyboard before
};
