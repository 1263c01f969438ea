#include "platform/UserNotice.h"

namespace platform {

void NoticeRelay::tell(const QString& text)
{
    if (target_)
        target_->tell(text);
}

void NoticeRelay::inform(const QString& text)
{
    if (target_)
        target_->inform(text);
}

UserNotice::Answer NoticeRelay::ask(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    return target_ ? target_->ask(text, showCancel, showOK, showNO) : Cancel;
}

} // namespace platform
