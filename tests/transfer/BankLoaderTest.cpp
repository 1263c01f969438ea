/*
 * Loads SysEx files into the Bank Loader window through BankLoaderWindow::loadSysexFile, then
 * checks the summary it shows, which banks it offers, the questions and notices it gives, and what
 * reaches the user banks, the play lists, the send queue and the simulated instrument. When the
 * file holds something it can take, loadSysexFile opens a loader held in testWindows().bankLoader;
 * otherwise it gives a notice and opens none. A load button asks through `notices`, whose queued
 * answers stand in for the user. On OK the programs go into the bank image and the send queue, and
 * a bank transmit window opens whose Start button sends them. Tests that load more than one file
 * destroy the loader between files.
 */
#include "TransferFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "ui/ScreenPixels.h"

#include "model/EditSession.h"
#include "model/PlayLists.h"
#include "midi/MidiSession.h"

#include <QTreeWidget>
#include <QWindow>

namespace {

// The SysEx file the loader reads, as the open dialog names it.
const QString LoadedFileName = QStringLiteral("/somewhere/Bank file.syx");

// Each test starts with empty play lists in the edit session.
class BankLoader : public TransferTest {
protected:
    BankLoader()
    {
        for (auto& list : testCore().editSession.playLists())
            list.clear();
    }
    static QByteArray dump(int bank, int program, const QString& name)
    {
        // A program dump for slot (bank, program) whose program carries `name`. Byte 4 of the dump
        // is the bank and byte 5 the program, as the user-bank test checks.
        return SimulatedInstrument::programDump(bank, program, named(name));
    }
    static QByteArray playList(int fill)
    {
        // A whole play-list message: the 4-byte head, 320 entry bytes all equal to `fill`, and F7,
        // 325 bytes in all. With fill 3, the first play list's bankAt(0) reads back as 3 (see the
        // Load All test).
        return bytesFromHex("F0 01 2C 5C") + QByteArray(320, char(fill)) + char(0xF7);
    }
    // A play list whose message byte `at` (4 to 323, among the entries) is `value`.
    static QByteArray damagedPlayList(int fill, int at, int value)
    {
        QByteArray list = playList(fill);
        // Indices 4 to 323 are entry bytes; 0 to 3 are the head and 324 is the closing F7.
        list[at] = char(value);
        return list;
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
    // The program dumps waiting in the MIDI transfer's send queue.
    QList<QByteArray> dumpsQueued() const { return testCore().midi.transfer().sendQueue().dumps(); }
};

// What the loader tells of a file: which banks, how many dumps each, and a play list.
TEST_F(BankLoader, SummaryOfAFile)
{
    // Two dumps for the same slot: the summary counts 2, and the loader keeps the later one,
    // "SECOND", as checked after the loop.
    QByteArray twice = dump(0, 3, "FIRST") + dump(0, 3, "SECOND");
    QByteArray factoryOnly;
    for (int p = 0; p < 99; ++p)
        factoryOnly += dump(5, p, QStringLiteral("F2 %1").arg(p));
    // A dump of all banks of the edit session, exactly AllBanksSysexBytes long; its summary lists
    // four user banks of 99 programs and a play list.
    const QByteArray allBanks = DataFiles::allBanksSysex(testCore().editSession);
    ASSERT_EQ(allBanks.size(), DataFiles::AllBanksSysexBytes);
    // Byte 4 holds the bank and byte 5 the program, both counted from 0. A bank of 9 or a program
    // of 99 names a slot beyond the 8 banks of 99 programs.
    const QByteArray bigBank = dump(0, 0, "X").replace(4, 1, QByteArray(1, char(9)));
    const QByteArray bigProgram = dump(0, 0, "X").replace(5, 1, QByteArray(1, char(99)));
    QByteArray foreign = dump(0, 0, "X");
    // Changing byte 1 makes this dump another maker's, as its case name says.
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
    // The play-list row as the summary shows it, trailing space included.
    const QString play = QStringLiteral("Play List ");
    // Each case gives: whether a loader opens, column 1 of its rows, which list buttons show, and
    // whether Load All and Play List show. As the summaries show, banks 0 to 3 appear as U-1 to
    // U-4 and banks 4 to 7 as F-1 to F-4 (bank 2 is U-3, bank 5 is F-2).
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
        {"a damaged play list is not offered", dump(0, 0, "P") + damagedPlayList(1, 200, 0x90), true,
         {"Content:", "", "Bank U-1    1"}, "10000000", true, false},
        {"a damaged later play list replaces the earlier", dump(0, 0, "P") + playList(1) + damagedPlayList(2, 4, 0x80),
         true, {"Content:", "", "Bank U-1    1"}, "10000000", true, false},
        {"edit-buffer dumps only", SimulatedInstrument::editBufferDump(named("E")), false, {}, "", false, false},
        {"a play list only", playList(1), false, {}, "", false, false},
        {"another maker's dump", foreign, false, {}, "", false, false},
        {"no SysEx at all", QByteArray("plain text"), false, {}, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.notices.clear();
        // Returns whether a loader opened; when one did, the window is put in
        // testWindows().bankLoader.
        const bool opened = BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, c.content);
        ASSERT_EQ(opened, c.opens);
        if (!c.opens) {
            EXPECT_EQ(notices.notices, QStringList{"No Vir 2 Programs Data found in this file!"});
            EXPECT_EQ(testWindows().bankLoader.get(), nullptr);
            continue;
        }
        BankLoaderWindow* w = testWindows().bankLoader.get();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(notices.notices.isEmpty());
        EXPECT_EQ(w->windowTitle(), "Bank Loader");
        EXPECT_EQ(column(w->programList(), 1), c.summary);
        EXPECT_EQ(visibleButtons(w), c.bankButtons);
        EXPECT_EQ(w->loadAllButton()->isVisible(), c.loadAll);
        EXPECT_EQ(w->playListButton()->isVisible(), c.playListButton);
        // -1: no bank is listed until a list button is pressed.
        EXPECT_EQ(w->listedBank(), -1);
        // Load buttons show for the four user banks only, so banks 4 to 7 are never a destination.
        for (int b = 0; b < 4; ++b)
            EXPECT_TRUE(w->loadButton(b)->isVisible());
        for (int b = 4; b < 8; ++b)
            EXPECT_FALSE(w->loadButton(b)->isVisible());
        testWindows().bankLoader.destroy(); // each file in a loader of its own
    }
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, twice));
    // programAt(0, 3) gives the file's program for that slot; its name is "SECOND", from the later
    // of the two dumps.
    EXPECT_EQ(QString::fromLatin1(testWindows().bankLoader.get()->data().programAt(0, 3).nameBytes()).trimmed(), "SECOND");
}

