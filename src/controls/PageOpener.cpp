/*
 * Tries the replaceable opener, or else the desktop's default handler, and tells the user where
 * the page is only when that fails.
 */
#include "controls/PageOpener.h"

#include "platform/UserNotice.h"

#include <QDesktopServices>

bool PageOpener::open(const QUrl& page)
{
    if (opener_ ? opener_(page) : QDesktopServices::openUrl(page))
        return true;
    // A local file is named by its path, and any other page by its full address.
    if (page.isLocalFile())
        notices_.tell(QStringLiteral("No program could be started to show the page \"%1\". Open that file in a "
                                          "web browser or a text editor.")
                               .arg(page.toLocalFile()));
    else
        notices_.tell(QStringLiteral("No web browser could be started to show the page %1. Open that address in "
                                          "a web browser.")
                               .arg(page.toString()));
    return false;
}
