/*
 * Runs the application's start-up and its saves at quit against a test core, and checks what they
 * leave behind. StartUpTest gives start-up settings files that are missing, damaged, too long, out
 * of range, empty or huge, and expectUsableEditor checks that the editor still comes up usable
 * with no recorded failures. Other tests check first-run defaults, values read from the settings
 * file, that a failing step does not stop later steps, the order of steps through StartHooks, the
 * removal of leftovers from interrupted saves, and the links between the core's layers.
 * QuitSavesTest checks which files runQuitSaves writes, in which order, and that a failed write
 * keeps the old file whole.
 */
#include "AppFixture.h"
#include "FreshCore.h"

#include "instrumentsettings/GlobalSettings.h"
#include "midi/MidiSettingsFile.h"
#include "midi/ControllerNames.h"
#include "midi/MidiPorts.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "midi/MidiSession.h"
#include "protocol/SysexProtocol.h"
#include "model/ProgramTransfer.h"

#include <stdexcept>

using Port = PortChoice::Port;

namespace {

class StartUpTest : public AppTest {
protected:
    // What every start-up must leave, whatever the files held: a usable editor.
    void expectUsableEditor()
    {
        EXPECT_TRUE(testCore().editSession.buffer().isUsable());
        EXPECT_NE(testCore().parameters.entry(283), nullptr);
        EXPECT_EQ(protocol::SysexProtocol::header(), bytesFromHex("F0012C"));
        // Names 24 and 25 are set whatever the file holds; NamesFromTheSettingsFile shows them
        // present even when the file gives only 24 names.
        EXPECT_EQ(testCore().editSession.categoryNames()[24], "Pads");
        EXPECT_EQ(testCore().editSession.categoryNames()[25], "Arpeggiator");
        EXPECT_FALSE(testCore().editSession.categoryNames()[0].isEmpty());
        // Channel 0..15 and velocity 1..127: out-of-range values from a file must not reach the
        // MIDI session.
        EXPECT_GE(testCore().midi.channel(), 0);
        EXPECT_LE(testCore().midi.channel(), 15);
        EXPECT_GE(testCore().midi.keyboardPiano().velocity(), 1);
        EXPECT_LE(testCore().midi.keyboardPiano().velocity(), 127);
        // Preference 0 must be 1 or -1, and preference 1 must be 0..2;
        // EverySettingsFileMissingDamagedTooLongOrOutOfRange sets both to 0 before each run, so
        // start-up itself must put a valid value there.
        EXPECT_TRUE(testCore().settings.preference(0) == 1 || testCore().settings.preference(0) == -1);
        EXPECT_GE(testCore().settings.preference(1), 0);
        EXPECT_LE(testCore().settings.preference(1), 2);
        EXPECT_TRUE(testCore().editSession.flags().liveEdit());
        EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
        // Start-up leaves the keyboard piano's octave at 36 whatever the files held.
        EXPECT_EQ(testCore().midi.keyboardPiano().octave(), 36);
        // The failures are joined with "; " into the message, so a failing run names each step
        // that threw.
        EXPECT_TRUE(testCore().app.startUpFailures().isEmpty()) << testCore().app.startUpFailures().join("; ").toStdString();
    }

    // The defaults of a first run.
    void expectDefaults()
    {
        EXPECT_EQ(testCore().editSession.categoryNames()[0], "- Not Assigned -");
        EXPECT_EQ(testCore().editSession.categoryNames()[23], "Sound FX");
        EXPECT_EQ(testCore().editSession.categoryNames()[31], "Sub Bass");
        EXPECT_EQ(testCore().midi.channel(), 0);
        EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 100);
        EXPECT_EQ(testCore().settings.preference(0), 1);
        EXPECT_EQ(testCore().settings.preference(1), 0);
    }
};

