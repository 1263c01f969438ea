/*
 * Decides which of the window's panes fills the body and lays the window out after a resize.
 * switchDisplayMode records the new mode and edit width, hides every pane other than the target,
 * then places and shows the target. A hidden pane keeps its x and moves to ParkedTop. The genetics
 * and morpher panes are reached through the built-only accessors when hiding and resizing, so
 * those steps never create them; only showing uses the accessors that may build one. A pane's
 * settings file is read on its first show and written each time it is hidden once read.
 */
#include "editor/DisplayModes.h"

#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "editor/SplashPanel.h"
#include "editor/EditorHeader.h"
#include "editor/WoodSidePanel.h"
#include "files/PreferenceFiles.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GeneratorPane.h"

#include <QList>

namespace DisplayModes {

namespace {

void park(QWidget* pane)
{
    pane->setVisible(false);
    pane->move(pane->x(), ParkedTop);
}

// `channel` picks both the settings file and the parked slot the window records for a pane that
// does not exist yet.
void hidePrefPane(EditorWindow& w, GeneratorPane* pane, int channel)
{
    if (!pane) { // never built: nothing to keep, nothing shown
        w.parkUnbuilt(channel);
        return;
    }
    // A pane whose settings were never read is not saved, so its unread defaults cannot overwrite
    // the file.
    if (pane->prefLoaded())
        pane->saveSettings(channel);
    park(pane);
}

// Shows the genetics or the morpher pane at the top-left of the body.
void showPrefPane(EditorWindow& w, GeneratorPane* pane, int channel)
{
    // Preparation runs once per pane; the mark keeps later shows from repeating it.
    if (!pane->isPrepared()) {
        pane->prepare();
        pane->markPrepared();
    }
    // The pane sits right of the left side panel and below the header, keeps its own height, then
    // is fitted to the body height left below its top.
    pane->setGeometry(w.leftWood()->width(), w.header()->height(), w.editWidth(), pane->height());
    pane->fitHeight(w.bodyHeight() - pane->y());
    // Runs on the first show only. A failed read leaves a notice naming the file, and the pane is
    // still marked loaded, so the read is not retried and a later hide writes the defaults shown.
    if (!pane->prefLoaded()) {
        if (pane->loadSettings(channel))
            pane->showSettings();
        else
            PreferenceFiles::keepUntaken(w.context().notices, BreedingTable::settingsFileName(channel),
                                         channel == BreedingTable::GeneratorChannel
                                             ? QStringLiteral("The sound generator's settings are at their defaults.")
                                             : QStringLiteral("The morpher's settings are at their defaults."));
        pane->setPrefLoaded();
    }
    pane->setVisible(true);
}

// Tests only whether the widget itself was hidden, not whether an ancestor is.
bool shown(const QWidget* w) { return !w->isHidden(); }

// The program browser strip spans the body between the side panels, to the right one's edge:
// the body's width less twice the left side panel's (one pixel wider than the editing area).
int browserWidth(EditorWindow& w) { return w.bodyWidth() - 2 * w.leftWood()->width(); }

} // namespace

void hideVoice(EditorWindow& w)
{
    // The strip's group panels and sequencer are hidden with it before it is parked above the
    // window.
    w.editStrip()->setVisible(false);
    w.editStrip()->hideGroupPanels();
    w.editStrip()->hideSequencer();
    w.editStrip()->move(w.editStrip()->x(), ParkedTop);
}

void showVoice(EditorWindow& w)
{
    // The right side panel's width serves as the left margin. The header is inset 4 pixels and
    // narrowed by 4, and the strip is 2 narrower than the edit width with a fixed height of 700.
    const int s = w.rightWood()->width();
    w.header()->setGeometry(s + 4, w.header()->y(), w.editWidth() - 4, w.header()->height());
    w.editStrip()->setBounds(s, w.header()->height(), w.editWidth() - 2, 700);
    w.editStrip()->setVisible(true);
}

void hideBank(EditorWindow& w) { park(w.programBrowser()); }

void showBank(EditorWindow& w)
{
    w.programBrowser()->setGeometry(w.leftWood()->width(), w.header()->height(), browserWidth(w),
                                  w.bodyHeight() - w.header()->height());
    w.programBrowser()->setVisible(true);
}

// The built-only accessor is used, so leaving a mode never creates a pane just to hide it.
void hideGenerator(EditorWindow& w) { hidePrefPane(w, w.builtGeneratorPane(), BreedingTable::GeneratorChannel); }

void hideMorpher(EditorWindow& w) { hidePrefPane(w, w.builtMorpherPane(), BreedingTable::MorpherChannel); }

// Unlike hiding, this accessor may build the pane on first use.
void showGenerator(EditorWindow& w) { showPrefPane(w, w.generatorPane(), BreedingTable::GeneratorChannel); }

void showMorpher(EditorWindow& w) { showPrefPane(w, w.morpherPane(), BreedingTable::MorpherChannel); }

void switchDisplayMode(EditorWindow& w, CommandTargets::DisplayMode mode)
{
    if (mode == w.displayMode())
        return;
    // The edit width is the body less both side panels and one pixel: a 1200-pixel body with
    // 40-pixel panels gives 1200 - 80 - 1 = 1119.
    w.setEditWidth(w.bodyWidth() - 2 * w.leftWood()->width() - 1);
    w.setDisplayMode(mode);
    // Every pane but the target is hidden before the target is shown. A mode outside the four,
    // such as NoMode, therefore hides all of them and shows none.
    if (mode != EditorMode)
        hideVoice(w);
    if (mode != BankMode)
        hideBank(w);
    if (mode != GeneratorMode)
        hideGenerator(w);
    if (mode != MorpherMode)
        hideMorpher(w);
    switch (mode) {
    case EditorMode: showVoice(w); break;
    case BankMode: showBank(w); break;
    case GeneratorMode: showGenerator(w); break;
    case MorpherMode: showMorpher(w); break;
    default: break;
    }
}

void layOutWindow(EditorWindow& w)
{
    if (w.splash() && shown(w.splash()))
        w.splash()->hideSplash();
    const int s = w.rightWood()->width();
    const int H = w.bodyHeight();
    // Unlike switchDisplayMode, the right side panel's width is subtracted twice here.
    w.setEditWidth(w.bodyWidth() - s - s - 1);
    w.header()->setGeometry(s, w.header()->y(), w.editWidth(), w.header()->height());
    // Only panes on screen are resized; showing the current page again lays its panels out for the
    // new width.
    if (shown(w.editStrip())) {
        w.editStrip()->setBounds(s, w.header()->height(), w.editWidth(), 700);
        w.editStrip()->showPage(w.editStrip()->shownPage());
    }
    if (shown(w.programBrowser()))
        w.programBrowser()->setGeometry(w.programBrowser()->x(), w.programBrowser()->y(), browserWidth(w), H - w.programBrowser()->y());
    for (GeneratorPane* pane : {w.builtGeneratorPane(), w.builtMorpherPane()}) {
        if (pane && shown(pane)) {
            pane->fitHeight(H - pane->y());
            pane->resize(w.editWidth(), pane->height());
        }
    }
    w.leftWood()->placeAtEdge();
    w.rightWood()->placeAtEdge();
}

QPointer<QWidget> setGeneticsAside(EditorWindow& w)
{
    GeneratorPane* pane = w.builtGeneratorPane();
    // Returns null when the pane was never built or is already hidden.
    if (!pane || !shown(pane))
        return nullptr;
    pane->setVisible(false);
    return pane;
}

bool saveGeneratorSettings(EditorWindow& w, int channel)
{
    GeneratorPane* pane = channel == BreedingTable::GeneratorChannel ? w.builtGeneratorPane() : w.builtMorpherPane();
    // True when there is nothing to write: no pane, or settings never read.
    return !pane || !pane->prefLoaded() || pane->saveSettings(channel);
}

} // namespace DisplayModes
