/*
 * Switches the editor window's body between the edit pane (EdP), the bank pane (PRBK) and the two
 * generator panes, and fits them to the window's size. Each function fetches the shell's window
 * and does nothing when there is none. OrganizeEdit recomputes the pane width kept in the session
 * flags, hides every pane but the one of the new mode and shows that one. ResizeAll re-fits only
 * the panes on show. The generator panes save their preferences when hidden and load them on their
 * first showing.
 */
#include "editor/P2_FunctionsModule.h"

#include "editor/EditStrip.h"
#include "editor/EditX.h"
#include "editor/SplashPanel.h"
#include "editor/TopFrame.h"
#include "editor/Wood_Class.h"
#include "generator/ui/GeneratorPane.h"
#include "model/EditSession.h"

#include <QList>

namespace P2_FunctionsModule {

namespace {

// The window the shell made, while it lives.
EditX* window() { return EditX::existing(); }

// The layout width of the window's panes, kept in its session's flags.
int& editWidth(const EditX* w) { return w->context().session.flags().editWidth; }

// Keeps x and moves the pane to ParkedTop, so every show sets its full geometry again.
void park(QWidget* pane)
{
    pane->setVisible(false);
    pane->move(pane->x(), ParkedTop);
}

void hidePrefPane(EditX* w, GeneratorPane* pane, int channel)
{
    // A pane still unbuilt is handed to parkUnbuilt; its accessor does not create it.
    if (!pane) { // never built: nothing to keep, nothing shown
        w->parkUnbuilt(channel);
        return;
    }
    // Preferences never loaded are not saved.
    if (pane->prefLoaded())
        pane->SavePref(channel);
    park(pane);
}

// Shows the genetics or the morpher pane at the top-left of the body.
void showPrefPane(EditX* w, GeneratorPane* pane, int channel)
{
    if (!pane->Loaded) {
        pane->OpenMe();
        pane->Loaded = true;
    }
    // Right of the left wood panel and below DSPL, then stretched down to the body's bottom.
    pane->setGeometry(w->WoodL->width(), w->DSPL->height(), editWidth(w), pane->height());
    pane->ResizeMe(w->bodyHeight() - pane->y());
    // Marked loaded even when File_Load_Instance fails, so loading is never retried and a later
    // hide saves.
    if (!pane->prefLoaded()) {
        if (pane->File_Load_Instance(channel))
            pane->LoadPref();
        pane->setPrefLoaded();
    }
    pane->setVisible(true);
}

bool shown(const QWidget* w) { return !w->isHidden(); }

} // namespace

void hideVoice()
{
    EditX* w = window();
    if (!w)
        return;
    w->EdP->setVisible(false);
    w->EdP->hideGroupPanels();
    w->EdP->hideSequencer();
    w->EdP->move(w->EdP->x(), ParkedTop);
}

void ShowVoice()
{
    EditX* w = window();
    if (!w)
        return;
    const int s = w->WoodR->width();
    // DSPL sits 4 pixels right of the side panel and is 4 narrower.
    w->DSPL->setGeometry(s + 4, w->DSPL->y(), editWidth(w) - 4, w->DSPL->height());
    w->EdP->setBounds(s, w->DSPL->height(), editWidth(w) - 2, 700);
    w->EdP->setVisible(true);
}

void hideBank()
{
    if (EditX* w = window())
        park(w->PRBK);
}

void showBank()
{
    EditX* w = window();
    if (!w)
        return;
    w->PRBK->setGeometry(w->WoodL->width(), w->DSPL->height(), editWidth(w),
                         w->bodyHeight() - w->DSPL->height());
    w->PRBK->setVisible(true);
}

void hideGenerator()
{
    if (EditX* w = window())
        hidePrefPane(w, w->builtSndMut(), GeneratorChannel);
}

void hideMorpher()
{
    if (EditX* w = window())
        hidePrefPane(w, w->builtMorpher(), MorpherChannel);
}

void showGenerator()
{
    if (EditX* w = window())
        showPrefPane(w, w->SndMut(), GeneratorChannel);
}

void showMorpher()
{
    if (EditX* w = window())
        showPrefPane(w, w->Morpher(), MorpherChannel);
}

int displayType()
{
    const EditX* w = window();
    // With no window the mode reads as 0.
    return w ? w->Display_Type : 0;
}

void OrganizeEdit(int display_type)
{
    EditX* w = window();
    // The same mode again changes nothing, not even the width; ResizeAll handles size changes.
    if (!w || display_type == w->Display_Type)
        return;
    // With a body 1282 wide and 22-wide wood panels: 1282 - 44 - 1 = 1237.
    editWidth(w) = w->bodyWidth() - 2 * w->WoodL->width() - 1;
    w->Display_Type = display_type;
    if (display_type != EditorMode)
        hideVoice();
    if (display_type != BankMode)
        hideBank();
    if (display_type != GeneratorMode)
        hideGenerator();
    if (display_type != MorpherMode)
        hideMorpher();
    switch (display_type) {
    case EditorMode: ShowVoice(); break;
    case BankMode: showBank(); break;
    case GeneratorMode: showGenerator(); break;
    case MorpherMode: showMorpher(); break;
    // An unknown mode leaves every pane hidden.
    default: break;
    }
}

void ResizeAll()
{
    EditX* w = window();
    if (!w)
        return;
    // Any resize takes the intro panel down.
    if (w->IntroPanel && shown(w->IntroPanel))
        w->IntroPanel->HideMe();
    const int s = w->WoodR->width();
    const int H = w->bodyHeight();
    editWidth(w) = w->bodyWidth() - s - s - 1;
    w->DSPL->setGeometry(s, w->DSPL->y(), editWidth(w), w->DSPL->height());
    if (shown(w->EdP)) {
        w->EdP->setBounds(s, w->DSPL->height(), editWidth(w), 700);
        w->EdP->ArrangeMe(w->EdP->shownPage());
    }
    if (shown(w->PRBK))
        w->PRBK->setGeometry(w->PRBK->x(), w->PRBK->y(), editWidth(w), H - w->PRBK->y());
    for (GeneratorPane* pane : {w->builtSndMut(), w->builtMorpher()}) {
        if (pane && shown(pane)) {
            pane->ResizeMe(H - pane->y());
            pane->resize(editWidth(w), pane->height());
        }
    }
    w->WoodL->ScaleMe();
    w->WoodR->ScaleMe();
}

bool SaveGeneratorSettings(int channel)
{
    EditX* w = window();
    if (!w)
        return true;
    GeneratorPane* pane = channel == GeneratorChannel ? w->builtSndMut() : w->builtMorpher();
    // True when there is no window, no built pane or no loaded preferences; any channel but
    // GeneratorChannel means the morpher.
    return !pane || !pane->prefLoaded() || pane->SavePref(channel);
}

} // namespace P2_FunctionsModule
