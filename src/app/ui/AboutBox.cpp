/*
 * Builds and runs the about box. The constructor lays out fixed-position labels, the OK picture
 * button and an empty credits area, then starts a 120 ms timer. Each tick of scrollCredits has
 * SplashPictures draw the credits at the current offset into creditsPicture_. paintEvent draws the
 * black background, the front-panel picture, the version and that image on top. The box filters
 * its own link label's events, so a press on the link opens the project page.
 */
#include "app/ui/AboutBox.h"

#include "app/App.h"
#include "app/Credits.h"
#include "app/ui/SplashPictures.h"
#include "controls/PageOpener.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#ifndef VIR2_PROJECT_PAGE
// With no page configured, projectPage() is an empty URL, the link shows empty text and a press on
// it does nothing.
#define VIR2_PROJECT_PAGE ""
#endif

namespace {

constexpr int Width = 700;
constexpr int Height = 373;
constexpr int PictureLeft = 20; // the picture stands this far right of the box's left edge
// The credits window, 166 x 59, within the picture's small dark display, so the credits scroll
// inside it.
const QRect CreditsArea(372, 213, 166, 59);

// The label gets its text colour through the palette's WindowText, and a translucent background so
// the black box shows through.
QLabel* makeLabel(QWidget* parent, const QRect& place, const QString& text, const QColor& colour,
                  const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

void AboutBox::showWindow(OwnedWindow<AboutBox>& window, bool modal)
{
    AboutBox* box = &window.instance();
    // Modality is set only while the box is hidden, before show(); a later non-modal call leaves
    // an already-modal box modal until it is closed and made again.
    if (modal && !box->isVisible())
        box->setWindowModality(Qt::ApplicationModal);
    box->show();
    box->raise();
    box->activateWindow();
}

QUrl AboutBox::projectPage()
{
    const QString configured = QString::fromUtf8(VIR2_PROJECT_PAGE);
    return configured.isEmpty() ? QUrl() : QUrl(configured);
}

// A local-file page is shown as a phrase instead of its path; any other page shows its full URL
// text.
QString AboutBox::projectPageText()
{
    const QUrl page = projectPage();
    if (page.isLocalFile())
        return QStringLiteral("the project's README");
    return page.toString();
}

QString AboutBox::noticeText()
{
    return QStringLiteral("Not made or endorsed by the instrument's maker.");
}


AboutBox::AboutBox(PageOpener& pages)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), pages_(pages)
{
    // Closing deletes the widget, so its timer and images go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(Width, Height);
    // The pictures must be registered before the first scrollCredits call asks SplashPictures for
    // the credits image.
    SplashPictures::ensureRegistered();

    const QFont system12 = PanelLook::font(QStringLiteral("System"), 12);
    supportCaption_ = makeLabel(this, QRect(0, 284, 298, 21), QStringLiteral("For software support and updates visit:"),
                                QColor(0xFF, 0xFF, 0xFF), system12);
    QFont link = PanelLook::font(QStringLiteral("System"), 14, true);
    link.setUnderline(true);
    pageLink_ = makeLabel(this, QRect(0, 308, 298, 21), QString(), QColor(0x8C, 0xC6, 0xFF), link);
    pageLink_->setCursor(Qt::PointingHandCursor);
    pageLink_->installEventFilter(this);

    okButton_ = new PictureButton(this);
    okButton_->setGeometry(576, 337, 64, 18);
    // The button's face and caption are set when it signals that it has opened, not here.
    connect(okButton_, &PictureButton::opened, this, [this] {
        okButton_->setUp(QString(), PictureButton::Face::TallKey);
        okButton_->setCaption(QStringLiteral("OK"));
    });
    connect(okButton_, &PictureButton::changed, this, &QWidget::close);

    creditsDisplay_ = new QWidget(this);
    creditsDisplay_->setGeometry(CreditsArea);
    // The credits area is only a placeholder; clicks pass through it, and the credits themselves
    // are painted by paintEvent.
    creditsDisplay_->setAttribute(Qt::WA_TransparentForMouseEvents);

    noticeLabel_ = makeLabel(this, QRect(0, 350, 299, 21), noticeText(), QColor(0xFF, 0xFF, 0xFF),
                             PanelLook::font(QStringLiteral("Arial"), 12));

    // Opening: the credits and the link.
    creditLines_ = Credits::creditLines();
    pageLink_->setText(projectPageText());
    // The tooltip always shows the full URL, even when the link text is the README phrase.
    pageLink_->setToolTip(projectPage().toString());

    creditsTimer_.setInterval(120);
    connect(&creditsTimer_, &QTimer::timeout, this, &AboutBox::scrollCredits);
    creditsTimer_.start();

    // Centred on the primary screen; with no screen, the box keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(Width / 2, Height / 2));
}

void AboutBox::openProjectPage()
{
    const QUrl page = projectPage();
    // An empty page, when none is configured, is ignored rather than handed to the page opener.
    if (page.isEmpty())
        return;
    pages_.open(page);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // The link opens on the press; where the mouse is released does not matter.
    if (watched == pageLink_ && event->type() == QEvent::MouseButtonPress) {
        openProjectPage();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AboutBox::scrollCredits()
{
    // The background is the part of the picture under the credits window: the picture stands
    // PictureLeft pixels to the right, so its area starts that much further left.
    creditsPicture_ = SplashPictures::creditsPicture(CreditsArea.translated(-PictureLeft, 0), creditLines_, creditsOffset_);
    // Only the credits rectangle is repainted on each tick, not the whole box.
    update(CreditsArea);
    ++creditsOffset_;
    // With the 15 lines the offset runs 0 to 15 * 14 = 210 and then restarts, so one cycle is 211
    // ticks, about 25.3 s at 120 ms. An empty list gives a limit of -15, so the offset goes back
    // to 0 on every tick.
    if (creditsOffset_ > 15 * (creditLines_.size() - 1))
        creditsOffset_ = 0;
}

void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0, 0, 0));
    const QPixmap& picture = Pictures::instrumentFrontPanel();
    // Without the picture only the black fill shows behind the text.
    if (!picture.isNull())
        g.drawPixmap(PictureLeft, 0, picture);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    g.drawText(QPointF(20, 20), QStringLiteral("Version. ") + App::versionText());
    // The credits image is drawn last so it covers the picture's display area; before the first
    // tick it is null and is skipped.
    if (!creditsPicture_.isNull())
        g.drawImage(CreditsArea.topLeft(), creditsPicture_);
}
