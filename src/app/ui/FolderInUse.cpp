/*
 * Handles a data folder held by another editor. takeOrTell takes the lock, and only when another
 * process holds it does it print message() to the error output and, if asked, show it in a dialog.
 * boxesShow tells the caller whether such a dialog can reach a screen.
 */
#include "app/ui/FolderInUse.h"

#include "controls/ui/DialogNotice.h"
#include "platform/FolderLock.h"
#include "platform/NativeFiles.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace FolderInUse {

QString message(const QString& folder, qint64 holder)
{
    // A holder of zero or less names no process, so the parenthesis is left out; holder 4711 gives
    // " (process 4711)".
    const QString process = holder > 0 ? QStringLiteral(" (process %1)").arg(holder) : QString();
    return QStringLiteral("Vir2Edit is already running with the data folder \"%1\"%2. Only one editor can use a "
                          "data folder at a time: switch to the editor that is running, or quit it before "
                          "starting another.")
        .arg(QDir::toNativeSeparators(platform::shownPath(folder)), process);
}

bool takeOrTell(platform::FolderLock& lock, bool showBox)
{
    switch (lock.take()) {
    case platform::FolderLock::Outcome::Taken:
        return true;
    // A lock that cannot be made still lets the run go on; only the warning on the error output
    // reports it.
    case platform::FolderLock::Outcome::Failed:
        std::fprintf(stderr, "Vir2Edit: %s; a second editor on this data folder would not be noticed.\n",
                     qPrintable(lock.failure()));
        return true;
    case platform::FolderLock::Outcome::HeldByAnother:
        break;
    }
    const QString text = message(lock.folder(), lock.holder());
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Flushed before the modal box so the text is out even while the box waits for the user.
    std::fflush(stderr);
    if (showBox) {
        DialogNotice box;
        box.tell(text);
    }
    return false;
}

bool boxesShow()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace FolderInUse
