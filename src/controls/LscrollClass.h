#pragma once
#include "controls/CanvasControl.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

// The picture-drawn scroll bar of the panels and lists: a 16-pixel arrow square at each end and
// a track between them in which a 42-pixel thumb moves from position 0 to Max. Vertical when
// Orient is 0, horizontal otherwise. A press on an arrow or beside the thumb steps, a press on
// the thumb drags it (its centre follows the pointer), the wheel moves one position per notch,
// turning down towards Max (later rows of a list). Every
// change of Value raises Changed. A bound list (LSB) is scrolled to Value and fits Max, the
// bar's visibility and its height to its rows.
//
// While there is no room for the thumb to move (Max of 0 or less, or a track no longer than the
// thumb) no thumb is drawn and nothing in the track starts a drag.
class LscrollClass : public CanvasControl {
    Q_OBJECT
public:
    // The list a bar scrolls: its rows, its height, its default row height and its top row.
    class ListBox {
    public:
        virtual ~ListBox() = default;
        virtual int ListCount() const = 0;
        virtual int listHeight() const = 0;
        virtual int DefaultRowHeight() const = 0;
        virtual void setScrollPosition(int topRow) = 0;
    };

    explicit LscrollClass(QWidget* parent = nullptr);

    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical, anything else horizontal
    ListBox* LSB = nullptr; // the host keeps it alive while it is bound
    int LargeChange = 10;

    // The text printed on the thumb of a horizontal bar; unset gives no caption.
    std::function<QString()> GetCaption;

    // Moves to n (limited to 0 to Max); repaints, raises Changed and scrolls the bound list.
    // Nothing happens when the limited position is the current one.
    void SetPosition(int n);
    // Fits Max, visibility and height to the bound list (only repaints without one).
    void SetMax();
    void reDraw(bool erase) override;

    // The track picture with the thumb (and, horizontal, the caption) in it.
    QImage Scroll_Ver() const;
    QImage Scroll_Hor() const;

    // Mouse bodies, coordinates relative to the bar; Mouse_Down is true when a drag starts,
    // Mouse_Wheel (notches as WheelNotches counts them, up positive) always false (the wheel is
    // left to the host as well).
    bool Mouse_Down(int x, int y);
    void Mouse_Drag(int x, int y);
    bool Mouse_Wheel(int deltaX, int notches);

    // The thumb's leading edge in bar coordinates.
    int CalculateTop() const;
    // Whether a thumb is drawn and can be dragged.
    bool hasThumb() const;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // What the page bar's variant changes.
    virtual int thumbLength() const { return 42; }
    virtual int verticalTrack(int t) const { return t < 0 ? 10 : t; }
    virtual QImage horizontalThumb() const;
    virtual void paintHorizontalEnds(QPainter& g);

    void Paint_Me(QPainter& g);
    void Increase(int step);
    bool vertical() const { return Orient == 0; }
    int length() const { return vertical() ? height() : width(); }
    // Pixels per position over a track of `track` pixels, single precision; 0 without room.
    float stepOver(int track) const;

private:
    bool dragging_ = false;
};
