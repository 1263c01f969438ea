#include "app/ui/AppShell.h"
#include "app/ui/ShellApplication.h"

int main(int argc, char** argv)
{
    ShellApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vir2Edit"));
    QApplication::setOrganizationName(QStringLiteral("Vir2Edit"));
    // The main window asks before it closes; the application ends only through the quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    return AppShell::run(app);
}