TEST_F(StartUpTest, FreshFolderGivesTheDefaults)
{
    // A name left in the buffer before start-up must be replaced; afterwards the buffer must equal
    // a freshly initialised Program's record.
    testCore().editSession.buffer().setName("Left over");
    startUp();
    expectUsableEditor();
    expectDefaults();
    EXPECT_EQ(midiStartUps, 1);
    Program initial;
    initial.initialise();
    EXPECT_EQ(testCore().editSession.buffer().record(), initial.record());
    EXPECT_TRUE(testCore().editSession.clipboards().layer.isEmpty());
    EXPECT_TRUE(notice.notices.isEmpty());
    const auto& cc = testCore().midi.controllerNames();
    // Controllers with no name of their own get "CC# " and the number, padded to two digits: 3
    // gives "CC# 03" and 102 gives "CC# 102".
    EXPECT_EQ(cc[1], "Modulation Wh");
    EXPECT_EQ(cc[7], "Main Volume");
    EXPECT_EQ(cc[10], "Panpot");
    EXPECT_EQ(cc[3], "CC# 03");
    EXPECT_EQ(cc[102], "CC# 102");
}

TEST_F(StartUpTest, EverySettingsFileMissingDamagedTooLongOrOutOfRange)
{
    // A fixed byte pattern, the same on every run, with no line structure to read.
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += char((i * 37 + 11) & 0xFF);
    // 500 lines, far more than the 49 the settings file is written with at quit.
    const QByteArray tooLong = QByteArray("1\n").repeated(500);
    // 60 lines of -5 and then 10 of 999, values below and above the ranges expectUsableEditor
    // checks.
    const QByteArray outOfRange = QByteArray("-5\n").repeated(60) + QByteArray("999\n").repeated(10);
    // 3 MiB with no line break.
    const QByteArray huge(3 * 1024 * 1024, '7');
    const struct {
        const char* what;
        QByteArray content;
        bool present;
    } variants[] = {
        {"missing", {}, false}, {"damaged", garbage, true}, {"too long", tooLong, true},
        {"out of range", outOfRange, true}, {"empty", QByteArray(), true}, {"huge", huge, true},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.what);
        // A fresh run for each variant.
        AppTest::clearFolder(platform::appFolder());
        // Settings and preferences go back to zero before each variant, so values from the
        // previous run cannot pass the checks; a zero preference 0 fails expectUsableEditor unless
        // start-up sets it.
        testCore().settings = platform::Settings();
        for (int k = 0; k <= platform::Settings::ControlBound; ++k)
            testCore().settings.setPreference(k, 0);
        buildFreshCore();
        // Cleared so that the name checks see only what start-up put there.
        testCore().editSession.categoryNames().fill(QString());
        midi.connect();
        // The client opener reports success, so the MIDI start-up does not stop at opening the
        // client.
        MidiPorts::setClientOpener(testCore().midi, [] { return true; });
        if (v.present) {
            // The same content goes into all three files, so each reader meets the same damage.
            for (const char* name : {"vir2pro.ini", "vir2rf.ini", "vazadidid2.ini"})
                writeFile(appPath(QString::fromLatin1(name)), v.content);
        }
        App::runStartUp(testCore()); // the real MIDI start-up, on the in-memory backend
        expectUsableEditor();
    }
}

TEST_F(StartUpTest, NamesFromTheSettingsFile)
{
    QStringList lines{"", "", "0", "0", "0"};
    for (int c = 0; c < 24; ++c)
        lines << QStringLiteral("Mine %1").arg(c);
    lines << "4" << "" << "" << "90";
    writeFile(SettingsFile::path(), joinLines(lines));
    startUp();
    EXPECT_EQ(testCore().editSession.categoryNames()[0], "Mine 0");
    EXPECT_EQ(testCore().editSession.categoryNames()[23], "Mine 23");
    EXPECT_EQ(testCore().editSession.categoryNames()[24], "Pads");
    EXPECT_EQ(testCore().editSession.categoryNames()[25], "Arpeggiator");
    // Names 26 to 31 stay empty: the file gave only 24 names, and 24 and 25 come from start-up.
    for (int c = 26; c <= 31; ++c)
        EXPECT_TRUE(testCore().editSession.categoryNames()[std::size_t(c)].isEmpty()) << c;
    EXPECT_EQ(testCore().midi.channel(), 4);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 90);

    // An empty first name brings back all 32 defaults.
    testCore().editSession.categoryNames().fill(QString());
    testCore().settings = platform::Settings();
    for (int k = 0; k <= platform::Settings::ControlBound; ++k)
        testCore().settings.setPreference(k, 0);
    // Index 5 is the first of the 24 names.
    lines[5] = "";
    writeFile(SettingsFile::path(), joinLines(lines));
    startUp();
    EXPECT_EQ(testCore().editSession.categoryNames()[0], "- Not Assigned -");
    EXPECT_EQ(testCore().editSession.categoryNames()[1], "Keys");
    EXPECT_EQ(testCore().editSession.categoryNames()[26], "Harmonics");
}

