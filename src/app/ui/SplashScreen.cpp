/*
 * Runs the start-up splash. The panel is created hidden and parked; showSplash composes the masked
 * splash picture and covers the main window, and three timers drive the show. The credits timer
 * runs from creation, repainting only the credits display and advancing the scroll. The show
 * timer's sixth tick stops both timers, brings the main window to the front and starts the close
 * timer, whose single tick hides the panel, drops both pictures and fires the edit-buffer request.
 * paintEvent draws the splash at picturePlace_ and recomposes the credits display over it on every
 * paint.
 */
#include "app/ui/SplashScreen.h"

#include "app/App.h"
#include "app/Credits.h"
#include "app/ui/SplashPictures.h"
#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QMouseEvent>
#include <QPainter>

using SplashPictures::newPicture;

SplashPanel::Factory SplashScreen::factory()
{
    return [](QWidget* mainWindow, std::function<void()> startEditBufferRequest) -> SplashPanel* {
        return new SplashScreen(mainWindow, std::move(startEditBufferRequest));
    };
}

SplashScreen::SplashScreen(QWidget* mainWindow, std::function<void()> startEditBufferRequest)
    : SplashPanel(mainWindow)
    , mainWindow_(mainWindow)
    , startEditBufferRequest_(std::move(startEditBufferRequest))
{
    setObjectName(QStringLiteral("IntroPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setVisible(false);
    // The panel stays small and off-screen until showSplash gives it the whole window.
    setGeometry(-42, 101, 36, 52);
    SplashPictures::ensureRegistered();
    creditLines_ = Credits::creditLines();

    showTimer_.setInterval(400);
    creditsTimer_.setInterval(30);
    closeTimer_.setInterval(150);
    closeTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &SplashScreen::showTick);
    connect(&creditsTimer_, &QTimer::timeout, this, &SplashScreen::creditsTick);
    connect(&closeTimer_, &QTimer::timeout, this, &SplashScreen::closeTick);
    // The credits timer starts here rather than in showSplash, so the scroll advances from
    // creation.
    creditsTimer_.start();
}

QString SplashScreen::noticeText()
{
    return QStringLiteral("Editor and librarian for the Vir 2");
}

bool SplashScreen::buildSplash()
{
    // Both pictures are drawn for this once and not kept: the splash holds the one it composes
    // from them, and only while it shows.
    const qreal ratio = PictureFactory::devicePixelRatio();
    QImage splash = PictureFactory::drawnPicture(PictureFile::instrumentFrontPanel(), ratio);
    QImage mask = PictureFactory::drawnPicture(PictureFile::splashMask(), ratio);
    // If either picture is missing there is no splash, and showSplash goes straight to the
    // request.
    if (splash.isNull() || mask.isNull())
        return false;
    const QSize size = splash.deviceIndependentSize().toSize();

    creditsPicture_ = newPicture(QSize(CreditsWidth, CreditsHeight), ratio);
    // Premultiplied format lets the loop below scale every channel by the same factor while
    // keeping colour no greater than alpha.
    splashPicture_ = std::move(splash).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The mask: black keeps a pixel, white clears it, grey lets it partly through.
    QImage maskImage = std::move(mask).convertToFormat(QImage::Format_ARGB32);
    // The mask is scaled in case its pixel size differs from the splash's, so the loop can index
    // both with the same x and y.
    maskImage = maskImage.scaled(splashPicture_.size());
    for (int y = 0; y < splashPicture_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(splashPicture_.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(maskImage.constScanLine(y));
        for (int x = 0; x < splashPicture_.width(); ++x) {
            // Grey 0 keeps everything (keep 255) and grey 255 clears everything; mid grey 128
            // gives keep 127, about half. Scaling all four channels is how a premultiplied pixel
            // fades.
            const int keep = 255 - qGray(m[x]);
            const QRgb c = line[x];
            line[x] = qRgba(qRed(c) * keep / 255, qGreen(c) * keep / 255, qBlue(c) * keep / 255,
                            qAlpha(c) * keep / 255);
        }
    }

    // The text is drawn after masking, so the mask never touches it.
    QPainter p(&splashPicture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    auto centred = [&p, &size](const QString& text, int baseline) {
        const int tw = p.fontMetrics().horizontalAdvance(text);
        // The text is centred across the picture and then shifted 160 to the left: width 660 and
        // text 100 wide give x 280 - 160 = 120.
        PanelLook::drawText(p, QPointF(int((size.width() - tw) / 2 - 160), baseline), text);
    };
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 10, true));
    centred(QStringLiteral("Version. ") + App::versionText(), 126);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 12, false));
    centred(noticeText(), 277);
    return true;
}

void SplashScreen::showSplash(int width, int height)
{
    if (!buildSplash()) {
        // No splash without its pictures, but the start goes on: the first request still goes out.
        bringMainWindowToFront();
        if (startEditBufferRequest_)
            startEditBufferRequest_();
        return;
    }
    const QSize size = splashPicture_.deviceIndependentSize().toSize();
    // This centres the picture: a 1000 x 700 window and a 660 x 300 picture give (170, 200), and a
    // smaller window gives negative coordinates.
    picturePlace_ = QPoint((width - size.width()) / 2, (height - size.height()) / 2);
    setGeometry(0, 0, width, height);
    showTimer_.start();
    raise();
    setVisible(true);
}

void SplashScreen::hideSplash()
{
    setVisible(false);
    // The panel is parked far outside its parent; its timers are not stopped.
    setGeometry(-100, -1000, 10, 10);
}

void SplashScreen::showTick()
{
    ++showTicks_;
    // With a 400 ms interval the sixth tick comes about 2.4 seconds after showSplash, and the
    // timer is stopped right after it.
    if (showTicks_ != 6)
        return;
    showTimer_.stop();
    creditsTimer_.stop();
    closeTimer_.start();
    bringMainWindowToFront();
}

void SplashScreen::closeTick()
{
    setVisible(false);
    // The show is over: its pictures go.
    splashPicture_ = QImage();
    creditsPicture_ = QImage();
    if (startEditBufferRequest_)
        startEditBufferRequest_();
}

void SplashScreen::creditsTick()
{
    // Only the credits display is repainted, in panel coordinates, not the whole splash.
    update(picturePlace_.x() + CreditsLeft, picturePlace_.y() + CreditsTop, CreditsWidth, CreditsHeight);
    // The int plus 3.5 is truncated, so each 30 ms tick scrolls 3 pixels.
    creditsOffset_ = int(creditsOffset_ + 3.5);
}

void SplashScreen::bringMainWindowToFront()
{
    if (!mainWindow_)
        return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

void SplashScreen::drawCredits(QPainter& g)
{
    // The background of the credits is the very part of the splash they cover.
    // The composed splash holds the picture's pixels under the credits display as they are.
    creditsPicture_ = SplashPictures::creditsPicture(splashPicture_, QRect(CreditsLeft, CreditsTop, CreditsWidth, CreditsHeight),
                                                     creditLines_, creditsOffset_);
    // The display is placed relative to picturePlace_ at the spot where it covers the same pixels
    // it was cropped from.
    g.drawImage(QPointF(picturePlace_ + QPoint(CreditsLeft, CreditsTop)), creditsPicture_);
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The splash is null before showSplash and after closeTick, but the credits are drawn either
    // way.
    if (!splashPicture_.isNull())
        g.drawImage(QPointF(picturePlace_), splashPicture_);
    drawCredits(g);
}

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    // The splash takes every press, so nothing under it is touched.
    event->accept();
}
