#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "PanelTestHelpers.h"
#include "TestMidi.h"
#include "Waits.h"
#include "editor/panels/GroupPanel.h"
#include "editor/panels/PanelView.h"
#include "midi/TouchSliders.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/GroupClipboard.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "protocol/SevenBitPacking.h"
#include "ui/ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// What every panel test starts from: the parameter map built, the controls drawing themselves,
// a fresh edit buffer and clipboards, an in-memory MIDI output, and the program model showing
// what it shows through `view`.
class PanelsBase : public ::testing::Test {
protected:
    PanelsBase()
    {
        App::loadParameterMap(testCore());
        ParamControl::install(testCore().parameters);

    }

    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }
    void clearSent()
    {
        midi.flush();
        midi.clear();
    }

    TestMidi midi;
};

// The 21 group panels on a host window, opened, shown and watching the edit session: what the
// edit strip builds, without the strip.
class GroupPanels : public PanelsBase {
protected:
    GroupPanels()
    {
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1400, 700);
        for (int i = 1; i <= PanelView::LastPanel; ++i) {
            auto* p = new GroupPanel(i, testCore().editSession, testCore().midi, testCore().parameters,
                                      testCore().settings, host.get());
            p->open();
            view.setPanel(i, p);
        }
        view.observe(testCore().editSession);
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get(), GenerousWaitMs));
    }

    GroupPanel* panel(int i) const { return view.groupPanel(i); }
    // Shows panel i alone at the host's top-left corner (the others hidden).
    GroupPanel* only(int i)
    {
        for (int k = 1; k <= PanelView::LastPanel; ++k)
            panel(k)->hidePanel();
        GroupPanel* p = panel(i);
        p->setPosition(0, 0);
        p->showPanel();
        p->raise();
        return p;
    }

    std::unique_ptr<QWidget> host;
    PanelView view{testCore().parameters};
};
