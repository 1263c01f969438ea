/*
 * Keeps the MIDI settings file: ten lines of three port numbers, three port names and four on/off
 * options. readFile reads it leniently, but when the file is too big, unreadable or has too many
 * lines it marks the session damagedOnDisk and changes nothing; writeFile then keeps a .bak copy
 * before it replaces the file atomically. lastKnownText holds the bytes last read or written, so
 * SaveMIDISettings writes only when the text differs or the file is missing.
 */
#include "midi/Declaration_Module_midi.h"

#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Declaration_Module {

namespace {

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
    // Worked example: " -12abc" skips the blank, takes the sign, reads 12 and stops at 'a', giving
    // -12; "abc" gives 0. Digits past INT_MAX stay at INT_MAX, so a negative one ends at -INT_MAX.
    // Only ASCII digits count.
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
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    // A last line without a break is kept, and a trailing break adds no empty line: "a\nb\n" gives
    // [a, b], while empty text gives one empty line.
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

bool readFile(MidiSession& midi)
{
    const QString path = MIDISettingsPath();
    const QFileInfo info(path);
    if (!info.exists())
        return true; // nothing saved yet: nothing changes
    // Checked before reading, so an oversized file is never loaded.
    if (info.size() > MaxFileBytes) {
        midi.damagedOnDisk = true;
        return false;
    }
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) {
        midi.damagedOnDisk = true;
        return false;
    }
    const QStringList lines = splitLines(QString::fromUtf8(bytes));
    if (lines.size() > MaxLines) {
        midi.damagedOnDisk = true;
        return false;
    }
    // Lines count from 1. A line past the end reads empty, so a short file gives numbers 0, empty
    // names and options off, except RealTmCnt, which is on.
    auto line = [&lines](int n) { return n <= lines.size() ? lines[n - 1] : QString(); };
    midi.MIDI_IN_NUMBER = leadingNumber(line(1));
    midi.MIDI_OUT_NUMBER = leadingNumber(line(2));
    midi.MIDI_KBD_NUMBER = leadingNumber(line(3));
    midi.MIDI_IN_STRING = line(4);
    midi.MIDI_KBD_STRING = line(5);
    midi.MIDI_OUT_STRING = line(6);
    // Only ever sets: a line other than "on" leaves ClockOn as it was.
    if (isOn(line(7)))
        midi.ClockOn = true;
    // On unless the line is exactly "off" in any case, so an empty or missing line turns it on.
    midi.RealTmCnt = !isOff(line(8));
    midi.VsysexOn = isOn(line(9));
    midi.XP_ON = isOn(line(10));
    // Stores the raw bytes, not the regenerated text. A file with CR LF breaks or "ON" differs
    // from MIDISettingsText, so the next SaveMIDISettings rewrites it.
    midi.lastKnownText = bytes;
    return true;
}

bool writeFile(MidiSession& midi, platform::UserNotice& notices)
{
    const QString path = MIDISettingsPath();
    const QByteArray text = MIDISettingsText(midi);
    if (midi.damagedOnDisk && QFileInfo::exists(path)) {
        const QString backup = path + QStringLiteral(".bak");
        // QFile::copy does not overwrite, so an older backup is removed first; the notice appears
        // only when the copy succeeded.
        QFile::remove(backup);
        if (QFile::copy(path, backup))
            notices.Notice(
                QStringLiteral("The MIDI settings file could not be read and has been replaced. "
                               "The old file was kept as \"%1\".")
                    .arg(QFileInfo(backup).fileName()));
    }
    QString error;
    if (!platform::writeFileAtomically(path, text, &error)) {
        notices.Notice(error);
        return false;
    }
    midi.damagedOnDisk = false;
    midi.lastKnownText = text;
    return true;
}

} // namespace

QString MIDISettingsPath()
{
    return platform::appFile(QLatin1String(MIDISettingsFileName));
}

QByteArray MIDISettingsText(const MidiSession& midi)
{
    const QString nl = Declarations::NL;
    auto onOff = [](bool b) { return b ? QStringLiteral("on") : QStringLiteral("off"); };
    // A name is one line: a line break inside it would shift every later line.
    auto oneLine = [](QString name) {
        return name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    const QStringList lines = {
        QString::number(midi.MIDI_IN_NUMBER), QString::number(midi.MIDI_OUT_NUMBER),
        QString::number(midi.MIDI_KBD_NUMBER), oneLine(midi.MIDI_IN_STRING), oneLine(midi.MIDI_KBD_STRING),
        oneLine(midi.MIDI_OUT_STRING), onOff(midi.ClockOn), onOff(midi.RealTmCnt), onOff(midi.VsysexOn),
        onOff(midi.XP_ON),
    };
    QString text;
    for (const QString& l : lines)
        text += l + nl;
    return text.toUtf8();
}

bool ReadWriteMIDI(MidiSession& midi, platform::UserNotice& notices, const QString& mode)
{
    if (mode == QLatin1String("R"))
        return readFile(midi);
    if (mode == QLatin1String("W"))
        return writeFile(midi, notices);
    // Any other mode, lower case included, does nothing and reports failure.
    return false;
}

void SaveMIDISettings(MidiSession& midi, platform::UserNotice& notices)
{
    if (MIDISettingsText(midi) != midi.lastKnownText || !QFileInfo::exists(MIDISettingsPath()))
        writeFile(midi, notices);
}

} // namespace Declaration_Module
