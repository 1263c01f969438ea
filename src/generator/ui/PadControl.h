#pragma once
#include "generator/PadPresets.h"

#include <QWidget>


class LedSwitch;
class ParameterEntries;
class PictureButton;
class QTimer;

// The XY pad: dragging over a 170 x 170 square moves up to four program parameters at once, two
// with the horizontal position (X axis A and B) and two with the vertical one (Y axis A and B,
// growing upwards). Every value goes to its parameter's entry as a knob turn would: shown, stored
// in the edit buffer and sent as the parameter's NRPN through the one output queue. The axes come
// from a preset list (seven factory presets plus loaded ones) and can be reassigned one by one
// from the generator's grouped parameter menu or with the mouse wheel. With "Timed reset" lit the
// position is applied every 100 ms instead of at every mouse movement.
class PadControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int PadSize = 170;

    // The pad edits the parameters through their entries among `entries` and pops its preset
    // and parameter menus up through menus.
    PadControl(ParameterEntries& entries, ProgramCommands::MenuPresenter& menus, QWidget* parent = nullptr);
    ~PadControl() override;

    // --- for the hosts ---
    // Selects preset n (a negative n changes nothing) and shows its name and rows.
    void selectPreset(int n);
    // Appends the preset of a pad block and selects the first preset after the factory ones.
    void loadBlock(const QByteArray& block);
    // The current preset as a 100-byte pad block.
    QByteArray currentBlock() const;
    void setPreset(const QByteArray& name, int xa, int xb, int ya, int yb);
    // The pad's preset list.
    const PadPresets& presets() const { return presets_; }

    // --- inside the panel ---
    // Applies a pad position (0-170 each): computes the four values, sends those of an axis
    // whose A value changed.
    void applyPosition(int x, int y);
    void setXRowA(int row);
    void setXRowB(int row);
    void setYRowA(int row);
    void setYRowB(int row);
    // "NONE" for a row outside the table, else the row's description.
    QString rowDescription(int row) const;
    // The value of parameter `param` at pad position `pos` (0-170): pos x Max / 170, rounded
    // down, so position 170 gives the maximum; -pos for none (a negative param).
    int axisValue(int pos, int param) const;
    // Where the cross-hair stands (pad coordinates) and how many values the pad has handed on.
    QPoint crossHair() const { return crossHair_; }
    int valuesSent() const { return valuesSent_; }

    // Mouse on the pad (pad coordinates).
    void surfacePressed();
    void surfaceDragged(int x, int y);
    void surfaceReleased(int x, int y);
    void resetTick();

    // --- the controls ---
    QWidget* surface() const { return surface_; }
    PictureButton* presetButton() const { return presetButton_; }
    PictureButton* xAssignA() const { return xAssignA_; }
    PictureButton* xAssignB() const { return xAssignB_; }
    PictureButton* yAssignA() const { return yAssignA_; }
    PictureButton* yAssignB() const { return yAssignB_; }
    LedSwitch* timedReset() const { return timedReset_; }
    QTimer* resetTimer() const { return resetTimer_; }

signals:
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void assignByMenu(PictureButton* button);
    // The wheel walks the rows and the presets as a list: one per notch (up positive), turning
    // down to later ones.
    void assignByWheel(PictureButton* button, int notches);
    void setSlot(PictureButton* button, int row);
    void presetByWheel(int notches);

    ParameterEntries& entries_;
    ProgramCommands::MenuPresenter& menus_;
    PadPresets presets_;
    QPoint crossHair_;
    bool pressSeen_ = false; // a press on the pad has been seen; drags before it are ignored
    int appliedX_ = 0;       // the A values of the last application that changed anything
    int appliedY_ = 0;
    QPoint drag_;            // latest drag position, 0-170 each
    int valuesSent_ = 0;

    QWidget* surface_ = nullptr;
    PictureButton* presetButton_ = nullptr;
    PictureButton* xAssignA_ = nullptr;
    PictureButton* xAssignB_ = nullptr;
    PictureButton* yAssignA_ = nullptr;
    PictureButton* yAssignB_ = nullptr;
    LedSwitch* timedReset_ = nullptr;
    QTimer* resetTimer_ = nullptr;
};
