#pragma once
#include <QFlags>
#include <QString>

#include <functional>

namespace platform {

// What core code asks of the user: a plain message box with one OK button, a question with up
// to three answers (the application's message box), and a question in the platform's own box
// with Yes, No and Cancel. This class is the default that answers when nothing else does: it
// shows nothing and answers every question with Cancel.
class UserNotice {
public:
    // The answer to a question: the button clicked, and Cancel for a box closed without one.
    enum Answer { Cancel = 0, Ok = 1, No = 2, Yes = 3 };
    // The buttons a question shows: "&Cancel", "&OK" and "&NO".
    enum class Button { Cancel = 0x1, Ok = 0x2, No = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)
    // The sets the editor asks with.
    static constexpr Buttons OkOnly{Button::Ok};
    static constexpr Buttons OkCancel{Button::Ok, Button::Cancel};
    static constexpr Buttons OkNoCancel{Button::Ok, Button::No, Button::Cancel};

    virtual ~UserNotice() = default;
    // A message the user must see.
    virtual void tell(const QString& text) { (void)text; }
    // A message shown without waiting for the user: it returns at once and opens no modal loop,
    // so it may be called while MIDI input is being handled. At most one such message is on
    // screen: a new one replaces the text of the one shown. The default passes it to Notice.
    virtual void inform(const QString& text) { tell(text); }
    // A modal question with those of the buttons "&Cancel", "&OK" (the default) and "&NO" that
    // buttons holds. Closing the box without a button answers Cancel.
    virtual Answer ask(const QString& text, Buttons buttons)
    {
        (void)text, (void)buttons;
        return Cancel;
    }
    // A question with "&Cancel" and "&OK": whether the user answered OK.
    bool agrees(const QString& text) { return ask(text, OkCancel) == Ok; }
    // A modal question in the platform's standard question box: no title, and the buttons Yes,
    // No and Cancel in the platform's own words. Answers Yes, No or Cancel; closing the box
    // without a button answers Cancel.
    virtual Answer askYesNoCancel(const QString& text)
    {
        (void)text;
        return Cancel;
    }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UserNotice::Buttons)

// The notice the Core hands to what tells or asks the user: it passes each message on to its
// target, the application's message box, which the shell sets once its windows exist (tests set
// a scripted one). Without a target it shows nothing and answers every question with Cancel.
class NoticeRelay : public UserNotice {
public:
    // nullptr: no target (the default answers). The caller keeps ownership.
    void setTarget(UserNotice* target) { target_ = target; }
    UserNotice* target() const { return target_; }

    void tell(const QString& text) override;
    void inform(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;
    Answer askYesNoCancel(const QString& text) override;

private:
    UserNotice* target_ = nullptr;
};

// What an answer to "save the changes first?" leaves of the changes, and whether the work that
// would lose them may go on (Saved and Discarded: it may).
enum class UnsavedChanges {
    Saved,     // saved (or nothing was to be saved)
    Discarded, // let go
    Kept,      // still unsaved, and the work stays: Cancel, or a save that did not complete
};

// The one reading of such an answer: Yes or OK saves through `save` (which says whether the
// changes are now safe), No lets them go, Cancel (or a box closed without a button) keeps them.
UnsavedChanges settleUnsavedChanges(UserNotice::Answer answer, const std::function<bool()>& save);

} // namespace platform