TEST_F(BankLoader, AFileFarLargerThanAnyOfTheInstrumentIsRefusedWithAMessage)
{
    const QByteArray program = dump(0, 5, "KEPT");
    // The expected message names limit + 1 bytes, 4,194,305, so the limit this test expects is
    // 4,194,304.
    const qsizetype limit = DataFiles::MaxSysexFileBytes;
    // At the limit the file is read as before; one byte more and it is not read at all.
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, program + QByteArray(limit - program.size(), '\0')));
    ASSERT_NE(testWindows().bankLoader.get(), nullptr);
    EXPECT_EQ(column(testWindows().bankLoader.get()->programList(), 1), (QStringList{"Content:", "", "Bank U-1    1"}));
    EXPECT_TRUE(notices.notices.isEmpty());
    testWindows().bankLoader.destroy(); // the next file finds no loader open

    // One byte over the limit: no loader opens, and exactly one notice is given.
    EXPECT_FALSE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, program + QByteArray(limit + 1 - program.size(), '\0')));
    EXPECT_EQ(testWindows().bankLoader.get(), nullptr);
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_TRUE(notices.notices[0].startsWith("This file was not read: it is 4,194,305 bytes long"))
        << notices.notices[0].toStdString();
}

TEST_F(BankLoader, ABankOfTheFileGoesIntoAChosenUserBank)
{
    // Bank 5 (F-2) without programs 5 and 60 gives 97 dumps.
    QByteArray file;
    for (int p = 0; p < 99; ++p)
        if (p != 5 && p != 60)
            file += dump(5, p, QStringLiteral("FILE F2 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, file));
    BankLoaderWindow* w = testWindows().bankLoader.get();

    QTest::mouseClick(w->loadButton(1), Qt::LeftButton);
    EXPECT_TRUE(dumpsQueued().isEmpty()) << "no bank chosen yet: nothing happens";
    EXPECT_EQ(testWindows().bankTransmit.get(), nullptr);

    // Listing bank 5 fills the list with its 99 slots, labelled F-2-1 to F-2-99 starting from slot
    // 0.
    QTest::mouseClick(w->listButton(5), Qt::LeftButton);
    EXPECT_EQ(w->listedBank(), 5);
    EXPECT_TRUE(w->listButton(5)->isChecked());
    QTreeWidget* list = w->programList();
    ASSERT_EQ(list->topLevelItemCount(), 99);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "F-2-1");
    EXPECT_EQ(list->topLevelItem(98)->text(0), "F-2-99");
    // Names are padded to 20 characters. A slot the file lacks has no name and shows "empty" in
    // column 2.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("FILE F2 0").leftJustified(20, ' '));
    EXPECT_EQ(list->topLevelItem(5)->text(1), "");
    EXPECT_EQ(list->topLevelItem(5)->text(2), "          empty");
    // Column 2 of a filled slot shows the program's category, named from the edit session's
    // category names.
    EXPECT_EQ(list->topLevelItem(0)->text(2), Program(w->data().programAt(5, 0)).categoryName(testCore().editSession.categoryNames()));

    views.redrawnBanks.clear();
    // OK is queued so the load goes through; the question names the 97 programs and USER 2, which
    // is bank 1.
    notices.answers = {platform::UserNotice::Ok};
    QTest::mouseClick(w->loadButton(1), Qt::LeftButton);
    EXPECT_EQ(notices.questions, QStringList{"Load \"Bank file.syx\" into the user banks?\nIt replaces 97 programs of USER 2."});
    ASSERT_EQ(dumpsQueued().size(), 97);
    for (const QByteArray& d : dumpsQueued())
        EXPECT_EQ(int(d.at(4)), 1) << "each dump carries the destination bank";
    // Queued dump 5 is program 6 (counted from 0), because slot 5 is missing from the file and is
    // not queued.
    EXPECT_EQ(int(dumpsQueued()[5].at(5)), 6) << "and its own program";
    for (int p = 0; p < 99; ++p) {
        // Slots 5 and 60 keep the programs the fixture put there, named OLD 1/5 and OLD 1/60.
        const QString expected = p == 5 || p == 60 ? QStringLiteral("OLD 1/%1").arg(p) : QStringLiteral("FILE F2 %1").arg(p);
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(1, p)->nameBytes()).trimmed(), expected);
    }
    EXPECT_EQ(views.redrawnBanks, QList<int>{1});
    // The transfer is set to send the user banks, and its transmit window is open.
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::AllUserBanks);
    ASSERT_NE(testWindows().bankTransmit.get(), nullptr);
    EXPECT_EQ(testWindows().bankTransmit.get()->kindLabel()->text(), "Transmit Program Banks");
    EXPECT_TRUE(testWindows().bankLoader.get()) << "the loader stays open behind the transmit window";

    // The instrument gets them.
    speed = 200;
    // Start sends the queue; the test then waits up to 20 s for the Start button to be enabled
    // again.
    QTest::mouseClick(testWindows().bankTransmit.get()->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return testWindows().bankTransmit.get()->startButton()->isEnabled(); }, 20000));
    EXPECT_EQ(testWindows().bankTransmit.get()->statusLabel()->text(), "Program Banks Sent!");
    // The simulator's bank 1 now matches the editor's slots that were sent.
    EXPECT_EQ(sim.banks[1][0], slot(1, 0));
    EXPECT_EQ(sim.banks[1][98], slot(1, 98));
    EXPECT_NE(sim.banks[1][5], slot(1, 5)) << "a slot the file lacks is not sent";
}

