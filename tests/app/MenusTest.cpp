/*
 * Checks the Qt menu presenter against real pop-up menus. The fixture installs a QtMenuPresenter
 * in the test core's command registry. Each test primes a ModalAnswerer with an item to choose, or
 * a dismissal, before the menu opens, then compares the text the answerer saw and what ran.
 */
#include "AppFixture.h"
#include "FreshCore.h"

#include "app/ui/QtMenuPresenter.h"
#include "model/EditSession.h"
#include "ui/ModalAnswerer.h"

#include <QTest>

namespace {

class MenusTest : public AppTest {
protected:
    // The presenter is a fixture member, so it lives as long as every menu the registry shows
    // during a test.
    MenusTest() { testCore().commands.setMenuPresenter(&presenter); }
    QtMenuPresenter presenter;
};

TEST_F(MenusTest, PopUpShowsItemsChecksAndSeparatorsAndRunsTheChosenItem)
{
    QStringList ran;
    // A program named "R&B" keeps its "&" in the item that names it.
    const CommandMenu menu = {{"First", [&ran] { ran << "First"; }, true},
                              CommandMenuItem::separator(),
                              {"Second", [&ran] { ran << "Second"; }},
                              {"Copy R&B Keys", {}}};
    ModalAnswerer answers;
    answers.chooseMenuItem("Second");
    testCore().commands.menuPresenter().run(menu, QPoint(100, 100));
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    // The answerer reads one item per line, with [x] before a checked item and - for a separator;
    // an item with no action is still listed.
    EXPECT_EQ(answers.seen()[0], "[x] First\n-\nSecond\nCopy R&B Keys");
    EXPECT_EQ(ran, QStringList{"Second"});

    answers.dismissMenu();
    testCore().commands.menuPresenter().run(menu, QPoint(100, 100));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(ran, QStringList{"Second"}) << "a dismissed menu runs nothing";
}

TEST_F(MenusTest, CategoryMenuAndBankRowMenuAsRealMenus)
{
    ProgramCategories::setDefaultNames(testCore().editSession.categoryNames());
    ModalAnswerer answers;
    answers.chooseMenuItem("Strings");
    // The default names are set first, so choosing Strings returns that category's index, 3.
    EXPECT_EQ(ProgramCommands::popUpCategoryMenu(testCore().commands.menuPresenter(), testCore().editSession), 3);

    testCore().editSession.bankImage().changeSlot(4, 0, [](Program& p) { p.initialise(); });
    answers.dismissMenu();
    ProgramCommands::runBankRowMenu(testCore().editSession, testCore().commands, testCore().notices, "Factory One", 4, 0);
    ASSERT_EQ(answers.seen().size(), 2);
    // The second menu seen is the bank row's, and for this factory row it offers only the copy.
    EXPECT_EQ(answers.seen()[1], "Copy Factory One");
}

} // namespace
