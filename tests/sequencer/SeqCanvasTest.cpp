/*
 * Drives SequencerTrackCanvas as a shown child of a host widget. A table of gestures is played as
 * real mouse and wheel events and checked against the bytes they change and the NRPNs they send.
 * Another case checks where the canvas is placed for each track, layout and destination. The last
 * compares the painted buffer with a reference composed from the track's bytes and the artwork.
 * SeqFixture::SetUp is called again for each case or scene, so each one starts from cleared bytes.
 */
#include "SeqFixture.h"
#include "SeqGestures.h"
#include "controls/PanelLook.h"
#include "sequencer/SeqLayout.h"
#include "sequencer/ui/SeqArtwork.h"
#include "sequencer/ui/SequencerTrackCanvas.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

namespace {

// The host is a shown 1000 x 400 widget, so canvases parented to it are visible and receive
// events; TearDown removes it before the fixture's own teardown, the reverse of SetUp.
class SeqCanvasTest : public SeqFixture {
protected:
    void SetUp() override
    {
        SeqFixture::SetUp();
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 400);
        host_->show();
    }
    void TearDown() override
    {
        host_.reset();
        SeqFixture::TearDown();
    }

    // Each canvas reads and writes the shared edit session and parameters and is owned by the test
    // through the unique_ptr, so it is destroyed when its case ends, before the next one is built.
    std::unique_ptr<SequencerTrackCanvas> canvas(int track)
    {
        return std::make_unique<SequencerTrackCanvas>(track, testCore().editSession, testCore().parameters, settings,
                                           host_.get());
    }

    // sendEvent delivers at once, so each event is handled before the next is sent; the global
    // point is mapped from the local one, so both positions agree.
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::unique_ptr<QWidget> host_;
};

// The alpha byte is masked off, so pixels compare on colour alone whatever the image format.
QRgb pixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

} // namespace

// The table of gestures, played with real mouse and wheel events on a shown canvas.
TEST_F(SeqCanvasTest, GesturesOnTheCanvas)
{
    using SeqGestures::Event;
    // A track above 0 gets destination 1 at byte 398 + track, so its canvas is shown; midi.clear
    // drops what the setup sent, and the snapshot taken before the events is what the changed
    // bytes are measured against.
    for (const SeqGestures::Case& c : SeqGestures::cases()) {
        SCOPED_TRACE(c.name);
        SeqFixture::SetUp();
        layout32(c.thirtyTwo);
        if (c.track > 0)
            setByte(398 + c.track, 1);
        for (const auto& [offset, value] : c.preset)
            setByte(offset, value);
        auto t = canvas(c.track);
        t->setDrawMode(c.mode);
        t->setPenMode(c.pen);
        t->setTieMode(c.tieMode);
        t->showOrHideAt(0, true);
        ASSERT_TRUE(t->shown());
        t->reloadSteps();
        midi.clear();
        const QByteArray before = edit().recordCopy();
        for (const Event& e : c.events) {
            const QPoint at(e.x, e.y);
            switch (e.kind) {
            case Event::Down: mouse(t.get(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); break;
            case Event::Drag: mouse(t.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); break;
            // Release is sent at a fixed point whatever the event's x and y.
            case Event::Release: mouse(t.get(), QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton); break;
            case Event::Move: mouse(t.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); break;
            // For a wheel event, y holds the notch count, 120 units per notch, with the pointer at
            // (5, 5).
            case Event::Wheel: {
                QWheelEvent w(QPointF(5, 5), t->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * e.y),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(t.get(), &w);
                break;
            }
            }
        }
        // Maps each offset whose byte differs from the snapshot to its new value, so an unexpected
        // change also fails the comparison with the case's bytes.
        std::map<int, int> changed;
        for (int n = 0; n < 1024; ++n)
            if (static_cast<unsigned char>(before.at(n)) != byte(n))
                changed[n] = byte(n);
        EXPECT_EQ(changed, c.bytes);
        EXPECT_EQ(sentNrpns(), c.sent);
    }
}

// Width is 29 * steps + 10: 474 for 16 steps, 938 for 32. A hidden canvas is 10 wide, 1 high, at x
// = -2000; y is 200 either way. Track 0 shows even when not asked to. Other tracks need both a
// destination and the show flag, and track 9 stays hidden in the 32-step layout.
TEST_F(SeqCanvasTest, ShownByTrackLayoutAndDestination)
{
    struct Case {
        int track;
        bool thirtyTwo;
        int destination;
        bool show;
        bool shown;
        int width;
    };
    const Case cases[] = {
        {0, false, 0, false, true, 474}, {0, true, 0, false, true, 938}, {3, false, 0, true, false, 10},
        {3, false, 5, true, true, 474},  {3, false, 5, false, false, 10}, {9, true, 5, true, false, 10},
        {9, false, 5, true, true, 474},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "track " << c.track << " 32 " << c.thirtyTwo);
        layout32(c.thirtyTwo);
        if (c.track > 0)
            setByte(398 + c.track, c.destination);
        auto t = canvas(c.track);
        t->showOrHideAt(200, c.show);
        EXPECT_EQ(t->shown(), c.shown);
        EXPECT_EQ(t->width(), c.width);
        EXPECT_EQ(t->y(), 200);
        EXPECT_EQ(t->x(), c.shown ? 10 : -2000);
        EXPECT_EQ(t->height(), c.shown ? 180 : 1);
    }
}

