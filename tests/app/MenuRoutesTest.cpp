/*
 * Drives the whole editor through its menu bars, shortcuts, pop-up menus and buttons, and checks
 * what each action reached. The fixture wraps every command-table handler so that each target
 * reached is logged, sends help-scheme addresses to a recorder instead of a browser, and gives the
 * double-click detector a tick source. outcome() first resets the windows, the page and the four
 * user banks, then runs a route's preparation and takes a baseline. It then acts and gathers
 * tokens for the modals it answered, the targets reached, the windows showing, the MIDI sent, and
 * any change of mode, page, clipboard or snapshots. check() compares these tokens with a route's
 * expectation, and walkBar() gives every menu item a route, failing on any item without one.
 */
#include "CommandSpy.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "params/ParameterEntries.h"
#include "WholeAppFixture.h"
#include "Waits.h"

#include "app/ui/AboutBox.h"
#include "app/ui/AppShell.h"
#include "app/ui/ApplicationMenuBar.h"
#include "app/ui/PreferencesWindow.h"
#include "banks/ui/BankGridsPanel.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "model/EditSession.h"
#include "model/ProgramList.h"
#include "model/Snapshots.h"
#include "controls/ui/QuestionDialog.h"
#include "controls/PageOpener.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/EditorWindow.h"
#include "editor/DisplayModes.h"
#include "editor/PageBar.h"
#include "editor/EditorHeader.h"
#include "midisetup/ui/OnScreenPiano.h"
#include "model/GroupClipboard.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <functional>
#include <vector>

namespace {

using CommandTargets::Target;

// Receives the addresses the application opens, instead of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened; outcome() clears it before each action, so it only
    // holds what that action opened.
    QStringList opened;
public slots:
    // Must be a slot: setUrlHandler calls it by the method name "open" through the meta-object
    // system.
    void open(const QUrl& url) { opened << url.toString(); }
};

// Only this scheme is redirected to the recorder, so addresses with any other scheme still go to
// the platform.
QString helpScheme() { return QUrl(QString::fromLatin1(EditorWindow::HelpAddress)).scheme(); }

// Fills user bank `bank` of the bank image with usable programs, or leaves slot `gap` empty.
void fillBank(int bank, int gap = -1)
{
    // Names are one-based: bank 0, slot 0 becomes "U1 P1". With fillBank(2, 40), slot 40 of the
    // third user bank stays empty.
    for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot) {
        // Left null for the gap slot, so setSlot below empties that slot.
        ProgramPtr p;
        if (slot != gap) {
            p = std::make_shared<Program>();
            p->initialise();
            p->setName(QStringLiteral("U%1 P%2").arg(bank + 1).arg(slot + 1));
        }
        // The gap slot is stored as a null program, which is what makes the bank "not complete"
        // for the transmit route.
        testCore().editSession.bankImage().setSlot(bank, slot, p);
    }
}

// Declared ahead so that Route's callbacks can take the fixture by reference.
class MenuRoutesTest;

// One route: a menu item (by its object name) or a pop-up route (run), with what it must reach,
// as tokens of what happened (see MenuRoutesTest::outcome). An empty list: nothing may happen.
struct Route {
    // For menu routes, the action's object name that walkBar() looks up; for pop-up routes, only a
    // label that appears in failure messages.
    QString key;
    // Each token starting with "modal " also makes outcome() install one modal handler, so a route
    // lists one such token for each modal it expects.
    QStringList expect;
    // Runs after outcome() has reset the windows and banks but before the baseline is taken, so
    // its own changes are not reported.
    std::function<void(MenuRoutesTest&)> prepare = {};
    // Only the pop-up routes use it; walkBar() acts through the shortcut or the action instead.
    std::function<void(MenuRoutesTest&)> run = {};
    QString chooseInMenu = {}; // the pop-up menu item the route chooses
};

