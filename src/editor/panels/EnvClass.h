#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>

class EditSession;
class Settings;

// The envelope editor: one four-stage envelope of the edit buffer (attack, decay, sustain,
// release) drawn as a line shape of five points with three draggable handles, which the wheel
// turns as well. Every handle move becomes a parameter change that is stored in the edit buffer and sent to the instrument at
// once; values arriving from elsewhere come in through SetValue.
//
// Points, each with an X value (the length of the segment that ends at it) and a Y value (its
// level): 0 the start; 1 the end of the attack (handle, moves sideways, level 127); 2 the end of
// the decay (handle: sideways the decay, up and down the sustain); 3 the end of the sustain
// plateau (fixed length 80, the sustain level); 4 the end of the release (handle, sideways).
//
// The edit strip holds five of them, each a child of the group panel with the same number, and
// binds each to its four program bytes and NRPN numbers. The widget is transparent around its
// 200 x 58 drawing area, which lies at (10, 10).
class EnvClass : public QWidget {
    Q_OBJECT
public:
    // A handle move is an edit of the session's buffer; the wheel follows the wheel preference
    // in settings.
    EnvClass(int index, EditSession& session, const Settings& settings, QWidget* parent = nullptr);

    int Index() const { return index_; }

    // --- properties ---
    std::array<bool, 11> Box{};      // points that are handles
    int CurrentX = 0, CurrentY = 0;  // pointer where the held handle was grabbed
    bool Down = false;               // a handle is held: its value label shows
    int DownIndex = 0;               // the held point
    bool DragOn = false;             // a drag is active
    int DValX = 0, DvalY = 0;        // the held point's values when it was grabbed
    int EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0; // the drawing area in the control
    bool HasGrid = false;
    bool HasMidGrid = false;
    int MaxX = 0;
    int MaxY = 0, MinY = 0;
    int NumberOfLines = 0;
    int offset = 0;                  // bias of Y values (0)
    float Scale = 0.0f;              // pixels per value unit
    std::array<bool, 13> SkipY{};    // points that never move vertically
    QImage SLF;                      // the painted shape, copied to the screen
    std::array<int, 13> ValueX{}, ValueY{};
    std::array<int, 13> XX{}, YY{};  // pixel position of each point in the drawing area
    int xxx = 0, yyy = 0;            // last pointer x and y a drag handled
    QImage SLFbk;                    // the shape's background
    bool HasBk = false;
    float ScaleWN = 0.0f;            // display scale of the drawing area
    int Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;     // bytes of attack, decay, sustain, release
    int NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0; // their NRPN numbers

    // --- operations ---
    void Event_Open();
    bool Event_MouseDown(int X, int Y);
    void Event_MouseDrag(int X, int Y);
    void Event_MouseUp(int X, int Y);
    // A turn of the wheel over a handle by `notches` (up positive): one wheel step per notch, up
    // raising the handle's value: the attack and release handles their time, the decay handle
    // its sustain level (the way it moves up and down). Sent as a drag sends.
    void Event_MouseWheel(int handle, int notches);
    // The handle whose grip holds (X, Y), or -1.
    int handleAt(int X, int Y) const;
    void Initialize(int left, int top, int width, int height, int lines, bool withBackground,
                    bool withGrid);
    void PaintMe();
    void SetValueX(int index, int value);
    void SetValueY(int index, int value);
    void ValueChangedX(int index, int value);
    void ValueChangedY(int index, int value);
    void PaintMeP();
    void ScaleMe(float scale);
    // Places the editor; the coordinates are the edit strip's (the parent panel's position on
    // the strip is taken off).
    void setBounds(int left, int top, int width, int height);
    void Resized();
    // stage 0 attack, 1 decay, 2 sustain, 3 release; then the shape is drawn anew.
    void SetValue(int stage, int value);
    void SetValueS(int attack, int decay, int sustain, int release);
    void InitializePar(int attack, int decay, int sustain, int release);
    void InitializeNR(int attack, int decay, int sustain, int release);
    void reDraw(bool eraseBackground);

    // The editor's rectangle in the edit strip's coordinates.
    QRect stripBounds() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintShape(QPainter& g, bool fill);
    void paintLabel(QPainter& g);

    int index_;
    EditSession& session_;
    const Settings& settings_;
    bool tracking_ = false;
};
