/*
 * Saves and loads one row of the phantom banks through the file session's dialogs. A save turns
 * the row into bytes, writes them through a save-as dialog that accepts only a path the phantom
 * banks take as a bank file, and then reports the outcome to the row. A load reads the chosen
 * file's content and hands it, with the file name, to the row.
 */
#include "banks/File_Manager_phantom.h"

#include "banks/PhantomBanks.h"
#include "files/FileSession.h"
#include "platform/UserNotice.h"

namespace File_Manager {

bool Save_Phantom_Bank_As(FileSession& files, PhantomBanks& phantoms, int row, const QString& suggested)
{
    // Rows outside 0 to Rows-1 are refused before any dialog opens.
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray data = phantoms.Save_Phantom_Bank(row);
    // An empty image means there is nothing to write, so no dialog is shown.
    if (data.isEmpty())
        return false;
    const bool written = File_Save_As(files, data, QString::fromLatin1(SaveBankTitle), BankFilters(), suggested,
                                      [&phantoms](const QString& path) {
                                          QString error;
                                          if (PhantomBanks::IsBankFilePath(path, &error))
                                              return true;
                                          phantoms.notices().Notice(error);
                                          return false;
                                      });
    // Called whether the write succeeded or not; written tells the row which.
    phantoms.SavedAs(row, files.FILEMAN_FileName, written);
    return written;
}

bool Load_Bank_Phantom_As(FileSession& files, PhantomBanks& phantoms, int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray content = File_Load_As(files, QString::fromLatin1(LoadBankTitle), BankFilters());
    if (!DialogContentUsable(files, content))
        return false;
    return phantoms.Load_Phantom_Bank(row, content, files.FILEMAN_FileName);
}

} // namespace File_Manager
