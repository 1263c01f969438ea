#pragma once
#include <QString>

namespace MenuText {

// The text a menu item shows exactly as written. A menu reads "&" as the mark of the letter to
// underline, so a name such as "R&B" or "Keys & Organs" would lose its "&"; "&&" shows one.
inline QString asWritten(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace MenuText
