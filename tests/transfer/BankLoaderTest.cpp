#include "TransferFixture.h"
#include "FreshCore.h"

#include "model/SessionAccess.h"
#include "model/PlayLists.h"
#include "midi/MidiSession.h"

#include <QTreeWidget>
#include <QWindow>

namespace {

class BankLoader : public TransferTest {
protected:
    BankLoader()
    {
        for (auto& list : testCore().editSession.playLists())
            list.clear();
    }
    static QByteArray dump(int bank, int program, const QString& name)
    {
        return SimulatedInstrument::programDump(bank, program, named(name));
    }
    static QByteArray playList(int fill)
    {
        return bytesFromHex("F0 01 2C 5C") + QByteArray(320, char(fill)) + char(0xF7);
    }
    static QStringList column(const QTreeWidget* list, int c)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(c);
        return out;
    }
    static QString visibleButtons(const BankLoaderWindow* w)
    {
        QString s;
        for (int b = 0; b < 8; ++b)
            s += w->listButton(b)->isVisible() ? '1' : '0';
        return s;
    }
    QList<QByteArray> dumpsQueued() const { return testCore().midi.transfer().sendQueue().dumps(); }
};

// What the loader tells of a file: which banks, how many dumps each, and a play list.
TEST_F(BankLoader, SummaryOfAFile)
{
    QByteArray twice = dump(0, 3, "FIRST") + dump(0, 3, "SECOND");
    QByteArray factoryOnly;
    for (int p = 0; p < 99; ++p)
        factoryOnly += dump(5, p, QStringLiteral("F2 %1").arg(p));
    const QByteArray allBanks = DataFiles::allBanksSysex(testCore().editSession);
    ASSERT_EQ(allBanks.size(), DataFiles::AllBanksSysexBytes);
    const QByteArray bigBank = dump(0, 0, "X").replace(4, 1, QByteArray(1, char(9)));
    const QByteArray bigProgram = dump(0, 0, "X").replace(5, 1, QByteArray(1, char(99)));
    QByteArray foreign = dump(0, 0, "X");
    foreign[1] = char(0x41);

    struct Case {
        const char* name;
        QByteArray content;
        bool opens;
        QStringList summary;
        const char* bankButtons;
        bool loadAll;
        bool playListButton;
    };
    const QString play = QStringLiteral("Play List ");
    const Case cases[] = {
        {"all-banks SysEx file", allBanks, true,
         {"Content:", "", "Bank U-1    99", "Bank U-2    99", "Bank U-3    99", "Bank U-4    99", play},
         "11110000", true, true},
        {"a single program dump", dump(2, 40, "ONE"), true, {"Content:", "", "Bank U-3    1"}, "00100000", true,
         false},
        {"factory bank only", factoryOnly, true, {"Content:", "", "Bank F-2    99"}, "00000100", true, false},
        {"the same slot twice counts twice", twice, true, {"Content:", "", "Bank U-1    2"}, "10000000", true,
         false},
        {"slots the instrument does not have are skipped", bigBank + bigProgram + dump(7, 98, "LAST"), true,
         {"Content:", "", "Bank F-4    1"}, "00000001", true, false},
        {"a short play list is no play list", dump(1, 1, "P") + bytesFromHex("F0 01 2C 5C F7") + bytesFromHex("F0 F7"),
         true, {"Content:", "", "Bank U-2    1"}, "01000000", true, false},
        {"the later play list", dump(0, 0, "P") + playList(1) + playList(2), true,
         {"Content:", "", "Bank U-1    1", play}, "10000000", true, true},
        {"edit-buffer dumps only", SimulatedInstrument::editBufferDump(named("E")), false, {}, "", false, false},
        {"a play list only", playList(1), false, {}, "", false, false},
        {"another maker's dump", foreign, false, {}, "", false, false},
        {"no SysEx at all", QByteArray("plain text"), false, {}, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.notices.clear();
        const bool opened = BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, c.content);
        ASSERT_EQ(opened, c.opens);
        if (!c.opens) {
            EXPECT_EQ(notices.notices, QStringList{"No Vir 2 Programs Data found in this file!"});
            EXPECT_EQ(BankLoaderWindow::existing(), nullptr);
            continue;
        }
        BankLoaderWindow* w = BankLoaderWindow::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(notices.notices.isEmpty());
        EXPECT_EQ(w->windowTitle(), "Bank Loader");
        EXPECT_EQ(column(w->programList(), 1), c.summary);
        EXPECT_EQ(visibleButtons(w), c.bankButtons);
        EXPECT_EQ(w->loadAllButton()->isVisible(), c.loadAll);
        EXPECT_EQ(w->playListButton()->isVisible(), c.playListButton);
        EXPECT_EQ(w->listedBank(), -1);
        for (int b = 0; b < 4; ++b)
            EXPECT_TRUE(w->loadButton(b)->isVisible());
        for (int b = 4; b < 8; ++b)
            EXPECT_FALSE(w->loadButton(b)->isVisible());
        delete w;
    }
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, twice));
    EXPECT_EQ(QString::fromLatin1(BankLoaderWindow::existing()->data().programAt(0, 3).nameBytes()).trimmed(), "SECOND");
}

