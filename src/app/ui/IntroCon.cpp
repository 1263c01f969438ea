/*
 * Shows the splash panel laid over the main window. ShowIntro masks the keyboard picture, writes
 * the version and notice text on it, centres it and shows it. TimerCredit repaints the credits
 * strip every 30 ms while CR advances. After six 400 ms ticks of TimerStart, both timers stop, the
 * main window comes forward and TimerClose starts; its single 150 ms shot hides the panel and
 * calls startTimer1. Without pictures, ShowIntro skips the splash but still calls startTimer1.
 */
#include "app/ui/IntroCon.h"

#include "app/App.h"
#include "app/Credits.h"
#include "app/ui/SplashPictures.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

using SplashPictures::newPicture;

SplashPanel::Factory IntroCon::factory()
{
    return [](QWidget* mainWindow, std::function<void()> startTimer1) -> SplashPanel* {
        return new IntroCon(mainWindow, std::move(startTimer1));
    };
}

IntroCon::IntroCon(QWidget* mainWindow, std::function<void()> startTimer1)
    : SplashPanel(mainWindow)
    , mainWindow_(mainWindow)
    , startTimer1_(std::move(startTimer1))
{
    setObjectName(QStringLiteral("IntroPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setVisible(false);
    // Hidden and off screen until ShowIntro gives it the whole window.
    setGeometry(-42, 101, 36, 52);
    SplashPictures::ensureRegistered();
    NSS = ModelSelect::GetCredits();

    TimerStart.setInterval(400);
    TimerCredit.setInterval(30);
    TimerClose.setInterval(150);
    TimerClose.setSingleShot(true);
    connect(&TimerStart, &QTimer::timeout, this, &IntroCon::TimerStart_Action);
    connect(&TimerCredit, &QTimer::timeout, this, &IntroCon::TimerCredit_Action);
    connect(&TimerClose, &QTimer::timeout, this, &IntroCon::TimerClose_Action);
    // Only the credits timer starts here, so CR already advances before ShowIntro; TimerStart
    // waits for ShowIntro.
    TimerCredit.start();
}

QString IntroCon::noticeText()
{
    return QStringLiteral("Editor and librarian for the Vir 2");
}

bool IntroCon::InitSplash()
{
    const QPixmap& splash = _x_Vir2_splash_kbd::Vir2_splash_kbd();
    const QPixmap& mask = _x_VIR2_SplashScreen_mask::VIR2_SplashScreen_mask();
    if (splash.isNull() || mask.isNull())
        return false;
    const qreal ratio = splash.devicePixelRatio();
    const QSize size = splash.deviceIndependentSize().toSize();

    CreditPic = newPicture(QSize(CreditsWidth, CreditsHeight), ratio);
    Pic = newPicture(size, ratio);
    {
        QPainter p(&Pic);
        p.drawPixmap(0, 0, splash);
    }
    // The mask: black keeps a pixel, white clears it, grey lets it partly through.
    QImage maskImage = mask.toImage().convertToFormat(QImage::Format_ARGB32);
    // Scaled to the picture's pixel size, so each mask pixel lines up with one scan-line pixel
    // whatever the device pixel ratio.
    maskImage = maskImage.scaled(Pic.size());
    for (int y = 0; y < Pic.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Pic.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(maskImage.constScanLine(y));
        for (int x = 0; x < Pic.width(); ++x) {
            // Black (gray 0) gives keep 255 and the pixel stays; white gives 0 and clears it; gray
            // 128 keeps 127/255 of each channel, alpha included.
            const int keep = 255 - qGray(m[x]);
            const QRgb c = line[x];
            line[x] = qRgba(qRed(c) * keep / 255, qGreen(c) * keep / 255, qBlue(c) * keep / 255,
                            qAlpha(c) * keep / 255);
        }
    }

    QPainter p(&Pic);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    auto centred = [&p, &size](const QString& text, int baseline) {
        const int tw = p.fontMetrics().horizontalAdvance(text);
        // Centred on the device-independent width, then shifted 160 to the left; width 600 and
        // text width 100 give x 90.
        PanelLook::drawText(p, QPointF(int((size.width() - tw) / 2 - 160), baseline), text);
    };
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 10, true));
    centred(QStringLiteral("Version. ") + App::versionText(), 126);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 12, false));
    centred(noticeText(), 277);
    return true;
}

void IntroCon::ShowIntro(int width, int height)
{
    if (!InitSplash()) {
        // No splash without its pictures, but the start goes on: the first request still goes out.
        bringMainWindowToFront();
        if (startTimer1_)
            startTimer1_();
        return;
    }
    const QSize size = Pic.deviceIndependentSize().toSize();
    // A 500-wide picture in an 800-wide area gives Picleft 150; a picture larger than the area
    // gets a negative offset.
    Picleft = (width - size.width()) / 2;
    Pictop = (height - size.height()) / 2;
    setGeometry(0, 0, width, height);
    TimerStart.start();
    raise();
    setVisible(true);
}

void IntroCon::HideMe()
{
    setVisible(false);
    setGeometry(-100, -1000, 10, 10);
}

void IntroCon::TimerStart_Action()
{
    // The sixth tick, about 2.4 s after ShowIntro, ends the intro.
    ++g3;
    if (g3 != 6)
        return;
    TimerStart.stop();
    TimerCredit.stop();
    TimerClose.start();
    bringMainWindowToFront();
}

void IntroCon::TimerClose_Action()
{
    // startTimer1 runs only once the panel is hidden, 150 ms after the main window came forward.
    setVisible(false);
    if (startTimer1_)
        startTimer1_();
}

void IntroCon::TimerCredit_Action()
{
    // Requests a repaint of the credits strip alone, in widget coordinates.
    update(Picleft + CreditsLeft, Pictop + CreditsTop, CreditsWidth, CreditsHeight);
    // The cast truncates, so each tick adds 3 while CR is a non-negative whole number: 0 becomes
    // 3, then 6.
    CR = int(CR + 3.5);
}

void IntroCon::bringMainWindowToFront()
{
    if (!mainWindow_)
        return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

void IntroCon::DrawCredits(QPainter& g)
{
    // The background of the credits is the very part of the splash they cover.
    CreditPic = SplashPictures::creditsPicture(QRect(CreditsLeft, CreditsTop, CreditsWidth, CreditsHeight), NSS, CR);
    g.drawImage(QPointF(Picleft + CreditsLeft, Pictop + CreditsTop), CreditPic);
}

void IntroCon::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!Pic.isNull())
        g.drawImage(QPointF(Picleft, Pictop), Pic);
    DrawCredits(g);
}

void IntroCon::mousePressEvent(QMouseEvent* event)
{
    // The splash takes every press, so nothing under it is touched.
    event->accept();
}
