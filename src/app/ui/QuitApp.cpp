/*
 * Asks whether to quit and, on Yes, runs the quit saves, letting the user stay when any of them
 * failed.
 */
#include "app/ui/QuitApp.h"

#include <QMessageBox>

namespace Additions_Module {

bool QuitDespiteFailures(const QList<App::SaveResult>& results, QWidget* parent)
{
    QStringList failed;
    for (const App::SaveResult& r : results) {
        if (!r.ok)
            failed << QStringLiteral("\"%1\": %2").arg(r.file, r.error);
    }
    // With no failures the second question is skipped and quitting goes ahead.
    if (failed.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("These files could not be saved and keep what they held before:\n\n%1\n\n"
                                   "Quit anyway?")
                        .arg(failed.join(QLatin1Char('\n'))),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is both the default and the Escape answer, so a stray Return or Escape keeps the
    // application running.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QuitApp(Core& core, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Are you sure you want to exit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return true;
    // True means keep running: No to the first question, or No after failed saves.
    return !QuitDespiteFailures(App::QuitSaves(core), parent);
}

} // namespace Additions_Module