TEST_F(BankLoader, AFileFarLargerThanAnyOfTheInstrumentIsRefusedWithAMessage)
{
    const QByteArray program = dump(0, 5, "KEPT");
    const qsizetype limit = DataFiles::MaxSysexFileBytes;
    // At the limit the file is read as before; one byte more and it is not read at all.
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, program + QByteArray(limit - program.size(), '\0')));
    ASSERT_NE(BankLoaderWindow::existing(), nullptr);
    EXPECT_EQ(column(BankLoaderWindow::existing()->programList(), 1), (QStringList{"Content:", "", "Bank U-1    1"}));
    EXPECT_TRUE(notices.notices.isEmpty());
    delete BankLoaderWindow::existing();

    EXPECT_FALSE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, program + QByteArray(limit + 1 - program.size(), '\0')));
    EXPECT_EQ(BankLoaderWindow::existing(), nullptr);
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_TRUE(notices.notices[0].startsWith("This file was not read: it is 4,194,305 bytes long"))
        << notices.notices[0].toStdString();
}

TEST_F(BankLoader, ABankOfTheFileGoesIntoAChosenUserBank)
{
    QByteArray file;
    for (int p = 0; p < 99; ++p)
        if (p != 5 && p != 60)
            file += dump(5, p, QStringLiteral("FILE F2 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, file));
    BankLoaderWindow* w = BankLoaderWindow::existing();

    QTest::mouseClick(w->loadButton(1), Qt::LeftButton);
    EXPECT_TRUE(dumpsQueued().isEmpty()) << "no bank chosen yet: nothing happens";
    EXPECT_EQ(BankTransmitWindow::existing(), nullptr);

    QTest::mouseClick(w->listButton(5), Qt::LeftButton);
    EXPECT_EQ(w->listedBank(), 5);
    EXPECT_TRUE(w->listButton(5)->isChecked());
    QTreeWidget* list = w->programList();
    ASSERT_EQ(list->topLevelItemCount(), 99);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "F-2-1");
    EXPECT_EQ(list->topLevelItem(98)->text(0), "F-2-99");
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("FILE F2 0").leftJustified(20, ' '));
    EXPECT_EQ(list->topLevelItem(5)->text(1), "");
    EXPECT_EQ(list->topLevelItem(5)->text(2), "          empty");
    EXPECT_EQ(list->topLevelItem(0)->text(2), Program(w->data().programAt(5, 0)).categoryName(testCore().editSession.categoryNames()));

    views.redrawnBanks.clear();
    QTest::mouseClick(w->loadButton(1), Qt::LeftButton);
    ASSERT_EQ(dumpsQueued().size(), 97);
    for (const QByteArray& d : dumpsQueued())
        EXPECT_EQ(int(d.at(4)), 1) << "each dump carries the destination bank";
    EXPECT_EQ(int(dumpsQueued()[5].at(5)), 6) << "and its own program";
    for (int p = 0; p < 99; ++p) {
        const QString expected = p == 5 || p == 60 ? QStringLiteral("OLD 1/%1").arg(p) : QStringLiteral("FILE F2 %1").arg(p);
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(1, p)->nameBytes()).trimmed(), expected);
    }
    EXPECT_EQ(views.redrawnBanks, QList<int>{1});
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::AllUserBanks);
    ASSERT_NE(BankTransmitWindow::existing(), nullptr);
    EXPECT_EQ(BankTransmitWindow::existing()->kindLabel()->text(), "Transmit Program Banks");
    EXPECT_TRUE(BankLoaderWindow::existing()) << "the loader stays open behind the transmit window";

    // The instrument gets them.
    speed = 200;
    QTest::mouseClick(BankTransmitWindow::existing()->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return BankTransmitWindow::existing()->startButton()->isEnabled(); }, 20000));
    EXPECT_EQ(BankTransmitWindow::existing()->statusLabel()->text(), "Program Banks Sent!");
    EXPECT_EQ(sim.banks[1][0], slot(1, 0));
    EXPECT_EQ(sim.banks[1][98], slot(1, 98));
    EXPECT_NE(sim.banks[1][5], slot(1, 5)) << "a slot the file lacks is not sent";
}

