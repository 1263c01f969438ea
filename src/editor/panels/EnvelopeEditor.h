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
// once; values arriving from elsewhere come in through setStage.
//
// Points, each with an X value (the length of the segment that ends at it) and a Y value (its
// level): 0 the start; 1 the end of the attack (handle, moves sideways, level 127); 2 the end of
// the decay (handle: sideways the decay, up and down the sustain); 3 the end of the sustain
// plateau (fixed length 80, the sustain level); 4 the end of the release (handle, sideways).
//
// The edit strip holds five of them, each a child of the group panel with the same number, and
// binds each to its four program bytes and NRPN numbers. The widget is transparent around its
// 200 x 58 drawing area, which lies at (10, 10).
class EnvelopeEditor : public QWidget {
    Q_OBJECT
public:
    // A handle move is an edit of the session's buffer; the wheel follows the wheel preference
    // in settings.
    EnvelopeEditor(int index, EditSession& session, const Settings& settings, QWidget* parent = nullptr);

    int envelopeNumber() const { return index_; }

    // --- properties ---
    std::array<bool, 11> isHandle{};      // points that are handles
    int grabX = 0, grabY = 0;  // pointer where the held handle was grabbed
    bool held = false;               // a handle is held: its value label shows
    int heldPoint = 0;               // the held point
    bool dragging = false;             // a drag is active
    int grabValueX = 0, grabValueY = 0;        // the held point's values when it was grabbed
    int areaHeight = 0, areaLeft = 0, areaTop = 0, areaWidth = 0; // the drawing area in the control
    bool hasGrid = false;
    bool hasMidGrid = false;
    int maxX = 0;
    int maxY = 0, minY = 0;
    int gridLines = 0;
    int levelBias = 0;                  // bias of Y values (0)
    float pixelsPerUnit = 0.0f;              // pixels per value unit
    std::array<bool, 13> fixedLevel{};    // points that never move vertically
    QImage shapePicture;                      // the painted shape, copied to the screen
    std::array<int, 13> valuesX{}, valuesY{};
    std::array<int, 13> pointX{}, pointY{};  // pixel position of each point in the drawing area
    int lastDragX = 0, lastDragY = 0;            // last pointer x and y a drag handled
    bool hasBackground = false;                  // the shape is drawn over the picture "EnvBkNew.png"
    float displayScale = 0.0f;            // display scale of the drawing area
    int attackByte = 0, decayByte = 0, sustainByte = 0, releaseByte = 0;     // bytes of attack, decay, sustain, release
    int attackNrpn = 0, decayNrpn = 0, sustainNrpn = 0, releaseNrpn = 0; // their NRPN numbers

    // --- operations ---
    void open();
    bool pressAt(int X, int Y);
    void dragTo(int X, int Y);
    void releaseAt(int X, int Y);
    // A turn of the wheel over a handle by `notches` (up positive): one wheel step per notch, up
    // raising the handle's value: the attack and release handles their time, the decay handle
    // its sustain level (the way it moves up and down). Sent as a drag sends.
    void turnWheel(int handle, int notches);
    // The handle whose grip holds (X, Y), or -1.
    int handleAt(int X, int Y) const;
    void setUp(int left, int top, int width, int height, int lines, bool withBackground,
                    bool withGrid);
    void repaintShape();
    void setPointX(int index, int value);
    void setPointY(int index, int value);
    void pointXChanged(int index, int value);
    void pointYChanged(int index, int value);
    void paintBackground();
    void setDisplayScale(float scale);
    // Places the editor; the coordinates are the edit strip's (the parent panel's position on
    // the strip is taken off).
    void setBounds(int left, int top, int width, int height);
    // stage 0 attack, 1 decay, 2 sustain, 3 release; then the shape is drawn anew.
    void setStage(int stage, int value);
    void setStages(int attack, int decay, int sustain, int release);
    void bindBytes(int attack, int decay, int sustain, int release);
    void bindNrpns(int attack, int decay, int sustain, int release);
    void redraw(bool eraseBackground);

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
