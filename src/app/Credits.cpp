/*
 * Returns the fixed credits text as a new list on every call; the empty strings are blank lines
 * between the heading, the thanks and the end.
 */
#include "app/Credits.h"

namespace Credits {

QStringList creditLines()
{
    // The list is built in order with no logic, so changing a line here changes what the about box
    // scrolls and how long one cycle takes.
    return {
        QStringLiteral("Special thanks to:"),
        QString(),
        QStringLiteral("Everyone who tested"),
        QStringLiteral("the early builds,"),
        QStringLiteral("the sound designers"),
        QStringLiteral("who shared programs,"),
        QStringLiteral("the players who sent"),
        QStringLiteral("their bug reports,"),
        QStringLiteral("the translators,"),
        QStringLiteral("the packagers,"),
        QStringLiteral("the documentation"),
        QStringLiteral("writers, and you"),
        QStringLiteral("for playing."),
        QString(),
        QString(),
    };
}

} // namespace Credits
