#include "WholeAppFixture.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "ui/TestWindows.h"
#include "TestLibrary.h"

#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/LibraryPane.h"
#include "controls/ui/PictureButton.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/GeneticsPane.h"
#include "model/Library.h"
#include "patchmaker/PatchMaker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int SoftLead = 4;
constexpr int BrightBass = 9;

// The edit buffer's program under another name and category.
QByteArray programRecord(const QString& name, int category)
{
    Program p;
    p.setRecord(testCore().editSession.buffer().record());
    p.setName(name);
    p.setCategory(category);
    return p.record();
}

// The texts a widget draws now, trimmed, once the event loop has run.
QStringList drawnTexts(QWidget* widget)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (const DrawnText& t : textsDrawnBy(widget))
        texts << t.text.trimmed();
    return texts;
}

// The whole editor on a library file that holds "Filed Lead" (Soft Lead) and "Filed Bass" (Bright
// Bass); the bank manager has not been opened.
class LibraryInBankManager : public ShellTest {
protected:
    LibraryInBankManager()
    {
        writeFile(appPath(QStringLiteral("Vir2lib.ini")),
                  DataFiles::LibraryStart + programRecord(QStringLiteral("Filed Lead"), SoftLead)
                      + programRecord(QStringLiteral("Filed Bass"), BrightBass) + DataFiles::LibraryEnd);
        window = startShell();
    }

    static BankManagerWindow* manager() { return testWindows().bankManager.get(); }
    static LibraryPane& pane() { return manager()->libraryPane(); }
    // The count beside a category, as the window draws it.
    static QStringList drawnCount(int category) { return drawnTexts(pane().categoryCount(category)); }
    static QStringList drawnRows() { return drawnTexts(pane().grid()->viewport()); }

    // Waits until the bank manager is on the screen.
    static bool managerShown()
    {
        return QTest::qWaitFor([] { return manager() && manager()->isVisible(); }, GenerousWaitMs)
               && QTest::qWaitForWindowExposed(manager(), GenerousWaitMs);
    }

    EditorWindow* window = nullptr;
};

// "Add to Lib" on the genetics pane, the add-to dialog answered with Soft Lead and OK, with the
// bank manager never opened: the add brings the bank manager up, and it shows the library as it
// is: the counts of both categories (the library file read first) and the category the program
// went to with its new row.
TEST_F(LibraryInBankManager, AnAddBringsUpTheBankManagerShowingTheLibrary)
{
    testCore().editSession.buffer().setRecord(programRecord(QStringLiteral("Bred Pad"), 0));
    ASSERT_EQ(manager(), nullptr);

    window->runMenuCommand(QStringLiteral("SoundGeneratorsProgramGenetics"));
    auto* genetics = qobject_cast<GeneticsPane*>(window->builtGeneratorPane());
    ASSERT_TRUE(genetics && genetics->isVisible());
    QTest::mouseClick(genetics->filters()->addToLibraryButton(), Qt::LeftButton);
    AddToLibraryDialog* dialog = testWindows().addToLibrary.get();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, GenerousWaitMs));
    {
        ModalAnswerer answers;
        answers.chooseMenuItem(testCore().editSession.categoryNames()[SoftLead]);
        QTest::mouseClick(dialog->categoryLabel(), Qt::LeftButton);
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(manager(), nullptr) << "nothing added yet";
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    ASSERT_TRUE(managerShown());
    EXPECT_EQ(drawnCount(SoftLead), QStringList{"(2)"});
    EXPECT_EQ(drawnCount(BrightBass), QStringList{"(1)"});
    EXPECT_EQ(drawnCount(0), QStringList{"-"});
    const QStringList categoryName = drawnTexts(pane().categoryLabel(SoftLead));
    EXPECT_EQ(categoryName, QStringList{testCore().editSession.categoryNames()[SoftLead]});
    const QStringList rows = drawnRows();
    EXPECT_TRUE(rows.contains("Filed Lead") && rows.contains("Bred Pad")) << rows.join('|').toStdString();
    EXPECT_FALSE(rows.contains("Filed Bass")) << "only the category on show is listed";
    EXPECT_TRUE(pane().grid()->isVisible());
}

// The bank manager opened on Bright Bass and hidden by its close box: the patch maker's "ADD TO
// LIBRARY" files the edit buffer under its own category, and the window brought up again shows
// the count and the row it added, as it shows the file's programs.
TEST_F(LibraryInBankManager, AHiddenBankManagerShowsTheLibraryAsItIsWhenItComesBack)
{
    testCore().commands.bankManager();
    ASSERT_TRUE(managerShown());
    QTest::mouseClick(pane().categoryLabel(BrightBass), Qt::LeftButton);
    EXPECT_EQ(drawnRows(), (QStringList{"001", "Filed Bass"}));
    manager()->close();
    ASSERT_FALSE(manager()->isVisible());

    testCore().editSession.buffer().setRecord(programRecord(QStringLiteral("Made Bass"), BrightBass));
    testCore().commands.patchMaker();
    PatchMaker* maker = testWindows().patchMaker.get();
    ASSERT_TRUE(maker);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(maker, GenerousWaitMs));
    for (PictureButton* b : maker->findChildren<PictureButton*>())
        if (b->caption() == "ADD TO LIBRARY")
            QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(testLibrary().count(BrightBass), 2);
    EXPECT_FALSE(manager()->isVisible()) << "a hidden window stays hidden";

    testCore().commands.bankManager();
    ASSERT_TRUE(managerShown());
    EXPECT_EQ(drawnCount(BrightBass), QStringList{"(2)"});
    EXPECT_EQ(drawnCount(SoftLead), QStringList{"(1)"});
    EXPECT_EQ(drawnRows(), (QStringList{"001", "Filed Bass", "002", "Made Bass"}));
}

} // namespace
