#include "app/SettingsFile.h"

#include "app/Core.h"

#include "platform/Migration_Module.h"
#include "files/TextSettings.h"
#include "midi/MIDI_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "platform/AtomicFile.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QFile>

namespace Declaration_Module {

void ReadWriteIni(Core& core, const QString& mode)
{
    if (mode == QLatin1String("R"))
        SettingsFile::read(core);
    else if (mode == QLatin1String("W"))
        SettingsFile::write(core);
}

} // namespace Declaration_Module

namespace SettingsFile {

namespace {

constexpr int FirstCategoryLine = 6;
constexpr int CategoriesInFile = 24; // categories 0-23; 24 and 25 are fixed
constexpr int ChannelLine = 30;
constexpr int VelocityLine = 33;
constexpr int ReservedNumberLine = 34;

QString line(const Settings& settings, int n) { return settings.buffer.value(n - 1); }
int number(const Settings& settings, int n) { return TextSettings::numberAtStart(line(settings, n)); }

bool backUpOldFile(QString* error)
{
    QByteArray old;
    if (!platform::readWholeFile(path(), old))
        return true; // nothing there any more: nothing to keep
    return Migration_Module::Save_File(path() + QStringLiteral(".bak"), old, error);
}

} // namespace

QString path()
{
    return Migration_Module::app_App_Path() + Declaration_Module::INI_File_Name();
}

int correctedChannel(int channel) { return channel >= 0 && channel <= 15 ? channel : 0; }
int correctedVelocity(int velocity) { return velocity >= 1 && velocity <= 127 ? velocity : 100; }

ReadOutcome read(Core& core)
{
    Settings& settings = core.settings;
    MidiSession& midi = core.midi;
    const TextSettings::ReadResult file = TextSettings::readLines(path(), BufferLines);
    if (!file.exists)
        return ReadOutcome::Missing;
    if (!file.opened || !file.complete) {
        for (int i = 0; i < file.lines.size(); ++i)
            settings.buffer[i] = file.lines[i];
        settings.keepBackup = true;
        core.notices.Notice(QStringLiteral(
            "The settings file \"%1\" could not be read completely, so its settings were not "
            "used. The file is kept as \"%1.bak\" when the settings are next saved.")
                               .arg(Declaration_Module::INI_File_Name()));
        return ReadOutcome::NotApplied;
    }
    for (int i = 0; i < file.lines.size(); ++i)
        settings.buffer[i] = file.lines[i];

    midi.MIDI_IN_NUMBER = number(settings, 3);
    midi.MIDI_OUT_NUMBER = number(settings, 4);
    midi.MIDI_KBD_NUMBER = number(settings, 5);
    for (int c = 0; c < CategoriesInFile; ++c)
        core.editSession.categoryNames()[std::size_t(c)] = line(settings, FirstCategoryLine + c);
    midi.MIDI_CH = correctedChannel(number(settings, ChannelLine));
    midi.MIDIVolume = correctedVelocity(number(settings, VelocityLine));
    return ReadOutcome::Applied;
}

QStringList composeLines(const Core& core)
{
    const Settings& settings = core.settings;
    const MidiSession& midi = core.midi;
    QStringList out;
    out.reserve(LineCount);
    out << line(settings, 1) << line(settings, 2);
    out << QString::number(midi.MIDI_IN_NUMBER) << QString::number(midi.MIDI_OUT_NUMBER)
        << QString::number(midi.MIDI_KBD_NUMBER);
    for (int c = 0; c < CategoriesInFile; ++c) {
        // One name a line: a line break inside a name would shift every later line.
        QString name = core.editSession.categoryNames()[std::size_t(c)];
        name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << name;
    }
    out << QString::number(midi.MIDI_CH);
    out << QString() << QString();
    out << QString::number(midi.MIDIVolume);
    out << QStringLiteral("0");
    while (out.size() < LineCount - 1)
        out << QString();
    out << line(settings, LineCount);
    Q_ASSERT(out.size() == LineCount);
    static_assert(ReservedNumberLine == VelocityLine + 1);
    return out;
}

bool write(Core& core, QString* error)
{
    Settings& settings = core.settings;
    if (settings.keepBackup) {
        if (!backUpOldFile(error))
            return false;
        settings.keepBackup = false;
    }
    QString why;
    if (!TextSettings::writeLines(path(), composeLines(core), &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

} // namespace SettingsFile
