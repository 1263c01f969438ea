/*
 * Holds the quit question and the report of failed saves: keepRunning asks first, settles unsaved
 * phantom banks and unfiled snapshots, runs the quit saves, and asks again only when some of them
 * failed.
 */
#include "app/ui/QuitQuestion.h"

#include "app/Core.h"
#include "files/FileDialogs.h"

#include <QMessageBox>

namespace QuitQuestion {

bool quitDespiteFailures(const QList<QuitSaves::SaveResult>& results, QWidget* parent)
{
    QStringList failed;
    for (const QuitSaves::SaveResult& r : results) {
        if (!r.ok)
            failed << QStringLiteral("\"%1\": %2").arg(r.file, r.error);
    }
    // An empty list, or one with only successful saves, gives true without showing any box.
    if (failed.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("These files could not be saved and keep what they held before:\n\n%1\n\n"
                                   "Quit anyway?")
                        .arg(failed.join(QLatin1Char('\n'))),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Escape and the default button both answer No, so the application stays unless Yes is chosen.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool keepRunning(Core& core, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Are you sure you want to exit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    // Any answer but Yes keeps the application running.
    if (box.exec() != QMessageBox::Yes)
        return true;
    // A phantom bank's unsaved changes, then snapshots that are in no file, are offered for
    // saving first; Cancel stays.
    if (!core.phantoms.settleAllChanges() || !FileDialogs::settleUnsavedSnapshots(core.files, core.snapshots))
        return true;
    // True to stay when the user declines quitting after failed saves.
    return !quitDespiteFailures(App::runQuitSaves(core), parent);
}

} // namespace QuitQuestion