// The whole application as it starts, on the in-memory MIDI link; the command table is spied on
// by wrapping every handler the windows registered.
class MenuRoutesTest : public WholeAppTest {
protected:
    // The spy, the URL handler and the tick source are set before any test acts, so every route is
    // observed the same way.
    MenuRoutesTest()
    {
        CommandSpy::watch(
            testCore().commands,
            [this](Target target, const QStringList& arguments) {
                // Each reached target is logged twice, bare and with its arguments, so an
                // expectation can match either form. For example, LoadBankDialog called with "0"
                // logs "target LoadBankDialog" and "target LoadBankDialog:0".
                const QString name = QLatin1String(CommandTargets::name(target));
                reached << QStringLiteral("target ") + name;
                reached << QStringLiteral("target %1:%2").arg(name, arguments.join(QLatin1Char(',')));
            },
            CommandSpy::Handlers::Keep);
        QDesktopServices::setUrlHandler(helpScheme(), &urls, "open");
        // The first read is 1000 and each later one is 1000 more.
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
    }
    // Removed again so that later tests get the platform's default handling of this scheme.
    ~MenuRoutesTest() override { QDesktopServices::unsetUrlHandler(helpScheme()); }

    // Every visible top-level window but the editor, and every message box.
    static QList<QWidget*> otherWindows()
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<EditorWindow*>(w) && !qobject_cast<QMenu*>(w))
                out << w;
        return out;
    }

    // Gives the class name used in "window" and "modal" tokens, with the shown text added for
    // message boxes and question dialogs.
    static QString describe(QWidget* w)
    {
        // The transfer windows are plain dialogs to the meta-object system.
        if (dynamic_cast<BankReceiveWindow*>(w))
            return QStringLiteral("BankReceiveWindow");
        if (dynamic_cast<BankTransmitWindow*>(w))
            return QStringLiteral("BankTransmitWindow");
        // The most-derived class that carries Q_OBJECT.
        QString d = QString::fromLatin1(w->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(w))
            d += QStringLiteral(" ") + box->text();
        if (auto* box = qobject_cast<QuestionDialog*>(w))
            d += QStringLiteral(" ") + box->textLabel()->text();
        return d;
    }

    // A message box with a No button is declined, so questions such as the exit question never go
    // ahead; any other box is closed.
    static void closeBox(QWidget* box)
    {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            if (QAbstractButton* no = m->button(QMessageBox::No)) {
                no->click();
                return;
            }
        }
        box->close();
    }

    // Runs a route from the editor window in front, in the parameter editor on page 2, and
    // tells what it did:
    //   "window C"            a window of class C came up
    //   "modal C[ text]"      a modal window of class C (a message box with its text) came up
    //   "message T"           the message T was shown
    //   "target N", "target N:a,b"  the command table's target N was reached (with arguments a, b)
    //   "sent:HHHHHHHH/n"     a message of n bytes beginning with those four bytes was sent
    //   "mode M page P"       the editor window's display mode or page changed
    //   "copies N", "arp copied", "sequencer copied", "snapshot added", "full screen",
    //   "url U"
    QStringList outcome(const Route& route, const std::function<void()>& act)
    {
        // Windows left open by earlier routes are hidden, so they are not reported as outcomes of
        // this route.
        for (QWidget* w : otherWindows())
            w->hide();
        // Undoes the full-screen route, whose token requires full screen with the menu bar hidden.
        if (window->isFullScreen())
            window->showNormal();
        window->menuBar()->setVisible(true);
        window->show();
        // Every route starts on page 2, so a route that shows page 0 reports "mode 2 page 0",
        // while the bank view keeps page 2.
        testCore().commands.editorPage(2);
        // The user banks are whole, so transmitting does not ask about a missing slot unless a
        // preparation empties one afterwards.
        for (int bank = 0; bank < 4; ++bank)
            fillBank(bank);
        if (route.prepare)
            route.prepare(*this);
        // A preparation may hide the editor (the application-bar route does), and a hidden window
        // cannot be activated.
        if (window->isVisible()) { // the shortcuts work in the window in front
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window, GenerousWaitMs)) << qPrintable(route.key);
        }
        window->cancelEditBufferRequest(); // no request of its own on activation
        // Flushed and then cleared, so that messages caused by the setup are not counted.
        midi.flush();
        midi.clear();
        reached.clear();
        urls.opened.clear();

        // Baselines are taken after the preparation, so only the action's effects count.
        const int mode = window->displayMode(), page = testCore().parameters.shownPage();
        const int copies = testCore().editSession.clipboards().programCount, snaps = testCore().snapshots.count();
        // Group 14 is the group the arp routes copy and paste.
        const bool arp = testCore().editSession.clipboards().groupCopied[14], seq = testCore().editSession.clipboards().sequencer != nullptr;
        const bool editorShown = window->isVisible();

        QStringList modals;
        ModalAnswerer answers;
        if (!route.chooseInMenu.isEmpty())
            answers.chooseMenuItem(route.chooseInMenu);
        // One handler for each expected modal; each handler records the box as a token and closes
        // it through closeBox().
        for (const QString& e : route.expect)
            if (e.startsWith(QLatin1String("modal ")))
                answers.handleModal([&modals](QWidget* box) {
                    modals << QStringLiteral("modal ") + describe(box);
                    closeBox(box);
                });
        act();
        // Fails if a menu choice or modal handler set up for this route was never used.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs)) << qPrintable(route.key);

        // Answered modals come first, then targets in the order they were reached.
        QStringList got = modals + reached;
        for (QWidget* w : otherWindows()) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                got << QStringLiteral("message ") + box->text();
            else
                got << QStringLiteral("window ") + describe(w);
        }
        // The editor only counts as a new window if it was hidden before the action.
        if (!editorShown && window->isVisible())
            got << QStringLiteral("window EditorWindow");
        midi.flush();
        for (const QByteArray& m : midi.sent())
            got << QStringLiteral("sent:%1/%2").arg(QString::fromLatin1(m.left(4).toHex())).arg(m.size());
        // Both values are reported when either one changes.
        if (window->displayMode() != mode || testCore().parameters.shownPage() != page)
            got << QStringLiteral("mode %1 page %2").arg(window->displayMode()).arg(testCore().parameters.shownPage());
        if (testCore().editSession.clipboards().programCount != copies)
            got << QStringLiteral("copies %1").arg(testCore().editSession.clipboards().programCount);
        // Reported only when the group went from not copied to copied.
        if (!arp && testCore().editSession.clipboards().groupCopied[14])
            got << QStringLiteral("arp copied");
        if (!seq && testCore().editSession.clipboards().sequencer)
            got << QStringLiteral("sequencer copied");
        // Reports exactly one new snapshot; any other change in the count gives no token.
        if (testCore().snapshots.count() == snaps + 1)
            got << QStringLiteral("snapshot added");
        if (window->isFullScreen() && !window->menuBar()->isVisible())
            got << QStringLiteral("full screen");
        for (const QString& u : urls.opened)
            got << QStringLiteral("url ") + u;
        return got;
    }

    // An empty expectation requires an empty outcome; otherwise every expected token must appear,
    // and extra tokens are allowed.
    void check(const Route& route, const std::function<void()>& act)
    {
        const QStringList got = outcome(route, act);
        if (route.expect.isEmpty()) {
            EXPECT_TRUE(got.isEmpty()) << qPrintable(route.key) << " did: " << qPrintable(got.join(" | "));
            return;
        }
        for (const QString& e : route.expect)
            EXPECT_TRUE(got.contains(e)) << qPrintable(route.key) << " should reach \"" << qPrintable(e)
                                         << "\"; did: " << qPrintable(got.join(" | "));
    }

    // Every command item of a bar and its submenus, by object name.
    static std::map<QString, QAction*> itemsOf(QMenuBar* bar)
    {
        std::map<QString, QAction*> items;
        // Submenu entries are walked rather than stored, so only command items are kept; if two
        // items share an object name, the later one replaces the earlier.
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                if (a->menu())
                    walk(a->menu());
                else
                    items[a->objectName()] = a;
            }
        };
        for (QAction* a : bar->actions())
            if (a->menu())
                walk(a->menu());
        return items;
    }

    // Runs every route of a bar: each item through its shortcut where it has one, otherwise as
    // a click on it does; an item without a route fails.
    void walkBar(QMenuBar* bar, QWidget* keysTo, const std::vector<Route>& routes)
    {
        const auto items = itemsOf(bar);
        ASSERT_FALSE(items.empty());
        // A key may appear in several routes, as the all-banks transmit does with and without a
        // gap, and each route is run.
        QSet<QString> routed;
        for (const Route& r : routes) {
            routed.insert(r.key);
            const auto it = items.find(r.key);
            ASSERT_NE(it, items.end()) << "no item " << qPrintable(r.key);
            QAction* action = it->second;
            // Items with a shortcut are reached through the key sequence sent to keysTo, so the
            // shortcut itself is tested; the rest are triggered.
            const QKeySequence key = action->shortcut();
            check(r, [&] {
                if (key.isEmpty())
                    action->trigger();
                else
                    QTest::keySequence(keysTo, key);
            });
        }
        // Fails for any item that no route covers, so new menu items must be added to the table.
        for (const auto& [name, action] : items)
            EXPECT_TRUE(routed.contains(name)) << "the item " << qPrintable(name) << " (\""
                                               << qPrintable(action->text()) << "\") has no route in the table";
    }

    static ProgramPtr namedProgram(const QString& name)
    {
        auto p = std::make_shared<Program>();
        p->initialise();
        p->setName(name);
        return p;
    }

