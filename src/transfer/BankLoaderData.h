#pragma once
#include "files/SysexMessages.h"
#include "model/Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

class EditSession;
class MidiSession;

// What the bank loader window holds of a SysEx file: the programs of banks 0-7 (U1-U4, F1-F4),
// slots 0-98, the number of program dumps found per bank and the file's play list; and the
// loads from it into the bank image and the bank send queue. Numbers and lengths of the file are
// checked before use: a dump must be a whole 1178-byte program dump of this instrument for a
// slot that exists, a play list the one whole play-list message the instrument sends (exactly 325
// bytes, its header, data bytes only, F7 last); anything else is skipped. Any other play-list
// message (of another length, with a status byte among its entries, or cut short at the end of
// the file, whatever its length) is damaged: it is never taken, only noted.
class BankLoaderData {
public:
    static constexpr int Banks = 8;
    static constexpr int Programs = 99;

    // Takes the messages of a split file in order; a later dump of a slot replaces an earlier
    // one (and is counted too), a later play list an earlier one, whole or damaged (a play list
    // cut short at the file's end comes last).
    void read(const SysexMessages& messages);

    bool present(int bank, int program) const;
    const Program& programAt(int bank, int program) const;
    int count(int bank) const;
    // How many slots of bank the file holds a program for (a slot held twice counts once).
    int presentCount(int bank) const;
    bool anyPrograms() const;
    // The file's play list, whole; empty when it holds none or a damaged one.
    const QByteArray& playListData() const { return playList_; }
    // Whether the file's play list is damaged.
    bool playListDamaged() const { return playListDamaged_; }

    // "U-1".."U-4" for banks 0-3, "F-1".."F-4" for the others.
    static QString shortBankName(int bank);
    // The rows of the summary, all in the program column: "Content:", "", one "Bank U-1    99"
    // per bank with dumps, and "Play List " when the file holds one.
    QStringList summary() const;

    // One bank of the file into user bank dest (0-3): every present slot goes into the session's
    // bank image (one change of the whole bank, when any) and its dump (carrying dest and the
    // slot) onto a new send queue of the MIDI session. Returns how many.
    int loadBank(MidiSession& midi, EditSession& session, int source, int dest) const;
    // The file's user banks U1-U4 into U1-U4, on one new send queue; each bank that took a
    // program is one change of the whole bank. Returns how many programs were loaded.
    int loadAll(MidiSession& midi, EditSession& session) const;

    // Whether a message is a program dump the loader takes, one it takes as a play list, and a
    // play-list message (F0 01 2C 5C ...) it finds damaged.
    static bool isLoadableDump(const QByteArray& message);
    static bool isPlayList(const QByteArray& message);
    static bool isDamagedPlayList(const QByteArray& message);

private:
    void loadSlots(MidiSession& midi, EditSession& session, int source, int dest, int& loaded) const;

    std::array<std::array<Program, Programs>, Banks> programs_{};
    std::array<int, Banks> counts_{};
    QByteArray playList_;
    bool playListDamaged_ = false;
};
