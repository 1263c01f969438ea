#include "midisetup/ui/PianoStatusWindow.h"

#include "controls/PanelLook.h"
#include "controls/ui/KeyboardLoan.h"
#include "midisetup/ComputerKeyPiano.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

PianoStatusWindow::PianoStatusWindow(MidiSession& midi)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), midi_(midi)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(275, 20);
    statusLabel_ = new QLabel(QStringLiteral("Label:"), this);
    statusLabel_->setGeometry(15, 1, 240, 20);
    statusLabel_->setFont(PanelLook::font(QStringLiteral("System"), 12, true));
    statusLabel_->setAlignment(Qt::AlignCenter);
    QPalette p = statusLabel_->palette();
    p.setColor(QPalette::WindowText, QColor(0xE2, 0xE2, 0xE2));
    statusLabel_->setPalette(p);
    hideTimer_.setInterval(1000);
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

PianoStatusWindow::~PianoStatusWindow() = default;

void PianoStatusWindow::showStatus(OwnedWindow<PianoStatusWindow>& window, const QString& text)
{
    PianoStatusWindow& w = window.instance();
    w.statusLabel_->setText(text);
    w.hideTimer_.stop();
    w.hideTimer_.start();
    if (const QScreen* screen = QApplication::primaryScreen())
        w.move(screen->geometry().center() - QPoint(w.width() / 2, w.height() / 2));
    w.takeKeyboard();
}

void PianoStatusWindow::takeKeyboard()
{
    QWidget* active = QApplication::activeWindow();
    if (active != this) {
        typedIn_ = active;
        KeyboardLoan::lend(active, this);
        // Above the window the user types in: a modal dialog does not keep the keys from it.
        winId();
        windowHandle()->setTransientParent(active ? active->windowHandle() : nullptr);
    }
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PianoStatusWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The keyboard goes back to the window the user typed in while it is still on loan here: once
    // the user has taken it anywhere else, another application included, it stays there.
    if (typedIn_ && typedIn_->isVisible() && KeyboardLoan::isLentFrom(typedIn_))
        typedIn_->activateWindow();
}

void PianoStatusWindow::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void PianoStatusWindow::keyPressEvent(QKeyEvent* event)
{
    ComputerKeyPiano::playKey(midi_, event->text());
    event->ignore();
}
