/*
 * Runs the editor's real menu commands, drop targets and static dialog helpers through Qt file
 * dialogs answered by a ModalAnswerer, as a user typing a file name would. The fixture seeds all
 * eight banks with distinct records, installs the file commands with the temporary folder as the
 * last folder, and sends notices to a recorder. A test queues type() or cancel() before run() or a
 * helper call, and each dialog met is logged in order, so its title, filters, folder and mode can
 * be checked. Tests then compare the written files, bank records, edit buffer, questions and
 * notices.
 */
#include "RecordingNotice.h"
#include "FreshCore.h"
#include "../../editor/panels/StripFixture.h"
#include "TestLibrary.h"
#include "banks/ui/BankGridsPanel.h"
#include "model/EditSession.h"
#include "model/Snapshots.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TypedFileCommands.h"
#include "files/DataFiles.h"
#include "files/ui/FileCommands.h"
#include "files/ui/QtFileChooser.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>

#include <optional>

namespace {
// Builds 1024 bytes of 7-bit values from (i*11 + seed) & 0x7F, e.g. byte 1 is 11 for seed 0, then
// overwrites byte 377 with seed % 26, e.g. 25 for seed 77.
QByteArray recordOf(int seed)
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 11 + seed) & 0x7F);
    r[377] = char(seed % 26);
    return r;
}

// One entry per file dialog the answerer met; the folder stays empty for cancelled dialogs.
struct Seen {
    QString title;
    QStringList filters;
    QString folder;
    bool save;
};

} // namespace

// The editor window with the file commands connected to the platform's dialogs; each dialog is
// answered with a name or path in its file-name field, as the user would type it.
class FileDialogsTest : public StripTest {
protected:
    FileDialogsTest()
    {
        // Seeds every slot of the 8 banks of 99 with seed b*99+p, from 0 to 791, so no two records
        // are alike.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                auto program = std::make_shared<Program>();
                program->setRecord(recordOf(b * 99 + p));
                testCore().editSession.bankImage().setSlot(b, p, program);
            }
        // The chooser starts in the temporary folder, which the folder test checks as the first
        // dialog's directory.
        FileCommands::install(testCore().commands, files, testLibrary(), testCore().templates).setLastFolder(dir.path());
        testCore().notices.setTarget(&notice);
    }
    // The recorder is a member and is destroyed with the fixture, so the notice target is cleared
    // and the core does not keep pointing at it.
    ~FileDialogsTest() override { testCore().notices.setTarget(nullptr); }

    // The next file dialog gets text typed as the file name and is accepted.
    void type(const QString& text)
    {
        // The callback logs the dialog, then the text is typed as the file name and the dialog is
        // accepted.
        answers.chooseFile(text, [this](QFileDialog* dialog) {
            seen.append({dialog->windowTitle(), dialog->nameFilters(), dialog->directory().absolutePath(),
                         dialog->acceptMode() == QFileDialog::AcceptSave});
        });
    }
    void cancel()
    {
        // Closes the next modal without accepting it; a box that is not a file dialog is closed
        // too, but adds no entry to seen.
        answers.handleModal([this](QWidget* box) {
            if (auto* dialog = qobject_cast<QFileDialog*>(box))
                seen.append({dialog->windowTitle(), dialog->nameFilters(), QString(), dialog->acceptMode() == QFileDialog::AcceptSave});
            box->close();
        });
    }
    void run(const char* command)
    {
        testWindows().editor.get()->runMenuCommand(QLatin1String(command));
        // Every queued answer must have been used, so a command that opened no dialog fails here.
        EXPECT_TRUE(answers.allAnswered()) << command;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        // A failed open is reported, yet the full path is still returned.
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    // Drags the file over the widget and drops it there when the widget takes the drag.
    static bool dropOn(QWidget* target, const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The drop is sent only when the target accepted the enter event; the return value reports
        // whether it took the drag.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return true;
    }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as empty, just like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QList<QByteArray> bank(int b)
    {
        // The 99 records of bank b in slot order, for byte comparisons.
        QList<QByteArray> records;
        for (int p = 0; p < 99; ++p)
            records << testCore().editSession.bankImage().slot(b, p)->record();
        return records;
    }

    FileSession& files = testCore().files;
    QTemporaryDir dir;
    ModalAnswerer answers;
    QList<Seen> seen;
    RecordingNotice notice;
};