// The buffer against a picture composed here from the track's values and the artwork: frame,
// group ticks, each step's background column (tied or not) with its bar over the rows its value
// covers (no bar and no caption for a value out of range), and the steps from the reset step on
// darkened. The caption cells and rest marks are checked on their own. Each scene is loaded from
// the bytes of the edit buffer.
TEST_F(SeqCanvasTest, PaintingMatchesAReferenceDrawnFromTheModel)
{
    using Mode = SeqTrack::DrawMode;
    // Values, rests and ties are given per step, and reset is the first dimmed step; a reset of 16
    // in a 16-step scene dims none. Style picks the slider artwork.
    struct Scene {
        const char* name;
        bool thirtyTwo;
        int track;
        Mode mode;
        int style;
        std::vector<int> values;
        std::vector<int> rests;
        std::vector<int> ties;
        int reset;
    };
    const Scene scenes[] = {
        {"notes, 16 steps", false, 0, Mode::Note, 0,
         {0, 12, 120, 60, 61, 30, 127, 90, 100, 45, 7, 119, 24, 36, 48, 72}, {9}, {2}, 13},
        {"values, 32 steps", true, 1, Mode::Value, 1,
         {0, 1, 127, 254, 255, 63, 64, 200, 100, 128, 126, 10, 20, 30, 40, 50,
          60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 250, 2},
         {5, 21}, {20, 21}, 31},
        {"velocities with the reset on step 5", false, 0, Mode::Velocity, 2,
         {0, 127, 126, 64, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {14, 15}, 5},
        {"slews", false, 4, Mode::Slew, 3,
         {127, 126, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 125}, {0}, {}, 16},
    };
    for (const Scene& sc : scenes) {
        SCOPED_TRACE(sc.name);
        SeqFixture::SetUp(); // every sequencer byte cleared
        layout32(sc.thirtyTwo);
        setByte(398 + sc.track, 1);
        const int n = sc.thirtyTwo ? 32 : 16;
        // The step's value goes to the byte of the draw mode; a tie is bit 7 of its second byte.
        for (int s = 0; s < n; ++s) {
            // Note and Value write the first value byte; Slew on track 0 writes the note slew
            // byte; the rest write the second byte, which also holds the tie bit. For example, a
            // tied velocity of 11 is stored as 11 + 128 = 139.
            const int second = SeqLayout::secondValueByte(sc.track, s);
            const int own = sc.mode == Mode::Note || sc.mode == Mode::Value ? SeqLayout::firstValueByte(sc.track, s)
                            : sc.mode == Mode::Slew && sc.track == 0       ? SeqLayout::noteSlewByte(s)
                                                                           : second;
            const int tie = std::count(sc.ties.begin(), sc.ties.end(), s) ? 128 : 0;
            setByte(second, tie);
            setByte(own, sc.values[static_cast<size_t>(s)] + (own == second ? tie : 0));
        }
        // One rest byte per group of 8 steps, bit s % 8; rests {5, 21} give 0x20 in group 0 and
        // 0x20 in group 2.
        for (int group = 0; group < n / 8; ++group) {
            int rests = 0;
            for (int s : sc.rests)
                if (s / 8 == group)
                    rests |= 1 << (s % 8);
            setByte(SeqLayout::restByte(sc.track, group), rests);
        }
        setByte(SeqLayout::resetByte(sc.track), sc.reset);
        auto t = canvas(sc.track);
        t->setDrawMode(sc.mode);
        t->reloadSteps();
        t->showOrHideAt(0, true);

        // The tie span as drawn: first tied step to one past the last.
        const int spanStart = sc.ties.empty() ? -1 : sc.ties.front();
        // Clamped to the last step, so ties {14, 15} in 16 steps span 14 to 15, not 16.
        const int spanEnd = sc.ties.empty() ? -1 : std::min(sc.ties.back() + 1, n - 1);
        auto inSpan = [&](int s) { return spanStart >= 0 && s >= spanStart && s <= spanEnd; };
        // Row of the bar's top: Note uses (120 - v) * 1.08 truncated, so 60 gives 64; Value uses
        // (254 - v) / 2, so 100 gives 77; the others use 127 - v.
        auto tops = [&](int v) {
            switch (sc.mode) {
            case Mode::Note: return static_cast<int>((120 - v) * 1.08);
            case Mode::Value: return (254 - v) / 2;
            default: return 127 - v;
            }
        };
        // Values above the mode's maximum get neither bar nor caption.
        const int maximum = sc.mode == Mode::Note ? 120 : sc.mode == Mode::Value ? 254 : 127;

        const QImage& art = SeqArtwork::slider(sc.style);
        // The reference gets a 5-pixel frame along the top and both sides. Grey ticks sit after
        // every fourth step: for 16 steps at x = 116, 232, 348 and 464.
        QImage ref(29 * n + 10, 180, QImage::Format_RGB32);
        ref.fill(Qt::black);
        QImage mask(ref.size(), QImage::Format_RGB32); // white: not compared
        mask.fill(Qt::black);
        {
            QPainter p(&ref);
            p.fillRect(0, 0, ref.width(), 5, QColor(0x0f0f0f));
            p.fillRect(0, 0, 5, 180, QColor(0x0f0f0f));
            p.fillRect(ref.width() - 5, 0, 5, 180, QColor(0x0f0f0f));
            for (int s = 3; s < n && s <= 27; s += 4)
                p.fillRect(29 * (s + 1), 0, 1, 5, QColor(192, 192, 192));
            QPainter m(&mask);
            for (int s = 0; s < n; ++s) {
                const int v = sc.values[static_cast<size_t>(s)];
                const bool inRange = v <= maximum;
                // A step reads as tied if its own tie bit or the previous step's is set, and then
                // its column comes from artwork x = 60.
                const bool tied = t->ties()[static_cast<size_t>(s)] || (s > 0 && t->ties()[static_cast<size_t>(s - 1)]);
                const int c = tied ? 60 : 0;
                QImage column = art.copy(c, 0, 29, 180);
                const bool rest = t->rests()[static_cast<size_t>(s)] != 0;
                // Only the first step of a tie span, or an untied step, draws a bar, and only when
                // it is in range and not a rest. Bar pixels come from 30 columns further right in
                // the artwork.
                if (inRange && !rest && (!tied || s == spanStart)) {
                    const int r = tops(v);
                    int from = r, to = 179;
                    // Style 1 grows the bar from the middle. For r > 63 it runs from row 72 to r +
                    // 8 (r = 77 gives 72 to 85); otherwise it runs from r to row 70.
                    if (sc.style == 1) {
                        from = r > 63 ? 72 : r;
                        to = r > 63 ? r + 8 : 70;
                    }
                    for (int y = from; y <= to; ++y)
                        for (int x = 0; x < 29; ++x)
                            column.setPixel(x, y, art.pixel(c + 30 + x, y));
                }
                // From the reset step on, the column is dimmed by PanelLook::dimmed at 60.
                if (s >= sc.reset)
                    column = PanelLook::dimmed(column, 60).convertToFormat(QImage::Format_RGB32);
                p.drawImage(29 * s + 5, 3, column);
                // Caption cell and rest mark are left out of the comparison; a value out of range
                // has no cell.
                const int cellTop = inSpan(s) ? tops(sc.values[static_cast<size_t>(spanStart)]) : tops(v);
                if (inRange)
                    m.fillRect(29 * s + 5, 3 + cellTop, 29, 16, Qt::white);
                m.fillRect(29 * s + 5, 3 + 80, 29, 26, Qt::white);
            }
        }
        const QImage& buff = t->buffer();
        ASSERT_EQ(buff.size(), ref.size());
        int differing = 0;
        // Only pixels left black in the mask are counted.
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (pixelOf(mask, x, y) == 0 && pixelOf(ref, x, y) != pixelOf(buff, x, y))
                    ++differing;
        // The pictures stay in a kept temporary directory, so both can be viewed after a failure.
        if (differing) {
            QTemporaryDir dir;
            dir.setAutoRemove(false);
            buff.save(dir.filePath(QStringLiteral("canvas.png")));
            ref.save(dir.filePath(QStringLiteral("reference.png")));
            ADD_FAILURE() << differing << " pixels differ; pictures in " << dir.path().toStdString();
        }

        // Caption cells: one long cell over a tie span, left end on its first step, right end on
        // its last; a rest shows its mark and no cell.
        auto picturePixel = [&](int s, int x, int y) { return pixelOf(buff, 29 * s + 5 + x, 3 + y); };
        const QImage& mid = SeqArtwork::captionMiddle();
        const QImage& left = SeqArtwork::captionLeft();
        const QImage& right = SeqArtwork::captionRight();
        for (int s = 0; s < n; ++s) {
            const int v = sc.values[static_cast<size_t>(s)];
            // Dimmed and out-of-range steps are skipped, since they carry no cell.
            if (v > maximum || s >= sc.reset)
                continue;
            SCOPED_TRACE(s);
            // Inside a span, both the rest and the cell's height come from the span's first step.
            const bool rest = inSpan(s) ? t->rests()[static_cast<size_t>(spanStart)] != 0
                                        : t->rests()[static_cast<size_t>(s)] != 0;
            const int top = inSpan(s) ? tops(sc.values[static_cast<size_t>(spanStart)]) : tops(v);
            if (rest) {
                int white = 0;
                // The rest mark is anti-aliased, so the check only asks for more than 4 light
                // pixels in its box.
                for (int y = 84; y <= 102; ++y)
                    for (int x = 9; x <= 22; ++x)
                        white += qGray(picturePixel(s, x, y)) > 160; // the anti-aliased "*"
                EXPECT_GT(white, 4);
                continue;
            }
            // The cell's middle row, top + 8, must lie within the canvas to be checked.
            if (top + 8 > 176)
                continue; // the cell lies below the canvas
            // With ties {2}, the span is steps 2 to 3: step 2 starts with the left cap and ends
            // with a middle edge, and step 3 starts with a middle edge and ends with the right
            // cap. A span clamped to a single step shows no right cap.
            const bool leftEnd = !inSpan(s) || s == spanStart;
            const bool rightEnd = !inSpan(s) || (s == spanEnd && s != spanStart);
            EXPECT_EQ(picturePixel(s, 0, top + 8), ((leftEnd ? left.pixel(0, 8) : mid.pixel(0, 8)) & 0xffffff));
            EXPECT_EQ(picturePixel(s, 28, top + 8), ((rightEnd ? right.pixel(1, 8) : mid.pixel(28, 8)) & 0xffffff));
        }

        // The screen shows the buffer.
        EXPECT_EQ(t->grab().toImage().convertToFormat(QImage::Format_RGB32), buff);
    }
}
