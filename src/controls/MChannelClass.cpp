#include "controls/MChannelClass.h"

#include "controls/PanelLook.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int MenuTagBase = 100;
}

MChannelClass::MChannelClass(QWidget* parent)
    : CanvasControl(parent)
{
}

void MChannelClass::Event_Open()
{
    emit OpenMe();
    resize(110, 18); // the field's size is fixed, whatever the host gave
}

void MChannelClass::SetChannel(int channel)
{
    Cap = channel == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel ") + QString::number(channel);
    reDraw(false);
}

void MChannelClass::DrawArrDown(QPainter& g, int x, int y)
{
    const QColor c = g.pen().color();
    for (int k = 0; k <= 4; ++k)
        PanelLook::pixelLine(g, x + k, y + k, x + 8 - k, y + k, c);
}

void MChannelClass::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    const int W = width();
    const int H = height();
    g.fillRect(0, 0, W, H, QColor(0, 0, 0));
    PanelLook::pixelFrame(g, 0, 0, W, H, QColor(0xB6, 0xB6, 0xB6));
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(PanelLook::font(QStringLiteral("System"), 12));
    g.drawText(QPoint(5, 14), Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(g, 96, 7);
}

void MChannelClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    PopChan(event->globalPosition().toPoint());
}

void MChannelClass::PopChan(const QPoint& globalPosition)
{
    // The menu has no parent and the field is watched: whatever runs while the menu is open may
    // delete the field's window without a crash.
    QPointer<MChannelClass> self(this);
    QMenu menu;
    menu.addAction(QStringLiteral("All Channels"))->setData(MenuTagBase);
    for (int n = 1; n <= 16; ++n)
        menu.addAction(QStringLiteral("Channel ") + QString::number(n))->setData(MenuTagBase + n);
    QAction* chosen = menu.exec(globalPosition);
    if (!chosen || !self)
        return;
    const int channel = chosen->data().toInt() - MenuTagBase;
    if (channel < 0 || channel > 16)
        return;
    emit Changed(channel); // the host sees the previous text still shown
    if (self)
        SetChannel(channel);
}