TEST_F(FileDialogsTest, MenuSavesAndLoadsThroughTheDialogs)
{
    open();
    const QList<QByteArray> u2 = bank(1);
    const QList<QByteArray> users = bank(0) + bank(1) + bank(2) + bank(3);

    // Four saves: bare names get their type's extension, "Again.p_2l" keeps its own, and the bank
    // save writes "Bank Two.p_2b".
    type(QStringLiteral("All"));
    run("FileSaveAllVir2Data");
    type(QStringLiteral("Again.p_2l"));
    run("FileSaveAllVir2Data");
    type(QStringLiteral("Dump"));
    run("FileSaveAllDataAsSysexFile");
    type(QStringLiteral("Bank Two"));
    run("SaveProgramBankProgramBankU2");
    QDir folder(dir.path());
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
              (QStringList{"Again.p_2l", "All.p_2l", "Bank Two.p_2b", "Dump.syx"}))
        << "each name gets one extension";
    EXPECT_EQ(read(path("All.p_2l")), DataFiles::allBanksFileContent(testCore().editSession));
    EXPECT_EQ(read(path("Dump.syx")).size(), 466813);
    EXPECT_EQ(read(path("Bank Two.p_2b")).size(), 116622);

    // Entries follow the command order: 0 All, 1 Again, 2 Dump, 3 Bank Two.
    ASSERT_GE(seen.size(), 4);
    EXPECT_EQ(seen[0].title, "Save Vir 2 Program Library As");
    EXPECT_EQ(seen[0].filters, QStringList{"Vir 2 Program Library (*.p_2l)"});
    EXPECT_EQ(seen[2].title, "Save Raw Sysex Data As");
    EXPECT_EQ(seen[3].title, "Save Vir 2 Program Bank");
    EXPECT_TRUE(seen[3].save);

    // Change the user banks, then load them back: only once the user agrees, for they are the
    // user's own programs, written into vir2k.dat at quit.
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 99; ++p)
            testCore().editSession.bankImage().changeSlot(b, p, [p](Program& q) { q.setRecord(recordOf(5000 + p)); });
    const QList<QByteArray> changed = bank(0) + bank(1) + bank(2) + bank(3);
    // Cancel comes first and keeps the changed records; Ok then restores the saved ones from
    // All.p_2l.
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(answer);
        notice.answers = {answer};
        notice.questions.clear();
        notice.buttons.clear();
        type(path("All.p_2l"));
        run("FileLoadAllVir2Data");
        EXPECT_EQ(notice.questions,
                  QStringList{"Load \"All.p_2l\" into the user banks?\nIt replaces all programs of USER 1 to USER 4."});
        EXPECT_EQ(notice.buttons, QList{platform::UserNotice::OkCancel});
        EXPECT_EQ(bank(0) + bank(1) + bank(2) + bank(3), answer == platform::UserNotice::Ok ? users : changed);
    }
    // A bank file replaces a user bank's 99 programs only once the user agrees: Cancel keeps them.
    const QList<QByteArray> u1 = bank(0);
    // Loads the U2 file into U1: Ok makes bank 0 equal the saved U2 records, and Cancel keeps u1.
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(answer);
        notice.answer = answer;
        notice.questions.clear();
        type(path("Bank Two.p_2b"));
        run("LoadProgramBankToProgramBankU1");
        EXPECT_EQ(notice.questions, QStringList{"Write/Replace Programs: \nU1 P 01  . . . U1 P 99\n in the Bank?"});
        EXPECT_EQ(bank(0), answer == platform::UserNotice::Ok ? u2 : u1);
    }
    EXPECT_EQ(seen.last().title, "Load Vir 2 Program Bank");
    EXPECT_FALSE(seen.last().save);
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(FileDialogsTest, SingleProgramsAndTheRememberedFolder)
{
    open();
    // The program file sits in a subfolder, so the next dialog's folder can show which choice was
    // remembered.
    QDir(dir.path()).mkpath(QStringLiteral("programs"));
    const QString sub = path(QStringLiteral("programs"));
    const QByteArray record = recordOf(77);
    auto program = std::make_shared<Program>();
    program->setRecord(record);
    const QString file = sub + QStringLiteral("/one.p_2p");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file holds an edit-buffer dump of the record, the same bytes the save below must
        // write.
        f.write(protocol::SysexProtocol::editBufferDump(program->record()));
    }
    type(file);
    run("FileLoadSingleProgram");
    EXPECT_EQ(testCore().editSession.buffer().record(), record);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, "Load Vir 2 Program");
    // The first dialog opens in the folder set at install.
    EXPECT_EQ(seen[0].folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(seen[0].filters, FileDialogs::programFilters());

    // The next dialog opens where the last file was chosen; a bare name is saved there.
    type(QStringLiteral("Copy"));
    run("FileSaveSingleProgram");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].folder, QDir(sub).absolutePath());
    EXPECT_EQ(seen[1].title, "Save Vir 2 Program");
    EXPECT_EQ(read(sub + QStringLiteral("/Copy.p_2p")), protocol::SysexProtocol::editBufferDump(program->record()));
}