public:

protected:
    QStringList reached;
    UrlRecorder urls;
    qint64 ticks = 0;
};

const QString fileDialog = QStringLiteral("modal QFileDialog");
const QString editDump = QStringLiteral("sent:f0012c03/1176");

TEST_F(MenuRoutesTest, AfterStartUpEveryTargetOfTheCommandTableHasItsHandler)
{
    // Covers each value below Count, so every target added to the enumeration must get a handler.
    for (int t = 0; t < int(Target::Count); ++t)
        EXPECT_TRUE(testCore().commands.hasHandler(Target(t))) << CommandTargets::name(Target(t)) << " leads nowhere";
}

TEST_F(MenuRoutesTest, EveryItemAndShortcutOfTheEditorMenuBarReachesItsTarget)
{
    std::vector<Route> routes = {
        {"FileLoadAllVir2Data", {"target LoadAllDialog", fileDialog}},
        {"FileSaveAllVir2Data", {"target SaveAllDialog", fileDialog}},
        {"FileLoadSysexFile", {"target OpenFileDialog:RawSysexData,BankLoader", fileDialog}},
        {"FileSaveAllDataAsSysexFile", {"target SaveFileDialog:RawSysexData", fileDialog}},
        {"FileLoadSingleProgram", {"target LoadProgramDialog", fileDialog}},
        {"FileSaveSingleProgram", {"target SaveProgramDialog", fileDialog}},
        {"FileProgramBanks", {"mode 1 page 2"}},
        {"FileBankManagerLibrarian", {"target BankManager", "window BankManagerWindow"}},
        {"FilePhantomBanks", {"target PhantomBanks", "window PhantomBankWindow"}},
        {"FilePreferences", {"window PreferencesWindow"}},
        {"FileQuit", {"modal QMessageBox Are you sure you want to exit?"}},
        {"EditPasteProgram", {editDump}, [](MenuRoutesTest&) {
             // A paste needs a program on the clipboard and a count of one.
             ProgramList::put(testCore().editSession.clipboards().programs, 0, namedProgram("Pasted"));
             testCore().editSession.clipboards().programCount = 1;
         }},
        {"EditCopyProgram", {"copies 1"}, [](MenuRoutesTest&) { testCore().editSession.clipboards().programCount = 0; }},
        {"EditWriteProgram", {"target WriteDialog", "modal WriteProgramDialog"}},
        {"EditCopyArp", {"arp copied"}, [](MenuRoutesTest&) { testCore().editSession.clipboards().groupCopied[14] = false; }},
        {"EditPasteArp", {editDump}, [](MenuRoutesTest&) {
             // Puts group 14 into the clipboards first, so the paste has something to send.
             testCore().editSession.buffer().copyGroup(testCore().editSession.clipboards(), 14);
         }},
        {"EditCopySequencer", {"sequencer copied"}, [](MenuRoutesTest&) { testCore().editSession.clipboards().sequencer = nullptr; }},
        {"EditPasteSequencer", {editDump}, [](MenuRoutesTest&) { testCore().editSession.buffer().copySequencer(testCore().editSession.clipboards()); }},
        {"EditRenameProgram", {"target RenameProgram", "modal RenameDialog"}},
        {"EditInitializeProgram", {editDump}},
        {"MidiSetup", {"target MidiSetup", "window MidiSetupWindow"}},
        {"MidiGlobalSettings", {"target GlobalSettings", "window GlobalSettingsWindow"}},
        {"MidiReceiveCurrentProgram", {"target RequestEditBuffer", "sent:f0012c06/5"}},
        {"MidiTransmitCurrentProgram", {editDump}},
        {"ReceiveBankAllBanks", {"target ReceiveWindow:AllUserBanks", "modal BankReceiveWindow"}},
        {"TransmitBankAllBanks", {"target TransmitWindow", "modal BankTransmitWindow"}},
        // A bank that is not whole is not sent over the instrument's.
        {"TransmitBankAllBanks", {"modal QuestionDialog Program Bank not complete!"}, [](MenuRoutesTest&) { fillBank(2, 40); }},
        {"ParametersOscillators", {"mode 2 page 0"}},
        {"ParametersFilters", {"mode 2 page 1"}},
        {"ParametersDelayLfo", {"mode 2 page 3"}},
        {"ParametersModulation", {"mode 2 page 4"}},
        {"ParametersSequencer", {"mode 2 page 5"}},
        {"ParametersLastChanged", {"target LastChangedPage", "mode 2 page 0"}, [](MenuRoutesTest&) {
             // With last group 1, the route must show page 0 in parameter mode.
             testCore().editSession.flags().setLastParameterGroup(1); // an oscillator
         }},
        {"SnapShotAddSnapshot", {"target AddSnapshot", "snapshot added"}},
        {"SnapShotViewSnapShots", {"target SnapshotWindow", "window SnapshotWindow"}},
        {"TemplatesSequencer", {"target SequencerTemplateWindow", "window SequencerTemplateWindow"}},
        {"TemplatesFilter", {"target FilterTemplateWindow", "window FilterTemplateWindow"}},
        {"SoundGeneratorsProgramGenetics", {"mode 4 page 2"}},
        {"SoundGeneratorsMorpher", {"mode 3 page 2"}},
        {"SoundGeneratorsPatchMaker", {"target PatchMaker", "window PatchMaker"}},
        {"OptionsFullScreen", {"full screen"}},
        {"OptionsPiano", {"target Piano", "window OnScreenPiano"}},
        {"OptionsXYPad", {"target XyPad", "window XyPadWindow"}},
        {"HelpAbout", {"window AboutBox"}},
        {"HelpOnLine", {"url " + QUrl(QString::fromLatin1(EditorWindow::HelpAddress)).toString()}},
    };
    // Bank numbers differ between targets: for k = 1, loading passes the zero-based index "0",
    // saving passes "0" and the name "Vir 2 Bank U1", and receiving uses "UserBank1".
    for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        routes.push_back({"LoadProgramBankToProgramBankU" + n,
                          {QStringLiteral("target LoadBankDialog:%1").arg(k - 1), fileDialog}});
        routes.push_back({"SaveProgramBankProgramBankU" + n,
                          {QStringLiteral("target SaveBankDialog:%1,Vir 2 Bank U%2").arg(k - 1).arg(k), fileDialog}});
        routes.push_back({"ReceiveBankProgramBankU" + n, {QStringLiteral("target ReceiveWindow:UserBank%1").arg(k), "modal BankReceiveWindow"}});
        routes.push_back({"ReceiveBankProgramBankF" + n, {QStringLiteral("target ReceiveWindow:FactoryBank%1").arg(k), "modal BankReceiveWindow"}});
        routes.push_back({"TransmitBankProgramBankU" + n, {"target TransmitWindow", "modal BankTransmitWindow"}});
    }
    // Shortcuts go to the editor window, where the bar's actions are active.
    walkBar(window->menuBar(), window, routes);
}

