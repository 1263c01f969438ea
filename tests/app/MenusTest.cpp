#include "AppFixture.h"
#include "FreshCore.h"

#include "app/ui/QtMenuPresenter.h"
#include "model/EditSession.h"
#include "ui/ModalAnswerer.h"

#include <QTest>

namespace {

class MenusTest : public AppTest {
protected:
    MenusTest() { testCore().commands.setMenuPresenter(&presenter); }
    QtMenuPresenter presenter;
};

TEST_F(MenusTest, PopUpShowsItemsAndSeparatorsAndReturnsTheIndex)
{
    ModalAnswerer answers;
    answers.chooseMenuItem("Second");
    EXPECT_EQ(ProgramCommands::popUpMenu(testCore().commands.menuPresenter(), {"First", "", "-", "Second"}, 100, 100), 3);
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0], "First\n-\nSecond");

    answers.dismissMenu();
    EXPECT_EQ(ProgramCommands::popUpMenu(testCore().commands.menuPresenter(), {"First"}, 100, 100), -1);
}

TEST_F(MenusTest, CategoryMenuAndBankRowMenuAsRealMenus)
{
    ProgramCategories::setDefaultNames(testCore().editSession.categoryNames());
    ModalAnswerer answers;
    answers.chooseMenuItem("Strings");
    EXPECT_EQ(ProgramCommands::popUpCategoryMenu(testCore().commands.menuPresenter(), testCore().editSession), 3);

    testCore().editSession.bankImage().setSlot(4, 0, std::make_shared<Program>());
    testCore().editSession.bankImage().slot(4, 0)->initialise();
    answers.dismissMenu();
    ProgramCommands::runBankRowMenu(testCore().editSession, testCore().commands, testCore().notices, "Factory One", 4, 0);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[1], "Copy Factory One");
}

} // namespace
