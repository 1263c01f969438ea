/*
 * Builds the nine file types once, in a function-local static, on the first call of any accessor,
 * and hands out references to them, so every caller sees the same objects at the same addresses.
 * Filter and NameFilters turn lists of types into dialog name filters, and accepts and Accepts
 * match the end of a path against the types' extensions.
 */
#include "files/P2_FileTypes.h"

QString FileType::nameFilter() const
{
    return Name + QStringLiteral(" (*") + Extensions + QLatin1Char(')');
}

bool FileType::accepts(const QString& path) const
{
    // The path must be longer than the extension, so a bare ".p_2p" is refused; an empty extension
    // accepts nothing.
    return !Extensions.isEmpty() && path.endsWith(Extensions, Qt::CaseInsensitive)
           && path.size() > Extensions.size();
}

namespace P2_FileTypes {

namespace {

// Only the name, extension and creator come from the arguments; the other text fields are left
// empty and Imported is set.
FileType make(const char* name, const char* extension, const char* creator = "")
{
    FileType type;
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extension);
    type.MacType = QString();
    type.MacCreator = QString::fromLatin1(creator);
    type.MimeType = QString();
    type.Imported = true;
    type.ConformsTo = QString();
    return type;
}

struct Types {
    FileType single = make("Vir 2 Program", ".p_2p");
    FileType settings = make("Vir 2 Main Settings", ".p_2m");
    FileType bank = make("Vir 2 Program Bank", ".p_2b");
    FileType library = make("Vir 2 Program Library", ".p_2l");
    FileType sysex = make("Raw Sysex Data", ".syx", "KXQ7");
    FileType allData = make("Vir 2 All Banks Data", ".vir2");
    FileType seq = make("Vir 2 Sequencer Templates", ".p2sq");
    FileType flt = make("Vir 2 Filter Templates", ".p2ft");
    FileType arp = make("Vir 2 Arp Templates", ".p2ap");
    // Points into this same static object, so the pointers stay valid for the whole run.
    std::vector<const FileType*> all{&single, &settings, &bank, &library, &sysex,
                                     &allData, &seq, &flt, &arp};
};

const Types& types()
{
    static const Types t;
    return t;
}

} // namespace

const FileType& P2_SingleProgram() { return types().single; }
const FileType& P2_MainSettings() { return types().settings; }
const FileType& P2_ProgramBank() { return types().bank; }
const FileType& P2_Library() { return types().library; }
const FileType& RawSysex() { return types().sysex; }
const FileType& P2_AllData() { return types().allData; }
const FileType& Vir2SequencerTemplates() { return types().seq; }
const FileType& Vir2FilterTemplates() { return types().flt; }
const FileType& Vir2ArpTemplates() { return types().arp; }

const std::vector<const FileType*>& All() { return types().all; }

QString Filter(std::initializer_list<const FileType*> list)
{
    QStringList names;
    QStringList patterns;
    for (const FileType* type : list) {
        names.append(type->Name);
        patterns.append(QLatin1Char('*') + type->Extensions);
    }
    // E.g. the program and SysEx types give "Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)".
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
           + QLatin1Char(')');
}

QStringList NameFilters(std::initializer_list<const FileType*> list)
{
    QStringList filters;
    // The joined filter comes first only for two or more types, so one type gives just its own
    // filter and an empty list gives none.
    if (list.size() > 1)
        filters.append(Filter(list));
    for (const FileType* type : list)
        filters.append(type->nameFilter());
    return filters;
}

bool Accepts(std::initializer_list<const FileType*> list, const QString& path)
{
    for (const FileType* type : list) {
        if (type->accepts(path))
            return true;
    }
    return false;
}

} // namespace P2_FileTypes