TEST_F(MenuRoutesTest, TheApplicationMenuBarBringsTheEditorBack)
{
    // A platform-wide bar is outside the window, so it cannot be walked here.
    if (ApplicationMenuBar::platformHasApplicationMenuBar())
        GTEST_SKIP() << "the application's bar is the platform's own here";
    // The preferences window carries its own application bar, which is the bar walked here.
    PreferencesWindow* prefs = &testWindows().preferences.showInstance();
    ASSERT_TRUE(prefs);
    auto* bar = prefs->findChild<ApplicationMenuBar*>();
    ASSERT_TRUE(bar);
    // The editor is hidden first, so "window EditorWindow" appears only if the item brings it
    // back.
    walkBar(bar, prefs, {{"VoiceMenu", {"window EditorWindow"}, [](MenuRoutesTest& t) {
                              t.window->hide();
                          }}});
}

TEST_F(MenuRoutesTest, WithoutABrowserEveryHelpItemSaysWhereThePageIs)
{
    // The opener reports failure, as when no browser can be started.
    testCore().pages.setOpener([](const QUrl&) { return false; });
    // A local page is compared by its file path; any other page is compared by its address.
    const auto where = [](const QUrl& page) { return page.isLocalFile() ? page.toLocalFile() : page.toString(); };
    const QString help = where(QUrl(QString::fromLatin1(EditorWindow::HelpAddress)));
    const struct Item {
        const char* name;
        std::function<void()> act;
        QString where;
    } items[] = {
        {"Help On Line", [this] { window->menuAction(QStringLiteral("HelpOnLine"))->trigger(); }, help},
        {"Vir 2 Help", [] { testWindows().bankManager.instance().runMenuCommand(QStringLiteral("HelpVir2Help")); }, help},
        {"the about box's link",
         [] {
             AboutBox::showWindow(testWindows().about, false);
             QTest::mousePress(testWindows().about.get()->pageLink(), Qt::LeftButton);
         },
         where(AboutBox::projectPage())},
    };
    for (const Item& item : items) {
        // The bare "modal " token makes outcome() install exactly one modal handler for the
        // expected question.
        const QStringList got = outcome({item.name, {QStringLiteral("modal ")}}, item.act);
        const QStringList boxes = got.filter(QRegularExpression(QStringLiteral("^modal QuestionDialog ")));
        // Exactly one question box must appear for each item.
        ASSERT_EQ(boxes.size(), 1) << item.name << " did: " << qPrintable(got.join(" | "));
        EXPECT_TRUE(boxes[0].contains(item.where)) << item.name << ": " << qPrintable(boxes[0]);
        EXPECT_TRUE(boxes[0].contains(QLatin1String("could be started"))) << item.name;
        // With the opener failing, nothing may reach the URL recorder.
        EXPECT_TRUE(got.filter(QRegularExpression(QStringLiteral("^url "))).isEmpty()) << item.name;
    }
}

