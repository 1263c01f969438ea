#include "files/File_Manager.h"

#include "platform/Migration_Module.h"
#include "files/FileChooser.h"
#include "files/Files_Module.h"
#include "files/P2_FileTypes.h"
#include "files/VUD_FileL_Module.h"
#include "midi/VUD_Format.h"
#include "midi/VUD_Protocol.h"
#include "platform/UserNotice.h"

namespace File_Manager {

QString FILEMAN_FileName;

QStringList ProgramFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_SingleProgram(), &P2_FileTypes::RawSysex()});
}

QStringList BankFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_ProgramBank(), &P2_FileTypes::RawSysex()});
}

QStringList LibraryFilters() { return P2_FileTypes::NameFilters({&P2_FileTypes::P2_Library()}); }

QStringList ImportFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_Library(), &P2_FileTypes::P2_ProgramBank(),
                                      &P2_FileTypes::P2_SingleProgram(), &P2_FileTypes::RawSysex()});
}

QByteArray File_Load_As(const QString& title, const QStringList& filters, const QString&)
{
    FILEMAN_FileName.clear();
    const QString chosen = FileChooser::current().ChooseOpen(title, filters);
    if (chosen.isEmpty())
        return {};
    FILEMAN_FileName = chosen;
    return Files_Module::Load_File(chosen);
}

bool File_Save_As(const QByteArray& data, const QString& title, const QStringList& filters, const QString& suggested,
                  const std::function<bool(const QString& path)>& beforeWrite)
{
    FILEMAN_FileName.clear();
    const QString chosen = FileChooser::current().ChooseSave(title, filters, suggested);
    if (chosen.isEmpty())
        return false;
    FILEMAN_FileName = chosen;
    if (beforeWrite && !beforeWrite(chosen))
        return false;
    QString error;
    if (Migration_Module::Save_File(chosen, data, &error))
        return true;
    platform::tellUser(error);
    return false;
}

// --- single programs ---

bool IsProgramFileContent(const QByteArray& content)
{
    const qsizetype n = content.size();
    if (n == 1024 || n == 1025)
        return true; // a raw record (the reader decides what it makes of it)
    if (n < VUD_Protocol::EditBufferDumpSize || n > VUD_Protocol::ProgramDumpSize + 1)
        return false;
    // The dump is the first message the reader comes to.
    const VUD_Protocol::Kind kind = VUD_Protocol::classify(VUD_Protocol::firstMessage(content));
    return kind == VUD_Protocol::Kind::EditBufferDump || kind == VUD_Protocol::Kind::ProgramDump;
}

bool Save_Single_Program_As(const QByteArray& data, const QString& name)
{
    return File_Save_As(data, QString::fromLatin1(SaveProgramTitle), ProgramFilters(), name);
}

void Load_RAM_Program_As()
{
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadProgramTitle), ProgramFilters());
    if (content.size() < MinimumDialogContent)
        return;
    if (IsProgramFileContent(content))
        VUD_FileL_Module::Load_Program_Single_File(content);
}

// --- program banks ---

void Load_Single_Bank_As(int bank)
{
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadBankTitle), BankFilters());
    if (content.size() < MinimumDialogContent)
        return;
    VUD_FileL_Module::LoadBankFile(bank, content);
}

bool Save_Single_Bank_As(int bank, const QString& suggested)
{
    if (VUD_FileL_Module::FormatBankFile(bank, bank).isEmpty()) {
        platform::tellUser(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    // The file is the bank's send queue: 99 program dumps carrying the bank and their slot.
    VUD_Format::Format_Program_Bank(bank, true);
    QByteArray content;
    for (const QByteArray& dump : std::as_const(VUD_Format::Q_BANK_Q()))
        content.append(dump);
    return File_Save_As(content, QString::fromLatin1(SaveBankTitle), BankFilters(), suggested);
}

void resetForTests() { FILEMAN_FileName.clear(); }

} // namespace File_Manager
