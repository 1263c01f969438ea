/*
 * Builds the single floating tool window with one centred black label, deleted when closed.
 */
#include "transfer/ui/MsgTr.h"

#include "controls/PanelLook.h"

#include <QLabel>

MsgTr::MsgTr(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    resize(265, 64);
    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(42, 14, 196, 20);
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setFont(PanelLook::font(QStringLiteral("System"), 12));
    QPalette p = stat_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    stat_->setPalette(p);
    if (parent) {
        const QPoint c = parent->geometry().center();
        // Centred on the parent's geometry; without a parent the window keeps its default
        // position.
        move(c.x() - width() / 2, c.y() - height() / 2);
    }
}

MsgTr* MsgTr::instance(QWidget* parent)
{
    // Only the first call builds and shows the window; later calls return the existing one and
    // ignore parent.
    if (!exists()) {
        auto* made = new MsgTr(parent);
        made->claim();
        SingleWindows::remember(&destroyInstance);
        made->show();
    }
    return existing();
}
