/*
 * Reads and writes SysEx files of Vir 2 programs. It checks a file's size against
 * MaxSysexFileBytes, splits it into messages, and builds the all-banks dump and single bank files
 * out of program dumps. It also loads a bank file's program dumps into one bank. Each writer
 * returns an empty array as soon as a slot is missing or not usable, so it never yields a partial
 * file. Loading runs inside changeBank with one changeSlot per slot, and a message that is not a
 * program dump leaves its slot as it is and is counted in kept.
 */
#include "files/DataFiles.h"

#include "files/DataFiles_internal.h"
#include "midi/MidiTraffic.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"
#include "protocol/SevenBitPacking.h"

#include <QLocale>

namespace DataFiles {

void setRawRecord(Program& program, const QByteArray& record)
{
    // setRecord would turn a record that begins with the empty-slot mark into the initial
    // program; the record goes in byte for byte instead.
    if (record.isEmpty() || quint8(record.at(0)) != Program::EmptySlotMarker) {
        program.setRecord(record);
        return;
    }
    // The copy gets a zero first byte so that setRecord takes it as an ordinary record.
    QByteArray block = record;
    block[0] = 0;
    // The marker goes back only when setRecord accepted the block; a refused block gets no marker
    // either.
    if (program.setRecord(block))
        program.setByteAt(0, Program::EmptySlotMarker);
}

bool sysexFileFits(platform::UserNotice& notices, const QByteArray& content)
{
    // A file of exactly MaxSysexFileBytes still passes.
    if (content.size() <= MaxSysexFileBytes)
        return true;
    // The English locale groups digits the same way on every system, so 1234567 is shown as
    // 1,234,567.
    const QLocale english(QLocale::English);
    notices.tell(QStringLiteral("This file was not read: it is %1 bytes long, and a SysEx file of more than "
                                      "%2 bytes is far larger than any file of the Vir 2 (a set of all its banks, "
                                      "an operating-system update). Choose the Vir 2's own file.")
                           .arg(english.toString(content.size()), english.toString(MaxSysexFileBytes)));
    return false;
}

SysexMessages splitSysexFile(const QByteArray& content)
{
    // Oversized content yields no messages and no notice; callers that must tell the user call
    // sysexFileFits first.
    return content.size() <= MaxSysexFileBytes ? SysexMessages(content) : SysexMessages();
}

QByteArray allBanksSysex(EditSession& session, bool* playListLeftOut)
{
    QByteArray content;
    content.reserve(AllBanksSysexBytes);
    // Each dump carries its own bank b and slot p, so the receiver can put every program back in
    // place.
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            const ConstProgramPtr program = session.bankImage().slot(b, p);
            // One missing or unusable slot makes the whole result empty, and playListLeftOut is
            // then left untouched.
            if (!program || !program->isUsable())
                return {};
            content.append(protocol::SysexProtocol::programDump(b, p, program->record()));
        }
    }
    // Play lists with a byte that is not 7-bit (kept as a data file held them) would put status
    // bytes inside their message: they are left out.
    const QByteArray lists = MidiTraffic::sessionPlayListDump(session);
    // The lists are kept only if the whole dump still classifies as a play-list dump.
    const bool listsWhole = protocol::SysexProtocol::classify(lists) == protocol::SysexProtocol::Kind::PlayListDump;
    if (listsWhole)
        content.append(lists);
    // playListLeftOut is optional; when given, it is true exactly when the lists were not
    // appended.
    if (playListLeftOut)
        *playListLeftOut = !listsWhole;
    return content;
}

namespace {

// The bank file of the programs programAt(0) .. programAt(98); empty unless all are complete.
template <typename ProgramAt>
QByteArray bankFileFrom(ProgramAt programAt, int bankByte)
{
    QByteArray content;
    content.reserve(BankFileBytes);
    for (int p = 0; p < BankPrograms; ++p) {
        // programAt may return a ProgramPtr or a ConstProgramPtr; both only need a null test,
        // isUsable and record.
        const auto program = programAt(p);
        if (!program || !program->isUsable())
            return {};
        // bankByte goes into every dump and can differ from the bank the programs came from.
        content.append(protocol::SysexProtocol::programDump(bankByte, p, program->record()));
    }
    return content;
}

} // namespace

QByteArray bankFileOf(const std::vector<ProgramPtr>& programs, int bankByte)
{
    // Any other count yields an empty file rather than a short or long bank.
    if (programs.size() != std::size_t(BankPrograms))
        return {};
    return bankFileFrom([&programs](int p) { return programs[std::size_t(p)]; }, bankByte);
}

QByteArray bankFileContent(EditSession& session, int bank, int bankByte)
{
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return {};
    const BankImage& image = session.bankImage();
    return bankFileFrom([&image, bank](int p) { return image.slot(bank, p); }, bankByte);
}

bool loadBankFile(EditSession& session, int bank, const QByteArray& content, int* kept)
{
    // kept is zeroed first, so it is valid on every return, false ones included.
    if (kept)
        *kept = 0;
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return false;
    const SysexMessages messages = splitSysexFile(content);
    // This checks only the number of messages; the notices for a wrong file are left to the
    // caller.
    if (messages.size() != BankPrograms)
        return false;
    BankImage& image = session.bankImage();
    image.changeBank(bank, [&] {
        for (int i = 0; i < BankPrograms; ++i) {
            const QByteArray message = messages.at(i);
            // A damaged dump or another kind of message leaves slot i as it was and is counted in
            // kept.
            if (protocol::SysexProtocol::classify(message) != protocol::SysexProtocol::Kind::ProgramDump) {
                if (kept)
                    ++*kept;
                continue;
            }
            image.changeSlot(bank, i, [&message](Program& program) {
                // The dump is unpacked from its 7-bit form into a record, and setRawRecord keeps a
                // leading empty-slot mark.
                setRawRecord(program, protocol::SevenBitPacking::unpackDump(message));
            });
        }
    });
    // True even when every message was kept back; kept tells how many slots stayed unchanged.
    return true;
}

} // namespace DataFiles
