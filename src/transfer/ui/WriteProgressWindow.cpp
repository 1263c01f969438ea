/*
 * A tool window with one centred black label. open keeps at most one window per OwnedWindow, and
 * closing the window deletes it.
 */
#include "transfer/ui/WriteProgressWindow.h"

#include "controls/PanelLook.h"

#include <QLabel>

WriteProgressWindow::WriteProgressWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    resize(265, 64);
    textLabel_ = new QLabel(QStringLiteral("-"), this);
    textLabel_->setGeometry(42, 14, 196, 20);
    textLabel_->setAlignment(Qt::AlignCenter);
    textLabel_->setFont(PanelLook::font(QStringLiteral("System"), 12));
    QPalette p = textLabel_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    textLabel_->setPalette(p);
    // The window is centred on the parent's geometry once, at construction; without a parent the
    // window system places it.
    if (parent) {
        const QPoint c = parent->geometry().center();
        move(c.x() - width() / 2, c.y() - height() / 2);
    }
}

WriteProgressWindow* WriteProgressWindow::open(OwnedWindow<WriteProgressWindow>& window, QWidget* parent)
{
    // An existing window is returned as it is, neither shown again nor moved, and parent is
    // ignored.
    if (WriteProgressWindow* open = window.get())
        return open;
    WriteProgressWindow& made = window.instanceFrom(parent);
    made.show();
    return &made;
}
