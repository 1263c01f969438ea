#pragma once
#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPixmap>

#include <array>

// A self-drawn piano keyboard: rows of identical 126-pixel octaves (seven white keys of 18
// pixels, five black keys of 11), drawn from one released and one pressed picture per key kind
// into an off-screen buffer. Presses and drags become key indices (0 the leftmost C, up to 127)
// raised as keyPressed; the release raises keyReleased for every key then shown pressed. The host shows
// incoming notes with showKeyDown / showKeyUp. Knows nothing of MIDI.
class PianoKeyboard : public CanvasControl {
    Q_OBJECT
public:
    explicit PianoKeyboard(QWidget* parent = nullptr);
    // Registers the keys' pictures with the picture factory, once; the constructor calls it.
    static void registerPictures();

    static constexpr int OctaveWidth = 126;
    static constexpr int Keys = 128;      // key indices 0-127 are drawn, hit and raised
    static constexpr int KeyHeight = 95;  // lowest row a press reaches
    static constexpr int BlackRows = 63;  // rows 0-62 belong to the black keys

    // A drag across the keys plays each key it reaches (a glissando); without it only the
    // press plays.
    void setGlissando(bool glissando) { glissando_ = glissando; }
    // Whether a key is shown pressed (false for an index outside the keys).
    bool isKeyDown(int key) const { return key >= 0 && std::size_t(key) < keyDown_.size() && keyDown_[std::size_t(key)]; }
    // The key last shown pressed, -1 once a key is shown released.
    int lastShownKey() const { return lastShownKey_; }

    void buildKeys();
    // The key index under (x, y), -1 for none.
    int keyAt(int x, int y) const;
    // Show a key pressed / released; indices outside 0-127 are ignored.
    void showKeyDown(int key, bool refresh);
    void showKeyUp(int key, bool refresh);

signals:
    void keyPressed(int key);
    void keyReleased(int key);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The off-screen picture of the keys, sized to the widget in device pixels.
    void ensureKeysPicture();
    void drawKey(int key, bool down);
    // Every key on the picture, pressed or released as it is shown.
    void drawAllKeys();
    bool insideKeys(int x, int y) const { return x >= 0 && x <= width() - 1 && y >= 0 && y <= KeyHeight; }
    bool taken_ = false; // the current press is the keyboard's
    int lastColumn_ = -1; // the column of the last press or drag step that reached the keys
    QImage keysPicture_;
    bool glissando_ = false;
    std::array<bool, 228> keyDown_{};
    std::array<QPixmap, 13> pressedPictures_;
    std::array<QPixmap, 13> releasedPictures_;
    std::array<int, 201> keyLefts_{};
    std::array<int, 201> keyKinds_{};
    int lastShownKey_ = -1;
};
