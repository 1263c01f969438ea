#pragma once
#include "editor/panels/PanelGroups.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

class EditSession;
class MidiSession;
class ParameterEntries;
class QPainter;
class ParameterEntry;
class SequencerPane;
namespace platform {
class Settings;
}

// One parameter-group panel of the edit strip: a self-drawn rectangle that shows every
// parameter of one group of the instrument (oscillators, filters, envelopes, modulation,
// arpeggiator, sequencer settings ...) as knobs, value boxes, LED buttons and switches.
//
// The controls are the parameter entries it is handed (ParameterEntries::entry): each knows its own rectangle,
// value and picture. The panel keeps the list of its entries, hands the mouse to the entry under
// it and invalidates only the rectangles that change; it keeps no picture of its own: its paint
// event draws the ground and the controls over it from their state, within the part to paint.
// Nor do its entries keep theirs (ParamControl::drawEntry draws them as they stand).
//
// Panel n shows group n, except that panels 19 and 21 hold no parameters (19 is the dark ground
// of the step-sequencer editor) and panel 20 is a second, tall panel of group 17 (the sequencer
// settings) that also carries the arpeggiator's tempo knob at (120, 140). Panel 1 adds the
// oscillator wave-shape previews, panel 4 the filter pad, panel 15 the two touch sliders and
// the slider pad, panels 2, 5, 6, 10 and 11 the ground of their envelope editor, panel 12 the
// modulation-slot labels and panel 20 the track labels.
class GroupPanel : public QWidget {
    Q_OBJECT
public:
    // A hidden panel with group = index (1-21) that shows `entries` of the edit session's
    // buffer (panel 15 the touch sliders of the MIDI session); nothing is sized or drawn until
    // open. The knob drag and the wheel follow the preferences in settings.
    GroupPanel(int index, EditSession& session, MidiSession& midi, ParameterEntries& entries,
                const platform::Settings& settings, QWidget* parent = nullptr);

    // The panel's number in the strip's groupPanel (1-21).
    int panelNumber() const { return index_; }

    // --- what the panel shows and where ---
    // Parameter numbers of the entries shown here, ascending.
    const std::vector<int>& parameters() const { return parameters_; }
    // The last valid index of parameters; -1 for a panel without entries.
    int lastParameterIndex() const { return lastParameterIndex_; }
    // The group shown (panel 20 turns to 17 when it opens).
    int group() const { return group_; }
    // The place and size last given by setPosition and setSize.
    int placedLeft() const { return placedLeft_; }
    int placedTop() const { return placedTop_; }
    int placedWidth() const { return placedWidth_; }
    int placedHeight() const { return placedHeight_; }
    // Shown by the paging (showPanel), cleared by hidePanel.
    bool shown() const { return shown_; }
    // The entry that took the last press on this panel.
    int pressedParameter() const { return pressedParameter_; }
    // The zone of the current press: -1 none, 0-3 sliders/pad, 4 filter pad.
    int pressedZone() const { return pressedZone_; }
    // The strip's step-sequencer editor, which panels 17, 19 and 20 keep informed (may be null).
    void setSequencerEditor(SequencerPane* editor) { sequencerEditor_ = editor; }

    // --- construction and sizes ---
    // Sizes the panel and collects its entries, once; nothing is drawn until it is painted.
    void open();
    void setSize();
    void collectEntries();
    void setPosition(int left, int top);
    void showPanel();
    void hidePanel();
    void setDisplayScale(float factor);
    void redraw(bool erase);
    void redrawRect(int left, int top, int width, int height, bool erase);

    // --- mouse input and value display ---
    // contextual: the secondary button, or the primary button with the Control key.
    bool pressAt(int x, int y, bool contextual = false);
    void dragTo(int x, int y);
    void releaseAt(int x, int y);
    // vertical: notches of the wheel, up positive (WheelNotches); up raises the value under the
    // pointer.
    bool turnWheel(int x, int y, int horizontal, int vertical);
    void pointerMovedTo(int x, int y);
    // Parameter number of the shown entry under (x, y), the tempo knob on panel 20, or -1.
    int parameterAt(int x, int y) const;
    // Shows one changed byte of the edit buffer, which its entry already holds: the control,
    // and what else the group draws from it (PanelGroups::Redraw). Nothing is sent.
    void showParameterValue(int param, int value);
    // Shows every value of the panel from the edit buffer; nothing is sent.
    void showAllValues();

    // --- painting ---
    // The whole panel as its paint draws it: panel-sized, 32 bits per pixel, at the pictures'
    // device pixel ratio.
    QImage picture();
    void paintSection(int left, int top, int width, int height, const QString& title);
    void paintEnvelopeGround(QPainter& g);
    void paintArpeggiatorDecor(QPainter& g);
    void paintTrackLabels(QPainter& g);
    void paintModulationLabels(QPainter& g);

    // --- group menu: Copy, Paste and Reset of the panel's group ---
    void popUpGroupMenu(int x, int y);

