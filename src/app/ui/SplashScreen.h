#pragma once
#include "app/ui/SplashPictures.h"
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
class SplashScreen : public SplashPanel {
    Q_OBJECT
public:
    // `startEditBufferRequest` starts the main window's edit-buffer request timer.
    SplashScreen(QWidget* mainWindow, std::function<void()> startEditBufferRequest);

    // The main window's factory of this panel as its splash.
    static SplashPanel::Factory factory();

    // Builds the splash, centres it in a window of width x height, covers the window and starts
    // the show. Without its pictures there is no splash: the window is brought to the front and
    // the edit-buffer request starts at once.
    void showSplash(int width, int height) override;
    // Hides the panel and parks it; the timers go on.
    void hideSplash() override;

    void startTick();
    void creditsTick();
    void closeTick();

    QTimer startTimer;  // 400 ms, repeating from showSplash
    QTimer creditsTimer; // 30 ms, repeating from creation
    QTimer closeTimer;  // 150 ms, once

    int startTicks = 0;       // ticks of startTimer so far
    int pictureLeft = 0;
    int pictureTop = 0;
    int creditsOffset = 0;       // scroll offset of the credits
    QStringList creditLines;  // the credits
    QImage splashPicture;       // the composed splash
    QImage creditsImage; // the credits display, 166 x 60

    static constexpr int CreditsLeft = SplashPictures::CreditsDisplay.left();
    static constexpr int CreditsTop = SplashPictures::CreditsDisplay.top();
    static constexpr int CreditsWidth = SplashPictures::CreditsDisplay.width();
    static constexpr int CreditsHeight = SplashPictures::CreditsDisplay.height();

    // The notice line drawn under the splash picture.
    static QString noticeText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool buildSplash();
    void drawCredits(QPainter& g);
    void bringMainWindowToFront();

    QWidget* mainWindow_;
    std::function<void()> startEditBufferRequest_;
};
