// Unsaved changes: the changed mark of each row, the question before changes would be lost, and
// the save it offers.
#include "banks/PhantomBanks.h"

#include "banks/PhantomBankFiles.h"
#include "files/DataFiles.h"
#include "platform/AtomicFile.h"
#include "platform/UserNotice.h"

namespace {

// Writes data over the file at path; only a regular file (or a new one) is written.
bool writeBankFile(const QString& path, const QByteArray& data, QString* error)
{
    return PhantomBanks::isBankFilePath(path, error) && platform::writeFileAtomically(path, data, error);
}

} // namespace

bool PhantomBanks::isChanged(int row) const { return isRow(row) && changed_[std::size_t(row)]; }

void PhantomBanks::setChanged(int row, bool changed)
{
    if (isRow(row))
        changed_[std::size_t(row)] = changed;
}

bool PhantomBanks::settleChanges(int row) { return settle(row) != platform::UnsavedChanges::Kept; }

platform::UnsavedChanges PhantomBanks::settle(int row)
{
    if (!isChanged(row))
        return platform::UnsavedChanges::Saved;
    // The bank as its path-list row names it: its file, or the row's number when it has none.
    const QString path = row == shownRow_ ? shownPath_ : pathOf(row);
    const QString bank = path.isEmpty() ? rowNumber(row) : DataFiles::bankDisplayName(path);
    const platform::UnsavedChanges settled = platform::settleUnsavedChanges(
        notices_.askYesNoCancel(QStringLiteral("Save changes in the bank ") + bank), [this, row] {
            // A bank without a file can only be saved under a new name; nor may the programs of
            // a bank whose file was not read replace that file unasked.
            return row != shownRow_ || shownPath_.isEmpty() || fileMissing(row)
                       ? PhantomBankFiles::savePhantomBankAs(files_, *this, row)
                       : saveToShownFile(row);
        });
    // Changes let go are read from the row's file again when it is next shown.
    if (settled == platform::UnsavedChanges::Discarded)
        setChanged(row, false);
    return settled;
}

bool PhantomBanks::replaceAfterSettling(int row, const std::function<bool()>& replace)
{
    const platform::UnsavedChanges settled = settle(row);
    if (settled == platform::UnsavedChanges::Kept)
        return false;
    if (replace())
        return true;
    // Changes let go for a replacement that did not happen are still unsaved.
    if (settled == platform::UnsavedChanges::Discarded)
        setChanged(row);
    return false;
}

bool PhantomBanks::saveToShownFile(int row)
{
    const QByteArray data = rowFileData(row);
    if (data.isEmpty())
        return true; // "Nothing to save.": the file stays as it is
    QString error;
    if (!writeBankFile(shownPath_, data, &error)) {
        notices_.tell(QStringLiteral(" Bad file path - changes NOT saved!\n") + error);
        return false;
    }
    setChanged(row, false);
    notices_.tell(QStringLiteral("Changes saved"));
    return true;
}

bool PhantomBanks::settleAllChanges()
{
    for (int row = 0; row < Rows; ++row)
        if (!settleChanges(row))
            return false;
    return true;
}

bool PhantomBanks::removeRow(int row)
{
    if (!isRow(row) || !settleChanges(row))
        return false;
    clearRow(row);
    return true;
}
