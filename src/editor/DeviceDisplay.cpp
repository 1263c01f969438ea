#include "editor/DeviceDisplay.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Colours of the instrument's LCD: a dark blue-green glass with pale cyan characters.
const QColor LcdGround{0x0c, 0x2c, 0x30};
const QColor LcdGroundDeep{0x06, 0x1a, 0x1d};
const QColor LcdText{0xb8, 0xf2, 0xee};
const QColor LcdTextDim{0x7c, 0xb4, 0xb0};

// The LCD behind the texts: a bezel, the blue-green glass with a faint pixel grid and a soft
// reflection along its top.
void drawScreen(QPainter& p, QSize s)
{
    const QRectF all(QPointF(0, 0), QSizeF(s));
    p.fillRect(all, PanelLook::PanelDeep);
    // Bezel: dark outer frame with a light lower edge, as a window set into the panel.
    p.setPen(QColor(0x0a, 0x0a, 0x0b));
    p.drawRect(all.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0x4a, 0x4c, 0x52));
    p.drawLine(QPointF(1, s.height() - 1), QPointF(s.width() - 1, s.height() - 1));
    p.drawLine(QPointF(s.width() - 1, 1), QPointF(s.width() - 1, s.height() - 1));

    const QRectF glass = all.adjusted(3, 3, -3, -3);
    QLinearGradient g(glass.topLeft(), glass.bottomLeft());
    g.setColorAt(0.0, LcdGround.lighter(125));
    g.setColorAt(0.45, LcdGround);
    g.setColorAt(1.0, LcdGroundDeep);
    p.fillRect(glass, g);
    // The dot matrix shows faintly through the glass.
    p.setPen(QColor(0x10, 0x36, 0x3a));
    for (int x = int(glass.left()) + 2; x < glass.right(); x += 3)
        p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    p.setPen(QColor(0x0a, 0x26, 0x29));
    for (int y = int(glass.top()) + 2; y < glass.bottom(); y += 3)
        p.drawLine(QPointF(glass.left(), y), QPointF(glass.right(), y));
    // Reflection on the upper part of the glass.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath shine;
    shine.moveTo(glass.left(), glass.top());
    shine.lineTo(glass.right(), glass.top());
    shine.lineTo(glass.right(), glass.top() + 10);
    shine.cubicTo(glass.right() - 80, glass.top() + 16, glass.left() + 80, glass.top() + 6,
                  glass.left(), glass.top() + 14);
    shine.closeSubpath();
    p.fillPath(shine, QColor(255, 255, 255, 14));
    p.setPen(QColor(0x00, 0x00, 0x00, 140));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(glass.adjusted(0, 0, -1, -1));
}

} // namespace

void DeviceDisplay::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::deviceDisplayScreen(), QSize(240, 62), drawScreen);
    });
}

DeviceDisplay::DeviceDisplay(QWidget* parent) : QWidget(parent)
{
    registerPictures();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the LCD picture covers the whole display
    setDisplayScale(1.0f); // the open event's scale
}

void DeviceDisplay::showProgram(const QString& name, const QString& category, const QString& slot)
{
    nameLine_ = name.trimmed();
    categoryLine_ = category;
    slotLine_ = slot;
    redraw(false);
}

void DeviceDisplay::setOnline(bool online)
{
    onlineShown_ = online;
    const QRect r = markRect();
    redrawRect(r.x(), r.y(), r.width(), r.height(), false);
}

void DeviceDisplay::setDisplayScale(float factor)
{
    if (factor == displayScale_)
        return;
    displayScale_ = factor;
    setGeometry(int(60 * factor), int(10 * factor), int(240 * factor), int(62 * factor));
    redraw(false);
}

void DeviceDisplay::redraw(bool erase)
{
    (void)erase; // the LCD picture covers everything: nothing needs erasing first
    update();
}

void DeviceDisplay::redrawRect(int x, int y, int width, int height, bool erase)
{
    (void)erase;
    update(QRect(x, y, width, height));
}

void DeviceDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture's top-left 240 x 62 (in its own pixels, which are finer on a HiDPI screen).
    const QPixmap& lcd = PictureFactory::picture(PictureFile::deviceDisplayScreen());
    const qreal dpr = lcd.devicePixelRatio();
    p.drawPixmap(QRectF(rect()), lcd, QRectF(0, 0, 240 * dpr, 62 * dpr));

    const float s = displayScale_;
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(LcdText);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 11, true));
    p.drawText(QPointF(int(76 * s), int(53 * s)), categoryLine_);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 14, true));
    p.drawText(QPointF(int(10 * s), int(18 * s)), slotLine_);
    p.drawText(QPointF(int(10 * s), int(36 * s)), nameLine_);
    if (!withoutOnlineMark_) {
        p.setFont(PanelLook::font(QStringLiteral("Arial"), 10, true));
        p.setPen(onlineShown_ ? LcdText : LcdTextDim);
        p.drawText(QPointF(180, 16), QString::fromLatin1(onlineShown_ ? OnlineText : OfflineText));
    }
}

void DeviceDisplay::mousePressEvent(QMouseEvent* event)
{
    // Any button: the display has no menu of its own, and a press is a request to rename.
    pressed_ = true;
    event->accept();
}

void DeviceDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressed_)
        return;
    pressed_ = false;
    // Wherever the button is let go: the owner opens the rename dialog for the edit buffer.
    emit renameRequested();
}
