#include "banks/PhantomBanks.h"

#include "banks/PhantomBankFiles.h"
#include "files/FileSession.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "midi/MidiTraffic.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "platform/AppPaths.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"
#include "protocol/SevenBitPacking.h"
#include "protocol/SysexProtocol.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

bool isRow(int row) { return row >= 0 && row < PhantomBanks::Rows; }
bool usable(const ProgramPtr& program) { return program && program->isUsable(); }

// Writes data over the file at path; only a regular file (or a new one) is written.
bool writeBankFile(const QString& path, const QByteArray& data, QString* error)
{
    return PhantomBanks::isBankFilePath(path, error) && platform::writeFileAtomically(path, data, error);
}

} // namespace

PhantomBanks::PhantomBanks(MidiSession& midi, FileSession& files, platform::UserNotice& notices)
    : midi_(midi), files_(files), notices_(notices)
{
}

bool PhantomBanks::inStore(int row, int slot)
{
    return row >= 0 && row < StoreRows && slot >= 0 && slot < StoreSlots;
}

void PhantomBanks::showSlotIfShown(int row, int slot)
{
    if (row == shownRow_)
        view_->showSlot(slot);
}

void PhantomBanks::showRowIfShown(int row)
{
    if (row != shownRow_)
        return;
    for (int i = 0; i < Slots; ++i)
        view_->showSlot(i);
}

