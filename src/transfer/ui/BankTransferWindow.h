#pragma once
#include "controls/ui/ActivatedWindow.h"

#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;

// What the bank receive and transmit windows share: a modal window with a minimise box,
// discarded when it closes, holding top to bottom what is moved (bold, centred), the progress
// bar, the status line, the pacing slider (tens of milliseconds between two programs) with its
// label, "Close" and "Start" (the default button). "Start" runs startPressed, a move of the
// slider pacingChanged; "Close", the close box and Escape close the window once mayClose allows
// it, and closing it runs closing. Showing the window runs activated (once for the showing and
// the activation it brings), and so does each later activation of it (also a return from another
// window or application).
class BankTransferWindow : public ActivatedWindow<QDialog> {
public:
    // The window's controls.
    QLabel* kindLabel() const { return kindLabel_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QLabel* statusLabel() const { return statusLabel_; }
    QSlider* pacingSlider() const { return pacingSlider_; }
    QLabel* pacingLabel() const { return pacingLabel_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* startButton() const { return startButton_; }

protected:
    // Where a window puts its controls, and the ranges of its progress bar and slider.
    struct Layout {
        QString title;
        QSize size;
        QRect kind, progress, status, slider, pacing, close, start;
        int progressMaximum;
        int pacingMinimum;
        int pacingPageStep;
    };
    explicit BankTransferWindow(const Layout& layout);

    virtual void startPressed() = 0;
    virtual void pacingChanged(int value) = 0;
    virtual void closing() = 0;
    // Whether the window closes when asked to (a window may first ask the user); the default
    // always closes. The window may be destroyed while this runs: the caller then does nothing.
    virtual bool mayClose() { return true; }

    // Puts the pacing into the slider. pacingChanged follows only when that moves the slider, as
    // after a move by the user; until the first move the label shows ":" and the programs keep
    // the timer's design period.
    void showPacing(int value);
    // Shows the pacing in its label ("<ms> mS") and gives the timer that paces the programs a
    // period just over it.
    void pacePrograms(int value, QTimer* timer);

    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape closes the window like its close box

private:
    QLabel* kindLabel_;
    QProgressBar* progressBar_;
    QLabel* statusLabel_;
    QSlider* pacingSlider_;
    QLabel* pacingLabel_;
    QPushButton* closeButton_;
    QPushButton* startButton_;
};
