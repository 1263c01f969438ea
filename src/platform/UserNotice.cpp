/*
 * Forwards each notice and question to the relay's target when one is set, and turns an answer to
 * a save-first question into what becomes of the unsaved changes.
 */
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

UserNotice::Answer NoticeRelay::askYesNoCancel(const QString& text)
{
    return target_ ? target_->askYesNoCancel(text) : Cancel;
}

UnsavedChanges settleUnsavedChanges(UserNotice::Answer answer, const std::function<bool()>& save)
{
    switch (answer) {
    case UserNotice::Yes:
    case UserNotice::Ok:
        // A save that fails leaves the changes Kept, so the work that would lose them does not go
        // on.
        return save() ? UnsavedChanges::Saved : UnsavedChanges::Kept;
    case UserNotice::No:
        return UnsavedChanges::Discarded;
    case UserNotice::Cancel:
        break;
    }
    return UnsavedChanges::Kept;
}

} // namespace platform
