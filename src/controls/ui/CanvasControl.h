#pragma once
#include <QPoint>
#include <QSize>
#include <QWidget>

// Base of the self-painted controls: a widget that paints its whole face at every repaint over
// whatever lies behind it (no background of its own) and that "opens" once, when it is first
// shown, so it (or its host, through a control's opened signal) can set it up then.
class CanvasControl : public QWidget {
    Q_OBJECT
public:
    explicit CanvasControl(QWidget* parent = nullptr);

    // Asks for a repaint later. eraseBackground changes nothing: a control without a background
    // of its own is always painted over its host, so there is nothing to erase first.
    virtual void redraw(bool eraseBackground);

    // Whether the control has opened (been shown once).
    bool isOpened() const { return opened_; }

    // A press released here counts as a click of the picture buttons: inside the control,
    // where the left column does not count and the right and bottom edges do.
    static bool releasedOnButton(QPoint p, QSize s)
    {
        return p.x() > 0 && p.x() <= s.width() && p.y() >= 0 && p.y() <= s.height();
    }

protected:
    // Runs once, before the first paint.
    virtual void firstShown() {}
    void showEvent(QShowEvent* event) override;

    // The mouse position of an event in whole control pixels.
    static QPoint pixelPosition(const QPointF& position);

private:
    bool opened_ = false;
};