    // --- oscillator wave-shape previews (panel 1) ---
    // Draws the preview of the row whose shape-modulation byte is p (28-31) with amount b.
    void drawShapePreview(int p, int b);
    void drawShapePreviews();

    // --- touch sliders and slider pad (panel 15) ---
    void paintSlider1();
    void paintSlider2();
    void paintSliderPad();
    void dragSlider(int value, int pressure);
    void dragSliderPad(int x, int y);

    // --- filter pad (panel 4) ---
    int filterPad1Value();
    int filterPad2Value();
    void setFilterPad1(int value, bool send);
    void setFilterPad2(int value, bool send);
    void dragFilterPad(int x, int y);
    void paintFilterPad();

    // Top-left corner of the preview of the oscillator row whose shape entry is s (12-15).
    static QPoint shapePreviewOrigin(const ParameterEntry& shapeEntry);

    // Registers the drawings of the pictures the panels draw with the picture factory: the
    // envelope panels' ground (Pictures::envelopePanelGround), the wave-shape previews' ground
    // (waveShapeGround), the touch sliders' strip (touchSlider) and the slider pad (touchPad).
    // Done once (a panel's construction does it); later calls do nothing.
    static void registerPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class PanelSurface;

    // The registrations of registerPictures, by the part of the panel that draws them.
    static void registerShapePictures();
    static void registerPadPictures();

    void press(QMouseEvent* event);
    // The entry a press, drag or release goes to, with the event's coordinates made relative to
    // it (the tempo knob of panel 20 sits at (120, 140) whatever its own place).
    ParameterEntry* pressedEntry(int& x, int& y) const;
    bool isTempoOnWidePanel(int param) const { return index_ == TempoPanel && param == TempoParam; }
    // Invalidates the rectangle of one entry (the tempo knob at its place on panel 20).
    void showEntry(int param);
    // Everything the panel shows, in the order its parts lie over one another: the frame, title
    // and decorations; the controls and the special painters over them; the touch sliders and
    // pad of the SLIDERS panel; the tempo knob of panel 20. The ground and the controls are
    // drawn within `part` only; what lies outside it is left undefined.
    void paintWhole(QPainter& g, const QRect& part);
    // A picture of `size` (at the pictures' device pixel ratio) with paintWhole drawn into it.
    QImage drawnImage(QSize size, const QRect& part);
    void paintGround(QPainter& g);
    void paintControls(QPainter& g);
    void paintSliders();
    // The tempo knob as it looks at its place on panel 20, drawn there.
    void paintTempo(QPainter& g);
    // The entry of parameter `param`, or null.
    ParameterEntry* entryOf(int param) const;
    // Whether the touch-slider latch `param` is off (no entry counts as off).
    bool latchOff(int param) const;
    // The filter pad: its copy of a value, refreshed from the entry; a pad value that differs
    // from the copy becomes an edit of the entry (with send).
    int padCopy(int& copy, int offset) const;
    void padSet(int& copy, int offset, int value, bool send) const;

    int index_;
    EditSession& session_;
    MidiSession& midi_;
    ParameterEntries& entries_;
    const platform::Settings& settings_;
    bool painting_ = false; // a paint runs: what it draws needs no invalidating
    QRect paintPart_;       // the part the running paint draws
    bool tracking_ = false; // the press returned true: drags and the release follow
    Qt::MouseButton trackingButton_ = Qt::NoButton;

    std::vector<int> parameters_{0};
    int pressedParameter_ = 0;
    int lastParameterIndex_ = 0;
    int group_ = 0;
    int placedLeft_ = 0, placedTop_ = 0;
    int placedWidth_ = 0, placedHeight_ = 0;
    bool shown_ = false;
    int pressedZone_ = 0;
    // The painter of the panel's paint (or of picture()) while it runs, null otherwise: the drawing
    // calls made meanwhile draw with it, and nested ones share it, so text settings carry over
    // from one drawing call to the next. Outside a paint, drawing goes nowhere; what it drew shows
    // at the next paint of its rectangle.
    QPainter* painter_ = nullptr;
    int pointerX_ = 0, pointerY_ = 0; // last pointer position while no button was held
    int filterPad1Copy_ = 0;          // the filter pad's copies of bytes 86 and 98
    int filterPad2Copy_ = 0;
    SequencerPane* sequencerEditor_ = nullptr;

public:
    static constexpr int TempoPanel = PanelGroups::TempoOnWidePanel.panel;
    static constexpr int TempoParam = PanelGroups::TempoOnWidePanel.offset;
    static constexpr int TempoLeft = 120;
    static constexpr int TempoTop = 140;
};

// The drawing surface of a panel for one drawing call: the painter of the panel's paint while it
// runs (so settings carry over), a surface that keeps nothing otherwise.
class PanelSurface {
public:
    explicit PanelSurface(GroupPanel& panel);
    ~PanelSurface();
    PanelSurface(const PanelSurface&) = delete;
    PanelSurface& operator=(const PanelSurface&) = delete;
    QPainter& operator*() const { return *g_; }
    QPainter* operator->() const { return g_; }

private:
    GroupPanel& panel_;
    QPainter* g_;
    bool own_;
};