TEST_F(BankLoader, LoadAllTakesTheUserBanksAndSendsThePlayList)
{
    // The play list comes first in the file, filled with 3. It is followed by programs 0 to 9 of
    // bank 2 (U-3) and of bank 6 (F-3).
    QByteArray file = playList(3);
    for (int p = 0; p < 10; ++p)
        file += dump(2, p, QStringLiteral("U3 %1").arg(p)) + dump(6, p, QStringLiteral("F3 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, file));
    BankLoaderWindow* w = testWindows().bankLoader.get();
    views.redrawnBanks.clear();
    notices.answers = {platform::UserNotice::Ok};
    QTest::mouseClick(w->loadAllButton(), Qt::LeftButton);
    EXPECT_EQ(notices.questions,
              QStringList{"Load \"Bank file.syx\" into the user banks?\nIt replaces 10 programs of USER 3 and the play lists."});
    ASSERT_GE(midi.sent().size(), 1);
    // The play list is the first message sent, ahead of any program dump.
    EXPECT_EQ(midi.sent()[0], playList(3)) << "the play list goes to the instrument unchanged";
    EXPECT_EQ(testCore().editSession.playLists()[0].bankAt(0), 3) << "and into the editor's play lists";
    EXPECT_EQ(dumpsQueued().size(), 10) << "factory banks of the file are not loaded by Load All";
    EXPECT_EQ(views.redrawnBanks, QList<int>{2}) << "only the user bank that took programs changed";
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(2, 9)->nameBytes()).trimmed(), "U3 9");
    // The factory bank's slot keeps the fixture's program.
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(6, 9)->nameBytes()).trimmed(), "OLD 6/9");
    EXPECT_NE(testWindows().bankTransmit.get(), nullptr);
}

