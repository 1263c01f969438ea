#include "FreshCore.h"
#include "ui/TestWindows.h"
#include "Settle.h"
#include "TestLibrary.h"
#include "WholeAppFixture.h"
#include "Waits.h"

#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/SnapshotWindow.h"
#include "editor/DisplayModes.h"
#include "generator/ui/GenerationFilters.h"
#include "controls/ui/PictureButton.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "sim/CoreRoad.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ModalAnswerer.h"
#include "ui/RightClick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using CommandTargets::Target;

// A name typed at once: lower-case letters the computer-keyboard piano plays, and blanks.
const QString Typed = QStringLiteral("my big pad");
const QByteArray Stored = QByteArray("my big pad").leftJustified(20, ' ');

// Where the keyboard is at this moment: the focused widget, else the active window.
QWidget* keyboardWidget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// A quick hand: types a name at once and presses Return, a key every few milliseconds, each to
// whatever has the keyboard when it is pressed, so a key that closes the dialog sends the rest
// elsewhere. Whether the dialog was still open after the name is kept. When a window closes,
// the desktop hands the keyboard to the window the user worked in before; the offscreen platform
// hands it to none, so the typist does it here.
class QuickTypist : public QObject {
public:
    QuickTypist() : focused_(QGuiApplication::focusWindow())
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { typeNext(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            if (w && w->type() != Qt::Popup && w != focused_) {
                before_ = focused_;
                focused_ = w;
            }
        });
    }

    void start(QWidget* dialog, const QString& text)
    {
        dialog_ = dialog;
        workedIn_ = focused_ == dialog->windowHandle() ? before_ : focused_;
        keys_ = text;
        next_ = 0;
        finished = false;
        openAfterName = false;
        timer_.start();
    }

    bool finished = false;
    bool openAfterName = false;

private:
    QWidget* keyboard()
    {
        if (!keyboardWidget() && workedIn_) {
            workedIn_->requestActivate();
            (void)QTest::qWaitForWindowActive(workedIn_.data(), GenerousWaitMs);
        }
        return keyboardWidget();
    }

    void typeNext()
    {
        QWidget* target = keyboard();
        if (next_ < keys_.size()) {
            if (target)
                QTest::keyClicks(target, QString(keys_.at(next_)));
            ++next_;
            return;
        }
        openAfterName = dialog_ && dialog_->isVisible();
        if (target)
            QTest::keyClick(target, Qt::Key_Return);
        timer_.stop();
        finished = true;
    }

    QPointer<QWidget> dialog_;
    QPointer<QWindow> workedIn_;
    QPointer<QWindow> focused_; // the last window that had the keyboard, and the one before it
    QPointer<QWindow> before_;
    QString keys_;
    qsizetype next_ = 0;
    QTimer timer_;
};

ProgramPtr named(const QString& name)
{
    auto p = std::make_shared<Program>();
    p->initialise();
    p->setName(name);
    return p;
}

