#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/WriteProgramDialog.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "editor/panels/GroupPanel.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/GeneticsPane.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "midi/MidiTraffic.h"
#include "midi/InstrumentSysex.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "platform/MidiClient.h"
#include "sim/SimulatedInstrument.h"
#include "sim/jack/JackLink.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "ui/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int DelayAmount = 111; // a knob of the DELAY panel, 0-127, NRPN 209
constexpr int WrittenBank = 1, WrittenSlot = 3;
constexpr int Mother = 5, Father = WrittenSlot;

// A whole session of the application against the simulated instrument running as another
// process on a JACK server: runs only under the JACK test script, which starts both and names
// the instrument's client. The application folder is the test run's temporary home.
class JackSession : public AppTest {
protected:
    void SetUp() override
    {
        simClient = qEnvironmentVariable("VIR2_SIM_JACK_CLIENT");
        if (simClient.isEmpty())
            GTEST_SKIP() << "run by the JACK test script only";
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { midiStarted = startMidiOnJackWithInstrument(simClient); };
        AppShell::startUp(testCore(), hooks);
        ASSERT_TRUE(midiStarted);
        window = testWindows().editor.get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, GenerousWaitMs));
    }
    void TearDown() override
    {
        if (simClient.isEmpty())
            return;
        stopMidiOnJack();
    }

    // Asks until the answer has come, as a user would ask again: a JACK server without real-time
    // scheduling loses a message now and then when the machine is busy.
    template <class Request, class Condition>
    static bool askUntil(Request ask, Condition done)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ask();
            if (QTest::qWaitFor(done, 10000))
                return true;
        }
        return false;
    }

    // Every message from the instrument, as the editor's dispatcher is handed it.
    void recordReceived()
    {
        testCore().midi.client().backend().setReceiver([this](platform::MidiInPort port, const QByteArray& m) {
            if (port == platform::MidiInPort::Instrument) {
                received << m;
                MidiTraffic::handleInstrumentMessage(testRoad(), m);
            }
        });
    }

    void runMenu(const char* item)
    {
        QAction* a = window->menuAction(QString::fromLatin1(item));
        ASSERT_TRUE(a) << item;
        a->trigger();
    }

    // A knob turned by the hand on its panel: pressed and dragged round its sweep to the right.
    void turnKnob(int offset)
    {
        const ParameterEntry& knob = *testCore().parameters.entry(offset);
        GroupPanel* panel = nullptr;
        for (GroupPanel* g : window->editStrip()->findChildren<GroupPanel*>())
            if (g->isVisible() && g->group() == knob.description().groupCode)
                panel = g;
        ASSERT_TRUE(panel) << "no panel shows group " << knob.description().groupCode;
        const QPoint at(knob.rectLeft(), knob.rectTop());
        auto move = [panel](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), panel->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(panel, &e);
        };
        QTest::mousePress(panel, Qt::LeftButton, {}, at + QPoint(40, 40));
        move(at + QPoint(0, 32));  // left: 24
        move(at + QPoint(32, 0));  // top: 63
        move(at + QPoint(64, 32)); // right: 102
        QTest::mouseRelease(panel, Qt::LeftButton, {}, at + QPoint(64, 32));
    }

    QString simClient;
    bool midiStarted = false;
    qint64 ticks = 0;
    EditorWindow* window = nullptr;
    QList<QByteArray> received;
};

