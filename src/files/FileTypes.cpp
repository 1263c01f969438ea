/*
 * Describes each kind of file the editor reads and writes as a display name plus a dot extension.
 * It builds the name filters that open and save dialogs show, and decides by extension whether a
 * path is of a given kind. All kinds live in one static set built on first use, so every accessor
 * returns a reference into the same object, and allTypes lists them in a fixed order.
 */
#include "files/FileTypes.h"

QString FileType::nameFilter() const
{
    // Example: "Raw Sysex Data (*.syx)".
    return displayName + QStringLiteral(" (*") + dotExtension + QLatin1Char(')');
}

bool FileType::accepts(const QString& path) const
{
    // The match ignores case. A path that is only the extension, such as ".syx", is refused, and
    // an empty extension accepts nothing.
    return !dotExtension.isEmpty() && path.endsWith(dotExtension, Qt::CaseInsensitive)
           && path.size() > dotExtension.size();
}

namespace FileTypes {

namespace {

FileType make(const char* name, const char* extension)
{
    return FileType{QString::fromLatin1(name), QString::fromLatin1(extension)};
}

struct Types {
    FileType single = make("Vir 2 Program", ".p_2p");
    FileType settings = make("Vir 2 Main Settings", ".p_2m");
    FileType bank = make("Vir 2 Program Bank", ".p_2b");
    FileType library = make("Vir 2 Program Library", ".p_2l");
    FileType sysex = make("Raw Sysex Data", ".syx");
    FileType allData = make("Vir 2 All Banks Data", ".vir2");
    FileType seq = make("Vir 2 Sequencer Templates", ".p2sq");
    FileType flt = make("Vir 2 Filter Templates", ".p2ft");
    FileType arp = make("Vir 2 Arp Templates", ".p2ap");
    std::vector<const FileType*> all{&single, &settings, &bank, &library, &sysex,
                                    &allData, &seq, &flt, &arp};
};

const Types& types()
{
    // Built on the first call; later calls return the same object, so the pointers held in all
    // stay valid.
    static const Types t;
    return t;
}

} // namespace

const FileType& singleProgram() { return types().single; }
const FileType& mainSettings() { return types().settings; }
const FileType& programBank() { return types().bank; }
const FileType& programLibrary() { return types().library; }
const FileType& rawSysex() { return types().sysex; }
const FileType& allBanksData() { return types().allData; }
const FileType& sequencerTemplates() { return types().seq; }
const FileType& filterTemplates() { return types().flt; }
const FileType& arpTemplates() { return types().arp; }

const std::vector<const FileType*>& allTypes() { return types().all; }

QString joinedFilter(std::initializer_list<const FileType*> list)
{
    QStringList names;
    QStringList patterns;
    for (const FileType* type : list) {
        names.append(type->displayName);
        patterns.append(QLatin1Char('*') + type->dotExtension);
    }
    // Example for single program and raw SysEx: "Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)".
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
           + QLatin1Char(')');
}

QStringList nameFilters(std::initializer_list<const FileType*> list)
{
    QStringList filters;
    // With two or more types, the combined filter comes first, ahead of each type's own filter. A
    // single type gets only its own filter.
    if (list.size() > 1)
        filters.append(joinedFilter(list));
    for (const FileType* type : list)
        filters.append(type->nameFilter());
    return filters;
}

bool anyAccepts(std::initializer_list<const FileType*> list, const QString& path)
{
    for (const FileType* type : list) {
        if (type->accepts(path))
            return true;
    }
    return false;
}

} // namespace FileTypes