TEST_F(StartUpTest, AFailingStepDoesNotStopTheOthers)
{
    // Both hooks throw. runStartUp records one failure for each, starting with the step's name, in
    // the order the steps ran: the knob film before the MIDI start-up.
    App::StartHooks hooks;
    hooks.buildKnobFilm = [] { throw std::runtime_error("no picture"); };
    hooks.midiStartUp = [] { throw std::runtime_error("no MIDI"); };
    App::runStartUp(testCore(), hooks);
    ASSERT_EQ(testCore().app.startUpFailures().size(), 2);
    EXPECT_TRUE(testCore().app.startUpFailures()[0].startsWith("knob film"));
    EXPECT_TRUE(testCore().app.startUpFailures()[1].startsWith("MIDI start-up"));
    // Everything after the failures still ran.
    EXPECT_TRUE(testCore().editSession.buffer().isUsable());
    EXPECT_EQ(testCore().editSession.categoryNames()[25], "Arpeggiator");
    EXPECT_EQ(protocol::SysexProtocol::header(), bytesFromHex("F0012C"));
    // The last step too: the commands that need no window are there.
    EXPECT_TRUE(testCore().commands.requestEditBuffer.hasHandler());
    EXPECT_TRUE(testCore().commands.addSnapshot.hasHandler());
}

TEST_F(StartUpTest, TheEditBufferRequestAndTheSnapshotNeedNoWindow)
{
    // Before start-up the request returns false; only after start-up does it send.
    EXPECT_FALSE(testCore().commands.requestEditBuffer());
    startUp();
    // Cleared so that only the request's own message is counted.
    midi.clear();
    EXPECT_TRUE(testCore().commands.requestEditBuffer());
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], bytesFromHex("F0012C06F7"));

    testCore().editSession.buffer().setName("Snapped");
    // The snapshot copies the buffer as it is now, including the name just set.
    EXPECT_TRUE(testCore().commands.addSnapshot());
    ASSERT_EQ(testCore().snapshots.count(), 1);
    EXPECT_EQ(testCore().snapshots.program(0)->record(), testCore().editSession.buffer().record());
}

TEST_F(StartUpTest, StartUpOrder)
{
    // The settings are in force before the MIDI start-up runs, and the edit buffer is there.
    writeFile(PreferencesFile::path(), joinLines({"", "", "", "", "", "", "1", "2"})); // "Scroll Down"
    int seenWheel = 0;
    bool editBufferReady = false;
    App::StartHooks hooks;
    // Each hook records state at the moment it runs, so the checks afterwards show what the
    // earlier steps had done.
    hooks.buildKnobFilm = [&] { editBufferReady = testCore().editSession.flags().liveEdit(); };
    hooks.midiStartUp = [&] { seenWheel = testCore().settings.preference(0); };
    App::runStartUp(testCore(), hooks);
    EXPECT_EQ(seenWheel, -1);
    EXPECT_TRUE(editBufferReady); // live audition is on before the knob film is built
}

