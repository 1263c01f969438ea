#pragma once
#include "midi/TouchSliders.h"

#include <QWidget>

class EditSession;
class EditorWindow;
class ParameterEntries;

// The editor page of the main window (control editStrip): the paged strip of parameter-group panels.
// The panels themselves come with the parameter panels; this base holds what the window, the
// page bar and the menu commands ask of the strip, and on its own lays out an empty page: it
// keeps the page number (in the parameter entries it is handed), switches the window to the
// parameter editor and asks the left side panel to repaint, as every page choice does. A strip
// that holds panels also observes the edit session for its panels, envelopes and the step
// sequencer (the window starts it watching).
class EditStrip : public QWidget {
    Q_OBJECT
public:
    // The strip's panels show `entries`, which also keep the page last laid out; the last changed
    // parameter's group is the one the session's flags name. The strip is the editor page of
    // `window`, which it switches to the parameter editor as it shows a page.
    EditStrip(EditSession& session, ParameterEntries& entries, EditorWindow& window, QWidget* parent = nullptr);

    // The editor window whose page this is; null once the window is going.
    EditorWindow* editorWindow() const { return window_; }
    void leaveWindow() { window_ = nullptr; }

    // The edit session the strip's panels edit and show.
    EditSession& session() const { return session_; }
    // The parameter entries the strip's panels show.
    ParameterEntries& entries() const { return entries_; }
    // The editor page last laid out (ParameterEntries::shownPage).
    int shownPage() const;

    // Shows editor page `page` (0-7 from the page bar and the menus): stores it in the entries'
    // shownPage, switches the window to the parameter editor, places the page.
    virtual void showPage(int page);
    // Shows the page that holds the group of the last changed parameter (SessionFlags::lastParameterGroup)
    // when that group's panel is not shown.
    virtual void showLastChangedPage();
    // Moves and sizes the strip, each value only where it differs.
    virtual void setBounds(int left, int top, int width, int height);
    // Hides group panels 1-20 (invisible, left edge -3000) and the sequencer container.
    virtual void hideGroupPanels();
    virtual void hideSequencer();
    // Whether the panel of a parameter group is shown; the empty strip shows the groups of the
    // page it holds while it is visible.
    virtual bool groupShown(int group) const;
    // The height of the strip's horizontal scroll bar where it shows, 0 where not.
    virtual int horizontalBarHeight() const { return 0; }
    // How far below the strip's top the rows of the page laid out reach, without a row shift
    // (the empty strip: as far as the laid-out rows).
    static constexpr int DesignRowsHeight = 640;
    virtual int rowsHeight() const { return DesignRowsHeight; }
    // The SLIDERS panel (group 15), or null while the strip has none.
    virtual TouchSliders::SliderPanel* sliderPanel() { return nullptr; }

    // The vertical offset of the edit area, set by the right wood panel's scroller; it counts
    // while the window is too low for the edit area.
    int rowShift() const { return rowShift_; }
    void setRowShift(int shift) { rowShift_ = shift; }
    bool windowTooLow() const { return windowTooLow_; }
    void setWindowTooLow(bool tooLow) { windowTooLow_ = tooLow; }
    // The offset the rows take: the one set while the window is too low, else none.
    int rowShiftInForce() const { return windowTooLow_ ? rowShift_ : 0; }

    // Page that holds a parameter group's panel; -1 for a group on no page.
    static int pageOfGroup(int group);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The page layout of the panels; nothing on the empty strip.
    virtual void placePage(int page) { (void)page; }

private:
    EditSession& session_;
    ParameterEntries& entries_;
    EditorWindow* window_;
    int rowShift_ = 0;
    bool windowTooLow_ = false;
};
