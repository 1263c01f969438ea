#pragma once
#include "AppFixture.h"
#include "app/ui/AppShell.h"
#include "editor/EditX.h"

#include <QTest>

// The whole application as it starts, on the in-memory MIDI link, once its first edit-buffer
// request has ended the splash (from then on the editor window is quiet); shut down afterwards.
class WholeAppTest : public AppTest {
public:
    WholeAppTest()
    {
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { ++midiStartUps; };
        AppShell::startUp(hooks);
        window = EditX::instance();
        const QByteArray request = bytesFromHex("F0012C06F7");
        EXPECT_TRUE(QTest::qWaitFor([&] { midi.flush(); return midi.sent().contains(request); }, 5000));
    }
    ~WholeAppTest() override { AppShell::shutDownForTests(); }

    EditX* window = nullptr;
};
