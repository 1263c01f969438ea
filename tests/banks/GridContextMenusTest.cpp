#include "BankManagerOpsFixture.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "Waits.h"
#include "app/ui/QtMenuPresenter.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramList.h"
#include "platform/UserNotice.h"
#include "ui/ModalAnswerer.h"
#include "ui/RenameAnswer.h"
#include "ui/RightClick.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The bank manager's two grids with their context menus popped up as real menus: a right click
// on a row shows the items that name it, and each item does what it names.
class GridContextMenus : public BankManagerOps {
protected:
    GridContextMenus()
    {
        testCore().commands.setMenuPresenter(&presenter);
        notice.answer = platform::UserNotice::Ok; // the questions of Paste, Cut, Delete and Initialize
    }
    ~GridContextMenus() override { testCore().commands.setMenuPresenter(nullptr); }

    // A menu item to choose, what answers the window it opens (none: no window), and what the
    // item must have done.
    struct Case {
        int row;
        QString item;
        std::function<void(ModalAnswerer&)> answerWindow;
        std::function<void()> check;
    };

    // Right-clicks each case's row of `grid`, chooses its item and checks what it did; returns
    // the texts of the last menu shown.
    QString run(BankManagerGrid* grid, const std::vector<Case>& cases)
    {
        QString shown;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item.toStdString());
            // In front, as the user's click on it brings it back after a dialog.
            w->show();
            w->raise();
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            ModalAnswerer answers;
            answers.chooseMenuItem(c.item);
            if (c.answerWindow)
                c.answerWindow(answers);
            const QPoint at = grid->visualRect(grid->model()->index(c.row, 1)).center();
            rightClick(grid->viewport(), at);
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
            shown = answers.seen().value(0);
            c.check();
        }
        return shown;
    }

    static ProgramClipboards& clipboards() { return testCore().editSession.clipboards(); }
    static QString copiedName(int i) { return QString::fromLatin1(ProgramList::at(clipboards().programs, i)->nameBytes()).trimmed(); }

    QtMenuPresenter presenter;
};

TEST_F(GridContextMenus, EachItemOfTheBankGridsMenuDoesWhatItNames)
{
    BankImage& image = testCore().editSession.bankImage();
    const auto slotText = [&image](int slot) { return BankPane::slotRangeText(image, 0, slot, 0, slot); };
    ProgramList::put(clipboards().programs, 0, programOf(record(900, 1, "Pasted")));
    clipboards().programCount = 1;
    Program initial;
    initial.initialise();
    const std::vector<Case> cases = {
        {4, QStringLiteral("Paste: Pasted"), {}, [] { EXPECT_EQ(slotName(0, 4), QStringLiteral("Pasted")); }},
        {3, QStringLiteral("Copy: ") + slotText(3), {},
         [] {
             ASSERT_EQ(clipboards().programCount, 1);
             EXPECT_EQ(copiedName(0), QStringLiteral("Slot3"));
         }},
        {1, QStringLiteral("Rename: ") + slotText(1), [](ModalAnswerer& a) { answerRename(a, QStringLiteral("Renamed")); },
         [] { EXPECT_EQ(slotName(0, 1), QStringLiteral("Renamed")); }},
        {2, QStringLiteral("Initialize: ") + slotText(2), {},
         [&image, &initial] { EXPECT_EQ(image.slot(0, 2)->record(), initial.record()); }},
    };
    const QString rowThree = slotText(2); // as the last menu names it, before its Initialize
    const QString shown = run(w->bankPane().grid(), cases);
    EXPECT_EQ(shown, QStringList({QStringLiteral("Copy: ") + rowThree, QStringLiteral("Paste: Slot3"),
                                  QStringLiteral("Rename: ") + rowThree, QStringLiteral("Initialize: ") + rowThree})
                         .join(QLatin1Char('\n')));
    EXPECT_EQ(notice.questions.size(), 2) << "Paste and Initialize ask first";
}

TEST_F(GridContextMenus, EachItemOfTheLibraryGridsMenuDoesWhatItNames)
{
    fillCategory(5, 6, "L");
    ProgramList::put(clipboards().programs, 0, programOf(record(901, 1, "Pasted")));
    clipboards().programCount = 1;
    LibraryPane& library = w->libraryPane();
    const std::vector<Case> cases = {
        {0, QStringLiteral("Paste"), {}, [] { EXPECT_EQ(names(5).last(), QStringLiteral("Pasted")); }},
        {1, QStringLiteral("Copy: 002 L1"), {},
         [] {
             ASSERT_EQ(clipboards().programCount, 1);
             EXPECT_EQ(copiedName(0), QStringLiteral("L1"));
         }},
        {2, QStringLiteral("Rename: 003 L2"), [](ModalAnswerer& a) { answerRename(a, QStringLiteral("Renamed")); },
         [] { EXPECT_EQ(names(5).value(2), QStringLiteral("Renamed")); }},
        {3, QStringLiteral("Delete: 004 L3"), {}, [] { EXPECT_FALSE(names(5).contains(QStringLiteral("L3"))); }},
        {3, QStringLiteral("Cut: 004 L4"), {},
         [] {
             EXPECT_FALSE(names(5).contains(QStringLiteral("L4")));
             EXPECT_EQ(copiedName(0), QStringLiteral("L4"));
         }},
        {0, QStringLiteral("Select All"), {},
         [&library] { EXPECT_EQ(library.grid()->selectedNumbers(-1).size(), library.grid()->rowCount()); }},
    };
    const QString shown = run(library.grid(), cases);
    EXPECT_EQ(shown, QStringLiteral("Copy: 001 L0\nPaste\nCut: 001 L0\nDelete: 001 L0\nRename: 001 L0\n-\nSelect All"));
    EXPECT_EQ(names(5), (QStringList{"L0", "L1", "Renamed", "L5", "Pasted"}));
}

} // namespace
