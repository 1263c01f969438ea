/*
 * Reads a list of sysex messages into a table of programs by bank and slot, a count of dumps per
 * bank, and at most one play list. It then copies banks from that table into the session's bank
 * image, queueing each program for sending. read() must run first; it clears all state, so each
 * call describes only the messages it is given. Range checks in present and count guard the table
 * reads.
 */
#include "transfer/BankLoaderData.h"

#include "files/DataFiles.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"
#include "protocol/SevenBitPacking.h"

namespace {
// Returns the byte as 0-255, so values above 127 never turn negative.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }
} // namespace

bool BankLoaderData::isLoadableDump(const QByteArray& message)
{
    using namespace protocol::SysexProtocol;
    // A dump counts only if its bank and program bytes index the table and the byte at the dump's
    // fixed last position is F7.
    return classify(message) == Kind::ProgramDump && at(message, ProgramDumpBankAt) < Banks
        && at(message, ProgramDumpProgramAt) < Programs && at(message, ProgramDumpSize - 1) == SysexEnd;
}

bool BankLoaderData::isPlayList(const QByteArray& message)
{
    using namespace protocol::SysexProtocol;
    return classify(message) == Kind::PlayListDump;
}

bool BankLoaderData::isDamagedPlayList(const QByteArray& message)
{
    using namespace protocol::SysexProtocol;
    // A message with the header and the play-list command that classify does not accept is taken
    // as damaged.
    const bool playListCommand = message.size() > CommandAt && message.startsWith(header())
                                 && at(message, CommandAt) == int(Command::PlayListDump);
    return playListCommand && !isPlayList(message);
}

void BankLoaderData::read(const SysexMessages& messages)
{
    for (auto& bank : programs_)
        for (auto& slot : bank)
            slot = Program();
    counts_.fill(0);
    playList_.clear();
    playListDamaged_ = false;
    for (const QByteArray& m : messages) {
        if (isLoadableDump(m)) {
            const int bank = at(m, protocol::SysexProtocol::ProgramDumpBankAt);
            const int program = at(m, protocol::SysexProtocol::ProgramDumpProgramAt);
            // A later dump for the same bank and slot replaces the earlier one, yet each dump
            // still adds to the bank's count.
            DataFiles::setRawRecord(programs_[size_t(bank)][size_t(program)], protocol::SevenBitPacking::unpackDump(m));
            ++counts_[size_t(bank)];
        } else if (isPlayList(m) || isDamagedPlayList(m)) {
            // Only the last play list in the messages is kept; a damaged one leaves none.
            playListDamaged_ = isDamagedPlayList(m);
            playList_ = playListDamaged_ ? QByteArray() : m;
        }
    }
    // A play list the file ends in without its F7 was cut short.
    if (isDamagedPlayList(messages.unterminated())) {
        playListDamaged_ = true;
        playList_.clear();
    }
}

bool BankLoaderData::present(int bank, int program) const
{
    return bank >= 0 && bank < Banks && program >= 0 && program < Programs
        && programs_[size_t(bank)][size_t(program)].isUsable();
}

const Program& BankLoaderData::programAt(int bank, int program) const
{
    return programs_[size_t(bank)][size_t(program)];
}

// Counts dumps read, duplicates included; presentCount counts usable slots instead.
int BankLoaderData::count(int bank) const { return bank >= 0 && bank < Banks ? counts_[size_t(bank)] : 0; }

int BankLoaderData::presentCount(int bank) const
{
    int held = 0;
    for (int p = 0; p < Programs; ++p)
        held += present(bank, p) ? 1 : 0;
    return held;
}

bool BankLoaderData::anyPrograms() const
{
    for (int c : counts_)
        if (c > 0)
            return true;
    return false;
}

QString BankLoaderData::shortBankName(int bank)
{
    // Banks 0-3 give U-1 to U-4, and higher banks give F-1 onward; for example, bank 6 gives F-3.
    return bank < 4 ? QStringLiteral("U-%1").arg(bank + 1) : QStringLiteral("F-%1").arg(bank - 3);
}

QStringList BankLoaderData::summary() const
{
    QStringList rows{QStringLiteral("Content:"), QString()};
    for (int b = 0; b < Banks; ++b)
        if (counts_[size_t(b)] > 0)
            rows << QStringLiteral("Bank %1    %2").arg(shortBankName(b)).arg(counts_[size_t(b)]);
    if (!playList_.isEmpty())
        rows << QStringLiteral("Play List ");
    return rows;
}

void BankLoaderData::loadSlots(MidiSession& midi, EditSession& session, int source, int dest, int& loaded) const
{
    for (int p = 0; p < Programs; ++p) {
        if (!present(source, p))
            continue;
        // Within one slot change, the record is written into the bank image and queued for the
        // destination bank and slot.
        session.bankImage().changeSlot(dest, p, [&](Program& slot) {
            DataFiles::setRawRecord(slot, programAt(source, p).record());
            midi.transfer().sendQueue().queueProgram(slot, dest, p);
        });
        ++loaded;
    }
}

int BankLoaderData::loadBank(MidiSession& midi, EditSession& session, int source, int dest) const
{
    // The destination is limited to banks 0-3; the source may be any of the file's banks.
    if (source < 0 || source >= Banks || dest < 0 || dest > 3)
        return 0;
    // The send queue is emptied first, so only this load's programs are queued.
    midi.transfer().sendQueue().clear();
    int loaded = 0;
    session.bankImage().changeBank(dest, [&] { loadSlots(midi, session, source, dest, loaded); });
    return loaded;
}

int BankLoaderData::loadAll(MidiSession& midi, EditSession& session) const
{
    midi.transfer().sendQueue().clear();
    int loaded = 0;
    // Each of banks 0-3 goes back to the same bank; banks 4-7 from the file are not loaded here.
    for (int b = 0; b < 4; ++b)
        session.bankImage().changeBank(b, [&] { loadSlots(midi, session, b, b, loaded); });
    return loaded;
}
