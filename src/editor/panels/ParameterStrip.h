#pragma once
#include "editor/EditStrip.h"
#include "editor/EditorPanes.h"
#include "editor/panels/PanelView.h"
#include "editor/panels/SequencerPane.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>

class EnvelopeEditor;
namespace FileDialogs {
struct FileDrop;
}
class MidiSession;
class ParameterEntries;
namespace platform {
class Settings;
}
class PaneScroll;
class QMimeData;

namespace platform {
class UserNotice;
}

// The edit strip: the main window's page of parameter panels (its control editStrip). It holds, for
// the whole run, the 21 group panels groupPanel(1)-groupPanel(21), the five envelope editors
// envelopeEditor(2), envelopeEditor(5), envelopeEditor(6), envelopeEditor(10), envelopeEditor(11) (each inside the panel of the same number), the
// step-sequencer editor sequencerEditor and its toolbar sequencerToolbar. A panel (with its envelope editor) is
// built when its page is first shown or when it is first asked for; so are the sequencer editor
// and its toolbar, the editor reading the edit buffer's sequencer as it is built. The panels lie on one virtual strip,
// 5050 pixels wide, in seven columns; a page shows the part of it that begins at the page's
// origin, and a panel is on screen exactly when its left edge falls inside the window. A page
// is what a window of the full width shows of the strip from the page's origin: a further
// panel that begins near that window's right edge shows there only in part, and does not
// widen the page. Where the page is wider than the part of the strip the window shows (a
// window narrower than the full width), a scroll bar along its bottom moves the page across.
//
// The strip observes the edit session for its panels and editors (PanelView): a changed byte
// repaints the control that shows it, a shown program refreshes every visible panel and reloads
// the envelopes of visible panels. A single-program
// file dropped on the strip becomes the edit buffer.
class ParameterStrip : public EditStrip, public PanelView {
    Q_OBJECT
public:
    // The panels edit the context's session and show its parameter entries, their controls follow
    // the preferences in its settings, the SLIDERS panel shows the touch sliders of its MIDI
    // session; a dropped file that cannot be read is told through its notices. The sequencer
    // editor and its toolbar come from `sequencer` (the stand-ins without it).
    ParameterStrip(const EditorContext& context, EditorWindow& window, SequencerPanes sequencer = {},
                   QWidget* parent = nullptr);
    ~ParameterStrip() override;

    // The main window's factory of this strip as its editor page, with what the window was
    // handed, its sequencer editor and toolbar made by `sequencer`.
    static EditorPanes::StripFactory factory(SequencerPanes sequencer);

    // --- members ---
    using PanelView::groupPanel;
    // The envelope editor with that number, or null for any number but 2, 5, 6, 10 and 11.
    EnvelopeEditor* envelopeEditor(int index) const;
    // The sequencer editor and its toolbar, built (hidden) on the first call.
    SequencerPane* sequencerEditor();
    SequencerToolbarPane* sequencerToolbar();


    // --- opening, values, drops ---
    void open();
    // Sets the value of parameter entry `parameter` (a program byte, 0-1023), kept within the
    // entry's range and shown on its control; with `send` it is also the user's edit, stored in
    // the edit buffer and sent to the instrument, without it nothing is stored or sent. A
    // number without an entry changes nothing.
    void setParameterValue(int parameter, int value, bool send);
    bool pressAt(int x, int y);
    // Loads the single-program file of a drop on the strip (the drop's other items are not
    // loaded, which the user is told); true when it became the edit buffer.
    bool dropProgramFile(const FileDialogs::FileDrop& drop);

    // --- the page ---
    void hideGroupPanels() override;
    void hideSequencer() override;
    bool groupShown(int group) const override;
    TouchSliders::SliderPanel* sliderPanel() override;
    int horizontalBarHeight() const override;
    int rowsHeight() const override;

    // --- PanelView: the envelope editors ---
    void loadEnvelope(int envelope) override;
    void setEnvelopeStage(int envelope, int stage, int value) override;

    // Strip geometry.
    static constexpr int StripWidth = 5050;
    // The width of the page laid out: the right edge of the panels it shows, at most the strip's
    // width in a window of the full width.
    int pageWidth() const;
    static constexpr int EnvelopeWidth = 218;
    static constexpr int EnvelopeHeight = 80;

protected:
    void placePage(int page) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class SlidersPanel;

    // Lets the side panel's scroller follow the strip's horizontal scroll bar and its rows.
    void fitSideScroller() const;
    // Builds panel `index` with its envelope editor, at the place the paging last gave it.
    GroupPanel* buildPanel(int index);
    // Loads envelope editor `index` from the edit buffer's bytes attack, decay, sustain, release.
    void loadEnvelope(int index, int attack, int decay, int sustain, int release);
    // The window width the paging measures against.
    int windowWidth() const;

    std::array<EnvelopeEditor*, 12> envelopes_{};
    SequencerPane* sequencerEditor_ = nullptr;
    SequencerToolbarPane* sequencerToolbar_ = nullptr;
    std::unique_ptr<SlidersPanel> sliders_;
    MidiSession& midi_;
    platform::UserNotice& notices_;
    const platform::Settings& settings_;
    const SequencerPanes sequencer_;
    // Where the paging last put each panel, built or not yet.
    std::array<std::optional<QPoint>, LastPanel + 1> placed_{};
    // The horizontal scrolling of the page: the page last laid out and the right edge of the
    // panels it shows on the strip, from the page's origin (a further panel's included).
    PaneScroll* scroll_ = nullptr;
    int placedPage_ = -1;
    int pageRight_ = 0;
    // How far down the page's rows reach on the strip, without the row shift.
    int pageBottom_ = DesignRowsHeight;
    // Left and top of each panel on the strip, by panel number (elements 1-21 in use).
    std::array<int, 29> panelLefts_{};
    std::array<int, 29> panelTops_{};
};