TEST_F(BankLoader, LoadAllTakesTheUserBanksAndSendsThePlayList)
{
    QByteArray file = playList(3);
    for (int p = 0; p < 10; ++p)
        file += dump(2, p, QStringLiteral("U3 %1").arg(p)) + dump(6, p, QStringLiteral("F3 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, file));
    BankLoaderWindow* w = BankLoaderWindow::existing();
    views.redrawnBanks.clear();
    QTest::mouseClick(w->loadAllButton(), Qt::LeftButton);
    ASSERT_GE(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], playList(3)) << "the play list goes to the instrument unchanged";
    EXPECT_EQ(testCore().editSession.playLists()[0].bankAt(0), 3) << "and into the editor's play lists";
    EXPECT_EQ(dumpsQueued().size(), 10) << "factory banks of the file are not loaded by Load All";
    EXPECT_EQ(views.redrawnBanks, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(2, 9)->nameBytes()).trimmed(), "U3 9");
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(6, 9)->nameBytes()).trimmed(), "OLD 6/9");
    EXPECT_NE(BankTransmitWindow::existing(), nullptr);
}

TEST_F(BankLoader, LoadAllOfFactoryBanksLoadsNothingButThePlayList)
{
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, dump(4, 0, "F1") + playList(2)));
    QTest::mouseClick(BankLoaderWindow::existing()->loadAllButton(), Qt::LeftButton);
    EXPECT_TRUE(dumpsQueued().isEmpty());
    EXPECT_EQ(BankTransmitWindow::existing(), nullptr);
    EXPECT_EQ(midi.sent(), QList<QByteArray>{playList(2)});
    QTest::mouseClick(BankLoaderWindow::existing()->playListButton(), Qt::LeftButton);
    midi.flush();
    EXPECT_EQ(midi.sent().size(), 2) << "Play List sends it again";
}

// The loader closes, and is gone with the file's data, by its Close button, by Return (Close is
// the default button), by Escape and by its close box.
TEST_F(BankLoader, CloseButtonReturnEscapeAndCloseBoxCloseIt)
{
    const std::pair<const char*, std::function<void(BankLoaderWindow*)>> ways[] = {
        {"Close", [](BankLoaderWindow* w) { QTest::mouseClick(w->closeButton(), Qt::LeftButton); }},
        {"Return", [](BankLoaderWindow* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Escape", [](BankLoaderWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](BankLoaderWindow* w) { w->windowHandle()->close(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testCore().midi, testCore().editSession, testCore().notices, dump(0, 0, "ONE")));
        QPointer<BankLoaderWindow> w = BankLoaderWindow::existing();
        ASSERT_TRUE(w && QTest::qWaitForWindowExposed(w));
        closeIt(w);
        EXPECT_TRUE(waitFor([&w] { return !w; }, 5000)) << "still open: " << (w && w->isVisible());
        delete w;
    }
}

} // namespace