// A file of factory banks and a play list: "Load All" loads no program, and it and "Play List"
// replace the play lists, which the quit writes into vir2k.dat, only once the user agrees. Cancel
// leaves the play lists as they were and sends nothing; OK takes the file's play list and sends
// it to the instrument unchanged.
TEST_F(BankLoader, LoadAllAndPlayListAskBeforeTheyReplaceThePlayLists)
{
    // Both buttons are tried, each first with Cancel and then with OK.
    const std::pair<const char*, std::function<QPushButton*(BankLoaderWindow*)>> buttons[] = {
        {"Load All", [](BankLoaderWindow* w) { return w->loadAllButton(); }},
        {"Play List", [](BankLoaderWindow* w) { return w->playListButton(); }},
    };
    for (const auto& [name, button] : buttons) {
        for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
            SCOPED_TRACE(std::string(name) + " " + buttonText(answer));
            // The play lists are emptied before each pass, so an earlier OK leaves nothing behind
            // for the next pass.
            for (auto& list : testCore().editSession.playLists())
                list.clear();
            const QByteArray listsBefore = MidiTraffic::sessionPlayListDump(testCore().editSession);
            ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName,
                                                        dump(4, 0, "F1") + playList(2)));
            // Traffic left from opening the loader is flushed and dropped, so `midi.sent()` and
            // `sim.received` below hold only what the press sent.
            midi.flush();
            midi.clear();
            sim.received.clear();
            notices.questions.clear();
            notices.answers = {answer};
            QTest::mouseClick(button(testWindows().bankLoader.get()), Qt::LeftButton);
            EXPECT_EQ(notices.questions, QStringList{"Load \"Bank file.syx\"?\nIt replaces the play lists."});
            const bool ok = answer == platform::UserNotice::Ok;
            const QList<QByteArray> sent = ok ? QList<QByteArray>{playList(2)} : QList<QByteArray>{};
            midi.flush();
            EXPECT_EQ(midi.sent(), sent);
            // waitFor gives the simulator time to receive what was sent; on Cancel the received
            // list must end up empty.
            EXPECT_TRUE(waitFor([&] { return sim.received == sent; }));
            EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession) == playList(2), ok);
            EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession) == listsBefore, !ok);
            EXPECT_TRUE(dumpsQueued().isEmpty()) << "no program of a factory bank";
            EXPECT_EQ(testWindows().bankTransmit.get(), nullptr);
            EXPECT_TRUE(notices.notices.isEmpty());
            // The loader is destroyed so the next pass opens a fresh one.
            testWindows().bankLoader.destroy();
        }
    }
}

