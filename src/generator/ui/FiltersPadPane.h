#pragma once
#include "generator/ui/GeneratorPane.h"

class GenFilters_cont;
class PadControl;

// A generator pane built around an embedded filters panel (GFT), whose generator object holds the
// pane's settings file, and an XY pad (PadC), whose preset that file keeps too.
class FiltersPadPane : public GeneratorPane {
    Q_OBJECT
public:
    using GeneratorPane::GeneratorPane;

    GenFilters_cont* GFT = nullptr;
    PadControl* PadC = nullptr;

    bool prefLoaded() const override;
    void setPrefLoaded() override;
    bool File_Load_Instance(int channel) override;
    void LoadPref() override;
    bool SavePref(int channel) override;
};
