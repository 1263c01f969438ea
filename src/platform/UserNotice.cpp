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

UserNotice::Answer NoticeRelay::ask(const QString& text, Buttons buttons)
{
    return target_ ? target_->ask(text, buttons) : Cancel;
}

} // namespace platform
