/*
 * Implements the base editor strip, which holds no panels of its own. The shown page lives in the
 * parameter entries, not in the strip, and groups are mapped to pages by a fixed table. Showing a
 * page stores the number, switches the window to the parameter editor, lays the page out and
 * repaints the left side panel. While a strip has a window, each page shown runs all these steps
 * in that order.
 */
#include "editor/EditStrip.h"

#include "controls/PanelLook.h"
#include "editor/EditorWindow.h"
#include "editor/DisplayModes.h"
#include "editor/WoodSidePanel.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"

#include <QPainter>

EditStrip::EditStrip(EditSession& session, ParameterEntries& entries, EditorWindow& window, QWidget* parent)
    : QWidget(parent), session_(session), entries_(entries), window_(&window)
{
    setFocusPolicy(Qt::NoFocus);
}

int EditStrip::shownPage() const { return entries_.shownPage(); }

// Example: group 12 gives page 4, group 17 gives page 5. Any group not listed, such as 0 or 20,
// gives -1.
int EditStrip::pageOfGroup(int group)
{
    switch (group) {
    case 1: case 2: case 3: case 14: case 15: case 18: return 0;
    case 4: case 7: case 13: case 16: return 1;
    case 5: case 6: case 10: case 11: return 2;
    case 8: case 9: return 3;
    case 12: return 4;
    case 17: return 5;
    case 19: return 6;
    default: return -1;
    }
}

void EditStrip::showPage(int page)
{
    // The page is stored before the mode switch and the layout, so both already see the new
    // number. After leaveWindow the switch and the repaint are skipped.
    entries_.setShownPage(page);
    if (window_)
        DisplayModes::switchDisplayMode(*window_, DisplayModes::EditorMode);
    placePage(page);
    if (window_ && window_->leftWood())
        window_->leftWood()->redraw(false);
}

bool EditStrip::groupShown(int group) const
{
    // A group on no page is never shown, and neither is any group while the strip is hidden.
    return !isHidden() && pageOfGroup(group) >= 0 && pageOfGroup(group) == shownPage();
}

void EditStrip::showLastChangedPage()
{
    const int group = session_.flags().lastParameterGroup();
    const int page = pageOfGroup(group);
    // Nothing happens when the last group lies on no page or its page is already on screen.
    if (page >= 0 && !groupShown(group))
        showPage(page);
}

void EditStrip::setBounds(int left, int top, int width, int height)
{
    // Each call is issued only on change, to avoid needless move and resize events.
    if (x() != left || y() != top)
        move(left, top);
    if (this->width() != width || this->height() != height)
        resize(width, height);
}

void EditStrip::hideGroupPanels() {}
void EditStrip::hideSequencer() {}

void EditStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}
