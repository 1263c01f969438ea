#pragma once
#include "platform/UserNotice.h"

// What the user sees of core code's notices and questions: a notice is the platform's message
// dialog with one OK button, a question the three-answer message box (ZZZZZ::MOKBox). The
// application installs one at start-up with platform::UserNotice::install.
class DialogNotice : public platform::UserNotice {
public:
    void Notice(const QString& text) override;
    int Question(const QString& text, bool showCancel, bool showOK, bool showNO) override;
};
