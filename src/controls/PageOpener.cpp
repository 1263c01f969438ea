#include "controls/PageOpener.h"

#include "platform/UserNotice.h"

#include <QDesktopServices>

namespace PageOpener {

namespace {
std::function<bool(const QUrl&)> opener;
} // namespace

bool open(const QUrl& page)
{
    if (opener ? opener(page) : QDesktopServices::openUrl(page))
        return true;
    if (page.isLocalFile())
        platform::tellUser(QStringLiteral("No program could be started to show the page \"%1\". Open that file in a "
                                          "web browser or a text editor.")
                               .arg(page.toLocalFile()));
    else
        platform::tellUser(QStringLiteral("No web browser could be started to show the page %1. Open that address in "
                                          "a web browser.")
                               .arg(page.toString()));
    return false;
}

void setOpener(std::function<bool(const QUrl&)> o) { opener = std::move(o); }

} // namespace PageOpener
