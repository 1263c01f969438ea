#pragma once
#include "generator/PadPresets.h"

#include <QWidget>

#include <memory>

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

    // --- state ---
    qint64 crossX = 0;     // cross-hair
    qint64 crossY = 0;
    bool pressSeen = false;  // a press on the pad has been seen; drags before it are ignored
    qint64 valueX = 0;
    qint64 valueY = 0;
    qint64 appliedX = 0; // the A values of the last application that changed anything
    qint64 appliedY = 0;
    qint64 dragX = 0;       // latest drag position, 0-170
    qint64 dragY = 0;
    qint64 valuesSent = 0;     // values handed on
    std::unique_ptr<PadPresets> presets;

    // --- controls ---
    QWidget* surface = nullptr;
    PictureButton* presetButton = nullptr;
    PictureButton* xAssignA = nullptr;
    PictureButton* xAssignB = nullptr;
    PictureButton* yAssignA = nullptr;
    PictureButton* yAssignB = nullptr;
    LedSwitch* timedReset = nullptr;
    QTimer* resetTimer = nullptr;

    // --- for the hosts ---
    // Selects preset n (a negative n changes nothing) and shows its name and rows.
    void selectPreset(qint64 n);
    // Appends the preset of a pad block and selects the first preset after the factory ones.
    void loadBlock(const QByteArray& block);
    // The current preset as a 100-byte pad block.
    QByteArray currentBlock() const;
    void setPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb);

    // --- inside the panel ---
    // Applies a pad position (0-170 each): computes the four values, sends those of an axis
    // whose A value changed.
    void applyPosition(qint64 x, qint64 y);
    void setXRowA(qint64 row);
    void setXRowB(qint64 row);
    void setYRowA(qint64 row);
    void setYRowB(qint64 row);
    // "NONE" for a row outside the table, else the row's description.
    QString rowDescription(qint64 row) const;
    // The value of parameter `param` at pad position `pos` (0-170): pos x Max / 170, rounded
    // down, so position 170 gives the maximum; -pos for none (a negative param).
    qint64 axisValue(qint64 pos, qint64 param) const;

    // Mouse on the pad (pad coordinates).
    void surfacePressed();
    void surfaceDragged(qint64 x, qint64 y);
    void surfaceReleased(qint64 x, qint64 y);
    void resetTick();

signals:
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ParameterEntries& entries_;
    ProgramCommands::MenuPresenter& menus_;
    void assignByMenu(PictureButton* button);
    // The wheel walks the rows and the presets as a list: one per notch (up positive), turning
    // down to later ones.
    void assignByWheel(PictureButton* button, int notches);
    void setSlot(PictureButton* button, qint64 row);
    void presetByWheel(int notches);
};
