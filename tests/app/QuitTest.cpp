#include "ApplicationRun.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/ui/PhantomBankWindow.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/DialogNotice.h"
#include "editor/EditorWindow.h"
#include "files/DataFiles.h"
#include "files/PreferenceFiles.h"
#include "model/Library.h"
#include "generator/ui/GeneratorPane.h"
#include "protocol/SysexProtocol.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"
#include "transfer/ui/BankLoaderWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "ui/DesktopDrop.h"
#include "ui/ModalAnswerer.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace {

// The application's own run, quit as the user quits it.
class QuitTest : public ApplicationRunTest {};

// Quit from the File menu, answered "Yes", with tool windows open: every save runs once, the
// list of phantom bank files among them, and the event loop ends, whatever is open.
TEST_F(QuitTest, AConfirmedQuitEndsTheRunWhateverIsOpen)
{
    struct Case {
        QString name;
        QStringList menus;
    };
    const QStringList every = {"SnapShotViewSnapShots", "FilePhantomBanks", "OptionsXYPad", "MidiGlobalSettings",
                               "OptionsPiano", "TemplatesSequencer", "TemplatesFilter",
                               "FileBankManagerLibrarian", "MidiSetup", "SoundGeneratorsPatchMaker",
                               "FilePreferences", "HelpAbout"};
    std::vector<Case> cases = {{"nothing but the editor", {}}};
    for (const QString& m : every)
        cases.push_back({m, {m}});
    cases.push_back({"Phantom and Snapshots", {"FilePhantomBanks", "SnapShotViewSnapShots"}});
    cases.push_back({"every tool window", every});

    const QString bankFile = appPath("phantom bank.p_2b");
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        const bool phantom = c.menus.contains("FilePhantomBanks");
        ModalAnswerer answers;
        QStringList openAtQuit;
        int quitSaves = 0;
        const int code = runApplication([&] {
            for (const QString& m : c.menus)
                runMenu(m);
            if (phantom)
                windows().phantomBanks.get()->phantoms().recordPath(bankFile, 4);
            // A save added to the run's quit saves (the editor window was handed them).
            ASSERT_TRUE(windows().editor.get()->quitSaves());
            windows().editor.get()->quitSaves()->add("probe", [&quitSaves](QString*) { return ++quitSaves > 0; });
            openAtQuit = visibleWindows();
            ASSERT_EQ(openAtQuit.size(), c.menus.size() + 1);
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0) << "open at quit: " << qPrintable(openAtQuit.join(", ")) << "; still open: "
                           << qPrintable(stillOpen.join(", "));
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(quitSaves, 1);
        for (const char* file : {"vir2k.dat", "vir2factory.dat", "vir2pro.ini"})
            EXPECT_TRUE(QFileInfo::exists(appPath(file))) << file;
        if (phantom) {
            EXPECT_EQ(readFile(appPath("vir2phan.ini")), bankFile.toLocal8Bit() + '\n');
        }
        clearFolder(platform::appFolder());
    }
}

