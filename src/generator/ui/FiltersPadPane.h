#pragma once
#include "generator/ui/GeneratorPane.h"

class GenerationFilters;
class PadControl;

// A generator pane built around an embedded filters panel (filters()), whose generator object holds the
// pane's settings file, and an XY pad (padControl()), whose preset that file keeps too.
class FiltersPadPane : public GeneratorPane {
    Q_OBJECT
public:
    using GeneratorPane::GeneratorPane;

    // The embedded filters panel and the XY pad.
    GenerationFilters* filters() const { return filters_; }
    PadControl* padControl() const { return padControl_; }

    bool prefLoaded() const override;
    void setPrefLoaded() override;
    bool loadSettings(int channel) override;
    void showSettings() override;
    bool saveSettings(int channel) override;

protected:
    // The pane makes both parts among its controls and hands them over here.
    void setFilters(GenerationFilters* filters) { filters_ = filters; }
    void setPadControl(PadControl* pad) { padControl_ = pad; }

private:
    GenerationFilters* filters_ = nullptr;
    PadControl* padControl_ = nullptr;
};