// A save killed before it completed leaves its temporary file ("<file>.vir2edit-saving-" and six
// letters or digits) beside the file; the next start removes those of the application's own
// files, and nothing else: a user's own copies stay, whatever they are called.
TEST_F(StartUpTest, LeftoversOfInterruptedSavesAreRemovedAndNothingElse)
{
    const QString app = platform::appFolder();
    const QString prefs = platform::preferenceFolder();
    const QString mark = ".vir2edit-saving-";
    // Each leftover is one of the application's file names, then the mark, then exactly six
    // letters or digits, in either folder.
    const QStringList leftovers = {app + "/vir2k.dat" + mark + "ryVIgD",    app + "/vir2factory.dat" + mark + "AbCd3f",
                                   app + "/vir2pro.ini" + mark + "qwErty",  app + "/Vir2lib.ini" + mark + "ZZZZZZ",
                                   app + "/vir2phan.ini" + mark + "aBcDeF", app + "/Rur2izavod.ini" + mark + "XyzXyz",
                                   app + "/vir2k.dat.bak" + mark + "QwErTy", prefs + "/soundGen.prfn" + mark + "KjHgFd",
                                   prefs + "/soundPad.prfn" + mark + "LkJhG0"};
    // Each kept name breaks one rule: no mark, five or seven characters after the mark, a '-'
    // among them, a file that is not the application's own, or the mark without its final '-'.
    const QStringList kept = {app + "/vir2k.dat.backup",   app + "/vir2k.dat.Backup",     app + "/Vir2lib.ini.before",
                              app + "/Vir2lib.ini.sorted", app + "/vir2k.dat.ryVIgD",     app + "/vir2k.dat.bak",
                              app + "/vir2k.dat" + mark + "AbCdE",   app + "/vir2k.dat" + mark + "AbCdEfG",
                              app + "/vir2k.dat" + mark + "Ab-dEf",  app + "/My bank.p_2b" + mark + "AbCdEf",
                              app + "/notes.txt",                    app + "/vir2k.dat" + mark.chopped(1) + "AbCdEf",
                              prefs + "/other.prfn" + mark + "AbCdEf", prefs + "/soundGen.prfn.before",
                              prefs + "/notes.txt"};
    for (const QString& path : leftovers + kept)
        writeFile(path, "held");
    startUp();
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
    for (const QString& path : kept)
        EXPECT_EQ(readFile(path), "held") << qPrintable(path);
    // Removing the leftovers and passing over the kept files records no failure.
    EXPECT_TRUE(testCore().app.startUpFailures().isEmpty());
}

TEST_F(StartUpTest, StartUpLinksTheLayersOfTheCore)
{
    // Without its links the editor would edit, build maps and dumps, and send nothing.
    testCore().midi.input().restart();
    startUp();
    EXPECT_EQ(testCore().midi.input().nrpn().parameterMsb(), 255) << "building the map resets the NRPN input";
    EXPECT_EQ(testCore().midi.input().nrpn().parameterLsb(), 255);
    EXPECT_NE(testCore().globalSettings.entry(0), nullptr) << "building the map builds the global entries";

    int offset = 0;
    // Finds the first offset whose parameter is sent as NRPN; the loop needs at least one such
    // offset to exist.
    while (!ParameterMap::sendsNrpn(offset))
        ++offset;
    ParameterEntry* entry = testCore().parameters.entry(offset);
    midi.flush();
    midi.clear();
    // Edits to the other end of the range so that the value is sure to change: the maximum, unless
    // it is already there, then the minimum.
    entry->edit(entry->description().maxValue == entry->shownValue() ? entry->description().minValue : entry->description().maxValue);
    midi.flush();
    // One NRPN goes out as four messages; the first message's second byte must be 99.
    ASSERT_EQ(midi.sent().size(), 4) << "an edit of an entry goes out as one NRPN";
    EXPECT_EQ(quint8(midi.sent()[0][1]), 99);

    midi.clear();
    ASSERT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, testCore().editSession.buffer(), false));
    midi.flush();
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_TRUE(midi.sent()[0].startsWith(bytesFromHex("F0012C"))) << "the edit buffer goes out as a dump";
}

} // namespace

