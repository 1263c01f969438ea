#include "files/File_Manager.h"

#include "files/VUD_FileL_Module.h"
#include "platform/UserNotice.h"

namespace File_Manager {

namespace {

// Shorter content from a library or snapshot dialog holds no program record.
constexpr int MinimumLibraryContent = 200;

bool saveLibraryFile(const QByteArray& content, const QString& suggested)
{
    if (content.isEmpty()) {
        platform::tellUser(QStringLiteral("Nothing to save."));
        return false;
    }
    return File_Save_As(content, QString::fromLatin1(SaveLibraryTitle), LibraryFilters(), suggested);
}

} // namespace

bool Save_Library_As(const QString& suggested)
{
    return saveLibraryFile(VUD_FileL_Module::LibraryFileContent(), suggested);
}

bool Save_Snap_Shots(const QString& suggested)
{
    return saveLibraryFile(VUD_FileL_Module::SnapshotFileContent(), suggested);
}

void Load_Library_Import_As()
{
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadProgramsTitle), ImportFilters());
    if (content.size() < MinimumLibraryContent)
        return;
    LoadIntoLibrary(content);
}

bool LoadIntoLibrary(const QByteArray& content)
{
    using namespace VUD_FileL_Module;
    const RecordSectionRead section = ReadRecordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content);
    if (section.payload.isEmpty())
        return Load_LibrarySysex_File(content) || Load_Program_Single_to_Lib(content);
    // A library file is read as one, also when it is damaged: its bytes are no SysEx file.
    const bool loaded = Load_Library_File(content);
    if (!section.whole)
        platform::tellUser(QStringLiteral("The library file is damaged: only the programs that could be read "
                                          "were added to the library."));
    return loaded || !WholeRecords(section.payload).empty();
}

void Load_Snap_Shots()
{
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadProgramsTitle), LibraryFilters());
    if (content.size() < MinimumLibraryContent)
        return;
    VUD_FileL_Module::Load_Snap_File(content);
}

} // namespace File_Manager
