#pragma once
#include "platform/UserNotice.h"

// What the user sees of core code's notices and questions: the application's message box
// (ZZZZZ::MOKBox), with only OK for a notice and the buttons asked for a question. The
// application installs one at start-up with platform::UserNotice::install.
class DialogNotice : public platform::UserNotice {
public:
    void Notice(const QString& text) override;
    int Question(const QString& text, bool showCancel, bool showOK, bool showNO) override;
};
