/*
 * Runs the save and open dialogs for one phantom-bank row and hands the outcome back to the
 * PhantomBanks store. Both return false for a row outside 0-98 before any dialog opens.
 */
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
    // The dialog's check turns down any path isBankFilePath refuses and shows its error, so only a
    // new file or an existing regular one is written.
    const SavedFile saved = FileDialogs::chooseAndWrite(files, data, QString::fromLatin1(FileDialogs::SaveBankTitle), FileDialogs::bankFilters(), suggested,
                                      [&phantoms](const QString& path) {
                                          QString error;
                                          if (PhantomBanks::isBankFilePath(path, &error))
                                              return true;
                                          phantoms.notices().tell(error);
                                          return false;
                                      });
    // The outcome is recorded even after a cancel or a failed write, so the row stays marked
    // changed unless the file was written.
    phantoms.savedAs(row, saved.path, saved.written);
    return saved.written;
}

bool loadPhantomBankFrom(FileSession& files, PhantomBanks& phantoms, int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return false;
    // The open dialog appears only once the row's unsaved changes are settled; a Cancel there
    // means no dialog and false.
    return phantoms.replaceAfterSettling(row, [&] {
        const ChosenFile file =
            FileDialogs::openAndRead(files, QString::fromLatin1(FileDialogs::LoadBankTitle), FileDialogs::bankFilters());
        return FileDialogs::dialogContentUsable(files.notices(), file) && phantoms.loadRow(row, file.content, file.path);
    });
}

} // namespace PhantomBankFiles