// A play-list message that is not a whole 325-byte message of data bytes is damaged: with a
// status byte among its entries wherever the byte is, of another length, or cut short. "Load
// All" asks about the programs alone, loads them, tells that the play lists kept their entries,
// and the instrument receives the program dumps and nothing else. "Play List" offers nothing.
TEST_F(BankLoader, ADamagedPlayListIsNeitherTakenNorSent)
{
    const QByteArray head = bytesFromHex("F0 01 2C 5C");
    const QByteArray f7(1, char(0xF7));
    // Inserting an F0 before index 100 makes the message 326 bytes long, with a status byte among
    // the entries.
    QByteArray insertedF0 = playList(5);
    insertedF0.insert(100, char(0xF0));
    // The cases put a status byte (0x80 and above) at various entry positions, give lengths other
    // than 325, or leave out the closing F7. For example, head + 320 fill bytes is 324 bytes with
    // no F7, and head + 319 fill bytes + F7 is 324 bytes with one.
    struct Case {
        const char* what;
        QByteArray list; // the file's play-list message, behind three program dumps
    } const cases[] = {
        {"the first bank is 80", damagedPlayList(5, 4, 0x80)},
        {"a program is a note-on status", damagedPlayList(5, 101, 0x90)},
        {"an entry is a clock byte", damagedPlayList(5, 175, 0xF8)},
        {"a bank is F0", damagedPlayList(5, 244, 0xF0)},
        {"the last program is 150", damagedPlayList(5, 323, 150)},
        {"an entry is FF", damagedPlayList(5, 250, 0xFF)},
        {"an entry is F7", damagedPlayList(5, 100, 0xF7)},
        {"an F0 among the entries", insertedF0},
        {"cut short at the file's end", playList(5).left(200)},
        {"cut short right behind its command", head},
        {"cut short at the file's end 324 bytes long", head + QByteArray(320, char(5))},
        {"cut short at the file's end 325 bytes long", head + QByteArray(321, char(5))},
        {"324 bytes", head + QByteArray(319, char(5)) + f7},
        {"326 bytes", head + QByteArray(321, char(5)) + f7},
        {"330 bytes", head + QByteArray(325, char(5)) + f7},
        {"no entries", head + f7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every play list gets the same entry set here, so the lists differ from the file's fill
        // of 5 and a replaced list would show.
        for (auto& list : testCore().editSession.playLists())
            list.setEntry(7, 3, 8);
        const QByteArray listsBefore = MidiTraffic::sessionPlayListDump(testCore().editSession);
        QList<QByteArray> dumps;
        for (int p = 0; p < 3; ++p)
            dumps << dump(1, p, QStringLiteral("FILE U2 %1").arg(p));
        ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName,
                                                    dumps.join() + c.list));
        BankLoaderWindow* w = testWindows().bankLoader.get();
        // The damaged list does not hide the programs: the summary still shows U-2 with 3.
        EXPECT_EQ(column(w->programList(), 1), (QStringList{"Content:", "", "Bank U-2    3"}));
        EXPECT_FALSE(w->playListButton()->isVisible());
        midi.flush();
        midi.clear();
        sim.received.clear();
        notices.questions.clear();
        notices.notices.clear();
        notices.answers = {platform::UserNotice::Ok};
        // The Play List button is hidden, so its handler is called directly; it finds no play list
        // to ask about.
        w->playListPressed();
        EXPECT_TRUE(notices.questions.isEmpty()) << "no play list to ask about";

        QTest::mouseClick(w->loadAllButton(), Qt::LeftButton);
        // Load All's question names the programs and not the play lists.
        EXPECT_EQ(notices.questions, QStringList{"Load \"Bank file.syx\" into the user banks?\nIt replaces 3 programs of USER 2."});
        EXPECT_EQ(notices.notices, QStringList{"\"Bank file.syx\" holds a damaged play list: the play lists kept their "
                                               "entries, and only the programs were loaded. To replace the play lists "
                                               "too, load an undamaged copy of the file."});
        ASSERT_NE(testWindows().bankTransmit.get(), nullptr);
        speed = 200;
        QTest::mouseClick(testWindows().bankTransmit.get()->startButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return testWindows().bankTransmit.get()->startButton()->isEnabled(); }, 20000));
        midi.flush();
        EXPECT_TRUE(waitFor([&] { return sim.received == dumps; })) << "the program dumps, whole, and nothing else";
        EXPECT_EQ(midi.sent(), dumps);
        // The play lists still hold the entry set at the start of the case.
        EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), listsBefore);
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(1, 2)->nameBytes()).trimmed(), "FILE U2 2");
        testWindows().bankTransmit.destroy();
        testWindows().bankLoader.destroy();
        // speed goes back to 1 before the next case.
        speed = 1;
    }

    // A file whose only content "Load All" could take is a damaged play list: nothing is loaded,
    // and the user is told why.
    QByteArray factoryBank;
    // A whole factory bank, which Load All never loads, with each damaged list placed behind it.
    for (int p = 0; p < 99; ++p)
        factoryBank += dump(5, p, QStringLiteral("F2 %1").arg(p));
    // Taken once, because the second loop expects the play lists never to change.
    const QByteArray listsBefore = MidiTraffic::sessionPlayListDump(testCore().editSession);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName,
                                                    factoryBank + c.list));
        midi.flush();
        midi.clear();
        sim.received.clear();
        notices.questions.clear();
        notices.notices.clear();
        // In this loop Load All only tells the user why; it asks nothing.
        QTest::mouseClick(testWindows().bankLoader.get()->loadAllButton(), Qt::LeftButton);
        EXPECT_TRUE(notices.questions.isEmpty());
        EXPECT_EQ(notices.notices,
                  QStringList{"Nothing was loaded: \"Bank file.syx\" holds no programs of the user banks and only a "
                              "damaged play list, and \"Load All\" never loads factory banks. To replace the play "
                              "lists, load an undamaged copy of the file; to load a factory bank of the file, choose it "
                              "under \"Bank data:\", then the user bank it replaces under \"Load to:\"."});
        EXPECT_EQ(testWindows().bankTransmit.get(), nullptr);
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), listsBefore);
        testWindows().bankLoader.destroy();
    }
}

