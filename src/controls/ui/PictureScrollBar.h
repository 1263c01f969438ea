#pragma once
#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

// The picture-drawn scroll bar of the panels and lists: a 16-pixel arrow square at each end and
// a track between them in which a 42-pixel thumb moves from value 0 to maximum, vertical or
// horizontal (its orientation). A press beside the thumb steps by the large step, as does a
// press on an arrow of a vertical bar, while an arrow of a horizontal bar steps by one position; a
// press on the thumb drags it (its centre follows the pointer), the wheel moves one position per
// notch, turning down towards maximum (later rows of a list). Every change of value raises changed. A
// bound list (boundList) is scrolled to value and fits maximum, the bar's visibility and its
// height to its rows.
//
// While there is no room for the thumb to move (maximum of 0 or less, or a track no longer than the
// thumb) no thumb is drawn and nothing in the track starts a drag.
class PictureScrollBar : public CanvasControl {
    Q_OBJECT
public:
    // The list a bar scrolls: its rows, its height, its default row height and its top row.
    class ListBox {
    public:
        virtual ~ListBox() = default;
        virtual int listRowCount() const = 0;
        virtual int listHeight() const = 0;
        virtual int defaultListRowHeight() const = 0;
        virtual void setScrollPosition(int topRow) = 0;
    };

    explicit PictureScrollBar(QWidget* parent = nullptr);

    int value() const { return value_; }
    int maximum() const { return maximum_; }
    void setMaximum(int maximum) { maximum_ = maximum; }
    void setOrientation(Qt::Orientation orientation) { orientation_ = orientation; }
    // What a press beside the thumb moves, and a press on an arrow square of a vertical bar.
    void setLargeStep(int step) { largeStep_ = step; }
    // Takes a value as it is: no limits, no repaint, nothing raised (a host that keeps a value
    // of its own).
    void setValueQuietly(int value) { value_ = value; }
    // The list the bar scrolls, or none; the host keeps it alive while it is bound.
    ListBox* boundList() const { return boundList_; }
    void bindList(ListBox* list) { boundList_ = list; }

    // The text printed on the thumb of a horizontal bar; unset gives no caption.
    void setThumbCaption(std::function<QString()> caption) { thumbCaption_ = std::move(caption); }
    QString thumbCaption() const { return thumbCaption_ ? thumbCaption_() : QString(); }

    // Moves to n (limited to 0 to maximum); repaints, raises changed and scrolls the bound list.
    // Nothing happens when the limited position is the current one.
    void setPosition(int n);
    // Fits maximum, visibility and height to the bound list (only repaints without one).
    void fitToList();
    void redraw(bool erase) override;

    // The track picture with the thumb (and, horizontal, the caption) in it.
    QImage verticalPicture() const;
    QImage horizontalPicture() const;

    // Mouse bodies, coordinates relative to the bar; pressAt is true when a drag starts,
    // wheel (notches as WheelNotches counts them, up positive) always false (the wheel is
    // left to the host as well).
    bool pressAt(int x, int y);
    void dragTo(int x, int y);
    bool wheel(int deltaX, int notches);

    // The thumb's leading edge in bar coordinates.
    int thumbTop() const;
    // Whether a thumb is drawn and can be dragged.
    bool hasThumb() const;

signals:
    void changed();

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

    void paintBar(QPainter& g);
    void stepBy(int step);
    bool vertical() const { return orientation_ == Qt::Vertical; }
    int length() const { return vertical() ? height() : width(); }
    // Pixels per position over a track of `track` pixels, single precision; 0 without room.
    float stepOver(int track) const;

private:
    bool dragging_ = false;
    int value_ = 0;
    int maximum_ = 100;
    Qt::Orientation orientation_ = Qt::Vertical;
    ListBox* boundList_ = nullptr;
    int largeStep_ = 10;
    std::function<QString()> thumbCaption_;
};
