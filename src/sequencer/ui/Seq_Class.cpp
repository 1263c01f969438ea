/*
 * Draws one track's steps as slider pictures and passes its mouse input on. Each step is composed
 * in its own SliderP image. draw_Slider copies the background and bar columns from the artwork
 * into the scratch PPP and scales them in, and draw_Caption adds the value cell or the rest mark.
 * paintStep then dims, ticks and blits the picture into BUFF at SliderLeft. RePaint sends each
 * step of the layout through the painter of CntMode, and paintEvent runs it with composing_ set
 * before copying BUFF to the widget.
 */
#include "sequencer/ui/Seq_Class.h"

#include "controls/CaptionModule.h"
#include "controls/PanelLook.h"
#include "controls/WheelNotches.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/ui/ParamControl.h"
#include "platform/Settings.h"
#include "sequencer/SeqLayout.h"
#include "sequencer/ui/SeqArtwork.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr int FrameBand = 5;
const QColor FrameColour(0x0f, 0x0f, 0x0f);
const QColor TickColour(192, 192, 192);
// Steps after the reset step are dimmed by this much (of 255 at full brightness).
constexpr int DimAmount = 60;

// One black step picture all steps share until they draw their own (a painter gives a step its
// own copy then).
const QImage& blackPicture()
{
    static const QImage p = [] {
        QImage black(SeqArtwork::ColumnWidth, SeqArtwork::ColumnHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }();
    return p;
}
} // namespace

Seq_Class::Seq_Class(int index, EditSession& session, const ParameterEntries& entries, const Settings& settings,
                     QWidget* parent)
    : CanvasControl(parent), SeqTrack(index, session, entries), settings_(settings)
{
    SeqArtwork::registerPictures();
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // What opening gives: pen mode "Sliders", reset step 31, black step pictures.
    RESET = 31;
    ScaleWN = 1.0f;
    DrawMode = PenSliders;
    for (QImage& p : SliderP)
        p = blackPicture();
    PPP = blackPicture();
    BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    BUFF.fill(Qt::black);
}

// --- showing ---

void Seq_Class::ShowMe(int top)
{
    const int n = lastStep() + 1;
    setGeometry(10, top, StepPitch * n + 10, CanvasHeight);
    BUFF = QImage(width(), height(), QImage::Format_RGB32);
    BUFF.fill(Qt::black);
    IsVisible = true;
    QWidget::setVisible(true);
    RePaint(true);
}

void Seq_Class::HideMe(int top)
{
    IsVisible = false;
    QWidget::setVisible(false);
    setGeometry(-2000, top, 10, 1);
}

void Seq_Class::setVisible(int top, bool show)
{
    // The note track always shows, whatever show says. Value tracks 8-15 hide in the 32-step
    // layout, and the others show only with a nonzero destination.
    if (Index == 0) {
        ShowMe(top);
        return;
    }
    if (Index >= 8 && !session().buffer().Sequen_16()) {
        HideMe(top);
        return;
    }
    const QrvVirCont* destination = entries().ParV(SeqLayout::destinationByte(Index));
    if (show && destination && destination->xValue != 0)
        ShowMe(top);
    else
        HideMe(top);
}

// --- painting ---

void Seq_Class::RePaint(bool refresh)
{
    if (!IsVisible)
        return;
    {
        QPainter g(&BUFF);
        g.fillRect(0, 0, width(), FrameBand, FrameColour);
        g.fillRect(0, 0, FrameBand, height(), FrameColour);
        g.fillRect(width() - FrameBand, 0, FrameBand, height(), FrameColour);
    }
    const int n = lastStep() + 1;
    for (int s = 0; s < n; ++s)
        PaintME(s);
    if (refresh)
        reDraw(false);
}

void Seq_Class::PaintME(int step)
{
    if (!IsVisible)
        return;
    // getTies runs before each step, ahead of the drawing that reads TIE, TIE_on, TIE_start and
    // TIE_end.
    getTies();
    switch (CntMode) {
    case ModeNote: PaintMode_Note(step); break;
    case ModeVelocity: PaintMode_Velocity(step); break;
    case ModeSlew: PaintMode_Slew(step); break;
    case ModeValue: PaintMode_Value(step); break;
    default: break;
    }
    // A step changed outside a paint (an edit, a value from the instrument, a tie) reaches the
    // screen with the next paint.
    if (!composing_)
        update();
}

void Seq_Class::PaintMode_Note(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = noteValue[step];
    // Notes 0-120 give tops = (120 - v) * 1.08, truncated, so note 60 gives 64 and note 0 gives
    // 129.
    paintStep(step, v, 120, static_cast<int>((120 - v) * 1.08), 0,
              QString::fromLatin1(CaptionModule::KeyListCol(v)));
}

void Seq_Class::PaintMode_Velocity(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = veloValue[step];
    paintStep(step, v, 127, 127 - v, 2, QString::number(v));
}

void Seq_Class::PaintMode_Slew(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = slewValue[step];
    // Velocity and slew share 0-127 with tops 127 - v; slew 127 is captioned PtP.
    paintStep(step, v, 127, 127 - v, 3, v == 127 ? QStringLiteral("PtP") : QString::number(v));
}

void Seq_Class::PaintMode_Value(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = valValue[step];
    // Values 0-254 are centred on 127: v 127 gives tops 63 and caption 0, and v 0 gives tops 127
    // and caption -127.
    paintStep(step, v, 254, (254 - v) / 2, 1, QString::number(v - 127));
}