// A file of factory banks alone gives "Load All" nothing it may load: the user is told why and
// how such a bank is loaded, and nothing is asked, replaced or sent.
TEST_F(BankLoader, LoadAllWithNothingItMayLoadSaysWhyAndHowToLoadAFactoryBank)
{
    QByteArray file;
    for (int p = 0; p < 99; ++p)
        file += dump(5, p, QStringLiteral("F2 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, file));
    const QByteArray listsBefore = MidiTraffic::sessionPlayListDump(testCore().editSession);
    midi.flush();
    midi.clear();
    QTest::mouseClick(testWindows().bankLoader.get()->loadAllButton(), Qt::LeftButton);
    EXPECT_EQ(notices.notices,
              QStringList{"Nothing was loaded: \"Bank file.syx\" holds no programs of the user banks and no play list, "
                          "and \"Load All\" never loads factory banks. To load a factory bank of the file, choose it "
                          "under \"Bank data:\", then the user bank it replaces under \"Load to:\"."});
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(dumpsQueued().isEmpty());
    EXPECT_EQ(testWindows().bankTransmit.get(), nullptr);
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), listsBefore);
    // Bank 5 (F-2) keeps the fixture's programs at its first, middle and last slots.
    for (int p : {0, 50, 98})
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(5, p)->nameBytes()).trimmed(),
                  QStringLiteral("OLD 5/%1").arg(p));
}

