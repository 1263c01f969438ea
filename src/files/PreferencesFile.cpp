/*
 * Moves the preferences between the settings and the preferences file in the application folder:
 * the texts come first, one per line, then the numbers. Both directions turn the wheel line over,
 * so a file value of 1 reads as step -1 and writes back as 1.
 */
#include "files/PreferencesFile.h"

#include "files/SettingsFileNames.h"
#include "files/TextSettings.h"
#include "platform/AppPaths.h"

#include <QStringList>

namespace PreferencesFile {

namespace {
constexpr int TextLines = 6;
}

QString path()
{
    return platform::AppPaths::appFolderPath() + SettingsFileNames::preferencesFileName();
}

int wheelStepFromFile(int line) { return line > 0 ? -1 : 1; }

int wheelLineInFile(int step) { return step < 0 ? 1 : -1; }

int correctedKnobMode(int mode) { return std::clamp(mode, int(Circular), int(VerticalHorizontal)); }

bool read(platform::Settings& settings)
{
    const TextSettings::ReadResult file = TextSettings::readLines(path(), ReadLines);
    // A missing file leaves the settings as they are and counts as read; only an existing file
    // that could not be read gives false.
    if (!file.opened)
        return !file.exists;
    // Lines beyond the 41 read are ignored; lines missing at the end are empty.
    for (int j = 0; j < TextLines; ++j)
        settings.setPreferenceText(j, file.lines.value(j));
    for (int k = 0; k <= ControlBound; ++k)
        settings.setPreference(k, TextSettings::numberAtStart(file.lines.value(k + TextLines)));
    settings.setPreference(WheelStep, wheelStepFromFile(settings.preference(WheelStep)));
    settings.setPreference(KnobMotion, correctedKnobMode(settings.preference(KnobMotion)));
    return true;
}

bool write(const platform::Settings& settings, QString* error)
{
    QStringList lines;
    for (int j = 0; j < TextLines; ++j) {
        QString text = settings.preferenceText(j);
        // A line break inside a text would split it and shift every later line on the next read.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << text;
    }
    for (int k = 0; k <= ControlBound; ++k) {
        const int value = settings.preference(k);
        lines << QString::number(k == WheelStep ? wheelLineInFile(value) : value);
    }
    return TextSettings::writeLines(path(), lines, error);
}

} // namespace PreferencesFile
