#include "transfer/BankLoaderData.h"

#include "files/VUD_FileL_Module.h"
#include "midi/VUD_Format.h"
#include "model/EditSession.h"
#include "protocol/VUD_Protocol.h"
#include "protocol/VUD_Zip.h"

namespace {
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }
} // namespace

bool BankLoaderData::IsLoadableDump(const QByteArray& message)
{
    using namespace VUD_Protocol;
    return classify(message) == Kind::ProgramDump && at(message, ProgramDumpBankAt) < Banks
        && at(message, ProgramDumpProgramAt) < Programs && at(message, ProgramDumpSize - 1) == SysexEnd;
}

bool BankLoaderData::IsPlayList(const QByteArray& message)
{
    using namespace VUD_Protocol;
    return message.size() == PlayListDumpSize && classify(message) == Kind::PlayListDump;
}

void BankLoaderData::Read(const SysexMessages& messages)
{
    for (auto& bank : programs_)
        for (auto& slot : bank)
            slot = P2_program();
    counts_.fill(0);
    playList_.clear();
    for (const QByteArray& m : messages) {
        if (IsLoadableDump(m)) {
            const int bank = at(m, VUD_Protocol::ProgramDumpBankAt);
            const int program = at(m, VUD_Protocol::ProgramDumpProgramAt);
            VUD_FileL_Module::SetRawRecord(programs_[size_t(bank)][size_t(program)], VUD_Zip::UnPackData(m));
            ++counts_[size_t(bank)];
        } else if (IsPlayList(m)) {
            playList_ = m;
        }
    }
}

bool BankLoaderData::Present(int bank, int program) const
{
    return bank >= 0 && bank < Banks && program >= 0 && program < Programs
        && programs_[size_t(bank)][size_t(program)].OK();
}

const P2_program& BankLoaderData::Program(int bank, int program) const
{
    return programs_[size_t(bank)][size_t(program)];
}

int BankLoaderData::Count(int bank) const { return bank >= 0 && bank < Banks ? counts_[size_t(bank)] : 0; }

bool BankLoaderData::AnyPrograms() const
{
    for (int c : counts_)
        if (c > 0)
            return true;
    return false;
}

QString BankLoaderData::BankNameShort(int bank)
{
    return bank < 4 ? QStringLiteral("U-%1").arg(bank + 1) : QStringLiteral("F-%1").arg(bank - 3);
}

QStringList BankLoaderData::Summary() const
{
    QStringList rows{QStringLiteral("Content:"), QString()};
    for (int b = 0; b < Banks; ++b)
        if (counts_[size_t(b)] > 0)
            rows << QStringLiteral("Bank %1    %2").arg(BankNameShort(b)).arg(counts_[size_t(b)]);
    if (!playList_.isEmpty())
        rows << QStringLiteral("Play List ");
    return rows;
}

void BankLoaderData::loadSlots(MidiSession& midi, EditSession& session, int source, int dest, int& loaded) const
{
    for (int p = 0; p < Programs; ++p) {
        if (!Present(source, p))
            continue;
        P2_programPtr slot = session.bankImage().slot(dest, p);
        if (!slot) {
            slot = std::make_shared<P2_program>();
            session.bankImage().setSlot(dest, p, slot);
        }
        VUD_FileL_Module::SetRawRecord(*slot, Program(source, p).Data());
        VUD_Format::Format_Program_Set(midi, *slot, dest, p);
        ++loaded;
    }
}

int BankLoaderData::LoadBank(MidiSession& midi, EditSession& session, int source, int dest) const
{
    if (source < 0 || source >= Banks || dest < 0 || dest > 3)
        return 0;
    VUD_Format::Q_BANK_Q(midi).clear();
    int loaded = 0;
    loadSlots(midi, session, source, dest, loaded);
    if (loaded > 0)
        VUD_FileL_Module::UpdateBanks(session, dest);
    return loaded;
}

int BankLoaderData::LoadAll(MidiSession& midi, EditSession& session) const
{
    VUD_Format::Q_BANK_Q(midi).clear();
    int loaded = 0;
    for (int b = 0; b < 4; ++b) {
        loadSlots(midi, session, b, b, loaded);
        VUD_FileL_Module::UpdateBanks(session, b);
    }
    return loaded;
}