// "Load to:" and "Load All" replace user banks, which the quit writes into vir2k.dat, only once
// the user agrees to the question naming them: Cancel replaces no bank, sends nothing (the play
// list neither) and opens no transmit window.
TEST_F(BankLoader, LoadsIntoTheUserBanksAskFirstNamingTheBanks)
{
    // A play list filled with 4, then all 99 programs of banks 0, 1 and 3.
    QByteArray file = playList(4);
    for (int b : {0, 1, 3})
        for (int p = 0; p < 99; ++p)
            file += dump(b, p, QStringLiteral("FILE %1/%2").arg(b).arg(p));
    struct Case {
        const char* what;
        std::function<void(BankLoaderWindow*)> press;
        QString question;
        QList<int> replaced; // the user banks the file's programs go into on OK
        bool playList;
    };
    // Load to: lists bank 1 (U-2) and loads it into bank 2 (U-3). Load All takes banks 0, 1 and 3
    // together with the play list. All 99 programs of each bank go, so each question says "all
    // programs".
    const Case cases[] = {
        {"Load to: Bank U-3, U-2 listed",
         [](BankLoaderWindow* w) {
             QTest::mouseClick(w->listButton(1), Qt::LeftButton);
             QTest::mouseClick(w->loadButton(2), Qt::LeftButton);
         },
         "Load \"Bank file.syx\" into the user banks?\nIt replaces all programs of USER 3.", {2}, false},
        {"Load All", [](BankLoaderWindow* w) { QTest::mouseClick(w->loadAllButton(), Qt::LeftButton); },
         "Load \"Bank file.syx\" into the user banks?\nIt replaces all programs of USER 1, USER 2 and USER 4, and the play "
         "lists.",
         {0, 1, 3}, true},
    };
    for (const Case& c : cases) {
        for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
            SCOPED_TRACE(std::string(c.what) + " " + buttonText(answer));
            QList<QByteArray> before;
            // Slot 50 of each user bank is remembered, to tell afterwards which banks were
            // replaced.
            for (int b = 0; b < 4; ++b)
                before << slot(b, 50);
            ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, file));
            // The queue is cleared so that dumpsQueued counts only this press: 99 per replaced
            // bank on OK, none on Cancel.
            testCore().midi.transfer().sendQueue().clear();
            midi.flush();
            midi.clear();
            sim.received.clear();
            notices.questions.clear();
            notices.answers = {answer};
            c.press(testWindows().bankLoader.get());
            EXPECT_EQ(notices.questions, QStringList{c.question});
            const bool ok = answer == platform::UserNotice::Ok;
            for (int b = 0; b < 4; ++b)
                EXPECT_EQ(slot(b, 50) == before[b], !(ok && c.replaced.contains(b))) << "bank " << b;
            EXPECT_EQ(testWindows().bankTransmit.get() != nullptr, ok);
            EXPECT_EQ(dumpsQueued().size(), ok ? 99 * c.replaced.size() : 0);
            const QList<QByteArray> playListSent = ok && c.playList ? QList<QByteArray>{playList(4)} : QList<QByteArray>{};
            midi.flush();
            EXPECT_EQ(midi.sent(), playListSent);
            EXPECT_TRUE(waitFor([&] { return sim.received == playListSent; }));
            testWindows().bankTransmit.destroy();
            testWindows().bankLoader.destroy();
            // Every user slot gets its old program back, so the next pass compares against the
            // same `before`.
            for (int b = 0; b < 4; ++b)
                for (int p = 0; p < 99; ++p)
                    putOldProgram(b, p);
        }
    }
}

