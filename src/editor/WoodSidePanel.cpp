#include "editor/WoodSidePanel.h"

#include "controls/ui/PictureScrollBar.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "model/EditSession.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

void WoodSidePanel::drawWood(QPainter& p, QSize s, bool right)
{
    const QColor base(0x7a, 0x47, 0x22);
    p.fillRect(QRect(QPoint(0, 0), s), base);
    // The grain is pieces two pixels long. Drawn at a scale of 1 (the pixels are the picture's
    // own), they are set straight into an image that is then drawn whole, the same pixels as a
    // line each would give at a small part of the cost; at another scale each is drawn as a line.
    const bool straight = p.deviceTransform().isIdentity();
    QImage pixels;
    if (straight) {
        pixels = QImage(s, QImage::Format_RGB32);
        pixels.fill(base);
    }
    QRandomGenerator grain(right ? 0x5eed2u : 0x5eed1u); // the same grain on every run
    for (int x = 0; x < s.width(); ++x) {
        // Each column of the grain is lighter or darker, with slow waves along its length.
        const int shade = int(grain.bounded(28)) - 14;
        const qreal wave = 0.02 + grain.bounded(40) / 1000.0;
        const qreal phase = grain.bounded(628) / 100.0;
        for (int y = 0; y < s.height(); y += 2) {
            const int d = shade + int(10 * std::sin(phase + y * wave));
            const QColor colour(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d * 2 / 3, 0, 255),
                                std::clamp(base.blue() + d / 3, 0, 255));
            if (!straight) {
                p.setPen(colour);
                p.drawLine(x, y, x, y + 1);
                continue;
            }
            for (int row = y; row < std::min(y + 2, s.height()); ++row)
                reinterpret_cast<QRgb*>(pixels.scanLine(row))[x] = colour.rgb();
        }
    }
    if (straight)
        p.drawImage(0, 0, pixels);
    // Rounded edges: light on the outer side, shadow toward the window's body.
    QLinearGradient edge(0, 0, s.width(), 0);
    const QColor light(255, 230, 200, 60), dark(0, 0, 0, 120);
    edge.setColorAt(0.0, right ? dark : light);
    edge.setColorAt(0.25, QColor(0, 0, 0, 0));
    edge.setColorAt(0.75, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, right ? light : dark);
    p.fillRect(QRect(QPoint(0, 0), s), edge);
}

void WoodSidePanel::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::woodSideLeft(), QSize(Width, DesignHeight),
                                        [](QPainter& p, QSize s) { drawWood(p, s, false); });
        PictureFactory::registerPicture(PictureFile::woodSideRight(), QSize(Width, DesignHeight),
                                        [](QPainter& p, QSize s) { drawWood(p, s, true); });
    });
}

const EditStrip* WoodSidePanel::pageUp() const
{
    const EditStrip* page = window_.editStrip();
    return page && page->isVisibleTo(page->parentWidget()) ? page : nullptr;
}

int WoodSidePanel::pageRoom() const
{
    const EditStrip* page = pageUp();
    return height() - (page ? page->horizontalBarHeight() : 0);
}

int WoodSidePanel::pageNeeds() const
{
    const EditStrip* page = pageUp();
    return page ? page->y() + page->rowsHeight() : WoodSidePanel::DesignHeight;
}

WoodSidePanel::WoodSidePanel(EditorWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    registerPictures();
    setFocusPolicy(Qt::NoFocus);
    resize(WoodSidePanel::Width, DesignHeight);
    scroller_ = new PictureScrollBar(this);
    scroller_->setGeometry(3, ScrollerTop, 16, 400);
    scroller_->setVisible(false);
    scroller_->setOrientation(Qt::Vertical);
    scroller_->setMaximum(1);
    scroller_->setLargeStep(10);
    connect(scroller_, &PictureScrollBar::changed, this, &WoodSidePanel::scrollerMoved);
}

void WoodSidePanel::rearrangePage()
{
    // Laid out in place: hiding the page meanwhile would take its scroll bar out of the room the
    // side scroller measures, and the rows would be placed without their shift.
    EditStrip* page = window_.editStrip();
    page->showPage(page->shownPage());
}

int WoodSidePanel::shiftForScroller() const
{
    // The lower position moves the page up by what the window lacks of the page's height, so its
    // lowest row comes to rest right above the page's scroll bar; never down.
    return scroller_->value() < 1 ? 0 : std::min(0, pageRoom() - pageNeeds());
}

void WoodSidePanel::placeAtEdge()
{
    EditorWindow& w = window_;
    const int left = side_ != 0 ? w.bodyWidth() - WoodSidePanel::Width : 0;
    setGeometry(left, 0, 22, w.bodyHeight());
    if (w.editStrip()->rowShift() != 0) {
        w.editStrip()->setRowShift(0);
        // The scroller that made the shift goes back too (the left panel, placed first, would
        // otherwise leave the right one showing a shift that is gone).
        scroller_->setPosition(0);
        w.rightWood()->scroller()->setPosition(0);
        rearrangePage();
    }
}

void WoodSidePanel::redraw(bool erase)
{
    (void)erase; // the picture covers the whole panel
    update();
}

void WoodSidePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitScroller();
}

void WoodSidePanel::fitScroller()
{
    if (side_ <= 0)
        return;
    const int H = pageRoom();
    const int T = scroller_->y();
    if (H >= pageNeeds()) {
        scroller_->setVisible(false);
    } else if (H - T - 20 > 40) {
        scroller_->resize(scroller_->width(), H - T - 20);
        scroller_->setVisible(true);
    } else {
        scroller_->setVisible(false);
    }
    if (!window_.editStrip())
        return;
    // The room changes with the page's scroll bar too: a shift in force follows it, and the
    // rows of a page on show move at once, whether the shift comes, goes or changes.
    EditStrip* page = window_.editStrip();
    const int before = page->rowShiftInForce();
    page->setWindowTooLow(!scroller_->isHidden());
    if (page->windowTooLow())
        page->setRowShift(shiftForScroller());
    const int after = page->rowShiftInForce();
    if (after != before && page->isVisibleTo(page->parentWidget()))
        rearrangePage();
}

void WoodSidePanel::scrollerMoved()
{
    EditStrip* page = window_.editStrip();
    const int old = page->rowShift();
    page->setRowShift(shiftForScroller());
    if (page->rowShift() == old)
        return;
    rearrangePage();
}

void WoodSidePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap& wood = PictureFactory::picture(
        side_ != 0 ? PictureFile::woodSideRight() : PictureFile::woodSideLeft());
    const qreal dpr = wood.devicePixelRatio();
    p.drawPixmap(QRectF(0, 0, 22, height()), wood, QRectF(0, 0, 22 * dpr, DesignHeight * dpr));
}
