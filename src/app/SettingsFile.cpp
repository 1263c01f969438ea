#include "app/SettingsFile.h"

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

void ReadWriteIni(Settings& settings, const QString& mode)
{
    if (mode == QLatin1String("R"))
        SettingsFile::read(settings);
    else if (mode == QLatin1String("W"))
        SettingsFile::write(settings);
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

ReadOutcome read(Settings& settings)
{
    const TextSettings::ReadResult file = TextSettings::readLines(path(), BufferLines);
    if (!file.exists)
        return ReadOutcome::Missing;
    if (!file.opened || !file.complete) {
        for (int i = 0; i < file.lines.size(); ++i)
            settings.buffer[i] = file.lines[i];
        settings.keepBackup = true;
        platform::tellUser(QStringLiteral(
            "The settings file \"%1\" could not be read completely, so its settings were not "
            "used. The file is kept as \"%1.bak\" when the settings are next saved.")
                               .arg(Declaration_Module::INI_File_Name()));
        return ReadOutcome::NotApplied;
    }
    for (int i = 0; i < file.lines.size(); ++i)
        settings.buffer[i] = file.lines[i];

    MidiSession::current().MIDI_IN_NUMBER = number(settings, 3);
    MidiSession::current().MIDI_OUT_NUMBER = number(settings, 4);
    MidiSession::current().MIDI_KBD_NUMBER = number(settings, 5);
    for (int c = 0; c < CategoriesInFile; ++c)
        Declaration_Module::session().categoryNames()[std::size_t(c)] = line(settings, FirstCategoryLine + c);
    MidiSession::current().MIDI_CH = correctedChannel(number(settings, ChannelLine));
    MidiSession::current().MIDIVolume = correctedVelocity(number(settings, VelocityLine));
    return ReadOutcome::Applied;
}

QStringList composeLines(const Settings& settings)
{
    QStringList out;
    out.reserve(LineCount);
    out << line(settings, 1) << line(settings, 2);
    out << QString::number(MidiSession::current().MIDI_IN_NUMBER) << QString::number(MidiSession::current().MIDI_OUT_NUMBER)
        << QString::number(MidiSession::current().MIDI_KBD_NUMBER);
    for (int c = 0; c < CategoriesInFile; ++c) {
        // One name a line: a line break inside a name would shift every later line.
        QString name = Declaration_Module::session().categoryNames()[std::size_t(c)];
        name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << name;
    }
    out << QString::number(MidiSession::current().MIDI_CH);
    out << QString() << QString();
    out << QString::number(MidiSession::current().MIDIVolume);
    out << QStringLiteral("0");
    while (out.size() < LineCount - 1)
        out << QString();
    out << line(settings, LineCount);
    Q_ASSERT(out.size() == LineCount);
    static_assert(ReservedNumberLine == VelocityLine + 1);
    return out;
}

bool write(Settings& settings, QString* error)
{
    if (settings.keepBackup) {
        if (!backUpOldFile(error))
            return false;
        settings.keepBackup = false;
    }
    QString why;
    if (!TextSettings::writeLines(path(), composeLines(settings), &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

} // namespace SettingsFile
