/*
 * Maps the line-per-value settings file to and from the Core. read() loads the raw lines into
 * core.settings and, only when the file was read whole, applies ports, category names, channel and
 * velocity. composeLines() rebuilds every line from those values plus lines taken from that
 * buffer. write() first keeps a pending backup and then writes. Line numbers here are 1-based, as
 * line(settings, 1) and line(settings, LineCount) show.
 */
#include "app/SettingsFile.h"

#include "app/Core.h"

#include "platform/AppPaths.h"
#include "files/TextSettings.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QFileInfo>

namespace SettingsFile {

namespace {

constexpr int FirstCategoryLine = 6;
constexpr int CategoriesInFile = 24; // categories 0-23; 24 and 25 are fixed
constexpr int ChannelLine = 30;
constexpr int VelocityLine = 33;
constexpr int ReservedNumberLine = 34;

QString line(const platform::Settings& settings, int n) { return settings.line(n); }
// A line that does not start with a number yields whatever numberAtStart gives, and the
// corrections below then bring the channel and velocity into range.
int number(const platform::Settings& settings, int n) { return TextSettings::numberAtStart(line(settings, n)); }


} // namespace

QString path()
{
    return platform::AppPaths::appFolderPath() + SettingsFileNames::settingsFileName();
}

// For example, 16 or -1 becomes 0 and 15 stays 15.
int correctedChannel(int channel) { return channel >= 0 && channel <= 15 ? channel : 0; }
// For example, 0 or 128 becomes 100 and 127 stays 127.
int correctedVelocity(int velocity) { return velocity >= 1 && velocity <= 127 ? velocity : 100; }

ReadOutcome read(Core& core)
{
    platform::Settings& settings = core.settings;
    MidiSession& midi = core.midi;
    const TextSettings::ReadResult file = TextSettings::readLines(path(), BufferLines);
    if (!file.exists)
        return ReadOutcome::Missing;
    if (file.special) {
        // A FIFO or a device is never opened (reading it could wait for ever), nor replaced.
        core.notices.tell(QStringLiteral("The settings file \"%1\" is not read: %2, so it was left as it is and "
                                         "its settings were not used.")
                              .arg(SettingsFileNames::settingsFileName(), platform::specialFileReason(path())));
        return ReadOutcome::NotApplied;
    }
    // The partial lines are still taken so the buffer holds what was read, and the free backup
    // name chosen now is the one the notice names and write() later reports.
    if (!file.opened || !file.complete) {
        settings.takeLines(file.lines);
        settings.setBackupName(QFileInfo(platform::freeBackupPath(path())).fileName());
        core.notices.tell(QStringLiteral(
            "The settings file \"%1\" could not be read completely, so its settings were not "
            "used. The file is kept as \"%2\" when the settings are next saved.")
                               .arg(SettingsFileNames::settingsFileName(), settings.backupName()));
        return ReadOutcome::NotApplied;
    }
    // From here the file was read whole, so every value below is applied; nothing is applied on
    // the two earlier returns.
    settings.takeLines(file.lines);

    PortChoice& ports = midi.ports();
    ports.setNumber(PortChoice::Port::Instrument, number(settings, 3));
    ports.setNumber(PortChoice::Port::Output, number(settings, 4));
    ports.setNumber(PortChoice::Port::Keyboard, number(settings, 5));
    for (int c = 0; c < CategoriesInFile; ++c)
        core.editSession.categoryNames()[std::size_t(c)] = line(settings, FirstCategoryLine + c);
    midi.setChannel(correctedChannel(number(settings, ChannelLine)));
    midi.keyboardPiano().setVelocity(correctedVelocity(number(settings, VelocityLine)));
    return ReadOutcome::Applied;
}

QStringList composeLines(const Core& core)
{
    const platform::Settings& settings = core.settings;
    const MidiSession& midi = core.midi;
    QStringList out;
    out.reserve(LineCount);
    out << line(settings, 1) << line(settings, 2);
    const PortChoice& ports = midi.ports();
    out << QString::number(ports.number(PortChoice::Port::Instrument))
        << QString::number(ports.number(PortChoice::Port::Output))
        << QString::number(ports.number(PortChoice::Port::Keyboard));
    for (int c = 0; c < CategoriesInFile; ++c) {
        // One name a line: a line break inside a name would shift every later line.
        QString name = core.editSession.categoryNames()[std::size_t(c)];
        name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << name;
    }
    out << QString::number(midi.channel());
    out << QString() << QString();
    out << QString::number(midi.keyboardPiano().velocity());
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
    platform::Settings& settings = core.settings;
    // The backup is made before the new file is written; if it fails, write() returns false and
    // the file is not touched.
    if (settings.keepsBackup()) {
        QString kept;
        if (!platform::keepBackup(path(), &kept, error))
            return false;
        const QString note = platform::backupNote(path(), kept, settings.backupName());
        if (!note.isEmpty())
            core.notices.tell(note);
        // Clearing the name ends the pending backup, so later saves do not make another one.
        settings.setBackupName(QString());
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
