/*
 * Tests the X-Y pad window: the command that opens it, reading a stored preset block from
 * soundPad.prfn when the window is created, writing the current preset at quit, and passing keys
 * on as note commands. The fixture empties the preferences folder before and after each test and
 * registers the pad command with the test core. Its destructor destroys the single window
 * instance, so each test starts with no window and with no pad file.
 */
#include "FreshCore.h"
#include "GeneratorUiFixture.h"
#include "app/App.h"
#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "controls/QrvBut.h"
#include "files/PreferenceFiles.h"
#include "generator/ui/MousePad.h"
#include "generator/ui/PadControl.h"
#include "model/Declaration_Module.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class MousePadTest : public GeneratorUiTest {
protected:
    MousePadTest()
    {
        // Emptying the folder first means no pad file from an earlier run is read when the window
        // is built.
        QDir(App::path_Preferences()).removeRecursively();
        MousePad::registerCommand(testCore().commands, testCore().quitSaves, testCore().editSession.flags(), testCore().parameters);
    }
    ~MousePadTest() override
    {
        // The instance goes before the folder is emptied, so the next test's instance() or
        // existing() builds a fresh window.
        MousePad::destroyInstance();
        QDir(App::path_Preferences()).removeRecursively();
    }
    static QString padFile() { return App::path_Preferences() + QLatin1String("soundPad.prfn"); }
    static void writePadFile(const QByteArray& bytes)
    {
        ASSERT_TRUE(App::Preference_File_Save_Bin(QStringLiteral("soundPad.prfn"), bytes));
    }
    // Index 3 is the factory "Arp" preset; its collected block is the expected 100-byte content
    // that files and GF_PADSET are compared against.
    static QByteArray arpBlock()
    {
        PadPresetClass list;
        list.Constructor();
        list.set_CurPad(3);
        return list.Pad_Collect();
    }
};

TEST_F(MousePadTest, PadCommandOpensTheWindowOnceWithTheFirstPreset)
{
    EXPECT_FALSE(testCore().editSession.flags().xyPadOpened);
    testCore().commands.invoke(CommandTargets::Target::XYPad);
    MousePad* w = MousePad::existing();
    ASSERT_TRUE(w);
    EXPECT_TRUE(testCore().editSession.flags().xyPadOpened);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "X-Y Pad");
    EXPECT_EQ(w->size(), QSize(204, 368));
    // With no pad file, the first factory preset is shown and GF_PADSET stays null.
    EXPECT_EQ(w->PadC->Presets->Caption, "Osc 1-2 Shaping");
    EXPECT_FALSE(w->GF_PADSET);

    // The close box hides it and writes nothing; "Pad" shows the same window again.
    w->PadC->Set_Preset(4);
    w->close();
    EXPECT_FALSE(w->isVisible());
    // Closing saves nothing; the file is written only by the quit saves.
    EXPECT_FALSE(QFile::exists(padFile()));
    testCore().commands.invoke(CommandTargets::Target::XYPad);
    // The same pointer comes back, so the command shows the hidden window again rather than
    // building a new one.
    EXPECT_EQ(MousePad::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PadC->Presets->Caption, "Character Girth");
}

TEST_F(MousePadTest, TheStoredPresetComesBackAfterTheFactoryOnes)
{
    // A full block, with or without extra bytes, becomes an eighth preset that is shown at once; a
    // 99-byte file is too short and is ignored, leaving the seven factory presets and the first
    // one shown.
    const struct {
        QByteArray file;
        QString shown;
        int presets;
    } cases[] = {
        {arpBlock(), "Arp", 8},
        {arpBlock().left(99), "Osc 1-2 Shaping", 7},
        {arpBlock() + QByteArray(50, 'z'), "Arp", 8},
    };
    for (const auto& c : cases) {
        writePadFile(c.file);
        MousePad* w = MousePad::instance(testCore().commands, testCore().quitSaves, testCore().editSession.flags(), testCore().parameters);
        EXPECT_EQ(w->PadC->Presets->Caption, c.shown) << c.file.size();
        // Size() is one less than the preset count, so seven factory presets give 6.
        EXPECT_EQ(w->PadC->PadPC->Size() + 1, c.presets) << c.file.size();
        if (c.presets == 8) {
            ASSERT_TRUE(w->GF_PADSET);
            // GF_PADSET keeps every byte of the file, the 50 trailing 'z' bytes included, while
            // only its first 100 bytes form the preset.
            EXPECT_EQ(w->GF_PADSET->size(), c.file.size());
            EXPECT_EQ(w->GF_PADSET->left(100), arpBlock());
        }
        // Destroying the window makes the next case read its file afresh.
        MousePad::destroyInstance();
    }
}

TEST_F(MousePadTest, QuitWritesTheCurrentPresetAsOneHundredBytes)
{
    // A 150-byte file is written first, so the quit save must replace it wholly with exactly 100
    // bytes.
    writePadFile(QByteArray(150, '\x01'));
    MousePad* w = MousePad::instance(testCore().commands, testCore().quitSaves, testCore().editSession.flags(), testCore().parameters);
    w->PadC->Set_Preset(3);
    // The window is hidden, showing that a hidden pad still saves at quit.
    w->hide();
    bool saved = false;
    for (const App::SaveResult& r : App::QuitSaves(testCore()))
        if (r.file == QLatin1String("soundPad.prfn"))
            saved = r.ok;
    EXPECT_TRUE(saved);
    QFile f(padFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), arpBlock());
}

TEST_F(MousePadTest, KeysGoToTheKeyboardPiano)
{
    QStringList played;
    // The handler records the text of each note-on call, so the expected list shows both keys
    // arrived in order.
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON,
                                   [&played](CommandTargets::Call& c) { played << c.text; });
    MousePad* w = MousePad::instance(testCore().commands, testCore().quitSaves, testCore().editSession.flags(), testCore().parameters);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(w, &z);
    QApplication::sendEvent(w, &q);
    EXPECT_EQ(played, QStringList({"z", "q"}));
    EXPECT_TRUE(z.isAccepted());
    EXPECT_TRUE(q.isAccepted());
}

} // namespace
