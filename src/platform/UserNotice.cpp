#include "platform/UserNotice.h"

namespace platform {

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

} // namespace platform
