#include "editor/EditorHeader.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "editor/DeviceDisplay.h"
#include "editor/PageBar.h"
#include "params/ui/ParamPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int LogoWidth = 276;
// Where the second copy of the header's ground begins.
constexpr int SecondGroundLeft = 950;
constexpr int LogoHeight = 50;
// The colour the logo shows in, where its mask is dark.
const QColor LogoColour{0xF5, 0xF5, 0xF5};

// Over the panel ground the header carries its own marks: a light front lip, the recessed
// channel in which the page bar sits, the edge where it meets the panes below and two screws.
void drawHeaderMarks(QPainter& p, QSize s)
{
    const int right = s.width() - 1;
    PanelLook::pixelLine(p, 0, 0, right, 0, QColor(0x4c, 0x4e, 0x54));
    // Channel of the page bar (rows 78-96).
    p.fillRect(QRect(0, 78, s.width(), 19), PanelLook::PanelDeep);
    PanelLook::pixelLine(p, 0, 78, right, 78, QColor(0x0e, 0x0e, 0x10));
    PanelLook::pixelLine(p, 0, 96, right, 96, QColor(0x40, 0x42, 0x47));
    PanelLook::pixelLine(p, 0, s.height() - 1, right, s.height() - 1, QColor(0x12, 0x12, 0x14));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int x : {18, s.width() - 18}) {
        QRadialGradient screw(QPointF(x - 1.5, 38.5), 6);
        screw.setColorAt(0, QColor(0x8a, 0x8c, 0x92));
        screw.setColorAt(1, QColor(0x30, 0x31, 0x35));
        p.setBrush(screw);
        p.setPen(QColor(0x16, 0x16, 0x18));
        p.drawEllipse(QPointF(x, 40), 5, 5);
        p.setPen(QPen(QColor(0x22, 0x22, 0x25), 1.2));
        p.drawLine(QPointF(x - 3.2, 40), QPointF(x + 3.2, 40));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The logo's mask: dark where the logo shows, white elsewhere.
void drawLogoMask(QPainter& p, QSize s)
{
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont big = PanelLook::font(QStringLiteral("Arial"), 40, true);
    big.setItalic(true);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QPainterPath word;
    word.addText(QPointF(4, 40), big, QStringLiteral("VIR 2"));
    p.fillPath(word, Qt::black);
    // A swept underline and the maker's name beside it.
    const qreal right = word.boundingRect().right() + 10;
    QPainterPath swoosh;
    swoosh.moveTo(4, 45);
    swoosh.cubicTo(right * 0.4, 43, right * 0.8, 47, right, 44);
    swoosh.lineTo(right, 46);
    swoosh.cubicTo(right * 0.8, 49, right * 0.4, 46, 4, 47);
    swoosh.closeSubpath();
    p.fillPath(swoosh, Qt::black);
    QFont small = PanelLook::font(QStringLiteral("Arial"), 13, true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(small);
    p.setPen(Qt::black);
    PanelLook::drawText(p, QPointF(right + 8, 20), QStringLiteral("VUD"));
    QFont tag = PanelLook::font(QStringLiteral("Arial"), 10, false);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(tag);
    PanelLook::drawText(p, QPointF(right + 8, 38), QStringLiteral("SYNTHESIZER"));
}

// The logo canvas: the logo colour wherever its mask is dark, transparent where it is white.
class LogoCanvas : public QWidget {
public:
    explicit LogoCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, maskedLogo());
    }

private:
    const QImage& maskedLogo()
    {
        const QPixmap& mask = PictureFactory::picture(PictureFile::logoMask());
        if (cache_.isNull() || cacheKey_ != mask.cacheKey() || cacheSize_ != size()) {
            cacheKey_ = mask.cacheKey();
            cacheSize_ = size();
            const qreal dpr = mask.devicePixelRatio();
            const QImage m = mask.toImage().convertToFormat(QImage::Format_ARGB32);
            QImage out(m.size(), QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::transparent);
            for (int y = 0; y < m.height(); ++y) {
                const QRgb* src = reinterpret_cast<const QRgb*>(m.constScanLine(y));
                QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
                for (int x = 0; x < m.width(); ++x) {
                    // Black is opaque, white transparent, grey in between.
                    const int alpha = 255 - qGray(src[x]);
                    dst[x] = qPremultiply(qRgba(LogoColour.red(), LogoColour.green(), LogoColour.blue(), alpha));
                }
            }
            out.setDevicePixelRatio(dpr);
            cache_ = out;
        }
        return cache_;
    }

    QImage cache_;
    qint64 cacheKey_ = 0;
    QSize cacheSize_;
};

} // namespace

void EditorHeader::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::logoMask(), QSize(LogoWidth, LogoHeight), drawLogoMask);
    });
}

EditorHeader::EditorHeader(QWidget* parent) : QWidget(parent)
{
    registerPictures();
    setFocusPolicy(Qt::NoFocus);
    resize(1000, 100);
    deviceDisplay_ = new DeviceDisplay(this);
    logo_ = new LogoCanvas(this);
    logo_->setGeometry(588, 13, LogoWidth, LogoHeight);
    pageBar_ = new PageBar(this);
    pageBar_->setGeometry(0, 80, 1000, 15);
    setDisplayScale(1.0f); // the open event: the display already holds 1.0, so nothing moves
}

void EditorHeader::setDisplayScale(float factor)
{
    if (factor == displayScale_)
        return;
    displayScale_ = factor;
    deviceDisplay_->setDisplayScale(factor);
}

void EditorHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The panel ground twice, the second from x = 950 on, with the header's marks over them;
    // beyond the second copy the header paints nothing, and what lies beneath shows through.
    const QRect ground(0, 0, ParamControl::PanelBackgroundSize.width(), height());
    ParamControl::drawPanelGround(p, QPoint(0, 0), ground);
    ParamControl::drawPanelGround(p, QPoint(SecondGroundLeft, 0), ground);
    drawHeaderMarks(p, QSize(std::min(width(), SecondGroundLeft + ground.width()), height()));
}

void EditorHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    pageBar_->resize(width(), pageBar_->height());
}
