#pragma once
#include "controls/ui/PictureScrollBar.h"

// The page bar's scroll bar: the same bar with a 60-pixel thumb made from the key picture
// Pictures::keyLeft, and, horizontal, the key's ground along the whole bar instead of arrow
// pictures (its end squares still step by one).
class PageBarScrollBar : public PictureScrollBar {
    Q_OBJECT
public:
    explicit PageBarScrollBar(QWidget* parent = nullptr);

    // A new 60 x 15 thumb picture.
    QImage thumbPicture() const;

protected:
    int thumbLength() const override { return 60; }
    int verticalTrack(int t) const override { return t < 1 ? 1 : t; }
    QImage horizontalThumb() const override { return thumbPicture(); }
    void paintHorizontalEnds(QPainter& g) override;
};
