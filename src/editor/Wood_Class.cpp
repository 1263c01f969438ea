#include "editor/Wood_Class.h"

#include "controls/LscrollClass.h"
#include "controls/PictureFactory.h"
#include "editor/EditStrip.h"
#include "editor/EditX.h"
#include "model/Declaration_Module.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Warm wood with its grain running down the panel, a darker inner edge toward the body.
void drawWood(QPainter& p, QSize s, bool right)
{
    const QColor base(0x7a, 0x47, 0x22);
    p.fillRect(QRect(QPoint(0, 0), s), base);
    QRandomGenerator grain(right ? 0x5eed2u : 0x5eed1u); // the same grain on every run
    for (int x = 0; x < s.width(); ++x) {
        // Each column of the grain is lighter or darker, with slow waves along its length.
        const int shade = int(grain.bounded(28)) - 14;
        const qreal wave = 0.02 + grain.bounded(40) / 1000.0;
        const qreal phase = grain.bounded(628) / 100.0;
        for (int y = 0; y < s.height(); y += 2) {
            const int d = shade + int(10 * std::sin(phase + y * wave));
            p.setPen(QColor(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d * 2 / 3, 0, 255),
                            std::clamp(base.blue() + d / 3, 0, 255)));
            p.drawLine(x, y, x, y + 1);
        }
    }
    // Rounded edges: light on the outer side, shadow toward the window's body.
    QLinearGradient edge(0, 0, s.width(), 0);
    const QColor light(255, 230, 200, 60), dark(0, 0, 0, 120);
    edge.setColorAt(0.0, right ? dark : light);
    edge.setColorAt(0.25, QColor(0, 0, 0, 0));
    edge.setColorAt(0.75, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, right ? light : dark);
    p.fillRect(QRect(QPoint(0, 0), s), edge);
}

const bool leftRegistered = PictureFactory::registerPicture(
    QStringLiteral("m_wood_L.bmp"), QSize(22, Wood_Class::DesignHeight),
    [](QPainter& p, QSize s) { drawWood(p, s, false); });
const bool rightRegistered = PictureFactory::registerPicture(
    QStringLiteral("m_wood_R.bmp"), QSize(22, Wood_Class::DesignHeight),
    [](QPainter& p, QSize s) { drawWood(p, s, true); });

// The height the editor page has: the window's, less the page's horizontal scroll bar.
int pageRoom(const Wood_Class& wood)
{
    const EditX* window = EditX::existing();
    const EditStrip* page = window ? window->EdP : nullptr;
    return wood.height() - (page && page->isVisibleTo(page->parentWidget()) ? page->horizontalBarHeight() : 0);
}

} // namespace

Wood_Class::Wood_Class(QWidget* parent) : QWidget(parent)
{
    (void)leftRegistered;
    (void)rightRegistered;
    setFocusPolicy(Qt::NoFocus);
    resize(Declaration_Module::Wood_Width, DesignHeight);
    LS = new LscrollClass(this);
    LS->setGeometry(3, ScrollerTop, 16, 400);
    LS->setVisible(false);
    LS->Orient = 0;
    LS->Max = 1;
    LS->LargeChange = 10;
    connect(LS, &LscrollClass::Changed, this, &Wood_Class::LS_Changed);
}

void Wood_Class::rearrangePage()
{
    EditStrip* page = EditX::existing()->EdP;
    page->setVisible(false);
    page->ArrangeMe(page->shownPage());
    page->setVisible(true);
}

void Wood_Class::ScaleMe()
{
    EditX* w = EditX::existing();
    if (!w)
        return;
    const int left = woodType != 0 ? w->bodyWidth() - Declaration_Module::Wood_Width : 0;
    setGeometry(left, 0, 22, w->bodyHeight());
    if (w->EdP->EditTop != 0) {
        w->EdP->EditTop = 0;
        // The scroller that made the shift goes back too (the left panel, placed first, would
        // otherwise leave the right one showing a shift that is gone).
        LS->SetPosition(0);
        w->WoodR->LS->SetPosition(0);
        rearrangePage();
    }
}

void Wood_Class::reDraw(bool erase)
{
    (void)erase; // the picture covers the whole panel
    update();
}

void Wood_Class::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitScroller();
}

void Wood_Class::fitScroller()
{
    if (woodType <= 0)
        return;
    const int H = pageRoom(*this);
    const int T = LS->y();
    if (H >= DesignHeight) {
        LS->setVisible(false);
    } else if (H - T - 20 > 40) {
        LS->resize(LS->width(), H - T - 20);
        LS->setVisible(true);
    } else {
        LS->setVisible(false);
    }
    if (EditX* w = EditX::existing(); w && w->EdP)
        w->EdP->EditResize = !LS->isHidden();
}

void Wood_Class::LS_Changed()
{
    EditX* w = EditX::existing();
    if (!w)
        return;
    const int old = w->EdP->EditTop;
    // The lower position moves the page up by what the window cannot show (the window's own
    // position on the screen counts too, as the instrument's editor always did).
    w->EdP->EditTop = LS->Value < 1 ? 0 : pageRoom(*this) - w->EdP->height() - w->windowTop();
    if (w->EdP->EditTop == old)
        return;
    rearrangePage();
}

void Wood_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap& wood = PictureFactory::picture(
        woodType != 0 ? QStringLiteral("m_wood_R.bmp") : QStringLiteral("m_wood_L.bmp"));
    const qreal dpr = wood.devicePixelRatio();
    p.drawPixmap(QRectF(0, 0, 22, height()), wood, QRectF(0, 0, 22 * dpr, DesignHeight * dpr));
}
