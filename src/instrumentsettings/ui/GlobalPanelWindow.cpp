#include "instrumentsettings/ui/GlobalPanelWindow.h"

#include "instrumentsettings/ui/GlobalPanel.h"

#include <QCloseEvent>

GlobalPanelWindow::GlobalPanelWindow(GlobalSettings& globals, const platform::Settings& settings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    panel_ = new GlobalPanel(globals, settings, this);
    panel_->move(0, 0);
    setFixedSize(panel_->size());
}

void GlobalPanelWindow::closeEvent(QCloseEvent* event)
{
    // Gone for everyone at once; the widget itself goes when the event loop deletes it.
    emit closed();
    QWidget::closeEvent(event);
}

GlobalPanelWindow::~GlobalPanelWindow() = default;
