// The bank files: showing a row from its file, loading bank-file data into a row, the data a row
// writes, and what the file dialogs record.
#include "banks/PhantomBanks.h"

#include "banks/PhantomBankFiles.h"
#include "files/DataFiles.h"
#include "files/FileSession.h"
#include "files/WholeFiles.h"
#include "model/EditSession.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"
#include "protocol/SevenBitPacking.h"
#include "protocol/SysexProtocol.h"

#include <QFileInfo>
#include <vector>

// Makes row n the selected and shown row. Choosing the row already shown returns true and does not
// read its file again. Before another shown row is left, its unsaved changes are settled. If the
// user keeps them, the selection and the path list go back to the shown row and false is returned.
// Only after that do shownRow_ and shownPath_ move and the new row's file get read.
bool PhantomBanks::switchToRow(int n)
{
    if (!isRow(n))
        return false;
    selectedRow_ = n;
    // shownRow_ is -1 until a row has been shown, so the first switch has nothing to settle.
    if (shownRow_ != -1) {
        if (n == shownRow_)
            return true;
        if (!settleChanges(shownRow_)) {
            selectedRow_ = shownRow_;
            view_->selectPathRow(shownRow_);
            return false;
        }
    }
    shownRow_ = n;
    // shownPath_ must be set before showRowFile, because showRowFile reads the file named by
    // shownPath_ and not by the row.
    shownPath_ = pathOf(n);
    showRowFile(n);
    return true;
}

void PhantomBanks::showRowFile(int n)
{
    if (!isRow(n))
        return;
    // A row with no recorded path has no file to read, so it is only cleared.
    if (shownPath_.isEmpty()) {
        clearRow(n);
        return;
    }
    const QByteArray data = WholeFiles::readOrEmpty(shownPath_);
    // A file that is missing or empty leaves the row's slots empty and sets fileMissing_. That
    // mark makes settle save this row under a new name rather than over the file it could not
    // read.
    if (data.isEmpty()) {
        notices_.tell(QStringLiteral("Cannot locate file: \n") + shownPath_ +
                      QStringLiteral("\nThe bank stays in the list and is read again when it is next shown; "
                                     "\"Remove Bank\" takes it off the list."));
        emptySlots(n);
        fileMissing_[std::size_t(n)] = true;
        view_->showPathRow(n);
        return;
    }
    loadRow(n, data, shownPath_);
    // The grid shows what the row holds, whether or not the file could be taken.
    showRowIfShown(n);
}

