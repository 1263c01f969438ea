#include "banks/File_Manager_phantom.h"

#include "banks/Phantom_Module.h"
#include "platform/UserNotice.h"

namespace File_Manager {

bool Save_Phantom_Bank_As(int row, const QString& suggested)
{
    if (row < 0 || row >= Phantom_Module::Rows)
        return false;
    const QByteArray data = Phantom_Module::Save_Phantom_Bank(row);
    if (data.isEmpty())
        return false;
    const bool written = File_Save_As(data, QString::fromLatin1(SaveBankTitle), BankFilters(), suggested,
                                      [](const QString& path) {
                                          QString error;
                                          if (Phantom_Module::IsBankFilePath(path, &error))
                                              return true;
                                          platform::tellUser(error);
                                          return false;
                                      });
    Phantom_Module::SavedAs(row, FILEMAN_FileName, written);
    return written;
}

bool Load_Bank_Phantom_As(int row)
{
    if (row < 0 || row >= Phantom_Module::Rows)
        return false;
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadBankTitle), BankFilters());
    if (!DialogContentUsable(content))
        return false;
    return Phantom_Module::Load_Phantom_Bank(row, content, FILEMAN_FileName);
}

} // namespace File_Manager
