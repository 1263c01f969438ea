#include "controls/QrvBut.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPointer>

QrvBut::QrvBut(QWidget* parent)
    : PressButton(parent)
{
}

void QrvBut::Event_Open()
{
    Value = false;
    Down = false;
    emit OpenMe();
}

void QrvBut::SetMe(const QString& caption, int style)
{
    Caption = caption;
    Style = style;
    if (Style == 201 || Style == 202) {
        SetJustific(1, 11, 0, 1);
        BackColor = QColor(0x35, 0x2E, 0x43);
        BackColorDn = QColor(0x20, 0x20, 0x20);
        // The legend of the panel's dark keys is light, so it reads on the key face.
        ForeColor = PanelLook::KeyLegend;
        UpFrame = QColor(0x2D, 0x8C, 0xBA);
        DnFrame = QColor(0x00, 0x00, 0x00);
    }
}

void QrvBut::SetMe(const QString& caption, std::function<void()> command, int style)
{
    SetMe(caption, style);
    Command = std::move(command);
}

void QrvBut::SetCaption(const QString& caption)
{
    Caption = caption;
    reDraw(false);
}

void QrvBut::SetJustific(int justific, int fontSize, int left, int top)
{
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void QrvBut::SetValue(bool value, const QColor& onBackColor, const QColor& onForeColor)
{
    BackColorOn = onBackColor;
    ForeColorOn = onForeColor;
    Value = value;
    reDraw(false);
}

void QrvBut::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void QrvBut::Clicked()
{
    if (Command) {
        // A copy, so the command may give the button another one while it runs.
        const std::function<void()> command = Command;
        command();
    } else {
        emit Changed();
    }
}

void QrvBut::AddMenuItem(const QString& text, bool mark, bool flag)
{
    (void)flag;
    while (Menu_Item.size() < MenuItemsCount + 2)
        Menu_Item.append(QString());
    Menu_Item[MenuItemsCount + 1] = text;
    ++MenuItemsCount;
    while (Menu_Check.size() < MenuItemsCount)
        Menu_Check.append(false);
    Menu_Check[MenuItemsCount - 1] = mark;
}

void QrvBut::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    PaintMe(g);
}

void QrvBut::PaintMe(QPainter& g)
{
    const int W = width();
    const int H = height();
    g.setFont(PanelLook::font(QStringLiteral("Arial"), FontSize));
    // Centred captions start at (W - caption width) / 2, truncated toward zero: left of the
    // edge when the caption is wider than the button.
    const int cx = Justific == 0 ? 0 : (W - QFontMetrics(g.font()).horizontalAdvance(Caption)) / 2;

    switch (Style) {
    case 0:
        if (Down) {
            g.setPen(Qt::NoPen);
            g.setBrush(BackColorDn);
            g.setRenderHint(QPainter::Antialiasing, true);
            g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
            g.setRenderHint(QPainter::Antialiasing, false);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, DnFrame);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, DnFrame);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, UpFrame);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, UpFrame);
            // Pressed: the caption moves one pixel right and one up.
            g.setPen(ForeColor);
            g.drawText(QPoint(cx + leftOffset + 1, topOffset + FontSize - 1), Caption);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(Value ? BackColorOn : BackColor);
            g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
            g.setPen(Value ? ForeColorOn : ForeColor);
            g.drawText(QPoint(cx + leftOffset, topOffset + FontSize), Caption);
            PanelLook::pixelLine(g, 1, 0, W - 1, 0, UpFrame);
            PanelLook::pixelLine(g, 0, 1, 0, H - 1, UpFrame);
            PanelLook::pixelLine(g, 1, H - 1, W - 1, H - 1, DnFrame);
            PanelLook::pixelLine(g, W - 1, 1, W - 1, H - 1, DnFrame);
        }
        break;
    case 201:
    case 202: {
        const bool tall = Style == 202;
        const QPixmap& left = tall ? _x_ButtSlvL18::ButtSlvL18() : _x_ButtSlvL::ButtSlvL();
        const QPixmap& right = tall ? _x_ButtSlvR18::ButtSlvR18() : _x_ButtSlvR::ButtSlvR();
        g.drawPixmap(0, 0, PanelLook::composeKeyFace(left, right, size(), Down,
                                                     devicePixelRatioF()));
        g.setPen(ForeColor);
        g.drawText(QPoint(cx, topOffset + FontSize), Caption);
        break;
    }
    case 9:
        g.setBrush(Qt::NoBrush);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(QColor(0, 0, 0));
        g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 1, 1);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 1, 1);
        if (!BackG.isNull())
            g.drawPixmap(2, 2, BackG);
        break;
    default:
        break; // any other style paints nothing
    }
}

bool QrvBut::startPress(QPoint at)
{
    if (MenuItemsCount == 0)
        return true;
    // A pop-up button: the menu instead of a press; it never looks pressed nor clicks.
    emit MenuStatus();
    PopUp_Menu(at.x(), at.y());
    return false;
}

void QrvBut::setHeld(bool held)
{
    Down = held;
    if (held)
        repaint(); // the pressed face shows at once, while the button is held
    else
        reDraw(false);
}

void QrvBut::PopUp_Menu(int x, int y)
{
    (void)x;
    (void)y;
    // The menu has no parent and the button is watched: whatever runs while the menu is open
    // (or the host's PopMenu handler) may delete the button's window without a crash.
    QPointer<QrvBut> self(this);
    QMenu menu;
    for (int n = 1; n <= MenuItemsCount; ++n) {
        QAction* item = Menu_Item.value(n) == QLatin1String("-") ? menu.addSeparator()
                                                                  : menu.addAction(Menu_Item.value(n));
        item->setData(n);
        const bool checked = Menu_Check.value(n - 1);
        item->setCheckable(checked);
        item->setChecked(checked);
    }
    // The menu's corner at the button's bottom-left corner.
    QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height())));
    if (chosen && self)
        emit PopMenu(chosen->data().toInt() - 1);
}
