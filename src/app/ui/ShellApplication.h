#pragma once
#include <QApplication>

// The application object: every event is handled under the last-chance handler, so a failure in
// one handler ends that handler only and the editor carries on.
class ShellApplication : public QApplication {
public:
    ShellApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