void PhantomBanks::clearPathRow(int row)
{
    paths_[row].clear();
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

void PhantomBanks::emptySlots(int row)
{
    for (int i = 0; i < Slots; ++i) {
        setProgram(row, i, std::make_shared<Program>());
        showSlotIfShown(row, i);
    }
    changed_[std::size_t(row)] = false;
}

PhantomBanks::RowCopy PhantomBanks::keepRow(int row) const
{
    RowCopy copy;
    for (int i = 0; i < Slots; ++i)
        copy.programs.push_back(programAt(row, i));
    copy.changed = isChanged(row);
    copy.path = paths_[row];
    copy.missing = fileMissing_[std::size_t(row)];
    return copy;
}

void PhantomBanks::restoreRow(int row, const RowCopy& copy)
{
    for (int i = 0; i < Slots; ++i)
        setProgram(row, i, copy.programs[std::size_t(i)]);
    setChanged(row, copy.changed);
    paths_[row] = copy.path;
    fileMissing_[std::size_t(row)] = copy.missing;
    view_->showPathRow(row);
    showRowIfShown(row);
}

ProgramPtr PhantomBanks::programAt(int row, int slot) const
{
    const auto at = std::size_t(row * StoreSlots + slot);
    return inStore(row, slot) && at < store_.size() ? store_[at] : nullptr;
}

void PhantomBanks::setProgram(int row, int slot, ProgramPtr program)
{
    if (!inStore(row, slot) || (store_.empty() && !program))
        return;
    // The store is made with its first program: a run that uses no phantom bank keeps none.
    if (store_.empty())
        store_.resize(std::size_t(StoreRows * StoreSlots));
    store_[std::size_t(row * StoreSlots + slot)] = std::move(program);
}

// --- the path list ---

QString PhantomBanks::pathOf(int row) const { return isRow(row) ? platform::pathFromNative(paths_[row]) : QString(); }

void PhantomBanks::recordPath(const QString& path, int row)
{
    if (!isRow(row))
        return;
    if (path != pathOf(row))
        paths_[row] = platform::nativePath(path);
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

bool PhantomBanks::fileMissing(int row) const { return isRow(row) && fileMissing_[std::size_t(row)]; }

void PhantomBanks::readPathList(const QByteArray& content)
{
    paths_ = QList<QByteArray>(Rows);
    unlistedPaths_.clear();
    fileMissing_.fill(false);
    int row = 0;
    for (QByteArray line : content.split('\n')) {
        while (!line.isEmpty() && (line.endsWith('\r') || line.endsWith(' ') || line.endsWith('\t')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (row < Rows)
            paths_[row++] = line;
        else
            unlistedPaths_.append(line);
    }
    for (int r = 0; r < Rows; ++r)
        view_->showPathRow(r);
    if (!unlistedPaths_.isEmpty())
        notices_.tell(QStringLiteral("\"%1\" lists %2 bank files and the path list shows the first %3. The other "
                                     "%4 stay in the file: remove banks you no longer need with \"Remove Bank\", "
                                     "and they move up at the next start.")
                          .arg(QLatin1String(PathListFileName))
                          .arg(Rows + unlistedPaths_.size())
                          .arg(Rows)
                          .arg(unlistedPaths_.size()));
}

QByteArray PhantomBanks::pathListContent() const
{
    QByteArray content;
    for (const QList<QByteArray>* lines : {&paths_, &unlistedPaths_}) {
        for (const QByteArray& path : *lines) {
            if (path.isEmpty())
                continue;
            content.append(path);
            content.append('\n');
        }
    }
    return content;
}

void PhantomBanks::loadPathList()
{
    readPathList(WholeFiles::readOrEmpty(platform::AppPaths::appFolderPath() + QLatin1String(PathListFileName)));
}

bool PhantomBanks::savePathList(QString* error) const
{
    return platform::writeFileAtomically(platform::AppPaths::appFolderPath() + QLatin1String(PathListFileName),
                                pathListContent(), error);
}

// --- bank files ---

bool PhantomBanks::switchToRow(int n)
{
    if (!isRow(n))
        return false;
    selectedRow_ = n;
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
    shownPath_ = pathOf(n);
    showRowFile(n);
    return true;
}

// --- unsaved changes ---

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

void PhantomBanks::showRowFile(int n)
{
    if (!isRow(n))
        return;
    if (shownPath_.isEmpty()) {
        clearRow(n);
        return;
    }
    const QByteArray data = WholeFiles::readOrEmpty(shownPath_);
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
    const QByteArray content = data.size() < 100 ? WholeFiles::readOrEmpty(path) : data;
    if (!DataFiles::sysexFileFits(files_.notices(), content))
        return false;
    const SysexMessages messages = DataFiles::splitSysexFile(content);
    if (messages.size() < Slots) {
        notices_.tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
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
    if (damaged == Slots) {
        notices_.tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    tellPartialLoad(path, damaged, messages.size() - Slots);
    for (int i = 0; i < Slots; ++i) {
        setProgram(n, i, loaded[std::size_t(i)]);
        showSlotIfShown(n, i);
    }
    recordPath(path, n);
    if (n == shownRow_)
        shownPath_ = path; // a later save on a switch writes to the file the bank came from
    setChanged(n, false);
    return true;
}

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

QByteArray PhantomBanks::rowFileData(int n)
{
    if (!isRow(n))
        return {};
    bool anyUsable = false;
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

// --- whole-bank operations ---

void PhantomBanks::clearRow(int row)
{
    if (!isRow(row))
        return;
    emptySlots(row);
    clearPathRow(row);
    if (row == shownRow_)
        shownPath_.clear();
}

int PhantomBanks::insertInitialPrograms(int row)
{
    if (!isRow(row))
        return 0;
    int filled = 0;
    for (int i = 0; i < Slots; ++i) {
        if (usable(programAt(row, i)))
            continue;
        auto program = std::make_shared<Program>();
        program->initialise();
        setProgram(row, i, program);
        showSlotIfShown(row, i);
        ++filled;
    }
    if (filled > 0)
        setChanged(row);
    return filled;
}

int PhantomBanks::insertInitialPrograms() { return insertInitialPrograms(selectedRow_); }

bool PhantomBanks::copyUserBankToRow(const BankImage& image, int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return false;
    const RowCopy before = keepRow(row);
    for (int i = 0; i < Slots; ++i) {
        auto program = std::make_shared<Program>();
        if (const ProgramPtr source = image.slot(u, i); usable(source))
            program->copyFrom(*source);
        setProgram(row, i, program);
        showSlotIfShown(row, i);
    }
    if (PhantomBankFiles::savePhantomBankAs(files_, *this, row))
        return true;
    restoreRow(row, before);
    return false;
}

void PhantomBanks::dumpRowToUserBank(int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return;
    BankTransfer& transfer = midi_.transfer();
    transfer.choose(transferOfBank(u));
    transfer.sendQueue().clear();
    pendingDump_ = SentDump{u, std::vector<ProgramPtr>(std::size_t(Slots)), ++dumpSerial_};
    for (int i = 0; i < Slots; ++i) {
        const ProgramPtr program = programAt(row, i);
        if (!usable(program))
            continue;
        transfer.sendQueue().queueProgram(*program, u, i);
        pendingDump_.programs[std::size_t(i)] = std::make_shared<Program>(*program);
    }
    view_->showTransmit([this, serial = pendingDump_.serial](bool sent) {
        if (pendingDump_.bank < 0 || pendingDump_.serial != serial)
            return; // a word about a dump that is no longer the one waiting
        if (sent)
            bankTransmitted();
        else
            dropPendingDump();
    });
}

int PhantomBanks::bankTransmitted()
{
    if (pendingDump_.bank < 0)
        return 0;
    int stored = 0;
    for (int i = 0; i < Slots; ++i) {
        const ProgramPtr& program = pendingDump_.programs[std::size_t(i)];
        if (program && ProgramTransfer::storeCopy(files_.session().bankImage(), *program, pendingDump_.bank, i))
            ++stored;
    }
    const int bank = pendingDump_.bank;
    pendingDump_ = SentDump{};
    if (stored > 0)
        DataFiles::redrawBank(files_.session(), bank);
    return stored;
}

void PhantomBanks::dropPendingDump() { pendingDump_ = SentDump{}; }

bool PhantomBanks::dumpPending() const { return pendingDump_.bank >= 0; }

int PhantomBanks::fillFromTopOffspring(const std::vector<ProgramPtr>& kids, int count, int row, int start)
{
    if (!isRow(row) || start < 0)
        return 0;
    int copied = 0;
    int slot = start;
    for (int k = 0; k < count && slot < Slots; ++k) {
        if (std::size_t(k) >= kids.size())
            break;
        const ProgramPtr& kid = kids[std::size_t(k)];
        if (!usable(kid))
            continue;
        setProgram(row, slot, std::make_shared<Program>(*kid));
        showSlotIfShown(row, slot);
        ++slot;
        ++copied;
    }
    if (copied > 0)
        setChanged(row);
    return copied;
}

// --- what the file dialogs need ---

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

bool PhantomBanks::isBankFilePath(const QString& path, QString* error)
{
    const platform::FileStatus info = platform::fileStatus(path);
    if (!path.isEmpty() && (!info.exists || info.regular))
        return true;
    if (error)
        *error = QStringLiteral("Not a file: \"%1\"").arg(path);
    return false;
}
