#pragma once
#include <QString>

namespace platform {

// What core code asks of the user: a plain message box with one OK button, and a question
// with up to three answers (the application's message box). The application installs its
// implementation at start-up; until then, and in tests that install none, a default answers:
// it shows nothing and answers every question with Cancel.
class UserNotice {
public:
    enum Answer { Cancel = 0, OK = 1, No = 2 };

    virtual ~UserNotice() = default;
    // A message the user must see.
    virtual void Notice(const QString& text) { (void)text; }
    // A message shown without waiting for the user: it returns at once and opens no modal loop,
    // so it may be called while MIDI input is being handled. At most one such message is on
    // screen: a new one replaces the text of the one shown. The default passes it to Notice.
    virtual void Inform(const QString& text) { Notice(text); }
    // A modal question with the buttons "&Cancel", "&OK" (the default) and "&NO", each shown
    // as the flags say. Closing the box without a button answers Cancel.
    virtual int Question(const QString& text, bool showCancel, bool showOK, bool showNO)
    {
        (void)text, (void)showCancel, (void)showOK, (void)showNO;
        return Cancel;
    }

    // The notice in use (never null).
    static UserNotice& current();
    // Installs a notice; nullptr puts the default back. The caller keeps ownership.
    static void install(UserNotice* notice);
};

// Shorthand for UserNotice::current().Notice(text).
void tellUser(const QString& text);
// Shorthand for UserNotice::current().Inform(text).
void informUser(const QString& text);

} // namespace platform
