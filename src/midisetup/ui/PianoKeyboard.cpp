/*
 * Draws and plays a piano keyboard built from per-key pictures. registerPictures paints the key
 * pictures once. buildKeys records each key's x position and semitone for 13 octaves. keyAt maps a
 * mouse point to a key through per-octave hit zones. Keys are painted into keysPicture_, an image
 * the size of the widget in device pixels; each paintEvent repaints all keys from keyDown_ into it
 * and copies it to the screen. Mouse presses and drags emit keyPressed and light keys. A left
 * release emits keyReleased for every key marked down and clears them. showKeyDown and showKeyUp
 * also let a host light keys from outside.
 */
#include "midisetup/ui/PianoKeyboard.h"

#include "controls/PictureFactory.h"
#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// One semitone's place within an octave: where it is drawn and where a click sounds it, in columns
// from the octave's left edge.
struct KeyKind {
    int left;      // left edge within the octave
    bool black;
    int zoneLeft;  // hit zone within the octave
    int zoneRight;
};

// Semitones 0-11 of an octave. A black key sounds only where it is drawn, over its 11 columns.
constexpr KeyKind Kinds[12] = {
    {0, false, 0, 17},    {11, true, 11, 21},  {18, false, 18, 35}, {32, true, 32, 42},
    {36, false, 36, 53},  {54, false, 54, 71}, {65, true, 65, 75},  {72, false, 72, 89},
    {84, true, 84, 94},   {90, false, 90, 107}, {104, true, 104, 114}, {108, false, 108, 125},
};

// White keys stand edge to edge 18 apart, so seven fill 126 columns. Each 11-wide black key lies
// over its two white neighbours.
constexpr int WhiteWidth = 18;
constexpr int BlackWidth = 11;
constexpr int WhiteHeight = 92;
constexpr int BlackHeight = PianoKeyboard::BlackRows; // drawn over the rows it sounds in

const QColor Ivory(0xF2, 0xF0, 0xE8);
const QColor IvoryDown(0xB9, 0xCF, 0xE8);
const QColor Ebony(0x1E, 0x1E, 0x22);
const QColor EbonyDown(0x4B, 0x6A, 0x90);
const QColor Edge(0x6A, 0x6A, 0x6E);

// A white key's face over its 18 columns, leaving pure white (drawn through) where the black
// keys on either side reach into it: `notchLeft` columns at its left, `notchRight` at its right.
void drawWhiteKey(QPainter& p, QSize s, int notchLeft, int notchRight, bool down)
{
    // The whole key starts pure white, so the notches and the right column stay white. The face is
    // inset by one column and one row, with the grey edge down the left and along the bottom.
    p.fillRect(0, 0, s.width(), s.height(), Qt::white);
    const QColor face = down ? IvoryDown : Ivory;
    p.fillRect(1, 0, s.width() - 2, s.height() - 1, face);
    p.fillRect(0, 0, 1, s.height(), Edge);
    p.fillRect(0, s.height() - 1, s.width(), 1, Edge);
    if (notchLeft > 0)
        p.fillRect(0, 0, notchLeft, BlackHeight, Qt::white);
    if (notchRight > 0)
        p.fillRect(s.width() - notchRight, 0, notchRight, BlackHeight, Qt::white);
}

void drawBlackKey(QPainter& p, QSize s, bool down)
{
    // The key in ebony, with a band 4 rows high that ends 2 rows above the bottom and stands 2
    // columns in from each side.
    p.fillRect(0, 0, s.width(), s.height(), down ? EbonyDown : Ebony);
    p.fillRect(2, s.height() - 6, s.width() - 4, 4, down ? EbonyDown.lighter(130) : QColor(0x3A, 0x3A, 0x40));
}

// Columns of a white key covered by the black keys next to it (from the octave's geometry).
int leftNotch(int semitone)
{
    // C and F have no black key on their left.
    if (semitone == 0 || semitone == 5)
        return 0;
    // For example, D (semitone 2): the black key at 11 ends at 22 and D starts at 18, so the notch
    // is 4 columns.
    const KeyKind& black = Kinds[semitone - 1];
    return black.left + BlackWidth - Kinds[semitone].left;
}

