#pragma once
// The phantom banks' file dialogs: the file manager's dialogs and filters, filled from and into
// the phantom-bank store.
#include "files/FileDialogs.h"

class PhantomBanks;

namespace PhantomBankFiles {

// Saves phantom bank row as a program-bank file through the save dialog ("Nothing to save." for
// a bank without a usable program; empty slots get the initial program first). True when
// written: the row is unchanged and names the new file. A cancel or a failed write leaves the
// row changed and its file as it was.
bool savePhantomBankAs(FileSession& files, PhantomBanks& phantoms, int row, const QString& suggested = QString());
// Loads a program-bank file chosen in the open dialog into phantom bank row, first offering to
// save the row's unsaved changes (PhantomBanks::replaceAfterSettling); an empty file or a content
// of fewer than 5 bytes is not loaded (the user is told). True when programs were loaded.
bool loadPhantomBankFrom(FileSession& files, PhantomBanks& phantoms, int row);

} // namespace PhantomBankFiles