// The V-Piano opens centred the first time; later, open or hidden by its close box, it comes to
// the front where the user left it, at the width the user gave it.
TEST_F(MenuRoutesTest, PianoOpensCentredOnceAndThenWhereItWasLeft)
{
    window->runMenuCommand(QStringLiteral("OptionsPiano"));
    OnScreenPiano* piano = testWindows().piano.get();
    ASSERT_TRUE(piano && QTest::qWaitForWindowExposed(piano, GenerousWaitMs));
    const QRect centred = piano->geometry();
    // Moved 40 right and 30 down and made 100 narrower; for example, a 900-wide centred piano
    // becomes 800 wide.
    const QRect left(centred.topLeft() + QPoint(40, 30), QSize(centred.width() - 100, centred.height()));
    piano->setGeometry(left);
    // Opening it again while it is open must not recentre it.
    window->runMenuCommand(QStringLiteral("OptionsPiano"));
    EXPECT_EQ(piano->geometry(), left) << "open: brought to the front without moving";
    piano->close();
    ASSERT_FALSE(piano->isVisible());
    window->runMenuCommand(QStringLiteral("OptionsPiano"));
    // The same instance comes back rather than a new one.
    EXPECT_EQ(testWindows().piano.get(), piano);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(piano, GenerousWaitMs));
    EXPECT_EQ(piano->geometry(), left) << "hidden by its close box: back where it was left";
}

