// What the editor's Quit does to the panes of its window while the quit question is open, and
// after the question is answered No.
#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/DisplayModes.h"
#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "files/PreferenceFiles.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/GeneratorPane.h"
#include "ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <ostream>

namespace {

using namespace DisplayModes;

// Which panes of the window are on screen, and where.
struct PanesShown {
    QStringList shown;

    static PanesShown of(EditorWindow& w)
    {
        const std::pair<const char*, QWidget*> panes[] = {{"parameter editor", w.editStrip()},
                                                          {"program banks", w.programBrowser()},
                                                          {"genetics", w.builtGeneratorPane()},
                                                          {"morpher", w.builtMorpherPane()}};
        PanesShown s;
        for (const auto& [name, pane] : panes)
            if (pane && pane->isVisible())
                s.shown << QStringLiteral("%1 at %2,%3 %4x%5")
                               .arg(QLatin1String(name))
                               .arg(pane->x())
                               .arg(pane->y())
                               .arg(pane->width())
                               .arg(pane->height());
        return s;
    }
    bool operator==(const PanesShown&) const = default;
    friend void PrintTo(const PanesShown& s, std::ostream* os) { *os << '[' << qPrintable(s.shown.join("; ")) << ']'; }
};

class QuitPanesTest : public AppTest {
protected:
    QuitPanesTest()
    {
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { ++midiStartUps; };
        AppShell::startUp(testCore(), hooks);
        testCore().notices.setTarget(&notice); // the shell installs its own message box
        window = testWindows().editor.get();
    }

    // Ctrl+Q on the active editor window; the quit question is answered No after `whileAsked`
    // has looked at the window.
    void quitAnsweredNo(const std::function<void()>& whileAsked)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, GenerousWaitMs));
        answers.handleModal([whileAsked](QWidget* box) {
            whileAsked();
            auto* question = qobject_cast<QMessageBox*>(box);
            ASSERT_TRUE(question);
            question->button(QMessageBox::No)->click();
        });
        const qsizetype asked = answers.seen().size();
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_EQ(answers.seen().size(), asked + 1);
        EXPECT_TRUE(answers.seen().back().contains(QStringLiteral("Are you sure you want to exit?")));
    }

    static QString settingsFile()
    {
        return PreferenceFiles::folderPath() + BreedingTable::settingsFileName(BreedingTable::GeneratorChannel);
    }

    EditorWindow* window = nullptr;
    ModalAnswerer answers;
};

// With the genetics pane on screen, the pane is gone while the quit question is asked; answered
// No, the editor runs on with the pane back as it was (in its place, the parents chosen), and
// neither the hide nor the return wrote the generator's settings.
TEST_F(QuitPanesTest, TheGeneticsPaneStepsAsideWhileAskedAndComesBackOnNo)
{
    window->runMenuCommand(QStringLiteral("SoundGeneratorsProgramGenetics"));
    ASSERT_EQ(window->displayMode(), GeneratorMode);
    auto* genetics = qobject_cast<GeneticsPane*>(window->builtGeneratorPane());
    ASSERT_TRUE(genetics);
    ASSERT_TRUE(genetics->isVisible());
    genetics->motherGrid()->model().selectRow(3);
    genetics->fatherGrid()->model().selectRow(7);
    const PanesShown before = PanesShown::of(*window);
    const QRect place = genetics->geometry();

    bool hiddenWhileAsked = false;
    PanesShown whileAsked;
    quitAnsweredNo([&] {
        hiddenWhileAsked = genetics->isHidden();
        whileAsked = PanesShown::of(*window);
    });
    EXPECT_TRUE(hiddenWhileAsked);
    EXPECT_EQ(whileAsked, PanesShown{}) << "no pane on screen";

    EXPECT_FALSE(testCore().run.quitting());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->displayMode(), GeneratorMode);
    EXPECT_TRUE(genetics->isVisible());
    EXPECT_EQ(genetics->geometry(), place);
    EXPECT_EQ(PanesShown::of(*window), before);
    EXPECT_EQ(genetics->motherGrid()->selectedRow(), 3);
    EXPECT_EQ(genetics->fatherGrid()->selectedRow(), 7);
    EXPECT_FALSE(QFileInfo::exists(settingsFile())) << "the pane was never left, so nothing was written";
}

// Quit from any other mode hides and shows nothing: the panes on screen while the question is
// asked and after it is answered No are the ones that were there before, and the generator's
// settings file (written when the genetics pane was left) stays as it is.
TEST_F(QuitPanesTest, QuitFromAnotherModeChangesNoPane)
{
    // The genetics pane shown once, so that both generator panes exist (hidden) and its file.
    window->runMenuCommand(QStringLiteral("SoundGeneratorsProgramGenetics"));
    window->runMenuCommand(QStringLiteral("SoundGeneratorsMorpher"));
    ASSERT_TRUE(QFileInfo::exists(settingsFile()));
    const struct {
        const char* what;
        CommandTargets::DisplayMode mode;
    } cases[] = {
        {"the morpher", MorpherMode},
        {"the parameter editor", EditorMode},
        {"the program banks", BankMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        switchDisplayMode(*window, c.mode);
        const QByteArray file = readFile(settingsFile());
        const QDateTime written = QFileInfo(settingsFile()).lastModified();
        const PanesShown before = PanesShown::of(*window);
        ASSERT_EQ(before.shown.size(), 1) << testing::PrintToString(before);
        PanesShown whileAsked;
        quitAnsweredNo([&] { whileAsked = PanesShown::of(*window); });
        EXPECT_EQ(whileAsked, before);
        EXPECT_EQ(PanesShown::of(*window), before);
        EXPECT_EQ(window->displayMode(), c.mode);
        EXPECT_FALSE(testCore().run.quitting());
        EXPECT_EQ(readFile(settingsFile()), file);
        EXPECT_EQ(QFileInfo(settingsFile()).lastModified(), written);
    }
}

} // namespace
