#include "app/App.h"
#include "app/AppState.h"
#include "app/Core.h"

#include "platform/AppPaths.h"
#include "files/PreferencesFile.h"
#include "app/SettingsFile.h"
#include "commands/CommandTargets.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "midi/MidiSettingsFile.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midi/InstrumentSysex.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "params/ParameterMap.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"
#include "banks/PhantomBanks.h"
#include "generator/BreedingTable.h"
#include "generator/PadPresets.h"
#include "midi/MidiSession.h"

#include <exception>

#ifndef VIR2_VERSION
#define VIR2_VERSION "0.0.0"
#endif

namespace App {

namespace {

// Runs one start-up step; a failure is noted in `state` and told on the error output, and
// start-up goes on with the next step.
void runStep(AppState& state, const char* what, const std::function<void()>& work)
{
    if (!work)
        return;
    QString reason;
    try {
        work();
        return;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown failure");
    }
    const QString line = QString::fromLatin1(what) + QStringLiteral(": ") + reason;
    state.addFailure(line);
    qWarning("Start-up step failed, carrying on: %s", qPrintable(line));
}

// What an interrupted save of the application's own files and of the phantom bank files its list
// names may have left, each beside the file the save replaces (for a link, the file it leads to).
// (The backups kept of damaged files, written the same way, count as theirs.) A file the list
// names itself stays, whatever its name.
void removeInterruptedSaves()
{
    QStringList files;
    for (const QString& name : {QString::fromLatin1(DataFiles::UserBanksFileName),
                                QString::fromLatin1(DataFiles::FactoryFileName),
                                QString::fromLatin1(DataFiles::LibraryFileName),
                                QString::fromLatin1(DataFiles::SequencerTemplatesFileName),
                                QString::fromLatin1(DataFiles::FilterTemplatesFileName),
                                SettingsFileNames::settingsFileName(),
                                SettingsFileNames::preferencesFileName(),
                                QString::fromLatin1(MidiSettingsFile::FileName),
                                QString::fromLatin1(PhantomBanks::PathListFileName)})
        files << platform::appFile(name);
    const QString preferences = platform::preferenceFolderPath();
    if (!preferences.isEmpty())
        for (const QString& name : {BreedingTable::settingsFileName(BreedingTable::GeneratorChannel),
                                    BreedingTable::settingsFileName(BreedingTable::MorpherChannel),
                                    QString::fromLatin1(PadPresets::PadFileName)})
            files << preferences + QLatin1Char('/') + name;
    files << PhantomBanks::listedBankFiles();
    platform::removeInterruptedWrites(files);
}

} // namespace

StartHooks defaultStartHooks()
{
    StartHooks hooks;
    return hooks;
}

void applyStartSettings(Core& core, const StartHooks& hooks)
{
    const auto step = [&core](const char* what, const std::function<void()>& work) { runStep(core.app, what, work); };
    step("piano", [&piano = core.midi.keyboardPiano()] {
        piano.setVelocity(100);
        piano.setOctave(36);
    });
    step("settings file", [&core] { SettingsFile::read(core); });
    step("preferences file", [&core] {
        // A FIFO or a device in the file's place is neither read nor replaced: the user hears why.
        if (!PreferencesFile::read(core.settings) && platform::fileStatus(PreferencesFile::path()).special())
            core.notices.tell(QStringLiteral("The preferences file \"%1\" is not read: %2, so it was left as it is.")
                                  .arg(SettingsFileNames::preferencesFileName(),
                                       platform::specialFileReason(PreferencesFile::path())));
    });
    step("live audition", [&session = core.editSession] { session.flags().setLiveEdit(true); });
    step("knob film", hooks.buildKnobFilm);
}

void runStartUp(Core& core, const StartHooks& hooks)
{
    core.app.clearFailures();
    const auto step = [&core](const char* what, const std::function<void()>& work) { runStep(core.app, what, work); };
    step("interrupted saves", [] { removeInterruptedSaves(); });
    step("parameter map", [&core] { loadParameterMap(core); });
    step("layer clipboard", [&session = core.editSession] { session.clipboards().layer = QByteArray(); });
    step("NRPN queue", [&midi = core.midi] { midi.input().receivedPairs().clear(); });
    step("wheel preference", [&core] { core.settings.setPreference(platform::Settings::WheelStep, 1); });
    step("transfer state", [&core] { core.midi.transfer().finish(); });
    applyStartSettings(core, hooks);
    step("edit buffer", [&session = core.editSession] { session.buffer().initialise(); });
    step("controller names", [&core] { ControllerNames::load(core.midi); });
    step("category names", [&core] {
        ProgramCategories::CategoryNames& names = core.editSession.categoryNames();
        if (names[0].isEmpty())
            ProgramCategories::setDefaultNames(names);
        names[24] = QStringLiteral("Pads");
        names[25] = QStringLiteral("Arpeggiator");
    });
    if (!hooks.midiStartUpLater)
        startMidi(core, hooks);
    step("windowless commands", [&core] {
        // The edit-buffer request needs no window: it is the MIDI layer's own.
        core.commands.requestEditBuffer.setHandler(
            [&core] { InstrumentSysex::requestDump(core.midi, core.editSession, DumpRequest::EditBuffer); });
        // Neither does a snapshot: the snapshot list keeps a copy of the edit buffer, whether or
        // not its window was ever opened.
        core.commands.addSnapshot.setHandler([&core] { core.snapshots.add(core.editSession.buffer()); });
    });
}

void startMidi(Core& core, const StartHooks& hooks)
{
    runStep(core.app, "MIDI start-up", hooks.midiStartUp ? hooks.midiStartUp : [&core] {
        MidiPorts::startUp({core.midi, core.editSession, core.notices});
    });
}

void loadBankFiles(AppState& state, FileSession& files)
{
    if (state.bankFilesLoaded())
        return;
    state.setBankFilesLoaded();
    DataFiles::loadBankFiles(files);
}

QList<QuitSaves::SaveResult> runQuitSaves(Core& core)
{
    QList<QuitSaves::SaveResult> results;
    auto run = [&results](const QString& file, const QuitSaves::QuitSave& save) { results << QuitSaves::runQuitSave(file, save); };
    // A bank image that was never loaded holds nothing worth keeping: the file stays.
    if (core.app.bankFilesLoaded()) {
        run(QString::fromLatin1(DataFiles::UserBanksFileName),
            [&files = core.files](QString* error) { return DataFiles::saveUserBanksAtQuit(files, error); });
        run(QString::fromLatin1(DataFiles::FactoryFileName),
            [&files = core.files](QString* error) { return DataFiles::saveFactoryBanksAtQuit(files, error); });
    }
    run(SettingsFileNames::settingsFileName(),
        [&core](QString* error) { return SettingsFile::write(core, error); });
    // The chosen MIDI ports and options survive the run (written when they changed).
    run(QString::fromLatin1(MidiSettingsFile::FileName), [&core](QString*) {
        if (WholeFiles::readOrEmpty(MidiSettingsFile::settingsPath()) == MidiSettingsFile::settingsText(core.midi))
            return true;
        return MidiSettingsFile::write(core.midi, core.notices);
    });
    for (const auto& [file, save] : core.quitSaves.added())
        run(file, save);
    return results;
}

QString versionText()
{
    QStringList parts = QString::fromLatin1(VIR2_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

} // namespace App
