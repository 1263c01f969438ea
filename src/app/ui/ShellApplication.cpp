/*
 * Routes every event delivery through the current run state's handler.
 */
#include "app/ui/ShellApplication.h"

ShellApplication::ShellApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool ShellApplication::notify(QObject* receiver, QEvent* event)
{
    // run_ is never null, because setRunState falls back to beforeCore_.
    return run_->runHandled([&] { return QApplication::notify(receiver, event); });
}
