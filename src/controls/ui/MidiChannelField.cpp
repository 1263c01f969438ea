#include "controls/ui/MidiChannelField.h"

#include "controls/PanelLook.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int MenuTagBase = 100;
}

MidiChannelField::MidiChannelField(QWidget* parent)
    : CanvasControl(parent)
{
}

void MidiChannelField::firstShown()
{
    emit opened();
    resize(110, 18); // the field's size is fixed, whatever the host gave
}

void MidiChannelField::showChannel(int channel)
{
    text_ = channel == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel ") + QString::number(channel);
    redraw(false);
}

void MidiChannelField::drawDownArrow(QPainter& g, int x, int y)
{
    const QColor c = g.pen().color();
    for (int k = 0; k <= 4; ++k)
        PanelLook::pixelLine(g, x + k, y + k, x + 8 - k, y + k, c);
}

void MidiChannelField::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    const int W = width();
    const int H = height();
    g.fillRect(0, 0, W, H, QColor(0, 0, 0));
    PanelLook::pixelFrame(g, 0, 0, W, H, QColor(0xB6, 0xB6, 0xB6));
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(PanelLook::font(QStringLiteral("System"), 12));
    g.drawText(QPoint(5, 14), text_);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    drawDownArrow(g, 96, 7);
}

void MidiChannelField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    popUpChannelMenu(event->globalPosition().toPoint());
}

void MidiChannelField::popUpChannelMenu(const QPoint& globalPosition)
{
    // The menu has no parent and the field is watched: whatever runs while the menu is open may
    // delete the field's window without a crash.
    QPointer<MidiChannelField> self(this);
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
    emit changed(channel); // the host sees the previous text still shown
    if (self)
        showChannel(channel);
}
