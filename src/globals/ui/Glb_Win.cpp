#include "globals/ui/Glb_Win.h"

#include "globals/ui/Glob_Con.h"

#include <QCloseEvent>

Glb_Win::Glb_Win(GlobalSettings& globals, const Settings& settings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    GlbC_ = new Glob_Con(globals, settings, this);
    GlbC_->move(0, 0);
    setFixedSize(GlbC_->size());
}

void Glb_Win::closeEvent(QCloseEvent* event)
{
    // Gone for everyone at once; the widget itself goes when the event loop deletes it.
    leave();
    QWidget::closeEvent(event);
}

Glb_Win::~Glb_Win() { leave(); }
