#pragma once
#include <QWidget>

// A small picture-drawn scroll bar for the editor's page bar (horizontal, positions 0-7) and
// its right side panel (vertical, two positions): end arrows, a track and a thumb drawn like the
// panel's keys. Value is always kept within 0 to Max; every change of Value repaints the bar and
// raises Changed, a change to the same value raises nothing.
class EditorScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit EditorScrollBar(QWidget* parent = nullptr);

    int Value = 0;
    int Max = 0;
    int Orient = 0; // 0 vertical, 1 horizontal
    int LargeChange = 1;

    void SetPosition(int value);
    void SetMax(int max);

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int length() const;      // along the bar
    int thumbLength() const;
    int travel() const;      // pixels the thumb can move
    int thumbOffset() const; // from the start of the track
    int along(const QPointF& p) const;

    bool dragging_ = false;
    int dragGrip_ = 0;
};