TEST_F(MenuRoutesTest, EveryRouteOfThePopUpMenusReachesItsTarget)
{
    // A visible button of the page bar in the editor's header.
    const auto pageBarButton = [](const char* name, PictureButton* (*button)(PageBar&), QStringList expect) {
        // No preparation; the click goes to whatever page bar the header shows after the reset.
        return Route{QStringLiteral("page bar ") + name, expect, {}, [button](MenuRoutesTest& t) {
                         QTest::mouseClick(button(*t.window->header()->pageBar()), Qt::LeftButton);
                     }};
    };
    // The bank-row menu of the program browser: a right click on row 4 of a bank grid.
    const auto bankRow = [](int bank, const QString& item, QStringList expect, std::function<void(MenuRoutesTest&)> prepare = {}) {
        // Clicks at y = 3h + h/2, the middle of the fourth row; with h = 20 that is y = 70.
        Route r{QStringLiteral("bank row %1: %2").arg(bank).arg(item), expect, prepare, [bank](MenuRoutesTest& t) {
                    auto* list = t.window->programBrowser()->findChild<BankGridsPanel*>();
                    ASSERT_TRUE(list);
                    ProgramGrid* grid = list->bankGrid(bank);
                    ASSERT_TRUE(grid && grid->isVisible());
                    const int h = grid->model().rowHeight();
                    QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(60, 3 * h + h / 2));
                }};
        // The menu item the answerer picks from the pop-up, matched by its text.
        r.chooseInMenu = item;
        return r;
    };
    // The bank grids are only visible in bank mode.
    const auto bankPaneUp = [](MenuRoutesTest& t) { DisplayModes::switchDisplayMode(*t.window, DisplayModes::BankMode); };
    // The question the paste and initialize routes must raise, as the program commands word it.
    const QString writeQuestion = QStringLiteral("modal QuestionDialog ") + ProgramCommands::writeReplaceQuestion(1, 3, 3);
    // Adds a named program to the clipboard, so the row menu offers "Paste Pasted".
    const auto withCopy = [bankPaneUp](MenuRoutesTest& t) {
        bankPaneUp(t);
        ProgramList::put(testCore().editSession.clipboards().programs, 0, namedProgram("Pasted"));
        testCore().editSession.clipboards().programCount = 1;
    };
    // A button of the program browser's pane.
    const auto browserButton = [bankPaneUp](const char* name, PictureButton* ProgramBrowserStrip::*button, QStringList expect) {
        return Route{QStringLiteral("program browser ") + name, expect, bankPaneUp, [button](MenuRoutesTest& t) {
                         auto* pane = qobject_cast<ProgramBrowserStrip*>(t.window->programBrowser());
                         ASSERT_TRUE(pane);
                         QTest::mouseClick(pane->*button, Qt::LeftButton);
                     }};
    };
    const std::vector<Route> routes = {
        pageBarButton("BANKS", [](PageBar& bar) { return bar.banksButton(); }, {"mode 1 page 2"}),
        pageBarButton("OSCILLATORS", [](PageBar& bar) { return bar.pageButton(0); }, {"mode 2 page 0"}),
        pageBarButton("SEQUENCER", [](PageBar& bar) { return bar.pageButton(5); }, {"mode 2 page 5"}),
        // A letter typed in the editor window plays the computer-keyboard piano.
        Route{"key a", {"target PlayComputerKey"}, {}, [](MenuRoutesTest& t) { QTest::keyClick(t.window, Qt::Key_A); }},
        bankRow(1, "Copy U2 P4", {"copies 1"}, [bankPaneUp](MenuRoutesTest& t) {
            bankPaneUp(t);
            // Set to three, so a copy that sets the count to one is reported.
            testCore().editSession.clipboards().programCount = 3;
        }),
        // Paste and Initialize replace the slot once the question allows it (closed here: Cancel).
        bankRow(1, "Paste Pasted", {writeQuestion}, withCopy),
        bankRow(1, "Rename U2 P4", {"target RenameDialog:1,3", "modal RenameDialog"}, bankPaneUp),
        bankRow(1, "Save U2 P4", {"target SaveProgramDialog", fileDialog}, bankPaneUp),
        bankRow(1, "Load Program", {"target LoadProgramDialog", fileDialog}, bankPaneUp),
        bankRow(1, "Initialize ", {writeQuestion}, bankPaneUp),
        // A factory row offers the copy alone.
        bankRow(5, "Copy F2 P4", {"copies 1"}, [bankPaneUp](MenuRoutesTest& t) {
            bankPaneUp(t);
            // Bank index 5 is the bank whose menu offers "Copy F2 P4"; the slot is given a program
            // so the row has something to copy.
            testCore().editSession.bankImage().setSlot(5, 3, namedProgram("F2 P4"));
            testCore().editSession.clipboards().programCount = 0;
        }),
        browserButton("LIBRARIAN", &ProgramBrowserStrip::librarianTab, {"target BankManager", "window BankManagerWindow"}),
        browserButton("PHANTOM", &ProgramBrowserStrip::phantomTab, {"target PhantomBanks", "window PhantomBankWindow"}),
    };
    // Every pop-up route runs through the same reset and token gathering as the menu routes.
    for (const Route& r : routes)
        check(r, [&] { r.run(*this); });
}

} // namespace

#include "MenuRoutesTest.moc"
