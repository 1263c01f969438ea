/*
 * Keeps one program's record as a byte array it owns, with bounds-checked access to its bytes,
 * name, category and sequencer or arpeggiator switches. Every load goes through takeRecord, which,
 * when wholeRecordOnly_ is set, refuses any block that is not RecordSize long and leaves the old
 * record in place. Reads outside the record give 0, and writes outside it do nothing.
 */
#include "model/Program.h"

#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"

#include <utility>

bool Program::takeRecord(const QByteArray& block)
{
    if (wholeRecordOnly_ && block.size() != RecordSize)
        return false;
    // A deep copy: the program owns its block alone.
    data_ = QByteArray(block.constData(), block.size());
    return true;
}

bool Program::initialise() { return takeRecord(InitialProgram::initialProgram()); }

bool Program::copyFrom(const Program& source)
{
    // Copying onto itself leaves the record as it is and only reports the result.
    if (&source == this)
        return isUsable() || !wholeRecordOnly_;
    return takeRecord(source.data_);
}

bool Program::setRecord(const QByteArray& block)
{
    // A block whose first byte is EmptySlotMarker stands for an empty slot and is replaced by the
    // initial program.
    if (!block.isEmpty() && quint8(block.at(0)) == EmptySlotMarker)
        return initialise();
    return takeRecord(block);
}

int Program::byteAt(int offset) const
{
    if (offset < 0 || offset >= data_.size())
        return 0;
    return quint8(data_.at(offset));
}

void Program::setByteAt(int offset, int value)
{
    if (offset < 0 || offset >= data_.size())
        return;
    // Only the low 8 bits are stored, so 300 becomes 44.
    data_[offset] = char(quint8(value & 0xFF));
}

QByteArray Program::nameBytes() const
{
    if (!isUsable())
        return QByteArray(NameLength, ' ');
    return data_.mid(NameFirstByte, NameLength);
}

void Program::setName(const QString& name)
{
    // The instrument's name characters are plain ASCII; anything else would be stored as the
    // bytes of a multi-byte character and could be cut in the middle of one.
    QByteArray bytes;
    bytes.reserve(NameLength);
    for (const QChar ch : name) {
        if (bytes.size() == NameLength)
            break;
        const char16_t u = ch.unicode();
        // Example: "Café" is stored as "Caf?", because é lies above 0x7E.
        bytes.append(u >= 0x20 && u <= 0x7E ? char(u) : '?');
    }
    // Short names are padded with spaces, so all NameLength bytes are always written.
    bytes.append(QByteArray(NameLength - bytes.size(), ' '));
    for (int k = 0; k < NameLength; ++k)
        setByteAt(NameFirstByte + k, quint8(bytes.at(k)));
}

int Program::category() const
{
    const int c = byteAt(CategoryByte);
    // An unusable record, or a byte at or above CategoryCount, reads as category 0.
    return isUsable() && c < CategoryCount ? c : 0;
}

int Program::category()
{
    const int c = std::as_const(*this).category();
    // This non-const form also writes the clamped value back, so an out-of-range byte is stored as
    // 0 the first time it is read.
    if (isUsable() && byteAt(CategoryByte) != c)
        setByteAt(CategoryByte, c);
    return c;
}

// An out-of-range category stores 0 rather than wrapping.
void Program::setCategory(int c) { setByteAt(CategoryByte, c >= 0 && c < CategoryCount ? c : 0); }

// Through the non-const category(), this also repairs an out-of-range stored byte.
QString Program::categoryName(const ProgramCategories::CategoryNames& names) { return names[std::size_t(category())]; }

QString Program::categoryName(const ProgramCategories::CategoryNames& names) const
{
    return names[std::size_t(category())];
}

QString Program::sequencerTag() const { return sixteenStepLayout() ? QStringLiteral("S-16") : QStringLiteral("S-32"); }

QString Program::sequencerLayoutText() const
{
    return sixteenStepLayout() ? QStringLiteral("Seq : 16 x 16") : QStringLiteral("Seq : 32 x 8");
}

QString Program::tempoText() const { return QString::number(byteAt(TempoByte)) + QStringLiteral(" BPM"); }

void Program::switchToSequencer()
{
    // The two switches are always set as a pair, leaving exactly one of them on.
    setByteAt(SeqOnByte, 1);
    setByteAt(ArpOnByte, 0);
}

void Program::switchToArpeggiator()
{
    setByteAt(SeqOnByte, 0);
    setByteAt(ArpOnByte, 1);
}
