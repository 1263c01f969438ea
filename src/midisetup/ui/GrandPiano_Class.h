#pragma once
#include "controls/CanvasControl.h"

#include <QImage>
#include <QPixmap>

#include <array>

// A self-drawn piano keyboard: rows of identical 126-pixel octaves (seven white keys of 18
// pixels, five black keys of 11), drawn from one released and one pressed picture per key kind
// into an off-screen buffer. Presses and drags become key indices (0 the leftmost C, up to 127)
// raised as Key_ON; the release raises Key_OFF for every key then shown pressed. The host shows
// incoming notes with PaintKeyDN / PaintKeyUP. Knows nothing of MIDI.
class GrandPiano_Class : public CanvasControl {
    Q_OBJECT
public:
    explicit GrandPiano_Class(QWidget* parent = nullptr);

    static constexpr int OctaveWidth = 126;
    static constexpr int Keys = 128;      // key indices 0-127 are drawn, hit and raised
    static constexpr int KeyHeight = 95;  // lowest row a press reaches
    static constexpr int BlackRows = 63;  // rows 0-62 belong to the black keys

    int xqx = -1;
    bool DragMe = false;
    std::array<bool, 228> KON{};
    std::array<QPixmap, 13> Key_DN;
    std::array<QPixmap, 13> Key_UP;
    std::array<int, 201> kLeft{};
    std::array<int, 201> kIndex{};
    int LastN = -1;
    QImage BUFF;

    void InitializeMe();
    // The key index under (x, y), -1 for none.
    int PianoZone(int x, int y) const;
    // Show a key pressed / released; indices outside 0-127 are ignored.
    void PaintKeyDN(int key, bool refresh);
    void PaintKeyUP(int key, bool refresh);
    void PaintKeyALL();
    void reDrawRect(int x, int y, int w, int h, bool erase);

signals:
    void Key_ON(int key);
    void Key_OFF(int key);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureBuffer();
    void drawKey(int key, bool down);
    bool insideKeys(int x, int y) const { return x >= 0 && x <= width() - 1 && y >= 0 && y <= KeyHeight; }
    bool taken_ = false; // the current press is the keyboard's
};
