#pragma once
#include "platform/RunState.h"

#include <QApplication>

// The application object: every event is handled under the last-chance handler of the run
// state the shell hands it, so a failure in one handler ends that handler only and the editor
// carries on.
class ShellApplication : public QApplication {
public:
    ShellApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The run state whose last-chance handler takes the events; nullptr puts back the
    // application's own, which takes them before the shell has built its Core.
    void setRunState(platform::RunState* run) { run_ = run ? run : &beforeCore_; }

private:
    platform::RunState beforeCore_;
    platform::RunState* run_ = &beforeCore_;
};
