/*
 * Forwards the pane's settings calls to the filters panel's generator table, and carries the XY
 * pad's preset through that table as a pad block.
 */
#include "generator/ui/FiltersPadPane.h"

#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"

bool FiltersPadPane::prefLoaded() const { return filters_->table().settingsTried(); }

void FiltersPadPane::setPrefLoaded() { filters_->table().markSettingsTried(); }

bool FiltersPadPane::loadSettings(int channel) { return filters_->table().loadSettings(channel); }

void FiltersPadPane::showSettings()
{
    filters_->showSettings();
    padControl_->loadBlock(filters_->table().padBlock());
}

bool FiltersPadPane::saveSettings(int channel)
{
    // The pad's block goes into the table first so that the saved file includes it.
    filters_->table().setPadBlock(padControl_->currentBlock());
    return filters_->table().saveSettings(channel);
}