TEST_F(JackSession, ReceiveEditWriteFileBreedAndQuit)
{
    const SimulatedInstrument reference; // the other process's memory at its start, built the same way
    ASSERT_EQ(testCore().midi.client().backend().apiName(), "JACK");
    ASSERT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); },
                         [] { return QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed() == "SIM EDIT BUFFER"; }));

    // 1. The user bank U1 from the instrument, through the receive window and its Start button.
    {
        ModalAnswerer answers(20000);
        for (int i = 0; i < 20; ++i)
            answers.clickButton("&OK"); // a lost reply: the retry question, answered as often as it comes
        runMenu("ReceiveBankProgramBankU1");
        QPointer<BankReceiveWindow> receiving = testWindows().bankReceive.get();
        ASSERT_TRUE(receiving);
        answers.driveItself(receiving);
        QTest::mouseClick(receiving->startButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !receiving || !receiving->isVisible(); }, 300000));
    }
    for (int p = 0; p < BankImage::SlotsPerBank; ++p) {
        ASSERT_TRUE(testCore().editSession.bankImage().slot(0, p)) << p;
        ASSERT_EQ(testCore().editSession.bankImage().slot(0, p)->record(), reference.banks[0][std::size_t(p)]) << p;
    }

    // 2. A program of the bank to the edit buffer, then a knob of the DELAY panel turned by hand.
    testCore().editSession.flags().setCurrentSlot(0, Mother);
    ProgramCommands::editCurrentSlot(testCore().editSession);
    runMenu("ParametersDelayLfo");
    const int before = testCore().editSession.buffer().byteAt(DelayAmount);
    turnKnob(DelayAmount);
    const int turned = testCore().editSession.buffer().byteAt(DelayAmount);
    ASSERT_NE(turned, before) << "the knob did not turn";
    // The instrument's edit buffer holds the turn: asked for it, it sends it back.
    testCore().editSession.buffer().setByteAt(DelayAmount, 0);
    ASSERT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); },
                         [turned] { return testCore().editSession.buffer().byteAt(DelayAmount) == turned; }));
    const QByteArray sentToBuffer = reference.banks[0][Mother];
    EXPECT_EQ(testCore().editSession.buffer().record().left(DelayAmount), sentToBuffer.left(DelayAmount));

    // 3. Written into slot 4 of U2 through the write dialog, under a name of the user's.
    {
        ModalAnswerer answers;
        answers.handleModal([](QWidget* box) {
            auto* d = qobject_cast<WriteProgramDialog*>(box);
            ASSERT_TRUE(d);
            d->bankChoice()->setCurrentIndex(WrittenBank);
            d->slotList()->setCurrentItem(d->slotList()->topLevelItem(WrittenSlot));
            d->nameEdit()->clear();
            d->nameEdit()->insert(QStringLiteral("Session Delay"));
            d->okButton()->click();
        });
        runMenu("EditWriteProgram");
        ASSERT_TRUE(answers.allAnswered());
    }
    const QByteArray written = testCore().editSession.buffer().record();
    ASSERT_EQ(QString::fromLatin1(written.mid(Program::NameFirstByte, Program::NameLength)).trimmed(), "Session Delay");
    EXPECT_EQ(written.at(DelayAmount), char(turned));
    ASSERT_EQ(testCore().editSession.bankImage().slot(WrittenBank, WrittenSlot)->record(), written);

    // 4. Filed into the library from the genetics pane's "Add to Lib".
    runMenu("SoundGeneratorsProgramGenetics");
    auto* genetics = qobject_cast<GeneticsPane*>(window->generatorPane());
    ASSERT_TRUE(genetics && genetics->isVisible());
    QTest::mouseClick(genetics->filters()->addToLibraryButton(), Qt::LeftButton);
    AddToLibraryDialog* adding = testWindows().addToLibrary.get();
    ASSERT_TRUE(adding);
    adding->nameEdit()->clear();
    adding->nameEdit()->insert(QStringLiteral("Session Library"));
    adding->okButton()->click();
    QByteArray filed; // the library held nothing before
    for (int c = 0; c < Program::CategoryCount; ++c)
        for (int j = 0; j < testLibrary().count(c); ++j) {
            EXPECT_TRUE(filed.isEmpty()) << "filed once";
            filed = testLibrary().programAt(c, j)->record();
        }
    ASSERT_FALSE(filed.isEmpty());
    EXPECT_EQ(filed.mid(Program::NameFirstByte + Program::NameLength),
              written.mid(Program::NameFirstByte + Program::NameLength));
    EXPECT_EQ(QString::fromLatin1(filed.mid(Program::NameFirstByte, Program::NameLength)).trimmed(), "Session Library");

    // 5. Bred from two slots: the received U1 program and the written U2 one.
    genetics->autoAudition()->setChecked(false);
    QTest::mouseClick(genetics->motherSelectors().at(0), Qt::LeftButton);
    QTest::mouseClick(genetics->fatherSelectors().at(WrittenBank), Qt::LeftButton);
    const auto choose = [](ProgramGrid* grid, int row) {
        const int h = grid->model().rowHeight();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, row * h + h / 2));
    };
    choose(genetics->motherGrid(), Mother);
    choose(genetics->fatherGrid(), Father);
    QTest::mouseClick(genetics->modeButton(BreedingTable::Mode::Mix), Qt::LeftButton);
    const QByteArray mother = testCore().editSession.bankImage().slot(0, Mother)->record();
    for (int k = 0; k < BreedingTable::OffspringCount; ++k) {
        const ProgramPtr kid = testCore().generator.offspring()[std::size_t(k)];
        ASSERT_TRUE(kid && kid->isUsable()) << k;
        const char delay = kid->record().at(DelayAmount);
        EXPECT_TRUE(delay == mother.at(DelayAmount) || delay == written.at(DelayAmount)) << k;
    }

    // 6. Quit, answered yes: the files are written.
    {
        ModalAnswerer answers;
        answers.clickButton("&Yes");
        runMenu("FileQuit");
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_TRUE(testCore().run.quitting());

    // The instrument's memory: the written slot and the edit buffer, as it sends them.
    recordReceived();
    const QByteArray slotDump = SimulatedInstrument::programDump(WrittenBank, WrittenSlot, written);
    EXPECT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, WrittenBank, WrittenSlot); },
                         [&] { return received.contains(slotDump); }));
    // Its edit buffer: the program sent to it with the knob's turn (the write sent a slot dump only).
    QByteArray tuned = reference.banks[0][Mother];
    tuned[DelayAmount] = char(turned);
    const QByteArray bufferDump = SimulatedInstrument::editBufferDump(tuned);
    EXPECT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); },
                         [&] { return received.contains(bufferDump); }));

    // The files: the user banks with the received bank and the written slot, the library.
    const QByteArray banks = readFile(appPath(DataFiles::UserBanksFileName));
    ASSERT_EQ(banks.size(), DataFiles::AllBanksFileBytes);
    ASSERT_TRUE(banks.startsWith(DataFiles::DataStart));
    const auto record = [&banks](int bank, int slot) {
        return banks.mid(DataFiles::MarkerLength + bank * DataFiles::BankBytes
                             + slot * DataFiles::RecordSize,
                         DataFiles::RecordSize);
    };
    for (int p = 0; p < BankImage::SlotsPerBank; ++p)
        EXPECT_EQ(record(0, p), reference.banks[0][std::size_t(p)]) << p;
    EXPECT_EQ(record(WrittenBank, WrittenSlot), written);
    const QByteArray library = readFile(appPath(DataFiles::LibraryFileName));
    EXPECT_EQ(library, QByteArray(DataFiles::LibraryStart) + filed + QByteArray(DataFiles::LibraryEnd));
}

} // namespace
