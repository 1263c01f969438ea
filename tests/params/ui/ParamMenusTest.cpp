// The value menus, the grouped destination and source menus and the category menu as real
// pop-up menus: what a choice sends, that a dismissed menu sends nothing, and where they open.
#include "ParamUiFixture.h"
#include "Waits.h"
#include "params/ui/CategoryMenu.h"
#include "params/ui/QtValueMenuPresenter.h"
#include "ui/ModalAnswerer.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

constexpr int PitchBendUp = 74;  // value box, 0-12, style 16 (texts run to 24), NRPN 75
constexpr int ModDest1 = 258;    // value box, destinations 0-148
constexpr int ModSource1 = 226;  // value box, sources 0-51
constexpr int SeqDest1 = 399;    // value box, destinations 0-142

class ParamMenus : public ParamUiTest {
protected:
    // A press and release on the value box, as a click on it.
    void clickBox(ParamEntryHost& h, QPoint at = QPoint(20, 5))
    {
        QTest::mouseClick(&h, Qt::LeftButton, {}, at);
    }

    ModalAnswerer answers;
};

TEST_F(ParamMenus, ChosenValueIsSentAndShown)
{
    receive(PitchBendUp, 2);
    auto h = host(PitchBendUp);
    answers.chooseMenuItem(QStringLiteral("7 Semitones"));
    clickBox(*h);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(sent(), nrpn(75, 7));
    EXPECT_EQ(editByte(PitchBendUp), 7);
    EXPECT_EQ(entry(PitchBendUp).valueText(), QStringLiteral("7 Semitones"));
}

TEST_F(ParamMenus, MenuOffersOnlyTheEntrysRange)
{
    // The style has texts up to 24, the entry goes to 12: nothing above 12 can be chosen.
    receive(PitchBendUp, 2);
    auto h = host(PitchBendUp);
    answers.chooseMenuItem(QStringLiteral("1 Octave"));
    clickBox(*h);
    ASSERT_EQ(answers.seen().size(), 1);
    const QStringList items = answers.seen().first().split(QLatin1Char('\n'));
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items.first(), QStringLiteral("OFF"));
    EXPECT_EQ(items.last(), QStringLiteral("1 Octave"));
    EXPECT_EQ(sent(), nrpn(75, 12));
}

TEST_F(ParamMenus, DismissedMenuChangesNothing)
{
    receive(PitchBendUp, 2);
    auto h = host(PitchBendUp);
    answers.dismissMenu();
    clickBox(*h);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(editByte(PitchBendUp), 2);
    EXPECT_EQ(entry(PitchBendUp).shownValue(), 2);
}

TEST_F(ParamMenus, ValueBoxOpensItsMenuOnlyForAClickOnTheBox)
{
    receive(PitchBendUp, 2);
    auto h = host(PitchBendUp);
    // Below the box (the caption) and released off the box: no menu shows, so the answerer,
    // which fails on any unexpected menu, has nothing to do.
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(20, 25));
    QTest::mousePress(h.get(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(h.get(), Qt::LeftButton, {}, QPoint(20, 25));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(answers.seen().isEmpty());
}

TEST_F(ParamMenus, GroupedMenusChooseFromTheirSubmenus)
{
    struct Case {
        const char* what;
        int offset;
        QStringList path;
        int value;
    } const cases[] = {
        {"destination in a submenu", ModDest1, {"DELAY", "Delay 2 Amount"}, 50},
        {"destination on the top level", ModDest1, {"Pan"}, 45},
        {"the second Delay 1 Amount", ModDest1, {"Delay 1 Amount"}, 49},
        {"source on the top level", ModSource1, {"Velocity"}, 24},
        {"source in a submenu", ModSource1, {"SEQ TRACK", "Seq Track 16"}, 51},
        {"sequencer track destination", SeqDest1, {"SEQUENCER 2", "Seq 2 Ch Out 10"}, 142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receive(c.offset, 0);
        midi.clear();
        auto h = host(c.offset);
        for (const QString& step : c.path)
            answers.chooseMenuItem(step);
        clickBox(*h);
        ASSERT_TRUE(answers.allAnswered());
        EXPECT_EQ(sent(), nrpn(entry(c.offset).description().nrpnNumber, c.value));
        EXPECT_EQ(editByte(c.offset), c.value);
    }
}

TEST_F(ParamMenus, SequencerDestinationMenuEndsAtTheTracksRange)
{
    receive(SeqDest1, 0);
    auto h = host(SeqDest1);
    answers.chooseMenuItem(QStringLiteral("SEQUENCER 2"));
    answers.dismissMenu(); // the submenu
    answers.dismissMenu(); // the menu
    clickBox(*h);
    ASSERT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 3);
    const QStringList top = answers.seen().at(0).split(QLatin1Char('\n'));
    EXPECT_EQ(top.first(), QStringLiteral("Off"));
    EXPECT_EQ(top.last(), QStringLiteral("Delay 1 Amount"));
    const QStringList seq2 = answers.seen().at(1).split(QLatin1Char('\n'));
    ASSERT_EQ(seq2.size(), 10); // 133-142
    EXPECT_EQ(seq2.last(), QStringLiteral("Seq 2 Ch Out 10"));
    EXPECT_TRUE(sent().isEmpty());
}

// Notes where each pop-up menu shows.
class MenuShowWatcher : public QObject {
public:
    MenuShowWatcher() { qApp->installEventFilter(this); }
    ~MenuShowWatcher() override { qApp->removeEventFilter(this); }
    QList<QPoint> shownAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                shownAt.append(menu->pos());
        }
        return false;
    }
};