namespace {

class QuitSavesTest : public AppTest {};

// The file names of the results, in order, so that a test can compare the order of saves.
QStringList filesOf(const QList<QuitSaves::SaveResult>& results)
{
    QStringList files;
    for (const auto& r : results)
        files << r.file;
    return files;
}

TEST_F(QuitSavesTest, BankImagesNeverLoadedAreNeverWritten)
{
    // Without loadBankFiles, only the two settings files are written: an existing vir2k.dat keeps
    // its bytes, and vir2factory.dat is not created.
    startUp();
    writeFile(appPath("vir2k.dat"), "old user banks");
    const auto results = App::runQuitSaves(testCore());
    EXPECT_EQ(filesOf(results), (QStringList{"vir2pro.ini", "vazadidid2.ini"}));
    EXPECT_EQ(readFile(appPath("vir2k.dat")), QByteArray("old user banks"));
    EXPECT_FALSE(QFileInfo::exists(appPath("vir2factory.dat")));
    // The settings file is written with 49 lines.
    EXPECT_EQ(linesOf(readFile(appPath("vir2pro.ini"))).size(), 49);
}

TEST_F(QuitSavesTest, LoadedBanksAndSettingsAreWrittenInOrder)
{
    startUp();
    App::loadBankFiles(testCore().app, testCore().files);
    ASSERT_TRUE(testCore().app.bankFilesLoaded());
    QStringList order;
    // An added save runs after the built-in ones and is given its file name; the order list shows
    // that it ran once.
    testCore().quitSaves.add("soundGen.prfn", [&order](QString*) {
        order << "soundGen.prfn";
        return true;
    });
    const auto results = App::runQuitSaves(testCore());
    EXPECT_EQ(filesOf(results),
              (QStringList{"vir2k.dat", "vir2factory.dat", "vir2pro.ini", "vazadidid2.ini", "soundGen.prfn"}));
    for (const auto& r : results)
        EXPECT_TRUE(r.ok) << r.file.toStdString() << ": " << r.error.toStdString();
    // Once loaded, the bank files are written at their fixed full sizes.
    EXPECT_EQ(QFileInfo(appPath("vir2k.dat")).size(), DataFiles::AllBanksFileBytes);
    EXPECT_EQ(QFileInfo(appPath("vir2factory.dat")).size(), DataFiles::FactoryFileBytes);
    EXPECT_EQ(order, QStringList{"soundGen.prfn"});
}

TEST_F(QuitSavesTest, OneFailureDoesNotStopTheOtherSavesAndOldFilesStayWhole)
{
    startUp();
    App::loadBankFiles(testCore().app, testCore().files);
    // A first run writes the four files, so the run under the limit has old files to keep.
    ASSERT_EQ(App::runQuitSaves(testCore()).size(), 4);
    const QByteArray oldBanks = readFile(appPath("vir2k.dat"));
    const QByteArray oldSettings = readFile(appPath("vir2pro.ini"));
    bool laterSaveRan = false;
    testCore().quitSaves.add("later.prfn", [&laterSaveRan](QString* error) {
        laterSaveRan = true;
        *error = "refused";
        return false;
    });
    QList<QuitSaves::SaveResult> results;
    {
        // While the limit of 0 is in force, every save that writes must fail; it ends with the
        // block, so the reads below are not limited.
        FileSizeLimit limit(0);
        results = App::runQuitSaves(testCore());
    }
    ASSERT_EQ(results.size(), 5);
    for (const auto& r : results) {
        if (r.file == "vazadidid2.ini") {
            EXPECT_TRUE(r.ok); // unchanged: nothing to write
            continue;
        }
        EXPECT_FALSE(r.ok) << r.file.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << r.file.toStdString();
    }
    // The later save still ran after the earlier ones failed.
    EXPECT_TRUE(laterSaveRan);
    // The failed writes left the old bank and settings files byte for byte.
    EXPECT_EQ(readFile(appPath("vir2k.dat")), oldBanks);
    EXPECT_EQ(readFile(appPath("vir2pro.ini")), oldSettings);
}

TEST_F(QuitSavesTest, MidiChoicesAreKeptWhenTheyChanged)
{
    startUp();
    // Changing the output port name makes the MIDI file differ, so it is written; the name is read
    // back from line index 5.
    testCore().midi.ports().setName(Port::Output, "Synth:Port 1");
    App::runQuitSaves(testCore());
    const QStringList lines = linesOf(readFile(appPath("vazadidid2.ini")));
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[5], "Synth:Port 1");
}

} // namespace
