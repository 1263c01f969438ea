#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/PROG_Lib_Module.h"
#include "model/ZZZZZ_programs.h"
#include "protocol/VUD_Protocol.h"

bool P2_program::takeRecord(const QByteArray& block)
{
    if (wholeRecordOnly_ && block.size() != RecordSize)
        return false;
    // A deep copy: the program owns its block alone.
    data_ = QByteArray(block.constData(), block.size());
    return true;
}

bool P2_program::INITIALIZE() { return takeRecord(Declaration_Module::InitialProgram()); }

bool P2_program::CopyFrom(const P2_program& source)
{
    if (&source == this)
        return OK() || !wholeRecordOnly_;
    return takeRecord(source.data_);
}

bool P2_program::SetData(const QByteArray& block)
{
    if (!block.isEmpty() && quint8(block.at(0)) == EmptySlotMarker)
        return INITIALIZE();
    return takeRecord(block);
}

int P2_program::Byte(int offset) const
{
    if (offset < 0 || offset >= data_.size())
        return 0;
    return quint8(data_.at(offset));
}

void P2_program::SetByte(int offset, int value)
{
    if (offset < 0 || offset >= data_.size())
        return;
    data_[offset] = char(quint8(value & 0xFF));
}

QByteArray P2_program::Name() const
{
    if (!OK())
        return QByteArray(NameLength, ' ');
    return data_.mid(NameFirstByte, NameLength);
}

void P2_program::SetNameA(const QString& name)
{
    // The instrument's name characters are plain ASCII; anything else would be stored as the
    // bytes of a multi-byte character and could be cut in the middle of one.
    QByteArray bytes;
    bytes.reserve(NameLength);
    for (const QChar ch : name) {
        if (bytes.size() == NameLength)
            break;
        const char16_t u = ch.unicode();
        bytes.append(u >= 0x20 && u <= 0x7E ? char(u) : '?');
    }
    bytes.append(QByteArray(NameLength - bytes.size(), ' '));
    for (int k = 0; k < NameLength; ++k)
        SetByte(NameFirstByte + k, quint8(bytes.at(k)));
}

int P2_program::Cat()
{
    if (!OK())
        return 0;
    const int c = Byte(CategoryByte);
    if (c >= CategoryCount) {
        SetByte(CategoryByte, 0);
        return 0;
    }
    return c;
}

void P2_program::SetCat(int c) { SetByte(CategoryByte, c >= 0 && c < CategoryCount ? c : 0); }

QString P2_program::Category(const PROG_Lib_Module::CategoryNames& names) { return names[std::size_t(Cat())]; }

QByteArray P2_program::Format_Program_ROM(int bank, int program) const
{
    return VUD_Protocol::programDump(bank, program, data_);
}

bool P2_program::Send_Edit_Program(EditSession& session, const P2_program& program, bool show)
{
    // A record of another size would reach the instrument as a truncated dump.
    if (!program.OK())
        return false;
    session.flags().lastSysEx = ZZZZZ::Format_P2_program_Edit(program);
    // Shown, the program becomes the edit buffer, and the user's replaced edit buffer is sent;
    // not shown, it only goes to the instrument.
    if (show)
        session.replace(program, Origin::User);
    else
        session.link().Send_sysex(session.flags().lastSysEx);
    return true;
}

QString P2_program::Seq_Type() const { return Sequen_16() ? QStringLiteral("S-16") : QStringLiteral("S-32"); }

QString P2_program::Seq_TypeLG() const
{
    return Sequen_16() ? QStringLiteral("Seq : 16 x 16") : QStringLiteral("Seq : 32 x 8");
}

QString P2_program::Arp_Tempo() const { return QString::number(Byte(TempoByte)) + QStringLiteral(" BPM"); }

void P2_program::TurnOn_Seq()
{
    SetByte(SeqOnByte, 1);
    SetByte(ArpOnByte, 0);
}

void P2_program::TurnOn_Arp()
{
    SetByte(SeqOnByte, 0);
    SetByte(ArpOnByte, 1);
}
