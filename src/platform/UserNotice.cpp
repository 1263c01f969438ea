#include "platform/UserNotice.h"

namespace platform {

namespace {
UserNotice defaultNotice;
UserNotice* installed = nullptr;
} // namespace

UserNotice& UserNotice::current() { return installed ? *installed : defaultNotice; }

void UserNotice::install(UserNotice* notice) { installed = notice; }

void tellUser(const QString& text) { UserNotice::current().Notice(text); }

void informUser(const QString& text) { UserNotice::current().Inform(text); }

} // namespace platform
