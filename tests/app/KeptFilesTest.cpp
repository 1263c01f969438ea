#include "AppFixture.h"
#include "ScriptedChooser.h"

#include "files/FileDialogs.h"
#include "midi/MidiSettingsFile.h"
#include "model/Snapshots.h"
#include "model/InitialProgram.h"
#include "templates/TemplateLibrary.h"

#include <functional>
#include <sys/stat.h>

namespace {

// A reader of one of the application folder's files that keeps a damaged file before it
// replaces it: the file, content it finds damaged, the start-up read and the save.
struct Reader {
    const char* file;
    QByteArray damaged;
    std::function<void(Core&)> read;
    std::function<bool(Core&)> save;
};

QByteArray framed(const char* open, const QByteArray& payload, const char* close)
{
    return QByteArray(open) + payload + QByteArray(close);
}

QByteArray lines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    return text;
}

// Every reader that keeps a damaged file, each starting from a fresh read state.
std::vector<Reader> readers()
{
    using namespace DataFiles;
    const auto freshBanks = [](Core& core) {
        core.files.appFiles = AppFolderFiles();
        loadBankFiles(core.files);
    };
    const auto templates = [](TemplateLibrary::Kind kind) {
        return std::pair{[kind](Core& core) {
                             (kind == TemplateLibrary::Kind::Sequencer ? core.templates.sequencerFile
                                                                       : core.templates.filterFile) = FileState();
                             TemplateLibrary::loadFile(core.templates, core.notices, kind);
                         },
                         [kind](Core& core) { return TemplateLibrary::saveFile(core.templates, core.notices, kind); }};
    };
    const auto [readSequencer, saveSequencer] = templates(TemplateLibrary::Kind::Sequencer);
    const auto [readFilter, saveFilter] = templates(TemplateLibrary::Kind::Filter);
    return {
        {"vir2k.dat", framed(DataStart, QByteArray(300000, 'd'), DataEnd), freshBanks,
         [](Core& core) { return saveUserBanksAtQuit(core.files); }},
        {"vir2factory.dat", framed(DataStart, QByteArray(300000, 'f'), DataEnd), freshBanks,
         [](Core& core) { return saveFactoryBanksAtQuit(core.files); }},
        {"Vir2lib.ini", framed(LibraryStart, InitialProgram::initialProgram() + QByteArray(476, 'l'), LibraryEnd),
         [](Core& core) {
             core.files.appFiles().libraryFile = FileState();
             loadLibraryAtStart(core.files, core.library);
         },
         [](Core& core) { return saveLibraryAtQuit(core.files, core.library); }},
        {"Rur2izavod.ini", framed(SequencerTemplatesStart, QByteArray(333, 's'), SequencerTemplatesEnd), readSequencer,
         saveSequencer},
        {"Vir2fltlib.ini", framed(FilterTemplatesStart, QByteArray(333, 'f'), FilterTemplatesEnd), readFilter,
         saveFilter},
        {"vir2pro.ini", lines(120), [](Core& core) { SettingsFile::read(core); },
         [](Core& core) { return SettingsFile::write(core); }},
        {"vazadidid2.ini", lines(60), [](Core& core) { MidiSettingsFile::read(core.midi); },
         [](Core& core) { return MidiSettingsFile::write(core.midi, core.notices); }},
    };
}

bool isFifo(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

class KeptFiles : public AppTest {};

// A damaged file found again, in a later run, never replaces the backup of the earlier damage:
// each is kept under the next free name, and the user is told that name.
TEST_F(KeptFiles, ABackupIsNeverReplacedAndTheMessageNamesTheFileWritten)
{
    for (const Reader& r : readers()) {
        clearFolder(platform::appFolder());
        const QString file = appPath(r.file);
        const QByteArray earlier = "the user's only whole copy of " + QByteArray(r.file);
        writeFile(file + ".bak", earlier);
        for (int round = 2; round <= 3; ++round) {
            const QByteArray damaged = r.damaged + QByteArray::number(round);
            writeFile(file, damaged);
            notice.notices.clear();
            r.read(testCore());
            ASSERT_TRUE(r.save(testCore())) << r.file << " " << notice.notices.join('\n').toStdString();

            const QString kept = QStringLiteral("%1.bak%2").arg(QLatin1String(r.file)).arg(round);
            EXPECT_EQ(readFile(file + ".bak"), earlier) << r.file;
            EXPECT_EQ(readFile(appPath(kept)), damaged) << r.file << " round " << round;
            const QString told = notice.notices.join('\n');
            EXPECT_TRUE(told.contains('"' + kept + '"')) << r.file << ": " << told.toStdString();
            EXPECT_FALSE(told.contains('"' + QLatin1String(r.file) + ".bak\"")) << r.file << ": " << told.toStdString();
        }
    }
}

// The save of the snapshot list over a file that held more keeps that file too, beside any
// earlier copy, and says where.
TEST_F(KeptFiles, ASnapshotSaveOverALargerFileKeepsItUnderAFreeName)
{
    const QString path = appPath("Snapshots.lib");
    QByteArray three;
    for (int i = 0; i < 3; ++i)
        three += QByteArray(1024, char(10 + i));
    const QByteArray larger = framed(DataFiles::LibraryStart, three, DataFiles::LibraryEnd);
    writeFile(path, larger);
    writeFile(path + ".bak", "an earlier copy");
    Program program;
    program.initialise();
    testCore().snapshots.add(program);
    ScriptedChooser chooser;
    chooser.answers << path;
    testCore().files.setChooser(&chooser);

    EXPECT_TRUE(FileDialogs::saveSnapshotsAs(testCore().files, testCore().snapshots));
    testCore().files.setChooser(nullptr);
    EXPECT_EQ(readFile(path + ".bak"), "an earlier copy");
    EXPECT_EQ(readFile(path + ".bak2"), larger);
    EXPECT_TRUE(notice.notices.join('\n').contains("\"Snapshots.lib.bak2\"")) << notice.notices.join('\n').toStdString();
}

// A FIFO in place of any file the editor reads and keeps is never opened (no read nor save
// waits on it), never copied and never replaced: the user is told, and it stays a FIFO.
TEST_F(KeptFiles, AFifoInAFilesPlaceIsRefusedAndLeftAlone)
{
    std::vector<Reader> all = readers();
    all.push_back({"vir2rf.ini", {}, [](Core& core) { App::applyStartSettings(core); },
                   [](Core& core) { return PreferencesFile::write(core.settings); }});
    for (const Reader& r : all) {
        clearFolder(platform::appFolder());
        const QString file = appPath(r.file);
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0) << r.file;
        notice.notices.clear();
        r.read(testCore());
        r.save(testCore());

        EXPECT_TRUE(isFifo(file)) << r.file;
        EXPECT_TRUE(notice.notices.join('\n').contains("FIFO")) << r.file << ": " << notice.notices.join('\n').toStdString();
        const QStringList left = QDir(platform::appFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left.join(' '), QLatin1String(r.file));
        QFile::remove(file); // the fixture's clearing passes over FIFOs
    }
}
