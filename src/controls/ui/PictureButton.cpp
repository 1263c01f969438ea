#include "controls/ui/PictureButton.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPointer>

PictureButton::PictureButton(QWidget* parent)
    : PressButton(parent)
{
}

void PictureButton::firstShown()
{
    on = false;
    down = false;
    emit opened();
}

void PictureButton::setUp(const QString& caption, int style)
{
    captionText = caption;
    faceStyle = style;
    if (faceStyle == 201 || faceStyle == 202) {
        setCaptionPlacement(1, 11, 0, 1);
        backColour = QColor(0x35, 0x2E, 0x43);
        backColourDown = QColor(0x20, 0x20, 0x20);
        // The legend of the panel's dark keys is light, so it reads on the key face.
        textColour = PanelLook::KeyLegend;
        upFrameColour = QColor(0x2D, 0x8C, 0xBA);
        downFrameColour = QColor(0x00, 0x00, 0x00);
    }
}

void PictureButton::setUp(const QString& caption, std::function<void()> command, int style)
{
    setUp(caption, style);
    clickCommand = std::move(command);
}

void PictureButton::setCaption(const QString& caption)
{
    captionText = caption;
    redraw(false);
}

void PictureButton::setCaptionPlacement(int justific, int fontSize, int left, int top)
{
    centred = justific;
    captionSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void PictureButton::setOn(bool value, const QColor& onBackColor, const QColor& onForeColor)
{
    backColourOn = onBackColor;
    textColourOn = onForeColor;
    on = value;
    redraw(false);
}

void PictureButton::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void PictureButton::click()
{
    if (clickCommand) {
        // A copy, so the command may give the button another one while it runs.
        const std::function<void()> command = clickCommand;
        command();
    } else {
        emit changed();
    }
}

void PictureButton::addMenuItem(const QString& text, bool mark, bool flag)
{
    (void)flag;
    while (menuItems.size() < menuItemCount + 2)
        menuItems.append(QString());
    menuItems[menuItemCount + 1] = text;
    ++menuItemCount;
    while (menuChecks.size() < menuItemCount)
        menuChecks.append(false);
    menuChecks[menuItemCount - 1] = mark;
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    paintButton(g);
}

void PictureButton::paintButton(QPainter& g)
{
    const int W = width();
    const int H = height();
    g.setFont(PanelLook::font(QStringLiteral("Arial"), captionSize));
    // Centred captions start at (W - caption width) / 2, truncated toward zero: left of the
    // edge when the caption is wider than the button.
    const int cx = centred == 0 ? 0 : (W - QFontMetrics(g.font()).horizontalAdvance(captionText)) / 2;

    switch (faceStyle) {
    case 0:
        if (down) {
            g.setPen(Qt::NoPen);
            g.setBrush(backColourDown);
            g.setRenderHint(QPainter::Antialiasing, true);
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            g.setRenderHint(QPainter::Antialiasing, false);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, downFrameColour);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, downFrameColour);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, upFrameColour);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, upFrameColour);
            // Pressed: the caption moves one pixel right and one up.
            g.setPen(textColour);
            g.drawText(QPoint(cx + leftOffset + 1, topOffset + captionSize - 1), captionText);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(on ? backColourOn : backColour);
            g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
            g.setPen(on ? textColourOn : textColour);
            g.drawText(QPoint(cx + leftOffset, topOffset + captionSize), captionText);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, upFrameColour);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, upFrameColour);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, downFrameColour);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, downFrameColour);
        }
        break;
    case 201:
    case 202: {
        const bool tall = faceStyle == 202;
        const QPixmap& left = tall ? Pictures::tallKeyLeft() : Pictures::keyLeft();
        const QPixmap& right = tall ? Pictures::tallKeyRight() : Pictures::keyRight();
        g.drawPixmap(0, 0, PanelLook::composeKeyFace(left, right, size(), down,
                                                     devicePixelRatioF()));
        g.setPen(textColour);
        g.drawText(QPoint(cx, topOffset + captionSize), captionText);
        break;
    }
    case 9:
        g.setBrush(Qt::NoBrush);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(QColor(0, 0, 0));
        g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 1, 1);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 1, 1);
        if (!facePicture.isNull())
            g.drawPixmap(2, 2, facePicture);
        break;
    default:
        break; // any other style paints nothing
    }
}

bool PictureButton::startPress(QPoint at)
{
    if (menuItemCount == 0)
        return true;
    // A pop-up button: the menu instead of a press; it never looks pressed nor clicks.
    emit menuAboutToShow();
    popUpMenu(at.x(), at.y());
    return false;
}

void PictureButton::setHeld(bool held)
{
    down = held;
    if (held)
        repaint(); // the pressed face shows at once, while the button is held
    else
        redraw(false);
}

void PictureButton::popUpMenu(int x, int y)
{
    (void)x;
    (void)y;
    // The menu has no parent and the button is watched: whatever runs while the menu is open
    // (or the host's menu handler) may delete the button's window without a crash.
    QPointer<PictureButton> self(this);
    QMenu menu;
    for (int n = 1; n <= menuItemCount; ++n) {
        QAction* item = menuItems.value(n) == QLatin1String("-") ? menu.addSeparator()
                                                                  : menu.addAction(menuItems.value(n));
        item->setData(n);
        const bool checked = menuChecks.value(n - 1);
        item->setCheckable(checked);
        item->setChecked(checked);
    }
    // The menu's corner at the button's bottom-left corner.
    QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height())));
    if (chosen && self)
        emit menuChosen(chosen->data().toInt() - 1);
}
