#pragma once
#include "controls/PanelLook.h"
#include "ui/SavedPictures.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// A window that hosts controls under test: a brushed panel, or a plain colour to see what a
// control leaves undrawn.
class ControlsTestHost : public QWidget {
public:
    explicit ControlsTestHost(QSize size = QSize(400, 200), QColor plain = QColor())
        : plain_(plain)
    {
        resize(size);
    }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (plain_.isValid())
            p.fillRect(rect(), plain_);
        else
            PanelLook::fillBrushed(p, rect());
    }

private:
    QColor plain_;
};

// Grabs the area of `w` (control and what lies behind it, as the window shows it) as an image.
inline QImage grabAsShown(QWidget* w)
{
    QWidget* window = w->window();
    const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves a picture of a widget into the build folder (pictures/<name>.png) for a look by eye.
inline QString savePng(QWidget* w, const QString& name) { return SavedPictures::save(w, name); }