int rightNotch(int semitone)
{
    // E and B have no black key on their right.
    if (semitone == 4 || semitone == 11)
        return 0;
    // For example, C: 0 + 18 - 11 = 7 columns of C lie under the next black key.
    const KeyKind& black = Kinds[semitone + 1];
    return Kinds[semitone].left + WhiteWidth - black.left;
}

// The twelve keys of an octave at their places, white keys first.
void drawOctave(QPainter& p)
{
    // Black keys are painted after the whites so that they lie on top.
    for (const bool black : {false, true})
        for (int k = 0; k < 12; ++k) {
            if (Kinds[k].black != black)
                continue;
            p.save();
            p.translate(Kinds[k].left, 0);
            if (black)
                drawBlackKey(p, QSize(BlackWidth, BlackHeight), false);
            else
                drawWhiteKey(p, QSize(WhiteWidth, WhiteHeight), 0, 0, false);
            p.restore();
        }
}

} // namespace

void PianoKeyboard::registerPictures()
{
    // registerOnce runs this block only once, however many keyboards are made. Each picture name
    // gets its size and a painting function.
    PictureFactory::registerOnce([] {
        const struct {
            QString up;
            QString down;
            int semitone;
        } whites[] = {{PictureFile::pianoKeyCReleased(), PictureFile::pianoKeyCPressed(), 0},
                      {PictureFile::pianoKeyDReleased(), PictureFile::pianoKeyDPressed(), 2},
                      {PictureFile::pianoKeyEReleased(), PictureFile::pianoKeyEPressed(), 4},
                      {PictureFile::pianoKeyFReleased(), PictureFile::pianoKeyFPressed(), 5},
                      {PictureFile::pianoKeyGReleased(), PictureFile::pianoKeyGPressed(), 7},
                      {PictureFile::pianoKeyAReleased(), PictureFile::pianoKeyAPressed(), 9},
                      {PictureFile::pianoKeyBReleased(), PictureFile::pianoKeyBPressed(), 11}};
        for (const auto& w : whites) {
            // A white key's notches depend on its neighbours, so, for example, the C and D
            // pictures differ.
            const int l = leftNotch(w.semitone), r = rightNotch(w.semitone);
            PictureFactory::registerPicture(w.up, QSize(WhiteWidth, WhiteHeight),
                                            [l, r](QPainter& p, QSize s) { drawWhiteKey(p, s, l, r, false); });
            PictureFactory::registerPicture(w.down, QSize(WhiteWidth, WhiteHeight),
                                            [l, r](QPainter& p, QSize s) { drawWhiteKey(p, s, l, r, true); });
        }
        // All five black keys share one released and one pressed picture.
        PictureFactory::registerPicture(PictureFile::pianoBlackKeyReleased(), QSize(BlackWidth, BlackHeight),
                                        [](QPainter& p, QSize s) { drawBlackKey(p, s, false); });
        PictureFactory::registerPicture(PictureFile::pianoBlackKeyPressed(), QSize(BlackWidth, BlackHeight),
                                        [](QPainter& p, QSize s) { drawBlackKey(p, s, true); });
        // One octave of these keys, 127 columns with its closing edge, and the same darkened.
        for (const bool dark : {false, true})
            PictureFactory::registerPicture(dark ? PictureFile::pianoOctaveDark() : PictureFile::pianoOctave(),
                                            QSize(127, WhiteHeight), [dark](QPainter& p, QSize s) {
                                                drawOctave(p);
                                                // Column 126 is the closing edge after the seventh
                                                // white key.
                                                p.fillRect(s.width() - 1, 0, 1, s.height(), Edge);
                                                // The dark version lays a translucent black (alpha
                                                // 110) over the whole octave.
                                                if (dark)
                                                    p.fillRect(QRect(QPoint(0, 0), s), QColor(0, 0, 0, 110));
                                            });
    });
}

