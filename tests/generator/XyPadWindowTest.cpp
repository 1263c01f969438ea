/*
 * Drives the X-Y pad window through the test core's command set and window holder. The "Pad"
 * command creates one window and shows it, presets are picked on its pad control, and only the
 * quit saves write the pad preference file. The fixture wipes the preference folder before and
 * after each test, so a case starts with no stored pad file unless it writes one. A case that
 * needs the file read again must first destroy the window.
 */
#include "FreshCore.h"
#include "ui/TestWindows.h"
#include "GeneratorUiFixture.h"
#include "app/App.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "controls/ui/PictureButton.h"
#include "files/PreferenceFiles.h"
#include "generator/ui/XyPadWindow.h"
#include "generator/ui/PadControl.h"
#include "model/EditSession.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class XyPadWindowTest : public GeneratorUiTest {
protected:
    XyPadWindowTest()
    {
        // Wiping before the command is registered means the window's first instance can never read
        // a file left by an earlier test.
        QDir(PreferenceFiles::folderPath()).removeRecursively();
        XyPadWindow::registerCommand(testCore().commands, testWindows().xyPad);
    }
    ~XyPadWindowTest() override { QDir(PreferenceFiles::folderPath()).removeRecursively(); }
    static QString padFile() { return PreferenceFiles::folderPath() + QLatin1String("soundPad.prfn"); }
    static void writePadFile(const QByteArray& bytes)
    {
        // An ASSERT inside a void helper only returns from the helper, so the calling test keeps
        // running after a failed save.
        ASSERT_TRUE(PreferenceFiles::save(QStringLiteral("soundPad.prfn"), bytes));
    }
    // Factory preset 3 as its stored bytes. The quit test expects exactly this block as the
    // written file, and the load test compares the first 100 bytes of a kept pad block with it.
    static QByteArray arpBlock()
    {
        PadPresets list;
        list.build();
        list.setCurrent(3);
        return list.currentBlock();
    }
};

TEST_F(XyPadWindowTest, PadCommandOpensTheWindowOnceWithTheFirstPreset)
{
    EXPECT_EQ(testWindows().xyPad.get(), nullptr);
    testCore().commands.xyPad();
    XyPadWindow* w = testWindows().xyPad.get();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "X-Y Pad");
    EXPECT_EQ(w->size(), QSize(204, 368));
    EXPECT_EQ(w->padControl()->presetButton()->caption(), "Osc 1-2 Shaping");
    // No stored file exists yet, so the window holds no pad block.
    EXPECT_FALSE(w->padBlock());

    // The close box hides it and writes nothing; "Pad" shows the same window again.
    w->padControl()->selectPreset(4);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(padFile()));
    testCore().commands.xyPad();
    EXPECT_EQ(testWindows().xyPad.get(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->padControl()->presetButton()->caption(), "Character Girth");
}

TEST_F(XyPadWindowTest, TheStoredPresetComesBackAfterTheFactoryOnes)
{
    // A file holding one whole block adds an eighth preset, and that preset is shown. At 99 bytes
    // the file is too short, so it is ignored: seven factory presets remain and the first is
    // shown. Bytes after the block do not stop the load, and the whole 150-byte file is kept as
    // the pad block.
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
        XyPadWindow* w = &testWindows().xyPad.instance();
        EXPECT_EQ(w->padControl()->presetButton()->caption(), c.shown) << c.file.size();
        EXPECT_EQ(w->padControl()->presets().lastIndex() + 1, c.presets) << c.file.size();
        if (c.presets == 8) {
            ASSERT_TRUE(w->padBlock());
            EXPECT_EQ(w->padBlock()->size(), c.file.size());
            EXPECT_EQ(w->padBlock()->left(100), arpBlock());
        }
        testWindows().xyPad.destroy(); // the next case reads the file anew
    }
}

TEST_F(XyPadWindowTest, QuitWritesTheCurrentPresetAsOneHundredBytes)
{
    // A 150-byte file already there proves the save replaces it. Afterwards the file is exactly
    // the 100-byte block, with no tail left over.
    writePadFile(QByteArray(150, '\x01'));
    XyPadWindow* w = &testWindows().xyPad.instance();
    w->padControl()->selectPreset(3);
    // Hidden, not destroyed: the quit save still writes the window's current preset.
    w->hide();
    bool saved = false;
    // If no result names the pad file, saved stays false and the test fails.
    for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore()))
        if (r.file == QLatin1String("soundPad.prfn"))
            saved = r.ok;
    EXPECT_TRUE(saved);
    QFile f(padFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), arpBlock());
}

TEST_F(XyPadWindowTest, KeysGoToTheKeyboardPiano)
{
    QStringList played;
    // The handler records each key it receives, so a key typed into the pad window must be passed
    // on to the computer-key piano.
    testCore().commands.playComputerKey.setHandler([&played](const QString& key) { played << key; });
    XyPadWindow* w = &testWindows().xyPad.instance();
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(w, &z);
    QApplication::sendEvent(w, &q);
    EXPECT_EQ(played, QStringList({"z", "q"}));
    // Both events end up accepted, so nothing passes them further up.
    EXPECT_TRUE(z.isAccepted());
    EXPECT_TRUE(q.isAccepted());
}

} // namespace
