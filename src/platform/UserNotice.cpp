#include "platform/UserNotice.h"

namespace platform {

namespace {
UserNotice defaultNotice;
UserNotice* installed = nullptr;
NoticeRelay* relayInUse = nullptr;
} // namespace

UserNotice& UserNotice::current()
{
    if (relayInUse)
        return *relayInUse;
    return installed ? *installed : defaultNotice;
}

void UserNotice::install(UserNotice* notice)
{
    installed = notice;
    if (relayInUse)
        relayInUse->setTarget(notice);
}

void NoticeRelay::use(NoticeRelay* relay) { relayInUse = relay; }

void NoticeRelay::Notice(const QString& text)
{
    if (target_)
        target_->Notice(text);
}

void NoticeRelay::Inform(const QString& text)
{
    if (target_)
        target_->Inform(text);
}

int NoticeRelay::Question(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    return target_ ? target_->Question(text, showCancel, showOK, showNO) : Cancel;
}

void tellUser(const QString& text) { UserNotice::current().Notice(text); }

void informUser(const QString& text) { UserNotice::current().Inform(text); }

} // namespace platform
