#pragma once
#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"
#include "app/ui/AppShell.h"
#include "editor/EditorWindow.h"

#include <QTest>

// The whole application as the editor starts it, on the in-memory MIDI link; its windows go with
// the test's session.
class ShellTest : public AppTest {
protected:
    // Starts the shell and waits for the first edit-buffer request, which ends the splash: from
    // then on the window is quiet.
    EditorWindow* startShell()
    {
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { ++midiStartUps; };
        AppShell::startUp(testCore(), hooks);
        const QByteArray request = bytesFromHex("F0012C06F7");
        EXPECT_TRUE(QTest::qWaitFor([&] { midi.flush(); return midi.sent().contains(request); }, GenerousWaitMs));
        return testWindows().editor.get();
    }
};

// The whole application, started before the test's own set-up.
class WholeAppTest : public ShellTest {
public:
    WholeAppTest() { window = startShell(); }

    EditorWindow* window = nullptr;
};
