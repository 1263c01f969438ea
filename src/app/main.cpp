#include "app/ui/AppShell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vir2Edit"));
    QApplication::setOrganizationName(QStringLiteral("Vir2Edit"));
    // The main window asks before it closes; the application ends only through the quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    return AppShell::run(app);
}
