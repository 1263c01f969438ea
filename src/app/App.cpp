#include "app/App.h"
#include "app/AppState.h"
#include "app/Core.h"

#include "platform/Migration_Module.h"
#include "files/Pref_Module.h"
#include "app/SettingsFile.h"
#include "commands/CommandTargets.h"
#include "files/VUD_FileL_Module.h"
#include "files/ZZZZZ_files.h"
#include "midi/ColClass.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VUD_MIDI_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/PROG_Lib_Module.h"
#include "params/Vir2Module.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "banks/PhantomBanks.h"
#include "generator/GeneratParClass.h"
#include "generator/PadPresetClass.h"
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

// What an interrupted save of the application's own files may have left in its folders.
void removeInterruptedSaves()
{
    QStringList appFiles = {QString::fromLatin1(VUD_FileL_Module::UserBanksFileName),
                            QString::fromLatin1(VUD_FileL_Module::FactoryFileName),
                            QString::fromLatin1(VUD_FileL_Module::LibraryFileName),
                            QString::fromLatin1(VUD_FileL_Module::SeqTemplatesFileName),
                            QString::fromLatin1(VUD_FileL_Module::FltTemplatesFileName),
                            Declaration_Module::INI_File_Name(),
                            Declaration_Module::PREF_File_Name(),
                            QString::fromLatin1(Declaration_Module::MIDISettingsFileName),
                            QString::fromLatin1(PhantomBanks::PathListFileName)};
    // The backups kept of damaged files are written the same way.
    for (const QString& name : QStringList(appFiles))
        appFiles << name + QLatin1String(VUD_FileL_Module::BackupSuffix);
    platform::removeInterruptedWrites(platform::appFolder(), appFiles);
    const QString preferences = platform::preferenceFolderPath();
    if (!preferences.isEmpty())
        platform::removeInterruptedWrites(preferences,
                                          {GeneratParClass::settingsFileName(GeneratParClass::GeneratorChannel),
                                           GeneratParClass::settingsFileName(GeneratParClass::MorpherChannel),
                                           QString::fromLatin1(PadPresetClass::PadFileName)});
}

} // namespace

StartHooks defaultStartHooks()
{
    StartHooks hooks;
    return hooks;
}

void StartMeUp(Core& core, const StartHooks& hooks)
{
    const auto step = [&core](const char* what, const std::function<void()>& work) { runStep(core.app, what, work); };
    step("piano", [&midi = core.midi] {
        midi.MIDIVolume = 100;
        midi.Octave = 36;
    });
    step("settings file", [&core] { Declaration_Module::ReadWriteIni(core, QStringLiteral("R")); });
    step("preferences file", [&settings = core.settings] { Pref_Module::ReadWritePref(settings, QStringLiteral("R")); });
    step("live audition", [&session = core.editSession] { session.flags().liveEdit = true; });
    step("knob film", hooks.buildKnobFilm);
}

void Event_Open(Core& core, const StartHooks& hooks)
{
    core.app.clearFailures();
    const auto step = [&core](const char* what, const std::function<void()>& work) { runStep(core.app, what, work); };
    step("interrupted saves", [] { removeInterruptedSaves(); });
    step("parameter map", [&core] { loadParameterMap(core); });
    step("layer clipboard", [&session = core.editSession] { session.clipboards().layer = QByteArray(); });
    step("NRPN queue", [&midi = core.midi] { MIDI_Module::PRMC(midi) = ColClass(); });
    step("wheel preference", [&core] { core.settings.Pref_Control[Settings::WheelStep] = 1; });
    step("transfer state", [&core] {
        core.midi.MACX = true;
        core.midi.Receive_TYPE = -1;
    });
    StartMeUp(core, hooks);
    step("edit buffer", [&session = core.editSession] { session.buffer().INITIALIZE(); });
    step("controller names", [&core] { Declarations::LoadLabels(core.midi); });
    step("category names", [&core] {
        PROG_Lib_Module::CategoryNames& names = core.editSession.categoryNames();
        if (names[0].isEmpty())
            PROG_Lib_Module::InitCat(names);
        names[24] = QStringLiteral("Pads");
        names[25] = QStringLiteral("Arpeggiator");
    });
    if (!hooks.midiStartUpLater)
        MidiStartUp(core, hooks);
    step("windowless commands", [&core] {
        // The edit-buffer request needs no window: it is the MIDI layer's own.
        core.commands.setHandler(CommandTargets::Target::RequestEditBuffer,
                                 [&core](CommandTargets::Call&) { VUD_MIDI_Module::Dump_Reqest(core.midi, core.editSession, 6, 0, 0); });
        // Neither does a snapshot: the snapshot list keeps a copy of the edit buffer, whether or
        // not its window was ever opened.
        core.commands.setHandler(CommandTargets::Target::AddSnapshot, [&core](CommandTargets::Call&) {
            core.snapshots.AddSnapShot(core.editSession.buffer());
        });
    });
}

void MidiStartUp(Core& core, const StartHooks& hooks)
{
    runStep(core.app, "MIDI start-up", hooks.midiStartUp ? hooks.midiStartUp : [&core] {
        MIDI_OSX_Module::Initialize_MIDI_OSX({core.midi, core.editSession, core.notices});
    });
}

void LoadBankFiles(AppState& state, FileSession& files)
{
    if (state.bankFilesLoaded())
        return;
    state.setBankFilesLoaded();
    VUD_FileL_Module::LoadBankFiles(files);
}

QList<SaveResult> QuitSaves(Core& core)
{
    QList<SaveResult> results;
    auto run = [&results](const QString& file, const QuitSave& save) { results << runQuitSave(file, save); };
    // A bank image that was never loaded holds nothing worth keeping: the file stays.
    if (core.app.bankFilesLoaded()) {
        run(QString::fromLatin1(VUD_FileL_Module::UserBanksFileName),
            [&files = core.files](QString* error) { return VUD_FileL_Module::PreSave_App(files, error); });
        run(QString::fromLatin1(VUD_FileL_Module::FactoryFileName),
            [&files = core.files](QString* error) { return VUD_FileL_Module::PreSave_Factory(files, error); });
    }
    run(Declaration_Module::INI_File_Name(),
        [&core](QString* error) { return SettingsFile::write(core, error); });
    // The chosen MIDI ports and options survive the run (written when they changed).
    run(QString::fromLatin1(Declaration_Module::MIDISettingsFileName), [&core](QString*) {
        if (ZZZZZ::Open_File(Declaration_Module::MIDISettingsPath()) == Declaration_Module::MIDISettingsText(core.midi))
            return true;
        return Declaration_Module::ReadWriteMIDI(core.midi, core.notices, QStringLiteral("W"));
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
