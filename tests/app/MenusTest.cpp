#include "AppFixture.h"
#include "FreshCore.h"

#include "app/ui/MenuPresenterQt.h"
#include "model/Declaration_Module.h"
#include "ui/ModalAnswerer.h"

#include <QTest>

namespace {

class MenusTest : public AppTest {
protected:
    MenusTest() { testCore().commands.setMenuPresenter(&presenter); }
    MenuPresenterQt presenter;
};

TEST_F(MenusTest, PopUpShowsItemsAndSeparatorsAndReturnsTheIndex)
{
    ModalAnswerer answers;
    answers.chooseMenuItem("Second");
    EXPECT_EQ(Program_Module::PopMenu(testCore().commands.menuPresenter(), {"First", "", "-", "Second"}, 100, 100), 3);
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0], "First\n-\nSecond");

    answers.dismissMenu();
    EXPECT_EQ(Program_Module::PopMenu(testCore().commands.menuPresenter(), {"First"}, 100, 100), -1);
}

TEST_F(MenusTest, CategoryMenuAndBankRowMenuAsRealMenus)
{
    PROG_Lib_Module::InitCat(testCore().editSession.categoryNames());
    ModalAnswerer answers;
    answers.chooseMenuItem("Strings");
    EXPECT_EQ(ModPop::SetCategory(testCore().commands.menuPresenter(), testCore().editSession), 3);

    testCore().editSession.bankImage().setSlot(4, 0, std::make_shared<P2_program>());
    testCore().editSession.bankImage().slot(4, 0)->INITIALIZE();
    answers.dismissMenu();
    ModPop::ProgBankMenu(testCore().editSession, testCore().commands, testCore().notices, "Factory One", 4, 0);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[1], "Copy Factory One");
}

} // namespace
