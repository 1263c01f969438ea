#pragma once
#include "generator/ui/GeneratorPane.h"

class GenerationFilters;
class PadControl;

// A generator pane built around an embedded filters panel (filters), whose generator object holds the
// pane's settings file, and an XY pad (padControl), whose preset that file keeps too.
class FiltersPadPane : public GeneratorPane {
    Q_OBJECT
public:
    using GeneratorPane::GeneratorPane;

    GenerationFilters* filters = nullptr;
    PadControl* padControl = nullptr;

    bool prefLoaded() const override;
    void setPrefLoaded() override;
    bool loadSettings(int channel) override;
    void showSettings() override;
    bool saveSettings(int channel) override;
};