// The whole application on the in-memory link to a simulated instrument; every bank, a library
// category and the snapshot list hold named programs.
class NameDialogs : public WholeAppTest {
public:
    NameDialogs() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        nameProgramsAfresh();
        emptyTestLibrary();
        for (int i = 0; i < 3; ++i)
            testLibrary().addQuietly(*named(QStringLiteral("Library %1").arg(i + 1)), 2);
        for (int i = 0; i < 3; ++i)
            testCore().snapshots.add(*named(QStringLiteral("Snapshot %1").arg(i + 1)));
        testCore().editSession.flags().setCurrentSlot(1, 3);
    }

    // The banks' programs named after their slots, the edit buffer "Edit Sound".
    void nameProgramsAfresh()
    {
        for (int bank = 0; bank < 8; ++bank)
            for (int slot = 0; slot < 99; ++slot)
                testCore().editSession.bankImage().setSlot(bank, slot, named(QStringLiteral("B%1 P%2").arg(bank + 1).arg(slot + 1)));
        testCore().editSession.buffer().setRecord(named(QStringLiteral("Edit Sound"))->record());
        sim.editBuffer = testCore().editSession.buffer().record(); // its answer to the editor's requests
    }

    // Brings a window to the front, as the user's click on it would.
    static void front(QWidget* w)
    {
        w->show();
        w->raise();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The snapshot window in front with the name of snapshot n clicked (so selected); the point
    // of that name in its list's viewport.
    static QPoint clickSnapshotName(int n)
    {
        testCore().commands.snapshotWindow();
        ProgramListGrid* list = testWindows().snapshots.get()->snapshotGrid();
        front(testWindows().snapshots.get());
        const QPoint at = list->visualItemRect(list->item(n, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return at;
    }

    static QWidget* snapshotList() { return testWindows().snapshots.get()->snapshotGrid()->viewport(); }

    // What the instrument took since the last call, the start of each message, its edit-buffer
    // requests aside (the main window asks whenever it comes to the front).
    std::string taken()
    {
        settleLink(midi, sim);
        QStringList out;
        for (const QByteArray& m : sim.received)
            if (m != bytesFromHex("F0012C06F7"))
                out << hex(m.left(8));
        sim.received.clear();
        return out.join(QStringLiteral(", ")).toStdString();
    }

    SimulatedInstrument sim;
};

std::string dumpStart(const QByteArray& dump) { return hex(dump.left(8)).toStdString(); }

// A dialog with a name field, opened as the user opens it.
struct NameDialogCase {
    const char* name;
    QString menuItem; // the pop-up menu item it is chosen with; empty: none
    std::function<void(NameDialogs&)> open;
    std::function<QWidget*()> takesName; // where the name is typed when it is not a modal dialog
    std::function<QByteArray()> storedName; // the name of the program the dialog named
    std::function<std::string()> sent;      // what the instrument then took, as taken() tells it
};

} // namespace

// Each dialog that asks for a name opens with the keyboard in its name field and the name
// selected: a name typed at once, blanks included, replaces it; Space presses no button and
// closes nothing; Return confirms. The typing plays no note on the instrument, which takes only
// what the command sends.
TEST_F(NameDialogs, ANameTypedAtOnceIsTheNameStored)
{
    Program& edit = testCore().editSession.buffer();
    BankImage& banks = testCore().editSession.bankImage();
    const NameDialogCase cases[] = {
        {"Edit > Rename Program, the edit buffer", {},
         [](NameDialogs& t) {
             DisplayModes::switchDisplayMode(*t.window, DisplayModes::EditorMode);
             front(t.window);
             t.window->runMenuCommand(QStringLiteral("EditRenameProgram"));
         },
         {},
         [&edit] { return edit.nameBytes(); },
         [&edit] { return dumpStart(SimulatedInstrument::editBufferDump(edit.record())); }},
        {"Edit > Rename Program, a slot of the bank pane", {},
         [](NameDialogs& t) {
             DisplayModes::switchDisplayMode(*t.window, DisplayModes::BankMode);
             front(t.window);
             t.window->runMenuCommand(QStringLiteral("EditRenameProgram"));
         },
         {},
         [&banks] { return banks.slot(1, 3)->nameBytes(); },
         [&banks] { return dumpStart(SimulatedInstrument::programDump(1, 3, banks.slot(1, 3)->record())); }},
        {"Edit > Write Program", {},
         [](NameDialogs& t) {
             front(t.window);
             t.window->runMenuCommand(QStringLiteral("EditWriteProgram"));
         },
         {},
         [&banks] { return banks.slot(1, 3)->nameBytes(); },
         [&banks] { return dumpStart(SimulatedInstrument::programDump(1, 3, banks.slot(1, 3)->record())); }},
        {"bank manager, Librarian > Rename Program", {},
         [](NameDialogs& t) {
             testCore().commands.bankManager();
             BankManagerWindow* w = testWindows().bankManager.get();
             w->showCategoryFromTop(2);
             front(w);
             w->libraryGrid->setCurrentItem(w->libraryGrid->topLevelItem(1));
             t.taken();
             w->runMenuCommand(QStringLiteral("LibrarianRename"));
         },
         {},
         [] { return testLibrary().programAt(2, 1)->nameBytes(); }, [] { return std::string(); }},
        {"snapshots, the pop-up menu's Rename",
         QStringLiteral("Rename 002 ") + QString::fromLatin1(named(QStringLiteral("Snapshot 2"))->nameBytes()),
         [](NameDialogs& t) {
             const QPoint name = clickSnapshotName(1);
             t.taken();
             rightClick(snapshotList(), name);
         },
         {},
         [] { return testCore().snapshots.program(1)->nameBytes(); }, [] { return std::string(); }},
        {"snapshots, a double click on the name", {},
         [](NameDialogs& t) {
             const QPoint name = clickSnapshotName(2); // opens the window before its list is asked for
             QTest::mouseDClick(snapshotList(), Qt::LeftButton, Qt::NoModifier, name);
             t.taken(); // a press on a row silences every channel
         },
         [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); },
         [] { return testCore().snapshots.program(2)->nameBytes(); }, [] { return std::string(); }},
        {"generator, Add to Lib", {},
         [](NameDialogs& t) {
             DisplayModes::switchDisplayMode(*t.window, DisplayModes::GeneratorMode);
             front(t.window);
             for (GenerationFilters* filters : t.window->findChildren<GenerationFilters*>())
                 if (filters->isVisible())
                     QTest::mouseClick(filters->addToLibraryButton(), Qt::LeftButton);
         },
         [] { return testWindows().addToLibrary.get(); },
         [&edit] {
             const ProgramPtr added = testLibrary().programAt(edit.category(), testLibrary().count(edit.category()) - 1);
             return added ? added->nameBytes() : QByteArray();
         },
         [] { return std::string(); }},
    };
    for (const NameDialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        nameProgramsAfresh();
        window->cancelEditBufferRequest();
        taken();
        QuickTypist typist;
        auto typeName = [&typist](QWidget* dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, GenerousWaitMs));
            typist.start(dialog, Typed);
        };
        {
            ModalAnswerer answers;
            if (!c.menuItem.isEmpty())
                answers.chooseMenuItem(c.menuItem);
            const bool modal = c.takesName == nullptr;
            if (modal)
                answers.handleModal(typeName);
            c.open(*this);
            if (!modal) {
                QWidget* field = c.takesName();
                ASSERT_NE(field, nullptr);
                typeName(field);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered() && typist.finished; }, GenerousWaitMs));
        }
        EXPECT_TRUE(typist.openAfterName) << "Space closed the dialog";
        EXPECT_EQ(c.storedName(), Stored);
        EXPECT_EQ(taken(), c.sent());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible())
                w->hide();
    }
}

