#include "transfer/OsUpdateImage.h"

#include <QLocale>

namespace OsUpdateImage {

namespace {
constexpr unsigned char SysexStart = 0xF0;
constexpr unsigned char SysexEnd = 0xF7;

unsigned char at(const QByteArray& b, qsizetype i) { return static_cast<unsigned char>(b.at(i)); }
} // namespace

QList<QByteArray> SplitImage(const QByteArray& image)
{
    QList<QByteArray> pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < image.size(); ++i) {
        if (at(image, i) == SysexStart && i > from) {
            pieces.push_back(image.mid(from, i - from));
            from = i;
        }
        if (at(image, i) == SysexEnd) {
            pieces.push_back(image.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    if (from < image.size())
        pieces.push_back(image.mid(from));
    return pieces;
}

bool LooksLikeSysex(const QByteArray& image)
{
    return image.size() >= 2 && at(image, 0) == SysexStart && at(image, image.size() - 1) == SysexEnd;
}

QString Refusal(const QList<QByteArray>& pieces, qsizetype largest, const QString& service)
{
    if (largest <= 0)
        return {};
    qsizetype longest = 0;
    for (const QByteArray& piece : pieces)
        longest = std::max(longest, piece.size());
    if (longest <= largest)
        return {};
    QLocale english(QLocale::English);
    return QStringLiteral("This file holds a message of %1 bytes, but the MIDI connection (%2) "
                          "carries at most %3 bytes in one message. Nothing was sent.")
        .arg(english.toString(longest), service, english.toString(largest));
}

QString Describe(const QString& name, qsizetype size)
{
    return QStringLiteral("%1, %2 bytes").arg(name, QLocale(QLocale::English).toString(size));
}

} // namespace OsUpdateImage
