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

bool PhantomBanks::settleChanges(int row)
{
    if (!isChanged(row))
        return true;
    const QString path = row == shownRow_ ? shownPath_ : pathOf(row);
    const platform::UserNotice::Answer answer =
        notices_.ask(QStringLiteral("Save changes in the bank ") + DataFiles::bankDisplayName(path), platform::UserNotice::OkNoCancel);
    if (answer == platform::UserNotice::No) {
        // The row is read from its file again when it is next shown.
        setChanged(row, false);
        return true;
    }
    if (answer != platform::UserNotice::Ok)
        return false;
    // A bank without a file can only be saved under a new name; nor may the programs of a bank
    // whose file was not read replace that file unasked.
    if (row != shownRow_ || shownPath_.isEmpty() || fileMissing(row))
        return PhantomBankFiles::savePhantomBankAs(files_, *this, row);
    return saveToShownFile(row);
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
