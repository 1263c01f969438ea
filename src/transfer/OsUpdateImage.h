#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// An operating-system update file as it goes to the instrument: its bytes unchanged, cut into
// the messages that leave one by one through the output queue.
namespace OsUpdateImage {

// The image cut into pieces whose concatenation is the image: a piece begins at every F0 and
// ends after every F7, so each SysEx message of the file leaves whole; bytes between messages
// (a file that is not SysEx at all) leave as pieces of their own, in file order.
QList<QByteArray> SplitImage(const QByteArray& image);

// Whether the image begins with F0 and ends with F7, as a SysEx file does.
bool LooksLikeSysex(const QByteArray& image);

// Why the image cannot go through a MIDI service that carries at most `largest` bytes in one
// message (0: no limit) named `service`; empty when every piece fits.
QString Refusal(const QList<QByteArray>& pieces, qsizetype largest, const QString& service);

// "name, 12,345 bytes": what the update window shows of the chosen file.
QString Describe(const QString& name, qsizetype size);

} // namespace OsUpdateImage
