/*
 * Converts a 1024-byte program record to and from the seven-bit form that the instrument's dumps
 * carry.
 */
#include "protocol/SevenBitPacking.h"

#include "protocol/SysexProtocol.h"

namespace protocol::SevenBitPacking {

QByteArray pack(const QByteArray& record)
{
    if (record.size() != RecordSize)
        return {};
    QByteArray packed(PackedSize, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(record.constData());
    auto* out = reinterpret_cast<unsigned char*>(packed.data());
    int o = 0;
    // The 1024 bytes make 146 runs of seven and a last run of two, so the output is 146 * 8 + 3 =
    // 1171 bytes.
    for (int start = 0; start < RecordSize; start += 7) {
        const int run = std::min(7, RecordSize - start);
        unsigned char high = 0;
        for (int k = 0; k < run; ++k) {
            if (in[start + k] & 0x80)
                high |= static_cast<unsigned char>(1u << k);
            out[o + 1 + k] = in[start + k] & 0x7F;
        }
        out[o] = high;
        o += run + 1;
    }
    return packed;
}

QByteArray unpackDump(const QByteArray& message)
{
    int from;
    if (message.size() == SysexProtocol::EditBufferDumpSize)
        from = SysexProtocol::EditBufferDumpPackedAt;
    else if (message.size() == SysexProtocol::ProgramDumpSize)
        from = SysexProtocol::ProgramDumpPackedAt;
    else
        return {};
    QByteArray record(RecordSize, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(message.constData()) + from;
    auto* out = reinterpret_cast<unsigned char*>(record.data());
    int i = 0;
    for (int start = 0; start < RecordSize; start += 7) {
        const int run = std::min(7, RecordSize - start);
        const unsigned char high = in[i];
        for (int k = 0; k < run; ++k)
            out[start + k] = static_cast<unsigned char>(in[i + 1 + k] | (((high >> k) & 1u) << 7));
        i += run + 1;
    }
    return record;
}

} // namespace protocol::SevenBitPacking
