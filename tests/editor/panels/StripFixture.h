#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "../EditorFixture.h"
#include "Waits.h"
#include "PanelTestHelpers.h"
#include "platform/Settings.h"
#include "editor/panels/ParameterStrip.h"
#include "editor/panels/EnvelopeEditor.h"
#include "editor/panels/GroupPanel.h"
#include "editor/panels/SequencerPane.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "ui/ModalAnswerer.h"
#include "params/ParameterEntry.h"
#include "params/ui/ParamControl.h"

#include <QMenuBar>
#include <QMouseEvent>

// The main window with its edit strip, on an in-memory MIDI output, its body sized to order.
class StripTest : public EditorTest {
protected:
    StripTest()
    {
        App::loadParameterMap(testCore());
        ParamControl::install(testCore().parameters);
        // The strip's controls follow the session's settings.
        stripSettings = &testCore().settings;
    }

    // Opens the window with its body `width` wide (and its laid-out height) on page 0.
    ParameterStrip* openStrip(int width = 1400)
    {
        EditorWindow* w = open();
        w->resize(width, EditorWindow::DesignHeight + (w->menuBar()->isVisible() ? w->menuBar()->height() : 0));
        (void)QTest::qWaitFor([&] { return w->bodyWidth() == width; }, GenerousWaitMs);
        EXPECT_EQ(w->bodyWidth(), width);
        auto* strip = dynamic_cast<ParameterStrip*>(w->editStrip());
        EXPECT_NE(strip, nullptr);
        strip->showPage(0);
        clearSent();
        return strip;
    }

    void clearSent()
    {
        midi.flush();
        midi.clear();
    }
    // Panels shown on the current page, by number.
    static QList<int> shownPanels(const ParameterStrip* strip)
    {
        QList<int> shown;
        for (int i = 1; i <= 21; ++i)
            if (strip->groupPanel(i)->shown() && !strip->groupPanel(i)->isHidden())
                shown << i;
        return shown;
    }
};
