#include "app/Credits.h"

namespace ModelSelect {

QStringList GetCredits()
{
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

} // namespace ModelSelect
