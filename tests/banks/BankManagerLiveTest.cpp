// What the bank manager shows and plays while it stays the active window: whole banks loaded
// elsewhere reach its list at once, and typed keys play the computer-keyboard piano wherever the
// user clicked in it.
#include "BankManagerOpsFixture.h"
#include "files/DataFiles.h"
#include "files/FileDialogs.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "sim/SimulatedInstrument.h"
#include "transfer/BankLoaderData.h"
#include "ui/DrawnTexts.h"
#include "ui/TestWindows.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The bank manager, already the active window (so no activation redraws its list) and showing U3.
class BankManagerLive : public BankManagerOps {
protected:
    static constexpr int ShownBank = 2;

    BankManagerLive()
    {
        w->bankPane().bankButtonPressed(ShownBank);
        w->activateWindow();
        active = QTest::qWaitForWindowActive(w);
    }

    static std::vector<ProgramPtr> bankOf(const QByteArray& prefix, int category)
    {
        std::vector<ProgramPtr> programs;
        for (int s = 0; s < 99; ++s)
            programs.push_back(programOf(record(7000 + s, category, prefix + QByteArray::number(s))));
        return programs;
    }

    static QByteArray recordsOf(const std::vector<ProgramPtr>& programs)
    {
        QByteArray bytes;
        for (const ProgramPtr& p : programs)
            bytes += p->record();
        return bytes;
    }

    // The names the bank grid's rows really draw.
    QStringList drawnNames() const
    {
        QStringList names;
        for (const DrawnText& t : textsDrawnBy(w->bankPane().grid()->viewport()))
            names << t.text.trimmed();
        return names;
    }

    bool active = false;
    QTemporaryDir dir;
};

// Each road that replaces a whole bank while the bank manager shows it rewrites the names and
// categories of the list at once; a bank not on show leaves the list, and its pixels, as they were.
TEST_F(BankManagerLive, WholeBankLoadsRewriteTheListOfTheBankOnShow)
{
    ASSERT_TRUE(active);
    using Programs = std::vector<ProgramPtr>;
    EditSession& session = testCore().editSession;
    const QString bankFile = dir.filePath(QStringLiteral("bank.p_2b"));
    struct Case {
        const char* what;
        QByteArray prefix;
        int bank; // the bank the load replaces
        std::function<bool(const Programs&, int bank)> load;
    };
    const Case cases[] = {
        {"a bank file dropped on the editor's bank grid", "Dropped", ShownBank,
         [&](const Programs& programs, int bank) {
             QFile f(bankFile);
             if (!f.open(QIODevice::WriteOnly) || f.write(DataFiles::bankFileOf(programs, 0)) <= 0)
                 return false;
             f.close();
             return FileDialogs::loadDroppedFile(session, testCore().notices, bankFile,
                                                 FileDialogs::DropTarget::BankGrid, bank);
         }},
        {"a bank file loaded into the bank (Load Program Bank To)", "Loaded", ShownBank,
         [&](const Programs& programs, int bank) {
             return DataFiles::loadBankFile(session, bank, DataFiles::bankFileOf(programs, 0), nullptr);
         }},
        {"the four user banks of an all-banks load or a transmit", "AllData", ShownBank,
         [&](const Programs& programs, int bank) {
             QByteArray four;
             for (int b = 0; b < 4; ++b)
                 four += b == bank ? recordsOf(programs) : recordsOf(bankOf("Other", 1));
             return DataFiles::loadUserBanksData(session, four);
         }},
        {"the bank loader", "Loader", ShownBank,
         [&](const Programs& programs, int bank) {
             BankLoaderData data;
             data.read(DataFiles::splitSysexFile(DataFiles::bankFileOf(programs, bank)));
             return data.loadBank(testCore().midi, session, bank, bank) == 99;
         }},
        {"whole bank data (a factory reload)", "Factory", ShownBank,
         [&](const Programs& programs, int bank) {
             DataFiles::loadBankData(session, bank, recordsOf(programs));
             return true;
         }},
        {"another bank", "Elsewhere", ShownBank + 1,
         [&](const Programs& programs, int bank) {
             DataFiles::loadBankData(session, bank, recordsOf(programs));
             return true;
         }},
    };
    int category = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++category;
        const Programs programs = bankOf(c.prefix, category);
        const QString before = w->bankPane().grid()->cellText(2, 1);
        const QImage pixelsBefore = w->bankPane().grid()->grab().toImage();
        ASSERT_TRUE(c.load(programs, c.bank));
        const bool shown = c.bank == ShownBank;
        const QString name = QString::fromLatin1(c.prefix) + QStringLiteral("2");
        EXPECT_EQ(session.bankImage().slot(c.bank, 2)->record(), programs[2]->record());
        EXPECT_EQ(w->bankPane().grid()->cellText(2, 1).trimmed().toStdString(), (shown ? name : before.trimmed()).toStdString());
        if (shown) {
            EXPECT_EQ(w->bankPane().grid()->cellText(2, 2).toStdString(),
                      programs[2]->categoryName(session.categoryNames()).toStdString());
        }
        EXPECT_EQ(drawnNames().contains(name), shown);
        EXPECT_EQ(w->bankPane().grid()->grab().toImage() != pixelsBefore, shown);
        EXPECT_TRUE(w->isActiveWindow());
    }
}

// After a click on a bank row or a library row, every typed key the grid does not move with
// plays the computer-keyboard piano as it does with no control in focus: notes, the space bar's
// silence, and keys that send nothing; none moves the selection or chooses a program. The
// arrows still move the selection.
TEST_F(BankManagerLive, TypedKeysPlayAfterAClickInEitherGrid)
{
    ASSERT_TRUE(active);
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    SimulatedInstrument sim(midi.backend(), midi.clock());
    fillCategory(4, 6, "Lib");
    QByteArray silence;
    for (int channel = 0; channel < 16; ++channel)
        silence += QByteArray::fromHex(QByteArray::number(0xB0 + channel, 16) + "7b00");
    struct Key {
        char text;
        QByteArray sent; // what the instrument receives, messages back to back
    };
    struct Grid {
        BankManagerGrid* grid;
        QList<Key> keys; // a note key once only: its note may still sound afterwards
    };
    const Grid grids[] = {
        {w->bankPane().grid(),
         {{'z', QByteArray::fromHex("902464")}, {'s', QByteArray::fromHex("902564")}, {' ', silence}, {'7', {}}, {'f', {}}}},
        {w->libraryPane().grid(),
         {{'x', QByteArray::fromHex("902664")}, {'m', QByteArray::fromHex("902f64")}, {' ', silence}, {'2', {}}, {'q', {}}}},
    };
    for (const Grid& g : grids) {
        BankManagerGrid* grid = g.grid;
        SCOPED_TRACE(grid->objectName().toStdString());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(3, 1)).center());
        ASSERT_TRUE(grid->hasFocus());
        ASSERT_EQ(grid->firstSelectedRow(), 3);
        for (const Key& k : g.keys) {
            SCOPED_TRACE(std::string(1, k.text));
            midi.flush();
            sim.received.clear();
            QTest::keyClick(grid, k.text);
            midi.flush();
            QByteArray received;
            for (const QByteArray& m : sim.received) {
                const int status = static_cast<unsigned char>(m.at(0)) & 0xF0;
                if (status != 0x80) // the release watch ends each note in its own time
                    received += m;
            }
            EXPECT_EQ(received.toHex(' ').toStdString(), k.sent.toHex(' ').toStdString());
            EXPECT_EQ(grid->firstSelectedRow(), 3);
        }
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->firstSelectedRow(), 4);
    }
}

} // namespace
