#include "app/ui/ShellApplication.h"

#include "app/App.h"

ShellApplication::ShellApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool ShellApplication::notify(QObject* receiver, QEvent* event)
{
    return App::runHandled([&] { return QApplication::notify(receiver, event); });
}
