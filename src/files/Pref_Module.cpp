/*
 * Holds the preferences in two global arrays and reads or writes them as a text file with one
 * value per line. read() copies the first six lines into PrefColor and the following numbers into
 * Pref_Control, then corrects the two entries in use; write() puts the values back in the same
 * order.
 */
#include "files/Pref_Module.h"

#include "files/Declaration_Module_files.h"
#include "files/TextSettings.h"
#include "platform/Migration_Module.h"

#include <QStringList>

namespace Pref_Module {

std::array<int, ControlBound + 1> Pref_Control{};
std::array<QString, ControlBound + 1> PrefColor{};

namespace {
constexpr int TextLines = 6;
}

QString path()
{
    return Migration_Module::app_App_Path() + Declaration_Module::PREF_File_Name();
}

// E.g. 0 and 5 give 1, and -3 gives -1.
int correctedWheelStep(int step) { return step < 0 ? -1 : 1; }

int correctedKnobMode(int mode) { return std::clamp(mode, int(Circular), int(VerticalHorizontal)); }

int wheelStepped(int value, int notches) { return value + notches * Pref_Control[WheelStep]; }

bool read()
{
    const TextSettings::ReadResult file = TextSettings::readLines(path(), ReadLines);
    // When the file is not opened, the result is true if it is missing and false if it exists but
    // could not be read.
    if (!file.opened)
        return !file.exists;
    // Lines beyond the 41 read are ignored; lines missing at the end are empty.
    for (int j = 0; j < TextLines; ++j)
        PrefColor[std::size_t(j)] = file.lines.value(j);
    for (int k = 0; k <= ControlBound; ++k)
        Pref_Control[std::size_t(k)] = TextSettings::numberAtStart(file.lines.value(k + TextLines));
    Pref_Control[WheelStep] = correctedWheelStep(Pref_Control[WheelStep]);
    Pref_Control[KnobMotion] = correctedKnobMode(Pref_Control[KnobMotion]);
    return true;
}

bool write(QString* error)
{
    QStringList lines;
    for (int j = 0; j < TextLines; ++j) {
        QString text = PrefColor[std::size_t(j)];
        // A line break inside a text would shift every later line, so each becomes a space.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << text;
    }
    for (int k = 0; k <= ControlBound; ++k)
        lines << QString::number(Pref_Control[std::size_t(k)]);
    return TextSettings::writeLines(path(), lines, error);
}

void ReadWritePref(const QString& mode)
{
    if (mode == QLatin1String("R"))
        read();
    else if (mode == QLatin1String("W"))
        write();
}

void resetForTests()
{
    Pref_Control.fill(0);
    PrefColor.fill(QString());
    Pref_Control[WheelStep] = 1;
}

} // namespace Pref_Module
