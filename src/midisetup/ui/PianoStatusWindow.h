#pragma once
#include "controls/OwnedWindow.h"
#include <QTimer>
#include <QWidget>

class MidiSession;
class QLabel;

// The computer-keyboard piano's small status window: a new octave or velocity, shown for one
// second at the centre of the screen. Keys typed while it shows keep playing the piano. It does
// not take the keyboard from the window the user types in. The piano is the MIDI session's.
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

private:
    friend class OwnedWindow<PianoStatusWindow>;
    explicit PianoStatusWindow(MidiSession& midi);
    MidiSession& midi_;
    QLabel* statusLabel_ = nullptr;
    QTimer hideTimer_;
};
