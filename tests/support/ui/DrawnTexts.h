#pragma once
#include "controls/PanelLook.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

// A text as it was drawn: the font it is drawn in and where its ink falls.
struct DrawnText {
    QPointer<QWidget> widget; // the widget that drew it; none for a text drawn into a picture
    QString text;
    QFont font;
    QRectF ink;       // the pixels the text covers
    QPointF baseline; // where the text's baseline starts
    QRectF room;      // where the painter could draw: the widget or picture, within its clip
};

// The texts a widget really draws, in the widget's coordinates. The widget is painted alone (its
// children not) onto a paint device that keeps nothing but the texts, so every text of a label,
// a button, a list or a self-drawn control is seen as it leaves the widget's paint code.
QList<DrawnText> textsDrawnBy(QWidget* widget);

// The texts drawn into pictures (through PanelLook::drawText) while it lives, picture by
// picture, in the picture's coordinates. Pictures reach the screen as pictures, their texts
// unseen by textsDrawnBy.
class PictureTexts final : public PanelLook::TextProbe {
public:
    PictureTexts();
    ~PictureTexts() override;
    PictureTexts(const PictureTexts&) = delete;
    PictureTexts& operator=(const PictureTexts&) = delete;

    void drawn(const QPainter& p, const QPointF& baseline, const QString& text) override;

    // One list for each painting of a picture.
    QList<QList<DrawnText>> pictures() const { return pictures_; }
    void clear();

private:
    QList<QList<DrawnText>> pictures_;
    QList<QPair<const QPaintDevice*, qint64>> keys_;
};