void Seq_Class::paintStep(int step, int value, int maximum, int tops, int style, const QString& caption)
{
    if (value > maximum)
        return; // a value outside the row's range is not drawn
    // TOPS is set before draw_Slider, which reads it for the top of the bar.
    TOPS[step] = tops;
    draw_Slider(step, style);
    draw_Caption(step, caption, TOPS[step]);
    if (step >= RESET)
        SliderP[step] = PanelLook::dimmed(SliderP[step], DimAmount).convertToFormat(QImage::Format_RGB32);
    draw_Separator(step);
    QPainter g(&BUFF);
    g.drawImage(SliderLeft[step], SliderTop, SliderP[step]);
}

void Seq_Class::draw_Separator(int step)
{
    // A tick follows every fourth step, after steps 3, 7 and so on up to 27; step 3 ticks at x 4 *
    // StepPitch in the top band.
    if (step % 4 != 3 || step > 27)
        return;
    QPainter g(&BUFF);
    const int x = StepPitch * (step + 1);
    g.fillRect(x, 0, 1, 5, TickColour);
}

void Seq_Class::draw_Slider(int step, int style)
{
    const float s = ScaleWN;
    SliderLeft[step] = static_cast<int>((StepPitch * step + 5) * s);
    SliderTop = static_cast<int>(3 * s);
    const QImage& art = SeqArtwork::slider(style);
    if (art.isNull())
        return;
    // A step is tied when it starts a tie or the step before it does. Tied steps use strip columns
    // 60 and 90, untied steps columns 0 and 30.
    const bool tied = TIE[step] > 0 || (step > 0 && TIE[step - 1] > 0);
    const int c = tied ? 60 : 0;
    const int w = SeqArtwork::ColumnWidth, h = SeqArtwork::ColumnHeight;
    {
        // PPP is scratch shared by all steps; each draw first overwrites the full column, so
        // nothing carries over from another step.
        QPainter p(&PPP);
        p.drawImage(QRect(0, 0, w, h), art, QRect(c, 0, w, h));
        // The bar is drawn only on a non-rest step that is untied or the first of its tie, from r
        // down to the bottom. The Value style (1) is centred instead: tops 127 (v 0) fills rows
        // 72-135, tops 0 (v 254) fills rows 0-70.
        if (rstValue[step] == 0 && (c == 0 || step == TIE_start)) {
            const int r = TOPS[step];
            if (style != 1)
                p.drawImage(QRect(0, r, w, h - r), art, QRect(c + 30, r, w, h - r));
            else if (r > 63)
                p.drawImage(QRect(0, 72, w, r - 63), art, QRect(c + 30, 72, w, r - 63));
            else
                p.drawImage(QRect(0, r, w, 71 - r), art, QRect(c + 30, r, w, 71 - r));
        }
    }
    QPainter d(&SliderP[step]);
    d.drawImage(QRectF(0, 0, w * s, h * s), PPP, QRectF(0, 0, w, h));
}

void Seq_Class::draw_Caption(int step, const QString& text, int y)
{
    const float s = ScaleWN;
    QPainter p(&SliderP[step]);
    auto cell = [&](int top, bool left, bool right) {
        p.drawImage(QRectF(0, top, 29 * s, 16 * s), SeqArtwork::captionMiddle());
        if (left)
            p.drawImage(QRectF(0, top, 2 * s, 16 * s), SeqArtwork::captionLeft());
        if (right)
            p.drawImage(QRectF(27, top, 2 * s, 16 * s), SeqArtwork::captionRight());
    };
    auto caption = [&] {
        const QFont font = PanelLook::font(QStringLiteral("Arial"), static_cast<int>(10 * s));
        p.setFont(font);
        p.setPen(QColor(0xff, 0xff, 0xff));
        const int w = QFontMetrics(font).horizontalAdvance(text);
        PanelLook::drawText(p, QPointF(static_cast<int>((29 * s - w) / 2), static_cast<int>(y + 12 * s)), text);
    };
    auto restMark = [&] {
        p.setFont(PanelLook::font(QStringLiteral("Arial"), 18));
        p.setPen(QColor(0xff, 0xff, 0xff));
        PanelLook::drawText(p, QPointF(11, 102), QStringLiteral("*"));
    };

    // Inside a tie run, every step draws its cell at the first step's top. The first step gets the
    // left cap and the caption, the last step the right cap, and the steps between only the
    // middle. A rest on the first step puts the rest mark on the whole run.
    if (TIE_on && step >= TIE_start && step <= TIE_end) {
        if (rstValue[TIE_start] != 0) {
            restMark();
            return;
        }
        const int top = TOPS[TIE_start];
        if (step == TIE_start) {
            cell(top, true, false);
            caption();
        } else if (step == TIE_end) {
            cell(top, false, true);
        } else {
            cell(top, false, false);
        }
        return;
    }
    if (rstValue[step] != 0) {
        restMark();
        return;
    }
    cell(y, true, true);
    caption();
}

void Seq_Class::paintEvent(QPaintEvent*)
{
    // composing_ keeps PaintME from calling update() during a paint, which would queue another
    // paint after every paint.
    composing_ = true;
    RePaint(false);
    composing_ = false;
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

// --- mouse ---

void Seq_Class::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    dragging_ = MouseDown(at.x(), at.y());
}

void Seq_Class::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    if (event->buttons() & Qt::LeftButton) {
        if (dragging_)
            MouseDrag(at.x(), at.y());
    } else {
        // Without the left button the move is a hover, and only its x is passed on.
        MouseMove(at.x());
    }
}

void Seq_Class::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void Seq_Class::wheelEvent(QWheelEvent* event)
{
    MouseWheel(settings_, WheelNotches::take(*event, this));
    // The wheel is always accepted, so it never reaches the parent.
    event->accept();
}
