#pragma once
#include "generator/PadPresetClass.h"

#include <QWidget>

#include <memory>

class LedCheckClass;
class ParameterEntries;
class QrvBut;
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
    PadControl(ParameterEntries& entries, ModPop::MenuPresenter& menus, QWidget* parent = nullptr);
    ~PadControl() override;

    // --- state ---
    qint64 Pad_X = 0;     // cross-hair
    qint64 Pad_Y = 0;
    bool Pad_ON = false;  // a press on the pad has been seen; drags before it are ignored
    qint64 Pad_ValueX = 0;
    qint64 Pad_ValueY = 0;
    qint64 m_Pad_ValueX = 0; // the A values of the last application that changed anything
    qint64 m_Pad_ValueY = 0;
    qint64 XXX = 0;       // latest drag position, 0-170
    qint64 YYY = 0;
    qint64 count = 0;     // values handed on
    std::unique_ptr<PadPresetClass> PadPC;

    // --- controls ---
    QWidget* P_A_D = nullptr;
    QrvBut* Presets = nullptr;
    QrvBut* Pad_X_assign_A = nullptr;
    QrvBut* Pad_X_assign_B = nullptr;
    QrvBut* Pad_Y_assign_A = nullptr;
    QrvBut* Pad_Y_assign_B = nullptr;
    LedCheckClass* ResetB = nullptr;
    QTimer* TimePar = nullptr;

    // --- for the hosts ---
    // Selects preset n (a negative n changes nothing) and shows its name and rows.
    void Set_Preset(qint64 n);
    // Appends the preset of a pad block and selects the first preset after the factory ones.
    void LoadPad(const QByteArray& block);
    // The current preset as a 100-byte pad block.
    QByteArray SavePad() const;
    void SetMousePad(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb);

    // --- inside the panel ---
    // Applies a pad position (0-170 each): computes the four values, sends those of an axis
    // whose A value changed.
    void Pad_Drag(qint64 x, qint64 y);
    void Set_PadX_A(qint64 row);
    void Set_PadX_B(qint64 row);
    void Set_PadY_A(qint64 row);
    void Set_PadY_B(qint64 row);
    // "NONE" for a row outside the table, else the row's description.
    QString Get_ParDescription(qint64 row) const;
    // The value of parameter `param` at pad position `pos` (0-170): pos x Max / 170, rounded
    // down, so position 170 gives the maximum; -pos for none (a negative param).
    qint64 axisValue(qint64 pos, qint64 param) const;

    // Mouse on the pad (pad coordinates).
    void P_A_D_MouseDown();
    void P_A_D_MouseDrag(qint64 x, qint64 y);
    void P_A_D_MouseUp(qint64 x, qint64 y);
    void TimePar_Action();

signals:
    void Event_Pad_Mouse_Up(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ParameterEntries& entries_;
    ModPop::MenuPresenter& menus_;
    void assignByMenu(QrvBut* button);
    // The wheel walks the rows and the presets as a list: one per notch (up positive), turning
    // down to later ones.
    void assignByWheel(QrvBut* button, int notches);
    void setSlot(QrvBut* button, qint64 row);
    void presetByWheel(int notches);
};
