#include "editor/DisplayModes.h"

#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "editor/SplashPanel.h"
#include "editor/EditorHeader.h"
#include "editor/WoodSidePanel.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GeneratorPane.h"
#include "model/EditSession.h"

#include <QList>

namespace DisplayModes {

namespace {

// The window the shell made, while it lives.
EditorWindow* window() { return EditorWindow::existing(); }

// The layout width of the window's panes, kept in its session's flags.
int& editWidth(const EditorWindow* w) { return w->context().session.flags().editWidth; }

void park(QWidget* pane)
{
    pane->setVisible(false);
    pane->move(pane->x(), ParkedTop);
}

void hidePrefPane(EditorWindow* w, GeneratorPane* pane, int channel)
{
    if (!pane) { // never built: nothing to keep, nothing shown
        w->parkUnbuilt(channel);
        return;
    }
    if (pane->prefLoaded())
        pane->saveSettings(channel);
    park(pane);
}

// Shows the genetics or the morpher pane at the top-left of the body.
void showPrefPane(EditorWindow* w, GeneratorPane* pane, int channel)
{
    if (!pane->prepared) {
        pane->prepare();
        pane->prepared = true;
    }
    pane->setGeometry(w->leftWood->width(), w->header->height(), editWidth(w), pane->height());
    pane->fitHeight(w->bodyHeight() - pane->y());
    if (!pane->prefLoaded()) {
        if (pane->loadSettings(channel))
            pane->showSettings();
        pane->setPrefLoaded();
    }
    pane->setVisible(true);
}

bool shown(const QWidget* w) { return !w->isHidden(); }

} // namespace

void hideVoice()
{
    EditorWindow* w = window();
    if (!w)
        return;
    w->editStrip->setVisible(false);
    w->editStrip->hideGroupPanels();
    w->editStrip->hideSequencer();
    w->editStrip->move(w->editStrip->x(), ParkedTop);
}

void showVoice()
{
    EditorWindow* w = window();
    if (!w)
        return;
    const int s = w->rightWood->width();
    w->header->setGeometry(s + 4, w->header->y(), editWidth(w) - 4, w->header->height());
    w->editStrip->setBounds(s, w->header->height(), editWidth(w) - 2, 700);
    w->editStrip->setVisible(true);
}

void hideBank()
{
    if (EditorWindow* w = window())
        park(w->programBrowser);
}

void showBank()
{
    EditorWindow* w = window();
    if (!w)
        return;
    w->programBrowser->setGeometry(w->leftWood->width(), w->header->height(), editWidth(w),
                         w->bodyHeight() - w->header->height());
    w->programBrowser->setVisible(true);
}

void hideGenerator()
{
    if (EditorWindow* w = window())
        hidePrefPane(w, w->builtGeneratorPane(), BreedingTable::GeneratorChannel);
}

void hideMorpher()
{
    if (EditorWindow* w = window())
        hidePrefPane(w, w->builtMorpherPane(), BreedingTable::MorpherChannel);
}

void showGenerator()
{
    if (EditorWindow* w = window())
        showPrefPane(w, w->generatorPane(), BreedingTable::GeneratorChannel);
}

void showMorpher()
{
    if (EditorWindow* w = window())
        showPrefPane(w, w->morpherPane(), BreedingTable::MorpherChannel);
}

CommandTargets::DisplayMode displayType()
{
    const EditorWindow* w = window();
    return w ? w->displayMode : NoMode;
}

void switchDisplayMode(CommandTargets::DisplayMode mode)
{
    EditorWindow* w = window();
    if (!w || mode == w->displayMode)
        return;
    editWidth(w) = w->bodyWidth() - 2 * w->leftWood->width() - 1;
    w->displayMode = mode;
    if (mode != EditorMode)
        hideVoice();
    if (mode != BankMode)
        hideBank();
    if (mode != GeneratorMode)
        hideGenerator();
    if (mode != MorpherMode)
        hideMorpher();
    switch (mode) {
    case EditorMode: showVoice(); break;
    case BankMode: showBank(); break;
    case GeneratorMode: showGenerator(); break;
    case MorpherMode: showMorpher(); break;
    default: break;
    }
}

void layOutWindow()
{
    EditorWindow* w = window();
    if (!w)
        return;
    if (w->splash && shown(w->splash))
        w->splash->hideSplash();
    const int s = w->rightWood->width();
    const int H = w->bodyHeight();
    editWidth(w) = w->bodyWidth() - s - s - 1;
    w->header->setGeometry(s, w->header->y(), editWidth(w), w->header->height());
    if (shown(w->editStrip)) {
        w->editStrip->setBounds(s, w->header->height(), editWidth(w), 700);
        w->editStrip->showPage(w->editStrip->shownPage());
    }
    if (shown(w->programBrowser))
        w->programBrowser->setGeometry(w->programBrowser->x(), w->programBrowser->y(), editWidth(w), H - w->programBrowser->y());
    for (GeneratorPane* pane : {w->builtGeneratorPane(), w->builtMorpherPane()}) {
        if (pane && shown(pane)) {
            pane->fitHeight(H - pane->y());
            pane->resize(editWidth(w), pane->height());
        }
    }
    w->leftWood->placeAtEdge();
    w->rightWood->placeAtEdge();
}

bool saveGeneratorSettings(int channel)
{
    EditorWindow* w = window();
    if (!w)
        return true;
    GeneratorPane* pane = channel == BreedingTable::GeneratorChannel ? w->builtGeneratorPane() : w->builtMorpherPane();
    return !pane || !pane->prefLoaded() || pane->saveSettings(channel);
}

} // namespace DisplayModes
