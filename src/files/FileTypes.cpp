#include "files/FileTypes.h"

QString fileTypeCode::nameFilter() const
{
    return displayName + QStringLiteral(" (*") + dotExtension + QLatin1Char(')');
}

bool fileTypeCode::accepts(const QString& path) const
{
    return !dotExtension.isEmpty() && path.endsWith(dotExtension, Qt::CaseInsensitive)
           && path.size() > dotExtension.size();
}

namespace FileTypes {

namespace {

fileTypeCode make(const char* name, const char* extension, const char* creator = "")
{
    fileTypeCode type;
    type.displayName = QString::fromLatin1(name);
    type.dotExtension = QString::fromLatin1(extension);
    type.macType = QString();
    type.macCreator = QString::fromLatin1(creator);
    type.mimeType = QString();
    type.imported = true;
    type.conformsTo = QString();
    return type;
}

struct Types {
    fileTypeCode single = make("Vir 2 Program", ".p_2p");
    fileTypeCode settings = make("Vir 2 Main Settings", ".p_2m");
    fileTypeCode bank = make("Vir 2 Program Bank", ".p_2b");
    fileTypeCode library = make("Vir 2 Program Library", ".p_2l");
    fileTypeCode sysex = make("Raw Sysex Data", ".syx", "KXQ7");
    fileTypeCode allData = make("Vir 2 All Banks Data", ".vir2");
    fileTypeCode seq = make("Vir 2 Sequencer Templates", ".p2sq");
    fileTypeCode flt = make("Vir 2 Filter Templates", ".p2ft");
    fileTypeCode arp = make("Vir 2 Arp Templates", ".p2ap");
    std::vector<const fileTypeCode*> all{&single, &settings, &bank, &library, &sysex,
                                     &allData, &seq, &flt, &arp};
};

const Types& types()
{
    static const Types t;
    return t;
}

} // namespace

const fileTypeCode& singleProgram() { return types().single; }
const fileTypeCode& mainSettings() { return types().settings; }
const fileTypeCode& programBank() { return types().bank; }
const fileTypeCode& programLibrary() { return types().library; }
const fileTypeCode& rawSysex() { return types().sysex; }
const fileTypeCode& allBanksData() { return types().allData; }
const fileTypeCode& sequencerTemplates() { return types().seq; }
const fileTypeCode& filterTemplates() { return types().flt; }
const fileTypeCode& arpTemplates() { return types().arp; }

const std::vector<const fileTypeCode*>& allTypes() { return types().all; }

QString joinedFilter(std::initializer_list<const fileTypeCode*> list)
{
    QStringList names;
    QStringList patterns;
    for (const fileTypeCode* type : list) {
        names.append(type->displayName);
        patterns.append(QLatin1Char('*') + type->dotExtension);
    }
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
           + QLatin1Char(')');
}

QStringList nameFilters(std::initializer_list<const fileTypeCode*> list)
{
    QStringList filters;
    if (list.size() > 1)
        filters.append(joinedFilter(list));
    for (const fileTypeCode* type : list)
        filters.append(type->nameFilter());
    return filters;
}

bool anyAccepts(std::initializer_list<const fileTypeCode*> list, const QString& path)
{
    for (const fileTypeCode* type : list) {
        if (type->accepts(path))
            return true;
    }
    return false;
}

} // namespace FileTypes
