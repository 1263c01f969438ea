#pragma once
#include "controls/ui/CanvasControl.h"

class QPainter;

// A drop-down field for a MIDI channel: shows "All Channels" or "Channel n" and, on a press,
// offers all 17 choices in a menu. The channel itself lives with the host: a choice raises
// Changed(channel) (0 all channels, 1-16 one channel) and then shows it. Always 110 x 18.
class MidiChannelField : public CanvasControl {
    Q_OBJECT
public:
    explicit MidiChannelField(QWidget* parent = nullptr);

    // The text shown.
    QString text() const { return text_; }
    // Shows the channel: 0 as "All Channels", anything else as "Channel " and its number
    // (no range check).
    void showChannel(int channel);
    // Shows the channel menu at the given screen position and handles the choice.
    void popUpChannelMenu(const QPoint& globalPosition);
    // Draws the down arrow (9 x 5) with its top-left corner at (x, y) in the pen's colour.
    static void drawDownArrow(QPainter& g, int x, int y);

signals:
    void opened();
    void changed(int channel);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString text_;
};
