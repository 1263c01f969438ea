#pragma once
#include <QByteArray>
#include <QString>

// An operating-system update file as it goes to the instrument: its bytes unchanged, cut into
// the pieces that leave one by one through the output queue. The pieces are walked in the image
// itself, one after the other, and never held all at once.
namespace OsUpdateImage {

// The end (one past the last byte) of the piece that begins at `from`. A piece begins at every F0
// and ends after every F7, so each SysEx message of the image leaves whole, and the pieces joined
// in order are the image; bytes between messages (an image that is not SysEx at all) leave as
// pieces of their own. `from` at or past the end gives the image's size.
qsizetype pieceEnd(const QByteArray& image, qsizetype from);

// The length of the longest piece of the image (0 for an empty image).
qsizetype longestPiece(const QByteArray& image);

// Whether the image begins with F0 and ends with F7, as a SysEx file does.
bool looksLikeSysex(const QByteArray& image);

// Why an image whose longest piece is `longest` bytes cannot go through a MIDI service that
// carries at most `largest` bytes in one message (0: no limit) named `service`; empty when it fits.
QString refusal(qsizetype longest, qsizetype largest, const QString& service);

// "name, 12,345 bytes": what the update window shows of the chosen file.
QString describe(const QString& name, qsizetype size);

} // namespace OsUpdateImage