PianoKeyboard::PianoKeyboard(QWidget* parent)
    : CanvasControl(parent)
{
    // The pictures must be registered before buildKeys fetches them through Pictures.
    registerPictures();
    // Ready before it is first shown: the host may light keys of a piano it has not shown yet.
    buildKeys();
}

void PianoKeyboard::firstShown()
{
    // Sizes keysPicture_ to the widget as first shown.
    ensureKeysPicture();
    setCursor(Qt::PointingHandCursor);
}

void PianoKeyboard::buildKeys()
{
    using namespace Pictures;
    // Indexed by semitone, so the five black positions repeat the same picture.
    const QPixmap downs[12] = {pianoKeyCPressed(), pianoBlackKeyPressed(), pianoKeyDPressed(), pianoBlackKeyPressed(),
                               pianoKeyEPressed(), pianoKeyFPressed(),     pianoBlackKeyPressed(), pianoKeyGPressed(),
                               pianoBlackKeyPressed(), pianoKeyAPressed(), pianoBlackKeyPressed(), pianoKeyBPressed()};
    const QPixmap ups[12] = {pianoKeyCReleased(), pianoBlackKeyReleased(), pianoKeyDReleased(), pianoBlackKeyReleased(),
                             pianoKeyEReleased(), pianoKeyFReleased(),     pianoBlackKeyReleased(), pianoKeyGReleased(),
                             pianoBlackKeyReleased(), pianoKeyAReleased(), pianoBlackKeyReleased(), pianoKeyBReleased()};
    for (int s = 0; s < 12; ++s) {
        pressedPictures_[s] = downs[s];
        releasedPictures_[s] = ups[s];
    }
    // Key k stands at OctaveWidth * (k / 12) plus its semitone's left edge. For example, key 14 (D
    // of octave 1) is at OctaveWidth + 18.
    for (int octave = 0; octave <= 12; ++octave)
        for (int s = 0; s < 12; ++s) {
            keyLefts_[12 * octave + s] = OctaveWidth * octave + Kinds[s].left;
            keyKinds_[12 * octave + s] = s;
        }
}

int PianoKeyboard::keyAt(int x, int y) const
{
    // x is split into the octave and the column within it.
    const int octave = x / OctaveWidth;
    const int within = x - OctaveWidth * octave;
    int result = -1;
    // In the top BlackRows rows, the black keys' zones are tried first.
    if (y < BlackRows)
        for (int s : {1, 3, 6, 8, 10})
            if (within >= Kinds[s].zoneLeft && within <= Kinds[s].zoneRight)
                result = 12 * octave + s;
    // A black hit is always at least 1, so this reaches the white zones only when no black zone
    // matched. A column inside no zone gives -1.
    if (result < 1)
        for (int s : {0, 2, 4, 5, 7, 9, 11})
            if (within >= Kinds[s].zoneLeft && within <= Kinds[s].zoneRight)
                result = 12 * octave + s;
    return result;
}

void PianoKeyboard::ensureKeysPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // The image is remade only when the widget's size or pixel ratio changes; for example, 754x92
    // at ratio 2 gives a 1508x184 image. A new image starts transparent, so lit keys reappear only
    // when drawAllKeys repaints them from keyDown_.
    if (keysPicture_.size() == pixels && keysPicture_.devicePixelRatio() == ratio)
        return;
    keysPicture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    keysPicture_.setDevicePixelRatio(ratio);
    keysPicture_.fill(Qt::transparent);
}

void PianoKeyboard::drawKey(int key, bool down)
{
    ensureKeysPicture();
    QPainter painter(&keysPicture_);
    // Paints one key's picture at its left edge, pressed or released by keyKinds_.
    painter.drawPixmap(keyLefts_[key], 0, down ? pressedPictures_[keyKinds_[key]] : releasedPictures_[keyKinds_[key]]);
}

