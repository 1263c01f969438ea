#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>

class EditSession;
namespace platform {
class Settings;
}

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
// binds each to its four program bytes. The widget is transparent around its
// 200 x 58 drawing area, which lies at (10, 10).
class EnvelopeEditor : public QWidget {
    Q_OBJECT
public:
    // A handle move is an edit of the session's buffer; the wheel follows the wheel preference
    // in settings.
    EnvelopeEditor(int index, EditSession& session, const platform::Settings& settings, QWidget* parent = nullptr);

    int envelopeNumber() const { return index_; }

    // Registers the drawing of the drawing area's ground (Pictures::envelopeEditorGround,
    // 200 x 58) with the picture factory. Done once (an editor's construction does it); later
    // calls do nothing.
    static void registerPictures();

    // Where a point (0-4) is drawn: in the drawing area, and in the widget (the drawing area
    // lies at (10, 10)), at a display scale of 1.
    QPoint pointPosition(int point) const { return {pointX_[std::size_t(point)], pointY_[std::size_t(point)]}; }
    QPoint pointOnWidget(int point) const;
    // A point's values as shown: the length of the segment that ends at it, and its level.
    int lengthAt(int point) const { return valuesX_[std::size_t(point)]; }
    int levelAt(int point) const { return valuesY_[std::size_t(point)] + levelBias_; }
    // Whether a handle is held (its value label shows).
    bool handleHeld() const { return held_; }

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
    // The program bytes the handles change: attack, decay, sustain, release.
    void bindBytes(int attack, int decay, int sustain, int release);
    std::array<int, 4> boundBytes() const { return {attackByte_, decayByte_, sustainByte_, releaseByte_}; }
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
    const platform::Settings& settings_;
    bool tracking_ = false;

    std::array<bool, 11> isHandle_{};  // points that are handles
    int grabX_ = 0, grabY_ = 0;        // pointer where the held handle was grabbed
    bool held_ = false;                // a handle is held: its value label shows
    int heldPoint_ = 0;                // the held point
    bool dragging_ = false;            // a drag is active
    int grabValueX_ = 0, grabValueY_ = 0; // the held point's values when it was grabbed
    int areaHeight_ = 0, areaLeft_ = 0, areaTop_ = 0, areaWidth_ = 0; // the drawing area in the control
    bool hasGrid_ = false;
    bool hasMidGrid_ = false;
    int maxX_ = 0;
    int maxY_ = 0, minY_ = 0;
    int gridLines_ = 0;
    int levelBias_ = 0;                // bias of Y values (0)
    float pixelsPerUnit_ = 0.0f;       // pixels per value unit
    std::array<bool, 13> fixedLevel_{}; // points that never move vertically
    QImage shapePicture_;              // the painted shape, copied to the screen
    std::array<int, 13> valuesX_{}, valuesY_{};
    std::array<int, 13> pointX_{}, pointY_{}; // pixel position of each point in the drawing area
    int lastDragX_ = 0, lastDragY_ = 0; // last pointer x and y a drag handled
    bool hasBackground_ = false;       // the shape is drawn over the picture "EnvBkNew.png"
    float displayScale_ = 0.0f;        // display scale of the drawing area
    int attackByte_ = 0, decayByte_ = 0, sustainByte_ = 0, releaseByte_ = 0; // bytes of attack, decay, sustain, release
};