// A key the name field leaves to its window (Cmd with a letter on a Mac, Ctrl elsewhere) is still
// the user's typing: it plays no note. Such keys on the list itself play the piano.
TEST_F(NameDialogs, KeysANameFieldLeavesPlayNoNote)
{
    const QPoint name = clickSnapshotName(0); // opens the window before its list is asked for
    QTest::mouseDClick(snapshotList(), Qt::LeftButton, Qt::NoModifier, name);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    // Whether the instrument took a note-on since the last call.
    const auto noteOns = [this] {
        settleLink(midi, sim);
        const bool any = std::any_of(sim.received.cbegin(), sim.received.cend(),
                                     [](const QByteArray& m) { return (quint8(m.at(0)) & 0xF0) == 0x90; });
        sim.received.clear();
        return any;
    };
    noteOns();
    const QString text = field->text();
    for (const char key : {'b', 'g', 'j', 'm'})
        QTest::keyClick(field, key, Qt::ControlModifier);
    EXPECT_EQ(field->text(), text) << "the field left the keys to the list";
    EXPECT_FALSE(noteOns());

    QTest::keyClick(field, Qt::Key_Escape);
    QWidget* list = testWindows().snapshots.get()->snapshotGrid();
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (const char key : {'s', 'h', 'n'})
        QTest::keyClick(list, key, Qt::ControlModifier);
    EXPECT_TRUE(noteOns());
}
