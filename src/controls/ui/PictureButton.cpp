#include "controls/ui/PictureButton.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/CommandMenuPopUp.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

PictureButton::PictureButton(QWidget* parent)
    : PressButton(parent)
{
}

void PictureButton::firstShown()
{
    on_ = false;
    down_ = false;
    emit opened();
}

void PictureButton::setUp(const QString& caption, Face face)
{
    captionText_ = caption;
    face_ = face;
    if (face_ == Face::Key || face_ == Face::TallKey) {
        setCaptionPlacement(1, 11, 0, 1);
        backColour_ = QColor(0x35, 0x2E, 0x43);
        backColourDown_ = QColor(0x20, 0x20, 0x20);
        // The legend of the panel's dark keys is light, so it reads on the key face.
        textColour_ = PanelLook::KeyLegend;
        upFrameColour_ = QColor(0x2D, 0x8C, 0xBA);
        downFrameColour_ = QColor(0x00, 0x00, 0x00);
    }
}

void PictureButton::setUp(const QString& caption, std::function<void()> command, Face face)
{
    setUp(caption, face);
    clickCommand_ = std::move(command);
}

void PictureButton::setCaption(const QString& caption)
{
    captionText_ = caption;
    redraw(false);
}

void PictureButton::setCaptionPlacement(int centred, int fontSize, int left, int top)
{
    centred_ = centred;
    captionSize_ = fontSize;
    leftOffset_ = left;
    topOffset_ = top;
}

void PictureButton::setFaceColours(const QColor& back, const QColor& backHeld, const QColor& text)
{
    backColour_ = back;
    backColourDown_ = backHeld;
    textColour_ = text;
}

void PictureButton::setFramedPicture(const QPixmap& picture)
{
    framedPicture_ = picture;
    redraw(false);
}

void PictureButton::setOn(bool value, const QColor& onBackColor, const QColor& onForeColor)
{
    backColourOn_ = onBackColor;
    textColourOn_ = onForeColor;
    on_ = value;
    redraw(false);
}

void PictureButton::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void PictureButton::click()
{
    if (clickCommand_) {
        // A copy, so the command may give the button another one while it runs.
        const std::function<void()> command = clickCommand_;
        command();
    } else {
        emit changed();
    }
}

void PictureButton::addMenuItem(CommandMenuItem item) { menu_.push_back(std::move(item)); }

void PictureButton::setMenuCheck(int index, bool checked)
{
    if (index >= 0 && index < menuItemCount())
        menu_[std::size_t(index)].checked = checked;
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
    g.setFont(PanelLook::font(QStringLiteral("Arial"), captionSize_));
    // Centred captions start at (W - caption width) / 2, truncated toward zero: left of the
    // edge when the caption is wider than the button.
    const int cx = centred_ == 0 ? 0 : (W - QFontMetrics(g.font()).horizontalAdvance(captionText_)) / 2;

    switch (face_) {
    case Face::Flat:
        if (down_) {
            g.setPen(Qt::NoPen);
            g.setBrush(backColourDown_);
            g.setRenderHint(QPainter::Antialiasing, true);
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            g.setRenderHint(QPainter::Antialiasing, false);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, downFrameColour_);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, downFrameColour_);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, upFrameColour_);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, upFrameColour_);
            // Pressed: the caption moves one pixel right and one up.
            g.setPen(textColour_);
            g.drawText(QPoint(cx + leftOffset_ + 1, topOffset_ + captionSize_ - 1), captionText_);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(on_ ? backColourOn_ : backColour_);
            g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
            g.setPen(on_ ? textColourOn_ : textColour_);
            g.drawText(QPoint(cx + leftOffset_, topOffset_ + captionSize_), captionText_);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, upFrameColour_);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, upFrameColour_);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, downFrameColour_);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, downFrameColour_);
        }
        break;
    case Face::Key:
    case Face::TallKey: {
        const bool tall = face_ == Face::TallKey;
        const QPixmap& left = tall ? Pictures::tallKeyLeft() : Pictures::keyLeft();
        const QPixmap& right = tall ? Pictures::tallKeyRight() : Pictures::keyRight();
        g.drawPixmap(0, 0, PanelLook::composeKeyFace(left, right, size(), down_,
                                                     devicePixelRatioF()));
        g.setPen(textColour_);
        g.drawText(QPoint(cx, topOffset_ + captionSize_), captionText_);
        break;
    }
    case Face::Frame:
        g.setBrush(Qt::NoBrush);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(QColor(0, 0, 0));
        g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 1, 1);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 1, 1);
        // The picture inside at its own size, whatever the button's size; no caption, and
        // neither the press nor the on state changes anything.
        if (!framedPicture_.isNull())
            g.drawPixmap(2, 2, framedPicture_);
        break;
    case Face::Blank:
        break;
    }
}

bool PictureButton::startPress(QPoint at)
{
    if (menu_.empty())
        return true;
    // A pop-up button: the menu instead of a press; it never looks pressed nor clicks.
    emit menuAboutToShow();
    popUpMenu(at.x(), at.y());
    return false;
}

void PictureButton::setHeld(bool held)
{
    down_ = held;
    if (held)
        repaint(); // the pressed face shows at once, while the button is held
    else
        redraw(false);
}

void PictureButton::popUpMenu(int x, int y)
{
    (void)x;
    (void)y;
    // The menu has no parent, it shows a copy of the items and the button is watched: whatever
    // runs while the menu is open may delete the button's window without a crash, and then the
    // choice is dropped.
    QPointer<PictureButton> self(this);
    const CommandMenu items = menu_;
    // The menu's corner at the button's bottom-left corner.
    const std::function<void()> command = CommandMenuPopUp::choose(items, mapToGlobal(QPoint(0, height())));
    if (command && self)
        command();
}
