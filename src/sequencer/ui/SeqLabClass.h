#pragma once
#include "controls/CanvasControl.h"

#include <QImage>
#include <array>
#include <functional>

class EditSession;
class ParameterEntries;

// The label strip above a track canvas: the title "Track n", on the value tracks the track's
// destination field, and the draw-mode buttons ("Note", "Velocity", "Slew" on the note track;
// "Value", "Slew" on a value track) with the "Tie" button. It changes no program data itself:
// it raises its five events, which the sequencer editor handles (the handler gets the label
// first); an event without a handler answers false.
class SeqLabClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 460;
    static constexpr int ShownHeight = 30;

    // The label of track `index`, showing its destination's entry among `entries`; the session's
    // edit buffer gives the layout.
    SeqLabClass(int index, const EditSession& session, const ParameterEntries& entries, QWidget* parent = nullptr);

    const int Index; // the track T

    std::array<int, 6> cLeft{};
    std::array<int, 6> cWidth{};
    int ModeX = 0;      // lit draw-mode button: 0 Note (note track) or Value, 1 Velocity, 2 Slew
    bool Tie = false;   // tie mode: only "Tie" is lit
    bool But_ON = false; // the buttons are drawn and answer presses
    bool IsVisible = false;
    int msX = 0, msY = 0;

    // --- events ---
    std::function<bool(SeqLabClass&, int x, int y)> Set_Destination_Down;
    std::function<void(SeqLabClass&, int x, int y)> Set_Destination_Up;
    std::function<bool(SeqLabClass&, int x, int y, int deltaX, int deltaY)> Set_Destination_Wheel;
    std::function<void(SeqLabClass&, int mode)> Set_Mode;
    std::function<void(SeqLabClass&, bool on)> Set_Tie;

    // --- mouse, in label coordinates ---
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    // deltaY in notches, up positive (WheelNotches).
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_MouseMove(int x, int y)
    {
        msX = x;
        msY = y;
    }

    // Shows the track's destination and lights the buttons by it (value tracks).
    void SetDestination();
    // Ends tie mode and lights the button of a draw mode.
    void SetMode(int mode);
    // Tie mode on.
    void SetTie();
    void DrawButton(int n, bool refresh);
    void Paint_Me();
    void ShowMe(int top);
    void HideMe(int top);
    // Shows the label at `top` when `show`, except tracks 8-15 in the 32-step layout.
    void setVisible(int top, bool show);

    // The buffer as last composed.
    const QImage& buffer() const { return BackG; }
    // Whether button n is drawn lit.
    bool buttonLit(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool hits(int column, int x) const { return x >= cLeft[column] && x < cLeft[column] + cWidth[column]; }
    void drawButtons();
    void raiseMode(int mode);

    const EditSession& session_;
    const ParameterEntries& entries_;
    QImage BackG;
    bool pressed_ = false; // the last press was taken: the release belongs to it
};
