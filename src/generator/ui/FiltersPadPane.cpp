#include "generator/ui/FiltersPadPane.h"

#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"

bool FiltersPadPane::prefLoaded() const { return filters->table->settingsTried; }

void FiltersPadPane::setPrefLoaded() { filters->table->settingsTried = true; }

bool FiltersPadPane::loadSettings(int channel) { return filters->table->loadSettings(channel); }

void FiltersPadPane::showSettings()
{
    filters->showSettings();
    padControl->loadBlock(filters->table->padBlock);
}

bool FiltersPadPane::saveSettings(int channel)
{
    filters->table->padBlock = padControl->currentBlock();
    return filters->table->saveSettings(channel);
}
