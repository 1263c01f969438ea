#include "banks/File_Manager_phantom.h"

#include "banks/PhantomBanks.h"
#include "platform/UserNotice.h"

namespace File_Manager {

bool Save_Phantom_Bank_As(PhantomBanks& phantoms, int row, const QString& suggested)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray data = phantoms.Save_Phantom_Bank(row);
    if (data.isEmpty())
        return false;
    const bool written = File_Save_As(data, QString::fromLatin1(SaveBankTitle), BankFilters(), suggested,
                                      [](const QString& path) {
                                          QString error;
                                          if (PhantomBanks::IsBankFilePath(path, &error))
                                              return true;
                                          platform::tellUser(error);
                                          return false;
                                      });
    phantoms.SavedAs(row, FILEMAN_FileName, written);
    return written;
}

bool Load_Bank_Phantom_As(PhantomBanks& phantoms, int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray content = File_Load_As(QString::fromLatin1(LoadBankTitle), BankFilters());
    if (!DialogContentUsable(content))
        return false;
    return phantoms.Load_Phantom_Bank(row, content, FILEMAN_FileName);
}

} // namespace File_Manager