bool PhantomBanks::loadRow(int n, const QByteArray& data, const QString& path)
{
    if (!isRow(n))
        return false;
    // When the given data is shorter than 100 bytes, the file at path is read whole and used
    // instead.
    const QByteArray content = data.size() < 100 ? WholeFiles::readOrEmpty(path) : data;
    if (!DataFiles::sysexFileFits(files_.notices(), content))
        return false;
    const SysexMessages messages = DataFiles::splitSysexFile(content);
    // A file with fewer than Slots messages is refused before any slot changes. Extra messages are
    // allowed and are reported later as left out.
    if (messages.size() < Slots) {
        notices_.tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    // Programs are first gathered in a local vector, so a refused file leaves the row as it was. A
    // slot whose message is not a program dump stays null.
    std::vector<ProgramPtr> loaded(static_cast<std::size_t>(Slots));
    int damaged = 0;
    for (int i = 0; i < Slots; ++i) {
        // Slot i takes message i whatever slot the dump names, but only a program dump of this
        // instrument: a message of another maker or model is no program, however long.
        const QByteArray message = messages.at(i);
        if (protocol::SysexProtocol::classify(message) != protocol::SysexProtocol::Kind::ProgramDump) {
            ++damaged;
            continue;
        }
        auto program = std::make_shared<Program>();
        DataFiles::setRawRecord(*program, protocol::SevenBitPacking::unpackDump(message));
        loaded[std::size_t(i)] = program;
    }
    // The load is refused only when every slot failed. If some slots succeed, the damaged ones end
    // up empty.
    if (damaged == Slots) {
        notices_.tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    // messages.size() - Slots is the number of messages after the last slot. It is zero when the
    // file holds exactly Slots messages.
    tellPartialLoad(path, damaged, messages.size() - Slots);
    for (int i = 0; i < Slots; ++i) {
        setProgram(n, i, loaded[std::size_t(i)]);
        showSlotIfShown(n, i);
    }
    // recordPath clears the missing-file mark and redraws the path row. The changed mark is
    // cleared last, since the row now matches the file it came from.
    recordPath(path, n);
    if (n == shownRow_)
        shownPath_ = path; // a later save on a switch writes to the file the bank came from
    setChanged(n, false);
    return true;
}

// Says nothing when nothing was lost. Otherwise it builds one notice from the file name, the
// unread slots (singular or plural), the messages left out, and advice only when slots are empty.
// For example, notRead 2 and leftOut 0 give the "2 slots were not read" sentence followed by the
// advice.
void PhantomBanks::tellPartialLoad(const QString& path, int notRead, qsizetype leftOut) const
{
    if (notRead <= 0 && leftOut <= 0)
        return;
    QString text = QStringLiteral("\"%1\" was loaded in part.").arg(QFileInfo(path).fileName());
    if (notRead == 1)
        text += QStringLiteral(" 1 slot was not read: its message is not a program dump of the Vir 2, so the slot "
                               "is empty.");
    else if (notRead > 1)
        text += QStringLiteral(" %1 slots were not read: their messages are not program dumps of the Vir 2, so the "
                               "slots are empty.")
                    .arg(notRead);
    if (leftOut > 0)
        text += (leftOut == 1 ? QStringLiteral(" Its 1 message after the 99th was left out")
                              : QStringLiteral(" Its %1 messages after the 99th were left out").arg(leftOut)) +
                QStringLiteral(": a bank holds 99 programs.");
    if (notRead > 0)
        text += QStringLiteral(" Load an undamaged copy of the bank file, or fill the empty slots: when the bank is "
                               "saved, they get the initial program.");
    notices_.tell(text);
}

// Returns empty data, after telling "Nothing to save.", when no slot is usable; saveToShownFile
// then leaves the file untouched. Otherwise insertInitialPrograms runs on the row itself before
// the slots are collected and packed.
QByteArray PhantomBanks::rowFileData(int n)
{
    if (!isRow(n))
        return {};
    bool anyUsable = false;
    // The loop stops at the first usable slot.
    for (int i = 0; i < Slots && !anyUsable; ++i)
        anyUsable = usable(programAt(n, i));
    if (!anyUsable) {
        notices_.tell(QStringLiteral("Nothing to save."));
        return {};
    }
    insertInitialPrograms(n);
    std::vector<ProgramPtr> programs;
    for (int i = 0; i < Slots; ++i)
        programs.push_back(programAt(n, i));
    return DataFiles::bankFileOf(programs, 0);
}

// Copies user bank u (0 to 3) of the image into the row, but only after the row's unsaved changes
// are settled. The copy must then be saved under a new name. If that save fails, the row's earlier
// programs are put back.
bool PhantomBanks::copyUserBankToRow(const BankImage& image, int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return false;
    return replaceAfterSettling(row, [&] {
        // The copy of the row is taken before any slot is overwritten, so restoreRow can undo all
        // of them.
        const RowCopy before = keepRow(row);
        for (int i = 0; i < Slots; ++i) {
            auto program = std::make_shared<Program>();
            // A slot that is not usable in the image becomes a new, uncopied Program rather than
            // null.
            if (const ConstProgramPtr source = image.slot(u, i); usable(source))
                program->copyFrom(*source);
            setProgram(row, i, program);
            showSlotIfShown(row, i);
        }
        if (PhantomBankFiles::savePhantomBankAs(files_, *this, row))
            return true;
        restoreRow(row, before);
        return false;
    });
}

// A failed write leaves the row marked as changed and keeps its old path. A successful write
// records the new path, and for the shown row also sets shownPath_, so later saves go to the new
// file.
void PhantomBanks::savedAs(int row, const QString& path, bool written)
{
    if (!isRow(row))
        return;
    setChanged(row, !written);
    if (!written)
        return;
    recordPath(path, row);
    if (row == shownRow_)
        shownPath_ = path;
}

// Accepts a non-empty path that either names nothing yet or names a regular file. An empty path,
// or an existing entry that is not a regular file, is refused, and the reason goes into *error
// when error is given.
bool PhantomBanks::isBankFilePath(const QString& path, QString* error)
{
    const platform::FileStatus info = platform::fileStatus(path);
    if (!path.isEmpty() && (!info.exists || info.regular))
        return true;
    if (error)
        *error = QStringLiteral("Not a file: \"%1\"").arg(path);
    return false;
}
