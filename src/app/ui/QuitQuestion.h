#pragma once
#include "app/App.h"

#include <QList>

class Core;
class QWidget;

namespace QuitQuestion {

// The quit question "Are you sure you want to exit?" (Yes, No). On Yes each phantom bank with
// unsaved changes, then the snapshots that are in no file, are offered for saving (Cancel stays),
// then the banks and settings are saved; when a save fails the user is told which and may stay
// (the files keep what they held). Returns true when the application is NOT to quit.
bool keepRunning(Core& core, QWidget* parent = nullptr);

// Tells the failed saves and asks whether to quit anyway; true means quit.
bool quitDespiteFailures(const QList<QuitSaves::SaveResult>& results, QWidget* parent = nullptr);

} // namespace QuitQuestion
