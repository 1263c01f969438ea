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

    // The timers' handlers, public so that tests drive them as the timers do: a tick of the
    // show (the sixth ends it), a step of the credits, the close after the show.
    void showTick();
    void creditsTick();
    void closeTick();

    // The show's timer (400 ms, repeating from showSplash), the credits' (30 ms, repeating from
    // creation) and the close's (150 ms, once).
    QTimer& showTimer() { return showTimer_; }
    QTimer& creditsTimer() { return creditsTimer_; }
    QTimer& closeTimer() { return closeTimer_; }
    // Ticks of the show's timer so far.
    int showTicks() const { return showTicks_; }
    // Where the splash picture's top-left corner stands in the panel.
    QPoint picturePlace() const { return picturePlace_; }
    // How far the credits have scrolled, and the credits.
    int creditsOffset() const { return creditsOffset_; }
    const QStringList& creditLines() const { return creditLines_; }
    // The composed splash while it shows, and the credits display last drawn (both null once
    // the show is over).
    const QImage& splashPicture() const { return splashPicture_; }
    const QImage& creditsPicture() const { return creditsPicture_; }

    // The notice line drawn under the splash picture.
    static QString noticeText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr int CreditsLeft = SplashPictures::CreditsDisplay.left();
    static constexpr int CreditsTop = SplashPictures::CreditsDisplay.top();
    static constexpr int CreditsWidth = SplashPictures::CreditsDisplay.width();
    static constexpr int CreditsHeight = SplashPictures::CreditsDisplay.height();

    bool buildSplash();
    void drawCredits(QPainter& g);
    void bringMainWindowToFront();

    QWidget* mainWindow_;
    std::function<void()> startEditBufferRequest_;
    QTimer showTimer_;
    QTimer creditsTimer_;
    QTimer closeTimer_;
    int showTicks_ = 0;
    QPoint picturePlace_;
    int creditsOffset_ = 0;
    QStringList creditLines_;
    QImage splashPicture_;
    QImage creditsPicture_; // the credits display, 166 x 60
};
