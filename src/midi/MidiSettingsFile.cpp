/*
 * Loads and saves the MIDI session's port choices and switches as a UTF-8 text file with one value
 * per line. read() parses the file into PortChoice and MidiSwitches and then records the raw bytes
 * in the session's settings record. settingsText() builds the text back in the same line order.
 * saveIfChanged() compares that text with the record and calls write(). write() keeps a copy of a
 * file marked damaged, replaces the file atomically and then records the new text.
 */
#include "midi/MidiSettingsFile.h"

#include "midi/ControllerNames.h"
#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/NativeFiles.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace MidiSettingsFile {

namespace {

using Port = PortChoice::Port;

// A file that splits into more than 41 lines is marked damaged; settingsText writes ten.
constexpr int MaxLines = 41;
// Ten short lines: anything far larger is not this file.
constexpr qint64 MaxFileBytes = 64 * 1024;

// The number at the start of a line: optional blanks and sign, then digits; 0 when there are none.
int leadingNumber(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+'))) {
        negative = line[i] == QLatin1Char('-');
        ++i;
    }
    // For example, " -12abc" skips the blank, takes the sign and returns -12. A digit run beyond
    // INT_MAX stays at INT_MAX, so a negative one gives -INT_MAX. A digit outside ASCII ends the
    // number.
    qint64 value = 0;
    while (i < line.size() && line[i].isDigit() && line[i].unicode() < 128) {
        value = value * 10 + (line[i].unicode() - '0');
        if (value > INT_MAX)
            value = INT_MAX;
        ++i;
    }
    return int(negative ? -value : value);
}

bool isOn(const QString& line) { return line.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0; }
bool isOff(const QString& line) { return line.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0; }

// Lines split at CR, LF or CR LF. An empty file holds one empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            // CR LF counts as one break, so "a\r\nb\n" gives ["a","b"]. A final break adds no
            // empty line, and both "" and "\n" give one empty line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

} // namespace

bool read(MidiSession& midi)
{
    const QString path = settingsPath();
    const platform::FileStatus info = platform::fileStatus(path);
    if (!info.exists)
        return true; // nothing saved yet: nothing changes
    if (info.size > MaxFileBytes) {
        midi.settingsRecord().markDamaged();
        return false;
    }
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) {
        midi.settingsRecord().markDamaged();
        return false;
    }
    const QStringList lines = splitLines(QString::fromUtf8(bytes));
    if (lines.size() > MaxLines) {
        midi.settingsRecord().markDamaged();
        return false;
    }
    auto line = [&lines](int n) { return n <= lines.size() ? lines[n - 1] : QString(); };
    PortChoice& ports = midi.ports();
    ports.setNumber(Port::Instrument, leadingNumber(line(1)));
    ports.setNumber(Port::Output, leadingNumber(line(2)));
    ports.setNumber(Port::Keyboard, leadingNumber(line(3)));
    ports.setName(Port::Instrument, line(4));
    ports.setName(Port::Keyboard, line(5));
    ports.setName(Port::Output, line(6));
    MidiSwitches& switches = midi.switches();
    // Clock thru is only ever switched on here, so "off" or a blank line leaves it as it was.
    // Real-time update works the other way: anything but "off", a blank line included, turns it
    // on.
    if (isOn(line(7)))
        switches.setClockThru(true);
    switches.setRealTimeControlUpdate(!isOff(line(8)));
    switches.setSysexParameterMessages(isOn(line(9)));
    switches.setFurtherSwitch(isOn(line(10)));
    // The record is set only after a complete parse. It keeps the raw bytes, so a file with CR LF
    // breaks or extra lines differs from settingsText and is rewritten by the next saveIfChanged.
    midi.settingsRecord().read(bytes);
    return true;
}

bool write(MidiSession& midi, platform::UserNotice& notices)
{
    const QString path = settingsPath();
    const QByteArray text = settingsText(midi);
    // A FIFO or a device in the file's place is neither read nor replaced.
    if (platform::fileStatus(path).special()) {
        notices.tell(QStringLiteral("The MIDI settings file \"%1\" is not written: %2, so it was left as it is.")
                         .arg(QLatin1String(FileName), platform::specialFileReason(path)));
        return false;
    }
    // A file that read() marked damaged is copied aside before it is overwritten. If no copy can
    // be made, the write stops and the file stays untouched. No notice is given when keepBackup
    // succeeds but returns no name.
    if (midi.settingsRecord().damagedOnDisk()) {
        QString kept;
        QString error;
        if (!platform::keepBackup(path, &kept, &error)) {
            notices.tell(QStringLiteral("The MIDI settings file could not be read and is not replaced, because "
                                        "no copy of it could be kept. %1")
                             .arg(error));
            return false;
        }
        if (!kept.isEmpty())
            notices.tell(
                QStringLiteral("The MIDI settings file could not be read and has been replaced. "
                               "The old file was kept as \"%1\".")
                    .arg(QFileInfo(kept).fileName()));
    }
    QString error;
    if (!platform::writeFileAtomically(path, text, &error)) {
        notices.tell(error);
        return false;
    }
    // This clears the damaged mark, so the copy is taken only before the first successful write.
    midi.settingsRecord().written(text);
    return true;
}

QString settingsPath()
{
    return platform::appFile(QLatin1String(FileName));
}

QByteArray settingsText(const MidiSession& midi)
{
    const QString nl = QStringLiteral("\n");
    auto onOff = [](bool b) { return b ? QStringLiteral("on") : QStringLiteral("off"); };
    // A name is one line: a line break inside it would shift every later line.
    auto oneLine = [](QString name) {
        // For example, "Synth\r\nA" becomes "Synth  A", with two spaces.
        return name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    const PortChoice& ports = midi.ports();
    const MidiSwitches& switches = midi.switches();
    const QStringList lines = {
        QString::number(ports.number(Port::Instrument)), QString::number(ports.number(Port::Output)),
        QString::number(ports.number(Port::Keyboard)),   oneLine(ports.name(Port::Instrument)),
        oneLine(ports.name(Port::Keyboard)),             oneLine(ports.name(Port::Output)),
        onOff(switches.clockThru()),                     onOff(switches.realTimeControlUpdate()),
        onOff(switches.sysexParameterMessages()),        onOff(switches.furtherSwitch()),
    };
    QString text;
    for (const QString& l : lines)
        text += l + nl;
    return text.toUtf8();
}

void saveIfChanged(MidiSession& midi, platform::UserNotice& notices)
{
    // A missing file is written even when the text matches what was last read or written, so a
    // deleted file comes back at the next save.
    if (midi.settingsRecord().differs(settingsText(midi)) || !platform::fileStatus(settingsPath()).exists)
        write(midi, notices);
}

} // namespace MidiSettingsFile
