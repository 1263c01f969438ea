#pragma once
#include "platform/UserNotice.h"

#include <QString>

namespace QuestionBox {

// Asks the user a question in the modal message box with up to three answers: "&Cancel" (Cancel),
// "&OK" (Ok, the default button, Return) and "&NO" (No), each shown when buttons holds it.
// Returns the answer once the box has closed. A box closed without a button (Escape, the window
// manager, quitting) answers Cancel, so nothing that needs consent goes ahead unasked.
platform::UserNotice::Answer ask(const QString& text, platform::UserNotice::Buttons buttons);

} // namespace QuestionBox
