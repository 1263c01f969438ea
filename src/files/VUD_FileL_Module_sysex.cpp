/*
 * Handles SysEx-side file data. SetRawRecord stores a record byte for byte even when it begins
 * with the empty-slot mark. SysexFileFits and SortSysexFile refuse files above MaxSysexFileBytes
 * before they are split into messages. SaveAllBanksasSysexFile, BankFileOf and FormatBankFile
 * write one program dump per slot, and LoadBankFile reads a one-bank file back into a bank.
 */
#include "files/VUD_FileL_Module.h"

#include "files/VUD_FileL_Module_internal.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "protocol/VUD_Protocol.h"
#include "protocol/VUD_Zip.h"

#include <QLocale>

namespace VUD_FileL_Module {

void SetRawRecord(P2_program& program, const QByteArray& record)
{
    // SetData would turn a record that begins with the empty-slot mark into the initial
    // program; the record goes in byte for byte instead.
    if (record.isEmpty() || quint8(record.at(0)) != P2_program::EmptySlotMarker) {
        program.SetData(record);
        return;
    }
    // The mark is cleared so SetData takes the rest of the record as data.
    QByteArray block = record;
    block[0] = 0;
    // The mark is written back only when SetData accepted the block.
    if (program.SetData(block))
        program.SetByte(0, P2_program::EmptySlotMarker);
}

bool SysexFileFits(platform::UserNotice& notices, const QByteArray& content)
{
    if (content.size() <= MaxSysexFileBytes)
        return true;
    const QLocale english(QLocale::English);
    notices.Notice(QStringLiteral("This file was not read: it is %1 bytes long, and a SysEx file of more than "
                                      "%2 bytes is far larger than any file of the Vir 2 (a set of all its banks, "
                                      "an operating-system update). Choose the Vir 2's own file.")
                           .arg(english.toString(content.size()), english.toString(MaxSysexFileBytes)));
    return false;
}

SysexMessages SortSysexFile(const QByteArray& content)
{
    // An oversized file gives no messages here and no notice; SysexFileFits is the check that
    // tells the user.
    return content.size() <= MaxSysexFileBytes ? SysexMessages(content) : SysexMessages();
}

QByteArray PlayListSysex(EditSession& session) { return MIDI_Module::MakePlayListSysex(session); }

QByteArray SaveAllBanksasSysexFile(EditSession& session)
{
    QByteArray content;
    content.reserve(AllBanksSysexBytes);
    // Banks 0-3 in slot order, and any incomplete slot makes the whole result empty.
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            const P2_programPtr program = session.bankImage().slot(b, p);
            if (!program || !program->OK())
                return {};
            content.append(program->Format_Program_ROM(b, p));
        }
    }
    // The play-list SysEx follows the 4 * BankPrograms program dumps.
    content.append(PlayListSysex(session));
    return content;
}

QByteArray BankFileOf(const std::vector<P2_programPtr>& programs, int bankByte)
{
    // Only a full bank of exactly BankPrograms programs is written.
    if (programs.size() != std::size_t(BankPrograms))
        return {};
    QByteArray content;
    content.reserve(BankFileBytes);
    for (int p = 0; p < BankPrograms; ++p) {
        const P2_programPtr& program = programs[std::size_t(p)];
        if (!program || !program->OK())
            return {};
        // The caller's bankByte goes into each dump, so it can differ from the bank the programs
        // came from.
        content.append(program->Format_Program_ROM(bankByte, p));
    }
    return content;
}

QByteArray FormatBankFile(EditSession& session, int bank, int bankByte)
{
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return {};
    std::vector<P2_programPtr> programs;
    for (int p = 0; p < BankPrograms; ++p)
        programs.push_back(session.bankImage().slot(bank, p));
    return BankFileOf(programs, bankByte);
}

bool LoadBankFile(EditSession& session, int bank, const QByteArray& content, int* kept)
{
    if (kept)
        *kept = 0;
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return false;
    const SysexMessages messages = SortSysexFile(content);
    // Any message count other than BankPrograms refuses the file and leaves the bank unchanged.
    if (messages.size() != BankPrograms)
        return false;
    for (int i = 0; i < BankPrograms; ++i) {
        const QByteArray message = messages.at(i);
        // A message that is not a program dump leaves its slot as it was and is counted in *kept.
        if (VUD_Protocol::classify(message) != VUD_Protocol::Kind::ProgramDump) {
            if (kept)
                ++*kept;
            continue;
        }
        // An existing program is overwritten in place; an empty slot gets a new program first.
        P2_programPtr program = session.bankImage().slot(bank, i);
        if (!program) {
            program = std::make_shared<P2_program>();
            session.bankImage().setSlot(bank, i, program);
        }
        SetRawRecord(*program, VUD_Zip::UnPackData(message));
    }
    UpdateBanks(session, bank);
    return true;
}

} // namespace VUD_FileL_Module
