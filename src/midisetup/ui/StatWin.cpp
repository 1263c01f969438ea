/*
 * Shows a one-line status text for one second at the centre of the primary screen, in a frameless
 * tool window. The window neither takes focus nor activates when shown, so the window being typed
 * in keeps the keyboard. showStatus reaches the window through instance and restarts its
 * single-shot timer, whose timeout hides it.
 */
#include "midisetup/ui/StatWin.h"

#include "controls/PanelLook.h"
#include "midisetup/Key_Piano_Module.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

StatWin::StatWin(MidiSession& midi)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), midi_(midi)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(275, 20);
    Stat = new QLabel(QStringLiteral("Label:"), this);
    Stat->setGeometry(15, 1, 240, 20);
    Stat->setFont(PanelLook::font(QStringLiteral("System"), 12, true));
    Stat->setAlignment(Qt::AlignCenter);
    QPalette p = Stat->palette();
    p.setColor(QPalette::WindowText, QColor(0xE2, 0xE2, 0xE2));
    Stat->setPalette(p);
    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::hide);
}

StatWin::~StatWin()
{
    leave();
}

void StatWin::showStatus(MidiSession& midi, const QString& text)
{
    StatWin& w = *instance(midi);
    w.Stat->setText(text);
    // Stopping before starting makes every new text show for a full second from now.
    w.Timer1.stop();
    w.Timer1.start();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->geometry().center() - QPoint(w.width() / 2, w.height() / 2));
    w.show();
}

void StatWin::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void StatWin::keyPressEvent(QKeyEvent* event)
{
    // Typed text plays the computer-keyboard piano; the event is still ignored so that it goes on
    // to the parent.
    Key_Piano_Module::PlayNoteON(midi_, event->text());
    event->ignore();
}