void PianoKeyboard::showKeyDown(int key, bool refresh)
{
    // Keys outside the keyboard are ignored, including the negative offsets of notes below
    // firstNote_.
    if (key < 0 || key >= Keys)
        return;
    drawKey(key, true);
    // Lets the mouse handlers skip sounding the same key again.
    lastShownKey_ = key;
    keyDown_[key] = true;
    if (refresh) {
        const QSizeF s = pressedPictures_[keyKinds_[key]].deviceIndependentSize();
        // Asks for a repaint of this key's rectangle; paintEvent then repaints every key from
        // keyDown_.
        update(keyLefts_[key], 0, int(s.width()), int(s.height()));
    }
}

void PianoKeyboard::showKeyUp(int key, bool refresh)
{
    if (key < 0 || key >= Keys)
        return;
    drawKey(key, false);
    keyDown_[key] = false;
    // Clears lastShownKey_ whichever key is released, so a new press on the last key sounds again.
    lastShownKey_ = -1;
    if (refresh) {
        const QSizeF s = releasedPictures_[keyKinds_[key]].deviceIndependentSize();
        update(keyLefts_[key], 0, int(s.width()), int(s.height()));
    }
}

void PianoKeyboard::drawAllKeys()
{
    ensureKeysPicture();
    QPainter painter(&keysPicture_);
    // Source mode is needed to clear to transparent; SourceOver with a transparent fill would
    // leave the old pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int key = 0; key < Keys; ++key) {
        // Keys whose left edge lies beyond the widget's width are not drawn.
        if (keyLefts_[key] >= width())
            continue;
        painter.drawPixmap(keyLefts_[key], 0, keyDown_[key] ? pressedPictures_[keyKinds_[key]] : releasedPictures_[keyKinds_[key]]);
    }
}

void PianoKeyboard::paintEvent(QPaintEvent* event)
{
    (void)event;
    // Every paint rebuilds the whole image from keyDown_.
    drawAllKeys();
    QPainter g(this);
    g.drawImage(0, 0, keysPicture_);
}

void PianoKeyboard::mousePressEvent(QMouseEvent* event)
{
    // Reset on every press, so a refused press cannot start a drag.
    taken_ = false;
    // Buttons other than the left one are ignored and passed on.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = pixelPosition(event->position());
    if (!insideKeys(at.x(), at.y()))
        return;
    lastColumn_ = at.x();
    const int key = keyAt(at.x(), at.y());
    if (key < 0 || key >= Keys)
        return;
    // The press counts as taken even when it lands on the last key shown, so a drag can still
    // follow.
    taken_ = true;
    // The key lit last is not sounded again.
    if (key == lastShownKey_)
        return;
    emit keyPressed(key);
    showKeyDown(key, true);
}

void PianoKeyboard::mouseMoveEvent(QMouseEvent* event)
{
    // Drags count only after a taken left press, while the left button is held and glissando is
    // on.
    if (!taken_ || !(event->buttons() & Qt::LeftButton) || !glissando_)
        return;
    const QPoint at = pixelPosition(event->position());
    // Moves within the same column or off the keys sound nothing.
    if (at.x() == lastColumn_ || !insideKeys(at.x(), at.y()))
        return;
    lastColumn_ = at.x();
    const int key = keyAt(at.x(), at.y());
    // Each key sounds once as the drag enters it. Keys passed stay marked down until the release.
    if (key == lastShownKey_ || key < 0 || key >= Keys)
        return;
    emit keyPressed(key);
    showKeyDown(key, true);
}

void PianoKeyboard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !taken_)
        return;
    taken_ = false;
    // Releases every key marked down, not only the last one, so all glissando notes stop. Keys are
    // unlit without their own refresh, and one redraw follows.
    for (int key = 0; key < Keys; ++key) {
        if (keyDown_[key]) {
            showKeyUp(key, false);
            emit keyReleased(key);
        }
    }
    redraw(false);
    // Forgets the column, so the next drag compares against a fresh start.
    lastColumn_ = -1;
}
