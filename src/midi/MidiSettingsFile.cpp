#include "midi/MidiSettingsFile.h"

#include "midi/MidiTraffic.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace MidiSettingsFile {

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
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

} // namespace

bool read(MidiSession& midi)
{
    const QString path = settingsPath();
    const QFileInfo info(path);
    if (!info.exists())
        return true; // nothing saved yet: nothing changes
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
    auto line = [&lines](int n) { return n <= lines.size() ? lines[n - 1] : QString(); };
    midi.inputNumber = leadingNumber(line(1));
    midi.outputNumber = leadingNumber(line(2));
    midi.keyboardNumber = leadingNumber(line(3));
    midi.inputName = line(4);
    midi.keyboardName = line(5);
    midi.outputName = line(6);
    if (isOn(line(7)))
        midi.clockThru = true;
    midi.realTimeControlUpdate = !isOff(line(8));
    midi.sysexParameterMessages = isOn(line(9));
    midi.furtherSwitch = isOn(line(10));
    midi.lastKnownText = bytes;
    return true;
}

bool write(MidiSession& midi, platform::UserNotice& notices)
{
    const QString path = settingsPath();
    const QByteArray text = settingsText(midi);
    if (midi.damagedOnDisk && QFileInfo::exists(path)) {
        const QString backup = path + QStringLiteral(".bak");
        QFile::remove(backup);
        if (QFile::copy(path, backup))
            notices.tell(
                QStringLiteral("The MIDI settings file could not be read and has been replaced. "
                               "The old file was kept as \"%1\".")
                    .arg(QFileInfo(backup).fileName()));
    }
    QString error;
    if (!platform::writeFileAtomically(path, text, &error)) {
        notices.tell(error);
        return false;
    }
    midi.damagedOnDisk = false;
    midi.lastKnownText = text;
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
        return name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    const QStringList lines = {
        QString::number(midi.inputNumber), QString::number(midi.outputNumber),
        QString::number(midi.keyboardNumber), oneLine(midi.inputName), oneLine(midi.keyboardName),
        oneLine(midi.outputName), onOff(midi.clockThru), onOff(midi.realTimeControlUpdate), onOff(midi.sysexParameterMessages),
        onOff(midi.furtherSwitch),
    };
    QString text;
    for (const QString& l : lines)
        text += l + nl;
    return text.toUtf8();
}

void saveIfChanged(MidiSession& midi, platform::UserNotice& notices)
{
    if (settingsText(midi) != midi.lastKnownText || !QFileInfo::exists(settingsPath()))
        write(midi, notices);
}

} // namespace MidiSettingsFile
