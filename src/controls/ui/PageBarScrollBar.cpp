/*
 * Stretches a narrow column of the key picture into the page bar's pictures: a 60 x 15 thumb with
 * a grey line down its left edge, and a ground across the whole width of the bar that replaces the
 * arrow ends.
 */
#include "controls/ui/PageBarScrollBar.h"

#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"

#include <QPainter>

namespace {
// The column of the key picture that makes the thumb and the bar's ground.
const QRect KeyColumn(5, 0, 2, 15);
}

PageBarScrollBar::PageBarScrollBar(QWidget* parent) : PictureScrollBar(parent) {}

QImage PageBarScrollBar::thumbPicture() const
{
    QImage thumb = ScrollPictures::newPicture(60, 15);
    QPainter g(&thumb);
    const QPixmap& key = Pictures::keyLeft();
    // The source rectangle is in the pixmap's own pixels, so the logical column is scaled by its
    // device pixel ratio.
    const qreal dpr = key.devicePixelRatio();
    g.drawPixmap(QRectF(0, 0, 60, 15), key,
                 QRectF(KeyColumn.x() * dpr, KeyColumn.y() * dpr, KeyColumn.width() * dpr, KeyColumn.height() * dpr));
    g.setPen(QColor(0x808080));
    g.drawLine(0, 0, 0, 15);
    return thumb;
}

void PageBarScrollBar::paintHorizontalEnds(QPainter& g)
{
    const QPixmap& key = Pictures::keyLeft();
    const qreal dpr = key.devicePixelRatio();
    g.drawPixmap(QRectF(0, 0, width(), 15), key,
                 QRectF(KeyColumn.x() * dpr, KeyColumn.y() * dpr, KeyColumn.width() * dpr, KeyColumn.height() * dpr));
}