TEST_F(ParamMenus, MenuOpensAtTheClick)
{
    receive(PitchBendUp, 2);
    auto h = host(PitchBendUp);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.get(), GenerousWaitMs));
    MenuShowWatcher watcher;
    const QPoint click(30, 6);
    answers.dismissMenu();
    clickBox(*h, click);
    ASSERT_EQ(watcher.shownAt.size(), 1);
    EXPECT_EQ(watcher.shownAt.first(), h->mapToGlobal(click));

    // A category menu asked for by a click elsewhere opens there.
    ParamControl::setPopupPosition(QPoint(300, 40));
    answers.dismissMenu();
    CategoryMenu::popUpCategories(testCore().editSession, ListKind::EditBuffer, 0, 0);
    ASSERT_EQ(watcher.shownAt.size(), 2);
    EXPECT_EQ(watcher.shownAt.last(), QPoint(300, 40));
}

TEST_F(ParamMenus, CategoryMenuActsByItsTag)
{
    ParamControl::setPopupPosition(QPoint(200, 200));
    answers.chooseMenuItem(testCore().editSession.categoryNames()[5]);
    EXPECT_EQ(CategoryMenu::popUpCategories(testCore().editSession, ListKind::EditBuffer, 0, 0), 5);
    ASSERT_TRUE(answers.allAnswered());
    const QStringList items = answers.seen().first().split(QLatin1Char('\n'));
    EXPECT_EQ(items.size(), 26);
    EXPECT_EQ(items.at(24), QStringLiteral("Pads"));
    EXPECT_EQ(items.at(25), QStringLiteral("Arpeggiator"));
    EXPECT_EQ(editByte(377), 5);
    // One edit-buffer dump and no parameter message.
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().size(), 1176);
    EXPECT_EQ(out.first().mid(0, 4), QByteArray("\xF0\x01\x2C\x03", 4));

    // The rename dialog's tag only reports the choice.
    midi.clear();
    answers.chooseMenuItem(testCore().editSession.categoryNames()[7]);
    EXPECT_EQ(CategoryMenu::popUpCategories(testCore().editSession, ListKind::RenameDialog, 0, 0), 7);
    EXPECT_EQ(editByte(377), 5);
    EXPECT_TRUE(sent().isEmpty());

    answers.dismissMenu();
    EXPECT_EQ(CategoryMenu::popUpCategories(testCore().editSession, ListKind::EditBuffer, 0, 0), -1);
    EXPECT_EQ(editByte(377), 5);
    EXPECT_TRUE(sent().isEmpty());
}

// An "&" in a name shows as written: the menu item carries "&&", which the menu draws as "&"
// (the answerer reads each item as the menu shows it), never as the mark of a letter to underline.
TEST_F(ParamMenus, AnAmpersandInANameShowsAsWritten)
{
    testCore().editSession.categoryNames()[12] = QStringLiteral("R&B");
    testCore().editSession.categoryNames()[13] = QStringLiteral("Keys & Organs");
    answers.chooseMenuItem(QStringLiteral("R&&B"));
    EXPECT_EQ(CategoryMenu::popUpCategories(testCore().editSession, ListKind::RenameDialog, 0, 0), 12);
    ASSERT_TRUE(answers.allAnswered());
    const QStringList items = answers.seen().first().split(QLatin1Char('\n'));
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items.at(12), QStringLiteral("R&B"));
    EXPECT_EQ(items.at(13), QStringLiteral("Keys & Organs"));

    // A group's title as well as its items.
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    ParameterMap::MenuItem group = ParameterMap::MenuItem::menu(QStringLiteral("Pitch & Mod"));
    group.children.push_back(ParameterMap::MenuItem::item(QStringLiteral("Wheel"), 1));
    root.children.push_back(group);
    root.children.push_back(ParameterMap::MenuItem::item(QStringLiteral("Env & Lfo"), 2));
    answers.chooseMenuItem(QStringLiteral("Env && Lfo"));
    ParamControl::QtValueMenuPresenter presenter;
    EXPECT_EQ(presenter.popUp(root, 0), 2);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.seen().last(), QStringLiteral("Pitch & Mod\nEnv & Lfo"));
}

class MenuPresenter : public ParamUiTest {};

TEST_F(MenuPresenter, ReturnsTheTagOfAnItemTriggeredAnywhere)
{
    // An item chosen by code deep in a submenu ends the menu as a click does.
    ParamControl::QtValueMenuPresenter presenter;
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("Env 5 Release"))
                a->trigger();
        }
    });
    EXPECT_EQ(presenter.popUp(ParameterMap::destinationMenu(), 0), 95);
    EXPECT_EQ(presenter.popUp(ParameterMap::MenuItem::menu(QString()), 0), -1); // nothing to show
}

} // namespace
