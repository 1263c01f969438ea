#include "banks/PhantomBanks.h"

#include "banks/File_Manager_phantom.h"
#include "files/FileSession.h"
#include "files/VUD_FileL_Module.h"
#include "files/ZZZZZ_files.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"
#include "platform/Migration_Module.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"
#include "protocol/VUD_Zip.h"

#include <QFileInfo>
#include <vector>

namespace {

bool isRow(int row) { return row >= 0 && row < PhantomBanks::Rows; }
bool usable(const P2_programPtr& program) { return program && program->OK(); }

// Writes data over the file at path; only a regular file (or a new one) is written.
bool writeBankFile(const QString& path, const QByteArray& data, QString* error)
{
    return PhantomBanks::IsBankFilePath(path, error) && Migration_Module::Save_File(path, data, error);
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
    if (row == mPhantomBank)
        view_->ShowSlot(slot);
}

void PhantomBanks::showRowIfShown(int row)
{
    if (row != mPhantomBank)
        return;
    for (int i = 0; i < Slots; ++i)
        view_->ShowSlot(i);
}

void PhantomBanks::clearPathRow(int row)
{
    paths[row].clear();
    view_->ShowPathRow(row);
}

PhantomBanks::RowCopy PhantomBanks::keepRow(int row) const
{
    RowCopy copy;
    for (int i = 0; i < Slots; ++i)
        copy.programs.push_back(PHANP(row, i));
    copy.changed = PhantomBankChg[std::size_t(row)];
    copy.path = paths[row];
    return copy;
}

void PhantomBanks::restoreRow(int row, const RowCopy& copy)
{
    for (int i = 0; i < Slots; ++i)
        SetPHANP(row, i, copy.programs[std::size_t(i)]);
    PhantomBankChg[std::size_t(row)] = copy.changed;
    paths[row] = copy.path;
    view_->ShowPathRow(row);
    showRowIfShown(row);
}

P2_programPtr PhantomBanks::PHANP(int row, int slot) const
{
    return inStore(row, slot) ? store[std::size_t(row * StoreSlots + slot)] : nullptr;
}

void PhantomBanks::SetPHANP(int row, int slot, P2_programPtr program)
{
    if (inStore(row, slot))
        store[std::size_t(row * StoreSlots + slot)] = std::move(program);
}

// --- the path list ---

QString PhantomBanks::PathOf(int row) const { return isRow(row) ? paths[row] : QString(); }

void PhantomBanks::LogPhantomPath(const QString& path, int row)
{
    if (!isRow(row))
        return;
    paths[row] = path;
    view_->ShowPathRow(row);
}

void PhantomBanks::ReadPathList(const QByteArray& content)
{
    paths = QStringList(Rows, QString());
    int row = 0;
    for (QByteArray line : content.split('\n')) {
        if (row >= Rows)
            break;
        while (!line.isEmpty() && (line.endsWith('\r') || line.endsWith(' ') || line.endsWith('\t')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        paths[row++] = QString::fromUtf8(line);
    }
    for (int r = 0; r < Rows; ++r)
        view_->ShowPathRow(r);
}

QByteArray PhantomBanks::PathListContent() const
{
    QByteArray content;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        content.append(path.toUtf8());
        content.append('\n');
    }
    return content;
}

void PhantomBanks::PreLoad_Paths()
{
    ReadPathList(ZZZZZ::Open_File(Migration_Module::app_App_Path() + QLatin1String(PathListFileName)));
}

bool PhantomBanks::PreSave_Paths(QString* error) const
{
    return ZZZZZ::Save_Settings(Migration_Module::app_App_Path() + QLatin1String(PathListFileName),
                                PathListContent(), error);
}

// --- bank files ---

bool PhantomBanks::ChangePhanBank(int n)
{
    if (!isRow(n))
        return false;
    PhantomBank = n;
    if (mPhantomBank == -1) {
        mPhantomBank = n;
        PhantomPath = PathOf(n);
        Display_Phantom(n);
        return true;
    }
    if (n == mPhantomBank)
        return true;
    const auto stay = [this] {
        PhantomBank = mPhantomBank;
        view_->SelectPathRow(mPhantomBank);
        return false;
    };
    const int shown = mPhantomBank;
    if (PhantomBankChg[std::size_t(shown)]) {
        const int answer = notices_.Question(
            QStringLiteral("Save changes in the bank ") + VUD_FileL_Module::GetFileName(PhantomPath), true,
            true, true);
        if (answer == platform::UserNotice::Cancel)
            return stay();
        if (answer == platform::UserNotice::OK) {
            if (PhantomPath.isEmpty()) {
                // A bank without a file can only be saved under a new name.
                if (!File_Manager::Save_Phantom_Bank_As(files_, *this, shown))
                    return stay();
            } else {
                const QByteArray data = Save_Phantom_Bank(shown);
                if (!data.isEmpty()) {
                    QString error;
                    if (!writeBankFile(PhantomPath, data, &error)) {
                        notices_.Notice(QStringLiteral(" Bad file path - changes NOT saved!\n") + error);
                        return stay();
                    }
                    PhantomBankChg[std::size_t(shown)] = false;
                    notices_.Notice(QStringLiteral("Changes saved"));
                }
            }
        }
    }
    mPhantomBank = n;
    PhantomPath = PathOf(n);
    Display_Phantom(n);
    return true;
}

void PhantomBanks::Display_Phantom(int n)
{
    if (!isRow(n))
        return;
    if (PhantomPath.isEmpty()) {
        ClearPhantomBank(n);
        return;
    }
    const QByteArray data = ZZZZZ::Open_File(PhantomPath);
    if (data.isEmpty()) {
        notices_.Notice(QStringLiteral("Cannot locate file: \n") + PhantomPath);
        ClearPhantomBank(n);
        return;
    }
    Load_Phantom_Bank(n, data, PhantomPath);
    // The grid shows what the row holds, whether or not the file could be taken.
    showRowIfShown(n);
}

bool PhantomBanks::Load_Phantom_Bank(int n, const QByteArray& data, const QString& path)
{
    if (!isRow(n))
        return false;
    const QByteArray content = data.size() < 100 ? ZZZZZ::Open_File(path) : data;
    if (!VUD_FileL_Module::SysexFileFits(files_.notices(), content))
        return false;
    const SysexMessages messages = VUD_FileL_Module::SortSysexFile(content);
    if (messages.size() < Slots) {
        notices_.Notice(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    std::vector<P2_programPtr> loaded(static_cast<std::size_t>(Slots));
    int damaged = 0;
    for (int i = 0; i < Slots; ++i) {
        const QByteArray message = messages.at(i);
        if (message.size() != VUD_FileL_Module::ProgramDumpBytes) {
            ++damaged;
            continue;
        }
        auto program = std::make_shared<P2_program>();
        VUD_FileL_Module::SetRawRecord(*program, VUD_Zip::UnPackData(message));
        loaded[std::size_t(i)] = program;
    }
    if (damaged == Slots) {
        notices_.Notice(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    if (damaged > 0)
        File_Manager::TellDamagedDumps(files_.notices(), path, damaged, true);
    for (int i = 0; i < Slots; ++i) {
        SetPHANP(n, i, loaded[std::size_t(i)]);
        showSlotIfShown(n, i);
    }
    LogPhantomPath(path, n);
    if (n == mPhantomBank)
        PhantomPath = path; // a later save on a switch writes to the file the bank came from
    PhantomBankChg[std::size_t(n)] = false;
    return true;
}

QByteArray PhantomBanks::Save_Phantom_Bank(int n)
{
    if (!isRow(n))
        return {};
    bool anyUsable = false;
    for (int i = 0; i < Slots && !anyUsable; ++i)
        anyUsable = usable(PHANP(n, i));
    if (!anyUsable) {
        notices_.Notice(QStringLiteral("Nothing to save."));
        return {};
    }
    InstertInitialPrograms(n);
    std::vector<P2_programPtr> programs;
    for (int i = 0; i < Slots; ++i)
        programs.push_back(PHANP(n, i));
    return VUD_FileL_Module::BankFileOf(programs, 0);
}

// --- whole-bank operations ---

void PhantomBanks::ClearPhantomBank(int row)
{
    if (!isRow(row))
        return;
    for (int i = 0; i < Slots; ++i) {
        SetPHANP(row, i, std::make_shared<P2_program>());
        showSlotIfShown(row, i);
    }
    PhantomBankChg[std::size_t(row)] = false;
    clearPathRow(row);
    if (row == mPhantomBank)
        PhantomPath.clear();
}

int PhantomBanks::InstertInitialPrograms(int row)
{
    if (!isRow(row))
        return 0;
    int filled = 0;
    for (int i = 0; i < Slots; ++i) {
        if (usable(PHANP(row, i)))
            continue;
        auto program = std::make_shared<P2_program>();
        program->INITIALIZE();
        SetPHANP(row, i, program);
        showSlotIfShown(row, i);
        ++filled;
    }
    if (filled > 0)
        PhantomBankChg[std::size_t(row)] = true;
    return filled;
}

int PhantomBanks::InstertInitialPrograms() { return InstertInitialPrograms(PhantomBank); }

bool PhantomBanks::LoadFromBankToPhantom(const BankImage& image, int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return false;
    const RowCopy before = keepRow(row);
    for (int i = 0; i < Slots; ++i) {
        auto program = std::make_shared<P2_program>();
        if (const P2_programPtr source = image.slot(u, i); usable(source))
            program->CopyFrom(*source);
        SetPHANP(row, i, program);
        showSlotIfShown(row, i);
    }
    if (File_Manager::Save_Phantom_Bank_As(files_, *this, row))
        return true;
    restoreRow(row, before);
    return false;
}

void PhantomBanks::DumpPhantomBank(int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return;
    midi_.Receive_TYPE = u + 1;
    VUD_Format::Q_BANK_Q(midi_).clear();
    pendingDump = SentDump{u, std::vector<P2_programPtr>(std::size_t(Slots)), ++dumpSerial};
    for (int i = 0; i < Slots; ++i) {
        const P2_programPtr program = PHANP(row, i);
        if (!usable(program))
            continue;
        VUD_Format::Format_Program_Set(midi_, *program, u, i);
        pendingDump.programs[std::size_t(i)] = std::make_shared<P2_program>(*program);
    }
    view_->ShowTransmit([this, serial = pendingDump.serial](bool sent) {
        if (pendingDump.bank < 0 || pendingDump.serial != serial)
            return; // a word about a dump that is no longer the one waiting
        if (sent)
            BankTransmitted();
        else
            DropPendingDump();
    });
}

int PhantomBanks::BankTransmitted()
{
    if (pendingDump.bank < 0)
        return 0;
    int stored = 0;
    for (int i = 0; i < Slots; ++i) {
        const P2_programPtr& program = pendingDump.programs[std::size_t(i)];
        if (program && ZZZZZ::PUSHpr(files_.session().bankImage(), *program, pendingDump.bank, i))
            ++stored;
    }
    const int bank = pendingDump.bank;
    pendingDump = SentDump{};
    if (stored > 0)
        VUD_FileL_Module::UpdateBanks(files_.session(), bank);
    return stored;
}

void PhantomBanks::DropPendingDump() { pendingDump = SentDump{}; }

bool PhantomBanks::DumpPending() const { return pendingDump.bank >= 0; }

int PhantomBanks::FillFromTopKids(const std::vector<P2_programPtr>& kids, int count, int row, int start)
{
    if (!isRow(row) || start < 0)
        return 0;
    int copied = 0;
    int slot = start;
    for (int k = 0; k < count && slot < Slots; ++k) {
        if (std::size_t(k) >= kids.size())
            break;
        const P2_programPtr& kid = kids[std::size_t(k)];
        if (!usable(kid))
            continue;
        SetPHANP(row, slot, std::make_shared<P2_program>(*kid));
        showSlotIfShown(row, slot);
        ++slot;
        ++copied;
    }
    if (copied > 0)
        PhantomBankChg[std::size_t(row)] = true;
    return copied;
}

// --- what the file dialogs need ---

void PhantomBanks::SavedAs(int row, const QString& path, bool written)
{
    if (!isRow(row))
        return;
    PhantomBankChg[std::size_t(row)] = !written;
    if (!written)
        return;
    LogPhantomPath(path, row);
    if (row == mPhantomBank)
        PhantomPath = path;
}

bool PhantomBanks::IsBankFilePath(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && (!info.exists() || info.isFile()))
        return true;
    if (error)
        *error = QStringLiteral("Not a file: \"%1\"").arg(path);
    return false;
}
