#pragma once
#include "editor/SplashPanel.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// The splash panel, the topmost control of the main window. Shortly after the window opens it
// covers the window with the splash picture (version and notice drawn in, the credits scrolling
// in a small display); about two and a half seconds later it brings the window to the front,
// hides itself and starts the window's first request for the instrument's edit buffer.
class IntroCon : public SplashPanel {
    Q_OBJECT
public:
    // `startTimer1` starts the main window's edit-buffer request timer.
    IntroCon(QWidget* mainWindow, std::function<void()> startTimer1);

    // The main window's factory of this panel as its splash.
    static SplashPanel::Factory factory();

    // Builds the splash, centres it in a window of width x height, covers the window and starts
    // the show. Without its pictures there is no splash: the window is brought to the front and
    // the edit-buffer request starts at once.
    void ShowIntro(int width, int height) override;
    // Hides the panel and parks it; the timers go on.
    void HideMe() override;

    void TimerStart_Action();
    void TimerCredit_Action();
    void TimerClose_Action();

    QTimer TimerStart;  // 400 ms, repeating from ShowIntro
    QTimer TimerCredit; // 30 ms, repeating from creation
    QTimer TimerClose;  // 150 ms, once

    int g3 = 0;       // ticks of TimerStart so far
    int Picleft = 0;
    int Pictop = 0;
    int CR = 0;       // scroll offset of the credits
    QStringList NSS;  // the credits
    QImage Pic;       // the composed splash
    QImage CreditPic; // the credits display, 166 x 60

    static constexpr int CreditsLeft = 350;
    static constexpr int CreditsTop = 200;
    static constexpr int CreditsWidth = 166;
    static constexpr int CreditsHeight = 60;

    // The notice line drawn under the splash picture.
    static QString noticeText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool InitSplash();
    void DrawCredits(QPainter& g);
    void bringMainWindowToFront();

    QWidget* mainWindow_;
    std::function<void()> startTimer1_;
};
