#include "globals/ui/Glb_Win.h"

#include "globals/ui/Glob_Con.h"

#include <QCloseEvent>

namespace {
Glb_Win* theWindow = nullptr;
}

Glb_Win* Glb_Win::instance()
{
    if (!theWindow) {
        theWindow = new Glb_Win;
        theWindow->show();
    }
    return theWindow;
}

Glb_Win* Glb_Win::existing() { return theWindow; }

void Glb_Win::destroyInstance() { delete theWindow; }

Glb_Win::Glb_Win()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    GlbC_ = new Glob_Con(this);
    GlbC_->move(0, 0);
    setFixedSize(GlbC_->size());
}

void Glb_Win::closeEvent(QCloseEvent* event)
{
    // Gone for everyone at once; the widget itself goes when the event loop deletes it.
    if (theWindow == this)
        theWindow = nullptr;
    QWidget::closeEvent(event);
}

Glb_Win::~Glb_Win()
{
    if (theWindow == this)
        theWindow = nullptr;
}