// Quit with the genetics pane on screen: answered No, the pane is back; File › Quit answered
// Yes then ends the run, the pane out of sight while the question is asked.
TEST_F(QuitTest, AQuitFromTheGeneticsPaneEndsTheRun)
{
    ModalAnswerer answers;
    QList<bool> shownWhileAsked;
    bool backAfterNo = false;
    const int code = runApplication([&] {
        runMenu("SoundGeneratorsProgramGenetics");
        QWidget* genetics = windows().editor.get()->builtGeneratorPane();
        ASSERT_TRUE(genetics && genetics->isVisible());
        const auto answer = [&](const QString& button) {
            answers.handleModal([&shownWhileAsked, genetics, button](QWidget* box) {
                shownWhileAsked << genetics->isVisible();
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (b->text() == button)
                        b->click();
            });
        };
        answer(QStringLiteral("&No"));
        runMenu("FileQuit");
        backAfterNo = genetics->isVisible() && !running_->run.quitting();
        answer(QStringLiteral("&Yes"));
        runMenu("FileQuit");
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(shownWhileAsked, (QList<bool>{false, false}));
    EXPECT_TRUE(backAfterNo);
    clearFolder(platform::appFolder());
}

// The list of phantom bank files comes back from a quit as it was read: every line of a list
// longer than the window's 99 rows, a path that is not UTF-8, and the path of a bank whose file
// could not be found when the window opened on it.
TEST_F(QuitTest, ThePhantomBankListComesBackFromAQuitAsItWasRead)
{
    QByteArray list = appPath("unplugged/bank.p_2b").toUtf8() + "\n/media/disk/b\xE4nke/gro\xDF.p_2b\n";
    for (int i = 0; i < 110; ++i)
        list += "/media/disk/bank " + QByteArray::number(i) + ".p_2b\n";
    writeFile(appPath("vir2phan.ini"), list);
    ModalAnswerer answers;
    const int code = runApplication([&] {
        runMenu("FilePhantomBanks");
        answers.clickButton("&Yes");
        runMenu("FileQuit");
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(appPath("vir2phan.ini")), list);
    ASSERT_EQ(notice.notices.size(), 2) << qPrintable(notice.notices.join("\n"));
    EXPECT_TRUE(notice.notices[0].contains(QStringLiteral("lists 112 bank files")));
    EXPECT_TRUE(notice.notices[1].startsWith(QStringLiteral("Cannot locate file: \n") + appPath("unplugged/bank.p_2b")));
}

// A file of the data folder that does not hold what its reader takes whole is told when it is
// read, and a confirmed quit keeps it as a backup before it writes the file anew: bank data that
// only runs on to the length of four banks, play lists whose markers are gone, a template file
// too short to hold a template, bytes before a template or library file's start marker, entries
// of the library or a template file whose first byte is 255 (the number of them told; the quit
// writes back the other entries, none of them in their place); and the preference files of the
// generator and the pad that cannot be read.
TEST_F(QuitTest, DamagedFilesAreToldAndKeptByTheQuit)
{
    const QByteArray banks = DataFiles::builtInFactoryContent();
    const QByteArray listsFrame = banks.mid(DataFiles::AllBanksFileBytes - 346);
    QByteArray record(1024, '\x11');
    record.replace(378, 8, "Template");
    const QByteArray seq = "Vir2SeqTempl>" + record + "<Vir2SeqTempl";
    const QByteArray library = "Vuzez12 Libr>" + record + "<Vuzez12 Libr";
    // Two entries (categories 17 and 18, in the library's order) and damaged entries among them.
    const QByteArray second(1024, '\x12');
    QByteArray lost(1024, '\x13');
    lost[0] = char(255);
    const QByteArray oneLost = record + lost + second;
    const QByteArray threeLost = lost + record + lost + second + lost;
    const QByteArray good = record + second;
    const auto lib = [](const QByteArray& entries) { return "Vuzez12 Libr>" + entries + "<Vuzez12 Libr"; };
    const auto sequencer = [](const QByteArray& entries) { return "Vir2SeqTempl>" + entries + "<Vir2SeqTempl"; };
    const auto filter = [](const QByteArray& entries) { return "Vir2FltTempl>" + entries + "<Vir2FltTempl"; };
    const struct Case {
        const char* what;
        const char* file;
        QByteArray content;
        const char* menu; // opens the window that reads the file; nullptr: read at start-up
        const char* told;
        bool preference = false; // in the preference folder, not the data folder
        QByteArray written = {}; // what the quit writes in the file's place, when it is known
    } cases[] = {
        {"359 bytes cut out of the user banks", "vir2k.dat", banks.left(200000) + banks.mid(200359), nullptr,
         "\"vir2k.dat\" is damaged: its bank data"},
        {"the play lists without their markers", "vir2k.dat", banks.left(DataFiles::AllBanksFileBytes - 346)
             + listsFrame.mid(13, 320), nullptr, "\"vir2k.dat\" is damaged: its play lists are incomplete"},
        {"a template file of 40 bytes", "Rur2izavod.ini", QByteArray(40, 'j'), "TemplatesSequencer",
         "\"Rur2izavod.ini\" is damaged"},
        {"bytes before a template file's start marker", "Rur2izavod.ini", "leading bytes" + seq, "TemplatesSequencer",
         "\"Rur2izavod.ini\" is damaged"},
        {"bytes before the library file's start marker", "Vir2lib.ini", "leading bytes" + library,
         "FileBankManagerLibrarian", "\"Vir2lib.ini\" is damaged"},
        {"a generator settings file of 50 bytes", "soundGen.prfn", QByteArray(50, '\x01'),
         "SoundGeneratorsProgramGenetics", "\"soundGen.prfn\" could not be read", true},
        {"a morpher settings file of 2099 bytes", "soundMorph.prfn", QByteArray(2099, '\x01'), "SoundGeneratorsMorpher",
         "\"soundMorph.prfn\" could not be read", true},
        {"a pad file of 99 bytes", "soundPad.prfn", QByteArray(99, '\x02'), "OptionsXYPad",
         "\"soundPad.prfn\" could not be read", true},
        {"a damaged entry among the library's programs", "Vir2lib.ini", lib(oneLost), "FileBankManagerLibrarian",
         "The library file \"Vir2lib.ini\" is damaged: 1 entry could not be read. It will be kept as", false, lib(good)},
        {"damaged entries among the library's programs", "Vir2lib.ini", lib(threeLost), "FileBankManagerLibrarian",
         "The library file \"Vir2lib.ini\" is damaged: 3 entries could not be read. It will be kept as", false,
         lib(good)},
        {"a damaged entry among sequencer templates", "Rur2izavod.ini", sequencer(oneLost), "TemplatesSequencer",
         "The template file \"Rur2izavod.ini\" is damaged: 1 entry could not be read. It will be kept as", false,
         sequencer(good)},
        {"damaged entries among sequencer templates", "Rur2izavod.ini", sequencer(threeLost), "TemplatesSequencer",
         "The template file \"Rur2izavod.ini\" is damaged: 3 entries could not be read. It will be kept as", false,
         sequencer(good)},
        {"a damaged entry among filter templates", "Vir2fltlib.ini", filter(oneLost), "TemplatesFilter",
         "The template file \"Vir2fltlib.ini\" is damaged: 1 entry could not be read. It will be kept as", false,
         filter(good)},
        {"damaged entries among filter templates", "Vir2fltlib.ini", filter(threeLost), "TemplatesFilter",
         "The template file \"Vir2fltlib.ini\" is damaged: 3 entries could not be read. It will be kept as", false,
         filter(good)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolder(platform::appFolder());
        QDir(PreferenceFiles::folderPath()).removeRecursively();
        notice.notices.clear();
        const QString path = c.preference ? PreferenceFiles::folderPath() + QLatin1String(c.file)
                                          : appPath(QString::fromLatin1(c.file));
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, c.content);
        ModalAnswerer answers;
        const int code = runApplication([&] {
            if (c.menu)
                runMenu(QString::fromLatin1(c.menu));
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(notice.notices.filter(QString::fromLatin1(c.told)).size(), 1) << qPrintable(notice.notices.join("\n"));
        EXPECT_EQ(readFile(path + ".bak"), c.content);
        EXPECT_NE(readFile(path), c.content);
        if (!c.written.isEmpty()) {
            EXPECT_EQ(readFile(path), c.written);
        }
    }
    clearFolder(platform::appFolder());
    QDir(PreferenceFiles::folderPath()).removeRecursively();
}

// "Load All Vir 2 Data" replaces the four user banks, which the quit writes into vir2k.dat, only
// once the user agrees: Cancel leaves the banks, and so the file after the quit, as they were.
TEST_F(QuitTest, LoadAllReplacesTheUserBanksOnlyOnceTheUserAgrees)
{
    const QByteArray stored = DataFiles::builtInFactoryContent();
    const qsizetype slot = stored.indexOf(DataFiles::DataStart) + qsizetype(sizeof(DataFiles::DataStart) - 1)
                           + qsizetype(2 * 99 + 7) * 1024; // U3 P 08
    QByteArray loaded = stored;
    loaded.replace(slot + 378, 20, QByteArray("FROM THE FILE").leftJustified(20, ' '));
    ASSERT_NE(loaded, stored);
    const QString file = appPath("elsewhere/all.p_2l");
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(answer);
        clearFolder(platform::appFolder());
        writeFile(appPath("vir2k.dat"), stored);
        writeFile(file, loaded);
        notice.questions.clear();
        notice.answers = {answer};
        ModalAnswerer answers;
        const int code = runApplication([&] {
            answers.chooseFile(file);
            runMenu("FileLoadAllVir2Data");
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(notice.questions,
                  QStringList{"Load \"all.p_2l\" into the user banks?\nIt replaces all programs of USER 1 to USER 4."});
        EXPECT_EQ(readFile(appPath("vir2k.dat")), answer == platform::UserNotice::Ok ? loaded : stored);
    }
    clearFolder(platform::appFolder());
}

// A library file of five programs with zero bytes behind its end, dropped on the bank manager's
// library grid: the five programs are filed (the category on show lists them, nothing else) and
// nothing is said; the quit writes the five into "Vir2lib.ini", and nothing of the bytes behind.
TEST_F(QuitTest, BytesBehindADroppedLibraryFilesEndAreNeitherFiledNorWritten)
{
    QByteArray records;
    QStringList names;
    for (int i = 1; i <= 5; ++i) {
        Program p;
        p.initialise();
        p.setName(QStringLiteral("Filed %1").arg(i));
        p.setCategory(0);
        records += p.record();
        names << QStringLiteral("Filed %1").arg(i);
    }
    const QByteArray library = DataFiles::LibraryStart + records + DataFiles::LibraryEnd;
    const QString file = appPath("elsewhere/five.p_2l");
    for (const qsizetype behind : {qsizetype(3000), qsizetype(50) * 1024 * 1024}) {
        SCOPED_TRACE(behind);
        clearFolder(platform::appFolder());
        writeFile(file, library + QByteArray(behind, '\0'));
        notice.notices.clear();
        ModalAnswerer answers;
        QStringList rows;
        int filed = -1;
        const int code = runApplication([&] {
            runMenu("FileBankManagerLibrarian");
            LibraryPane& pane = windows().bankManager.get()->libraryPane();
            BankManagerGrid* grid = pane.grid();
            ASSERT_EQ(running_->library.shownCategory(), 0);
            EXPECT_TRUE(dropFiles(grid, grid->rect().center(), {file}));
            QCoreApplication::processEvents();
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << grid->cellText(r, 1).trimmed();
            filed = 0;
            for (int c = 0; c < Library::CategoryRows; ++c)
                filed += running_->library.count(c);
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(rows, names);
        EXPECT_EQ(filed, 5);
        EXPECT_EQ(notice.notices, QStringList());
        EXPECT_EQ(readFile(appPath("Vir2lib.ini")), library);
    }
    clearFolder(platform::appFolder());
}

// A program-bank file dropped on the bank manager's grid while it shows USER 1 replaces that bank,
// which the quit writes into vir2k.dat, only once the user agrees to the question its Load asks:
// Cancel leaves the bank, and so the file after the quit, as it was. A bank file without a
// program asks nothing: the user is told that it holds none, and the bank stays as it was.
TEST_F(QuitTest, ABankFileDroppedOnAUserBankReplacesItOnlyOnceTheUserAgrees)
{
    const QByteArray stored = DataFiles::builtInFactoryContent();
    const qsizetype u1 = stored.indexOf(DataFiles::DataStart) + qsizetype(sizeof(DataFiles::DataStart) - 1);
    std::vector<ProgramPtr> programs;
    QByteArray records;
    QByteArray editBuffers;
    QByteArray damaged;
    for (int s = 0; s < 99; ++s) {
        auto p = std::make_shared<Program>();
        p->initialise();
        p->setName(QStringLiteral("Dropped %1").arg(s));
        programs.push_back(p);
        records += p->record();
        editBuffers += protocol::SysexProtocol::editBufferDump(p->record());
        damaged += protocol::SysexProtocol::programDump(0, s, p->record()).left(600) + char(0xF7);
    }
    const QString question = QStringLiteral("Write/Replace Programs: \nU1 P 01  . . . U1 P 99\n in the Bank?");
    struct Case {
        const char* what;
        QByteArray content;
        platform::UserNotice::Answer answer;
        QStringList questions;
        QStringList notices;
        bool replaced;
    } const cases[] = {
        {"a bank, Cancel", DataFiles::bankFileOf(programs, 0), platform::UserNotice::Cancel, {question}, {}, false},
        {"a bank, OK", DataFiles::bankFileOf(programs, 0), platform::UserNotice::Ok, {question}, {}, true},
        {"99 edit-buffer dumps", editBuffers, platform::UserNotice::Ok, {},
         {"\"dropped.p_2b\" was not loaded: it holds only edit-buffer dumps (99): no programs to load into the bank."},
         false},
        {"99 empty messages", QByteArray("\xF0\xF7").repeated(99), platform::UserNotice::Ok, {},
         {"\"dropped.p_2b\" was not loaded: it holds no Vir 2 programs."}, false},
        {"99 program dumps cut short", damaged, platform::UserNotice::Ok, {},
         {"\"dropped.p_2b\" was not loaded: it holds only damaged program dumps (99). Load an undamaged copy of the "
          "bank file."},
         false},
    };
    const QString file = appPath("elsewhere/dropped.p_2b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolder(platform::appFolder());
        writeFile(appPath("vir2k.dat"), stored);
        writeFile(file, c.content);
        notice.questions.clear();
        notice.notices.clear();
        notice.answers = {c.answer};
        ModalAnswerer answers;
        QString row;
        const int code = runApplication([&] {
            runMenu("FileBankManagerLibrarian");
            BankManagerGrid* grid = windows().bankManager.get()->bankPane().grid();
            ASSERT_EQ(windows().bankManager.get()->bankPane().bankOnShow(), 0);
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            const QPoint at = grid->viewport()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &drop);
            row = grid->cellText(5, 1).trimmed();
            answers.clickButton("&Yes");
            runMenu("FileQuit");
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(notice.questions, c.questions);
        EXPECT_EQ(notice.notices, c.notices);
        EXPECT_EQ(row == "Dropped 5", c.replaced) << qPrintable(row);
        EXPECT_EQ(readFile(appPath("vir2k.dat")), c.replaced ? QByteArray(stored).replace(u1, records.size(), records) : stored);
    }
    clearFolder(platform::appFolder());
}

// The bank loader's "Load All" and "Play List" replace the play lists, which the quit writes into
// vir2k.dat, only once the user agrees to a question that names them, with the user banks the
// file fills: Cancel leaves the banks and the play lists, and so the file after the quit, as
// they were, also for a file of factory banks and a play list.
TEST_F(QuitTest, TheBankLoaderReplacesThePlayListsOnlyOnceTheUserAgrees)
{
    const QByteArray stored = DataFiles::builtInFactoryContent();
    const qsizetype u1 = stored.indexOf(DataFiles::DataStart) + qsizetype(sizeof(DataFiles::DataStart) - 1);
    const qsizetype lists = stored.indexOf(DataFiles::PlayListStart) + qsizetype(sizeof(DataFiles::PlayListStart) - 1);
    // Every entry of the file's play lists names U4 P 08: (bank, program) pairs in the SysEx
    // message, all banks then all programs of each list in vir2k.dat.
    QByteArray pairs;
    QByteArray block;
    for (int n = 0; n < 4; ++n) {
        pairs += QByteArray("\x03\x07").repeated(40);
        block += QByteArray(40, '\x03') + QByteArray(40, '\x07');
    }
    ASSERT_NE(stored.mid(lists, 320), block);
    const QByteArray playList = QByteArray("\xF0\x01\x2C\x5C") + pairs + char(0xF7);
    QByteArray userBanks;
    QByteArray records;
    QByteArray factoryBank;
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 99; ++p) {
            Program program;
            program.initialise();
            program.setName(QStringLiteral("Loaded %1/%2").arg(b).arg(p));
            records += program.record();
            userBanks += protocol::SysexProtocol::programDump(b, p, program.record());
            if (b == 0)
                factoryBank += protocol::SysexProtocol::programDump(5, p, program.record());
        }
    struct Case {
        const char* what;
        QByteArray content;
        const char* button;
        QString question;
        bool banks; // the user banks are replaced on OK
    } const cases[] = {
        {"the user banks and a play list", userBanks + playList, "Load All",
         "Load \"banks.syx\" into the user banks?\nIt replaces all programs of USER 1 to USER 4 and the play lists.",
         true},
        {"a factory bank and a play list", factoryBank + playList, "Load All",
         "Load \"banks.syx\"?\nIt replaces the play lists.", false},
        {"the play list alone", userBanks + playList, "Play List", "Load \"banks.syx\"?\nIt replaces the play lists.",
         false},
    };
    const QString file = appPath("elsewhere/banks.syx");
    for (const Case& c : cases) {
        for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
            SCOPED_TRACE(std::string(c.what) + " " + c.button + (answer == platform::UserNotice::Ok ? " OK" : " Cancel"));
            clearFolder(platform::appFolder());
            writeFile(appPath("vir2k.dat"), stored);
            writeFile(file, c.content);
            notice.questions.clear();
            notice.answers = {answer};
            ModalAnswerer answers;
            const int code = runApplication([&] {
                answers.chooseFile(file);
                runMenu("FileLoadSysexFile");
                ASSERT_TRUE(windows().bankLoader.get());
                BankLoaderWindow* loader = windows().bankLoader.get();
                QTest::mouseClick(QString(c.button) == "Play List" ? loader->playListButton() : loader->loadAllButton(),
                                  Qt::LeftButton);
                answers.clickButton("&Yes");
                runMenu("FileQuit");
            });
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(answers.allAnswered());
            EXPECT_EQ(notice.questions, QStringList{c.question});
            QByteArray expected = stored;
            if (answer == platform::UserNotice::Ok) {
                expected.replace(lists, block.size(), block);
                if (c.banks)
                    expected.replace(u1, records.size(), records);
            }
            EXPECT_EQ(readFile(appPath("vir2k.dat")), expected);
        }
    }
    clearFolder(platform::appFolder());
}

// A loaded file whose play list holds a status byte among its entries (a program number of 150):
// "Load All" asks about the file's programs alone and loads them, "Play List" is not offered,
// the instrument receives the program dumps and nothing else, and vir2k.dat after the quit holds
// the play lists as they were.
TEST_F(QuitTest, ADamagedPlayListIsNeitherKeptNorSent)
{
    const QByteArray stored = DataFiles::builtInFactoryContent();
    const qsizetype u1 = stored.indexOf(DataFiles::DataStart) + qsizetype(sizeof(DataFiles::DataStart) - 1);
    QByteArray playList = QByteArray("\xF0\x01\x2C\x5C") + QByteArray("\x03\x07").repeated(160) + char(0xF7);
    playList[323] = char(150);
    QList<QByteArray> dumps;
    QByteArray expected = stored;
    for (int p = 0; p < 3; ++p) {
        Program program;
        program.initialise();
        program.setName(QStringLiteral("Loaded U2 %1").arg(p));
        dumps << protocol::SysexProtocol::programDump(1, p, program.record());
        expected.replace(u1 + (99 + p) * 1024, 1024, program.record());
    }
    const QString file = appPath("elsewhere/banks.syx");
    writeFile(appPath("vir2k.dat"), stored);
    writeFile(file, dumps.join() + playList);
    notice.answers = {platform::UserNotice::Ok};
    ModalAnswerer answers;
    QList<QByteArray> received;
    bool playListOffered = true;
    const int code = runApplication([&] {
        auto& backend = static_cast<platform::InMemoryMidiBackend&>(running_->midi.client().backend());
        SimulatedInstrument sim(backend, running_->midi.client().clock());
        SimulatedInstrument::connectEditor(backend, {running_->midi, running_->editSession, running_->notices});
        answers.chooseFile(file);
        runMenu("FileLoadSysexFile");
        BankLoaderWindow* loader = windows().bankLoader.get();
        ASSERT_TRUE(loader);
        answers.driveItself(loader);
        playListOffered = loader->playListButton()->isVisible();
        sim.received.clear();
        QTest::mouseClick(loader->loadAllButton(), Qt::LeftButton);
        BankTransmitWindow* transmit = windows().bankTransmit.get();
        ASSERT_TRUE(transmit);
        answers.driveItself(transmit);
        QTest::mouseClick(transmit->startButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return transmit->startButton()->isEnabled(); }, GenerousWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return running_->midi.client().output().idle(); }, GenerousWaitMs));
        received = sim.received;
        answers.clickButton("&Yes");
        runMenu("FileQuit");
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(playListOffered);
    EXPECT_EQ(notice.questions, QStringList{"Load \"banks.syx\" into the user banks?\nIt replaces 3 programs of USER 2."});
    EXPECT_EQ(notice.notices, QStringList{"\"banks.syx\" holds a damaged play list: the play lists kept their entries, "
                                          "and only the programs were loaded. To replace the play lists too, load an "
                                          "undamaged copy of the file."});
    EXPECT_EQ(received, dumps) << "the program dumps, whole, and nothing else";
    EXPECT_EQ(readFile(appPath("vir2k.dat")), expected) << "the programs loaded, the play lists as they were";
    clearFolder(platform::appFolder());
}

// A file-size limit at quit: each write that runs into it fails and is told in the question
// whether to quit all the same (the list of phantom bank files among them); the editor is not
// killed by the limit's signal.
TEST_F(QuitTest, AFileSizeLimitAtQuitIsToldAndAskedAbout)
{
    std::signal(SIGXFSZ, SIG_DFL); // as a shell starts the editor
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    ModalAnswerer answers;
    const int code = runApplication([&] {
        runMenu("FilePhantomBanks");
        windows().phantomBanks.get()->phantoms().recordPath(appPath("phantom bank.p_2b"), 0);
        rlimit limit = saved;
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        answers.clickButton("&Yes"); // quit
        answers.clickButton("&Yes"); // ... although the files keep what they held
        runMenu("FileQuit");
        setrlimit(RLIMIT_FSIZE, &saved);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 2);
    for (const char* file : {"vir2k.dat", "vir2pro.ini", "vir2phan.ini"})
        EXPECT_TRUE(answers.seen()[1].contains(QStringLiteral("\"%1\": ").arg(file)))
            << file << " in: " << qPrintable(answers.seen()[1]);
    EXPECT_FALSE(QFileInfo::exists(appPath("vir2phan.ini")));
}

// A phantom bank changed since it was read is offered for saving when the editor quits, in the
// platform's question box: Yes writes it to its file before the run ends, No lets it go, and
// Cancel keeps the editor running with the change in hand and the file as it was.
TEST_F(QuitTest, AChangedPhantomBankIsOfferedForSavingAtQuit)
{
    const QString bankPath = appPath("banks/kept.p_2b");
    std::vector<ProgramPtr> stored;
    for (int i = 0; i < 99; ++i) {
        auto p = std::make_shared<Program>();
        p->initialise();
        p->setName(QStringLiteral("Stored %1").arg(i));
        stored.push_back(p);
    }
    const QByteArray original = DataFiles::bankFileOf(stored, 0);
    struct Case {
        const char* what;
        QStringList answers; // after the quit question's "&Yes"
        bool cancelledFirst;
        bool saved;
    };
    const Case cases[] = {
        {"Yes: saved, and told so", {"Yes", "&OK"}, false, true},
        {"No: the change goes with the run", {"No"}, false, false},
        {"Cancel, then No at the next quit", {"Cancel"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(bankPath, original);
        writeFile(appPath("vir2phan.ini"), bankPath.toUtf8() + '\n');
        DialogNotice dialogs;
        ModalAnswerer answers;
        QByteArray added;
        bool ranOnAfterCancel = false;
        const int code = runApplication([&] {
            running_->notices.setTarget(&dialogs); // the questions on screen
            runMenu("FilePhantomBanks");
            PhantomBankWindow* w = windows().phantomBanks.get();
            ASSERT_EQ(w->phantoms().programAt(0, 4)->nameBytes(), QByteArray("Stored 4            "));
            // "ADD CURRENT PROGRAM" into slot 5: a change the bank file does not hold.
            running_->editSession.buffer().setName(QStringLiteral("Added"));
            added = running_->editSession.buffer().record();
            w->phantoms().selectSlot(4);
            answers.clickButton("&OK"); // in place of "Stored 4"
            w->addButton()->click();
            answers.clickButton("&Yes");
            for (const QString& a : c.answers)
                answers.clickButton(a);
            runMenu("FileQuit");
            if (c.cancelledFirst) {
                ranOnAfterCancel = !running_->run.quitting() && w->isVisible();
                EXPECT_EQ(readFile(bankPath), original);
                EXPECT_EQ(w->phantoms().programAt(0, 4)->record(), added);
                answers.clickButton("&Yes");
                answers.clickButton("No");
                runMenu("FileQuit");
            }
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(answers.allAnswered());
        const QString question = QStringLiteral("Save changes in the bank kept.p_2b");
        EXPECT_EQ(answers.seen().filter(question).size(), c.cancelledFirst ? 2 : 1) << qPrintable(answers.seen().join("|"));
        // Asked in the platform's question box: no title, Yes, No and Cancel.
        for (const ModalAnswerer::BoxLook& look : answers.boxLooks()) {
            if (!look.text.startsWith(question))
                continue;
            EXPECT_EQ(look.title, QString());
            EXPECT_EQ(look.buttonSet(), (QStringList{"Cancel", "No", "Yes"}));
        }
        EXPECT_EQ(ranOnAfterCancel, c.cancelledFirst);
        std::vector<ProgramPtr> expected = stored;
        auto kept = std::make_shared<Program>();
        kept->setRecord(added);
        expected[4] = kept;
        EXPECT_EQ(readFile(bankPath), c.saved ? DataFiles::bankFileOf(expected, 0) : original);
        EXPECT_EQ(readFile(appPath("vir2phan.ini")), bankPath.toUtf8() + '\n');
        clearFolder(platform::appFolder());
    }
}

} // namespace