TEST_F(FileDialogsTest, CancelledDialogsChangeNothing)
{
    open();
    const QList<QByteArray> users = bank(0) + bank(1);
    const QByteArray edit = testCore().editSession.buffer().record();
    const char* commands[] = {"FileLoadAllVir2Data", "FileSaveAllVir2Data", "FileSaveAllDataAsSysexFile",
                              "FileLoadSingleProgram", "FileSaveSingleProgram",
                              "LoadProgramBankToProgramBankU1", "SaveProgramBankProgramBankU2"};
    // One cancel per command; seen must then hold one entry per command, so each command opened
    // its dialog before it was cancelled.
    for (const char* command : commands) {
        cancel();
        run(command);
    }
    EXPECT_EQ(seen.size(), int(std::size(commands))) << "every command shows its dialog";
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(bank(0) + bank(1), users);
    EXPECT_EQ(testCore().editSession.buffer().record(), edit);
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_TRUE(notice.questions.isEmpty()) << "no file, no question";
}

TEST_F(FileDialogsTest, FilesDroppedOnTheEditorPage)
{
    ParameterStrip* strip = openStrip();
    auto drop = [strip](const QString& file) { return dropOn(strip, file); };
    auto program = std::make_shared<Program>();
    program->setRecord(recordOf(88));
    const QByteArray edit = testCore().editSession.buffer().record();
    struct Case {
        const char* what;
        QString file;
        bool offered; // the page takes the drag at all
        bool tells;
    } const cases[] = {
        {"a bank file", write("b.p_2b", DataFiles::bankFileContent(testCore().editSession, 0, 0)), false, false},
        {"empty", write("e.p_2p", QByteArray()), true, true},
        {"five bytes", write("f.p_2p", "abcde"), true, true},
        {"a bank inside a program file", write("x.p_2p", DataFiles::bankFileContent(testCore().editSession, 0, 0)), true, true},
        {"foreign bytes", write("y.p_2p", QByteArray(1176, 'y')), true, true},
    };
    // The bank file is refused at the drag. Each .p_2p file is taken, but bad content (empty,
    // short, a bank or foreign bytes) gives one notice and leaves the edit buffer as it was.
    for (const Case& c : cases) {
        notice.notices.clear();
        EXPECT_EQ(drop(c.file), c.offered) << c.what;
        EXPECT_EQ(notice.notices.size(), c.tells ? 1 : 0) << c.what;
        EXPECT_EQ(testCore().editSession.buffer().record(), edit) << c.what;
    }
    EXPECT_TRUE(sent().isEmpty());
    notice.notices.clear();
    // A real edit-buffer dump is taken and loaded without any notice.
    EXPECT_TRUE(drop(write("good.p_2p", protocol::SysexProtocol::editBufferDump(program->record()))));
    EXPECT_EQ(testCore().editSession.buffer().record(), recordOf(88));
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(FileDialogsTest, AllBanksFilesDroppedOnTheBankList)
{
    BankGridsPanel holder(testCore().editSession, testCore().midi, testCore().commands, testCore().notices, testCore().doubleClick);
    // Slot (2,7) is named "FROM THE FILE" before the content is captured and "IN MEMORY" after, so
    // the name after each drop shows whether the file was loaded.
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("FROM THE FILE")); });
    const QByteArray content = DataFiles::allBanksFileContent(testCore().editSession);
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("IN MEMORY")); });
    // Bank 4 lies outside USER 1 to USER 4, so slot (4,0) must still hold this record after all
    // the drops.
    const QByteArray factory = testCore().editSession.bankImage().slot(4, 0)->record();
    using Answer = platform::UserNotice::Answer;
    struct Case {
        const char* what;
        QString file;
        bool offered;
        bool tells;
        std::optional<Answer> asked; // the answer to the question before the banks are replaced
        bool loads;
    } const cases[] = {
        {"a library file", write("l.p_2l", content), false, false, {}, false},
        {"empty", write("e.vir2", QByteArray()), true, true, {}, false},
        {"seven bytes", write("s.vir2", "Vuzez12"), true, true, {}, false},
        {"half a file", write("h.vir2", content.left(content.size() / 2)), true, true, {}, false},
        {"a single program", write("p.vir2", protocol::SysexProtocol::editBufferDump(testCore().editSession.buffer().record())), true, true, {}, false},
        {"the user banks, cancelled", write("banks.vir2", content), true, false, platform::UserNotice::Cancel, false},
        {"the user banks", write("banks.vir2", content), true, false, platform::UserNotice::Ok, true},
    };
    for (const Case& c : cases) {
        notice.notices.clear();
        notice.questions.clear();
        // An answer is queued even when no question is expected; those cases then check that no
        // question was asked.
        notice.answers = {c.asked.value_or(platform::UserNotice::Ok)};
        EXPECT_EQ(dropOn(&holder, c.file), c.offered) << c.what;
        EXPECT_EQ(notice.notices.size(), c.tells ? 1 : 0) << c.what;
        EXPECT_EQ(notice.questions, c.asked ? QStringList{"Load \"banks.vir2\" into the user banks?\nIt replaces all "
                                                          "programs of USER 1 to USER 4."}
                                            : QStringList())
            << c.what;
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(2, 7)->nameBytes()).trimmed(),
                  c.loads ? "FROM THE FILE" : "IN MEMORY")
            << c.what;
    }
    EXPECT_EQ(testCore().editSession.bankImage().slot(4, 0)->record(), factory);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(FileDialogsTest, TheUpdateFileChoiceKeepsTheBytesForTheCaller)
{
    open();
    // Seven bytes, below the ten-byte floor, yet the update choice still returns them.
    const QByteArray image = QByteArray::fromHex("f0012c7f0102f7");
    const QString file = write(QStringLiteral("os.syx"), image);
    QString name = QStringLiteral("before");
    QByteArray bytes = "before";
    // A cancelled choice must leave both outputs untouched and return false.
    cancel();
    EXPECT_FALSE(FileCommands::chooseUpdateFile(files, &name, &bytes));
    EXPECT_EQ(name, "before");
    EXPECT_EQ(bytes, "before");
    type(file);
    ASSERT_TRUE(FileCommands::chooseUpdateFile(files, &name, &bytes));
    EXPECT_EQ(name, "os.syx");
    EXPECT_EQ(bytes, image) << "a file under ten bytes too: the sender decides";
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].title, "Load Raw Sysex Data");
    EXPECT_EQ(seen[1].filters, QStringList{"Raw Sysex Data (*.syx)"});
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(FileDialogsTest, SnapshotFilesThroughTheDialogs)
{
    open();
    Snapshots snapshots;
    // Two snapshots, taken from bank 0 slots 3 and 4.
    for (int seed : {3, 4})
        snapshots.add(*testCore().editSession.bankImage().slot(0, seed));
    type(QStringLiteral("Snaps"));
    ASSERT_TRUE(FileDialogs::saveSnapshotsAs(files, snapshots));
    // 26 bytes plus 1024 per snapshot: 2074 bytes for two.
    EXPECT_EQ(read(path("Snaps.p_2l")).size(), 26 + 2 * 1024);
    Snapshots loaded;
    type(path("Snaps.p_2l"));
    EXPECT_EQ(FileDialogs::loadSnapshots(files, loaded), 2);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].title, "Save Vir 2 Program Library");
    EXPECT_EQ(seen[1].title, "Load Vir 2 Programs");
    EXPECT_EQ(seen[1].filters, QStringList{"Vir 2 Program Library (*.p_2l)"});
}

TEST(FileChooserFilters, TheFirstExtensionOfAFilterIsTheDefault)
{
    // The suffix comes from the first pattern in parentheses; a bare "*" gives an empty suffix.
    EXPECT_EQ(QtFileChooser::firstSuffix("Vir 2 Program Bank;Raw Sysex Data (*.p_2b *.syx)"), "p_2b");
    EXPECT_EQ(QtFileChooser::firstSuffix("Raw Sysex Data (*.syx)"), "syx");
    EXPECT_EQ(QtFileChooser::firstSuffix("All files (*)"), "");
}

TEST(FileChooserFilters, SuggestedNamesStayInTheDialogsFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Warm Pad            ", "Warm Pad"},
        {"Up/Down", "Up-Down"},
        {"..\\..\\etc", "..-..-etc"},
        {"..", ""},
        {"   ", ""},
        {"Vir 2 Bank U1", "Vir 2 Bank U1"},
    };
    // Worked cases: trailing spaces are trimmed, "/" and "\" become "-", and ".." or a name of
    // only blanks gives an empty suggestion.
    for (const auto& [name, offered] : cases)
        EXPECT_EQ(QtFileChooser::suggestedFileName(QLatin1String(name)), QLatin1String(offered)) << name;
}
