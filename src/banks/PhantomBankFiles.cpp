#include "banks/PhantomBankFiles.h"

#include "banks/PhantomBanks.h"
#include "files/FileSession.h"
#include "platform/UserNotice.h"

namespace PhantomBankFiles {

bool savePhantomBankAs(FileSession& files, PhantomBanks& phantoms, int row, const QString& suggested)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray data = phantoms.rowFileData(row);
    if (data.isEmpty())
        return false;
    const bool written = FileDialogs::chooseAndWrite(files, data, QString::fromLatin1(FileDialogs::SaveBankTitle), FileDialogs::bankFilters(), suggested,
                                      [&phantoms](const QString& path) {
                                          QString error;
                                          if (PhantomBanks::isBankFilePath(path, &error))
                                              return true;
                                          phantoms.notices().tell(error);
                                          return false;
                                      });
    phantoms.savedAs(row, files.lastChosenPath, written);
    return written;
}

bool loadPhantomBankFrom(FileSession& files, PhantomBanks& phantoms, int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    const QByteArray content = FileDialogs::openAndRead(files, QString::fromLatin1(FileDialogs::LoadBankTitle), FileDialogs::bankFilters());
    if (!FileDialogs::dialogContentUsable(files, content))
        return false;
    return phantoms.loadRow(row, content, files.lastChosenPath);
}

} // namespace PhantomBankFiles
