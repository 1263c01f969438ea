/*
 * Cuts an update image into the pieces that leave one by one: pieceEnd scans from an offset to the
 * end of one piece, and longestPiece walks the pieces end to end to find the largest. refusal
 * turns that length and a service's limit into the message shown when a piece cannot fit, and
 * describe formats what the window shows of the file.
 */
#include "transfer/OsUpdateImage.h"

#include "protocol/SysexProtocol.h"

#include <QLocale>

#include <algorithm>

namespace OsUpdateImage {

namespace {
using protocol::SysexProtocol::SysexEnd;
using protocol::SysexProtocol::SysexStart;

// Reads a byte as unsigned, so it compares equal to the F0 and F7 constants.
unsigned char at(const QByteArray& b, qsizetype i) { return static_cast<unsigned char>(b.at(i)); }
} // namespace

qsizetype pieceEnd(const QByteArray& image, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < image.size(); ++i) {
        // An F0 at `from` opens this piece; only a later one ends it, before that byte. Example:
        // F0 01 F0 02 F7 from 0 ends at 2, then from 2 at 5.
        if (at(image, i) == SysexStart && i > from)
            return i;
        if (at(image, i) == SysexEnd)
            return i + 1;
    }
    // With neither a later F0 nor an F7, the rest of the image is one piece.
    return image.size();
}

qsizetype longestPiece(const QByteArray& image)
{
    qsizetype longest = 0;
    for (qsizetype from = 0; from < image.size();) {
        const qsizetype end = pieceEnd(image, from);
        // For any `from` inside the image, pieceEnd returns more than `from`, so the walk always
        // advances and stops at the image's size.
        longest = std::max(longest, end - from);
        from = end;
    }
    return longest;
}

bool looksLikeSysex(const QByteArray& image) { return protocol::SysexProtocol::isWholeSysex(image); }

QString refusal(qsizetype longest, qsizetype largest, const QString& service)
{
    // A limit of 0 or less means no limit, and a piece exactly at the limit still fits.
    if (largest <= 0 || longest <= largest)
        return {};
    QLocale english(QLocale::English);
    return QStringLiteral("This file holds a message of %1 bytes, but the MIDI connection (%2) "
                          "carries at most %3 bytes in one message. Nothing was sent.")
        .arg(english.toString(longest), service, english.toString(largest));
}

QString describe(const QString& name, qsizetype size)
{
    return QStringLiteral("%1, %2 bytes").arg(name, QLocale(QLocale::English).toString(size));
}

} // namespace OsUpdateImage
