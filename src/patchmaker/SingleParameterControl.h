#pragma once
#include "controls/ui/CanvasControl.h"
#include "params/ParameterMap.h"

#include <memory>

class ParameterEntries;
class ProgramEdits;
class ParameterEntry;
namespace platform {
class Settings;
}

// One program parameter shown and edited on its own, outside the editor's panels. The control
// owns a parameter entry of its own (never part of the parameter map), which draws it and turns
// the mouse into a value sent through the parameter-change path. After each mouse action the
// control shows the value now stored for its byte in the parameter map and raises changed (a
// wheel step raises wheelStepped instead). Before describe it draws and does nothing.
class SingleParameterControl : public CanvasControl {
    Q_OBJECT
public:
    // The entry hands the user's changes to `edits` (the edit session); the value stored for its
    // byte is read back from `entries`; the knob drag and the wheel follow the preferences in
    // settings.
    SingleParameterControl(ProgramEdits& edits, const ParameterEntries& entries, const platform::Settings& settings,
                 QWidget* parent = nullptr);
    ~SingleParameterControl() override;

    // The control's entry; null before describe.
    const ParameterEntry* entry() const { return entry_.get(); }

    // A new entry set up with the twelve values of a parameter-map row (the previous one is
    // released), drawn over the background of the control's place in its window. Paints
    // nothing.
    void describe(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top, int width,
                  int height, int min, int max, ParameterMap::ControlKind kind, ParameterMap::DisplayStyle display,
                  int nrpn);
    // Shows value (clamped to the entry's range); sends nothing.
    void showValue(int value);
    // The user's change of the value: shown, and handed to the edit session, which stores it in
    // the edit buffer and sends it as a parameter change, even when unchanged.
    void editValue(int value);

    // The mouse bodies in control coordinates (the widget's events come here).
    bool pressAt(int x, int y);
    void dragTo(int x, int y);
    void releaseAt(int x, int y);
    bool turnWheel(int notches); // up positive: up raises the value

signals:
    void changed();
    // A wheel step went through (the value may have been sent); raised after the read-back.
    void wheelStepped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Shows the value stored for the entry's byte; false when the map has no such entry.
    bool readBack();
    ProgramEdits& edits_;
    const ParameterEntries& entries_;
    const platform::Settings& settings_;
    bool tracking_ = false;
    std::unique_ptr<ParameterEntry> entry_;
};