// The list's rows are 18 pixels high on screen, the list's font whole within them: a selected
// row's highlight is 18 pixels tall and begins where the rows above it end.
TEST_F(BankLoader, TheListsRowsAreEighteenPixelsHigh)
{
    QByteArray file;
    for (int p = 0; p < 99; ++p)
        file += dump(0, p, QStringLiteral("U1 %1").arg(p));
    ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, file));
    BankLoaderWindow* w = testWindows().bankLoader.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Listing bank 0 fills the list, and row 2 is then made current.
    QTest::mouseClick(w->listButton(0), Qt::LeftButton);
    QTreeWidget* list = w->programList();
    ASSERT_LE(QFontMetrics(list->font()).height(), 18) << "the font fits an 18-pixel row";
    list->setCurrentItem(list->topLevelItem(2));
    // Waits until the screen shows the list as it is now before its pixels are read.
    ASSERT_TRUE(screenCaughtUp(list->viewport()));
    const QImage picture = screenPixels(list->viewport());
    // Down the number column, right of its text: black but for the selected row's highlight.
    const int x = 46;
    QList<int> lit;
    // Collects each y at which the pixel in column 46 is not black.
    for (int y = 0; y < picture.height(); ++y)
        if (picture.pixelColor(x, y) != QColor(Qt::black))
            lit << y;
    ASSERT_FALSE(lit.isEmpty());
    // Row 2 starts at 2 × 18 = 36, and its highlight covers 36 to 53: 18 lit pixels with no gap.
    EXPECT_EQ(lit.first(), 2 * 18) << "two rows of 18 pixels above it";
    EXPECT_EQ(lit.size(), 18);
    EXPECT_EQ(lit.last() - lit.first() + 1, 18);
}

// The loader closes, and is gone with the file's data, by its Close button, by Return (Close is
// the default button), by Escape and by its close box.
TEST_F(BankLoader, CloseButtonReturnEscapeAndCloseBoxCloseIt)
{
    // Four ways to close the loader; each pass opens a fresh loader first.
    const std::pair<const char*, std::function<void(BankLoaderWindow*)>> ways[] = {
        {"Close", [](BankLoaderWindow* w) { QTest::mouseClick(w->closeButton(), Qt::LeftButton); }},
        {"Return", [](BankLoaderWindow* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Escape", [](BankLoaderWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](BankLoaderWindow* w) { w->windowHandle()->close(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(BankLoaderWindow::loadSysexFile(testWindows().bankLoader, testCore().notices, LoadedFileName, dump(0, 0, "ONE")));
        // The QPointer turns null once the window is deleted, which is how the wait below tells
        // that it is gone.
        QPointer<BankLoaderWindow> w = testWindows().bankLoader.get();
        ASSERT_TRUE(w && QTest::qWaitForWindowExposed(w));
        closeIt(w);
        // Waits up to 5 s for the window to be deleted, not just hidden.
        EXPECT_TRUE(waitFor([&w] { return !w; }, 5000)) << "still open: " << (w && w->isVisible());
        // On success `w` is null and this deletes nothing; if the wait failed, it deletes the
        // window that is still open.
        delete w;
    }
}

} // namespace
