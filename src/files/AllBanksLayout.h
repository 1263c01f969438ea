#pragma once
#include <QByteArray>

// What the two sections of an all-banks data content hold.
struct AllBanksSections {
    QByteArray banks;          // the four user banks' program data (405,504 bytes), or empty
    QByteArray lists;          // the four play lists (320 bytes), or empty
    bool listsDamaged = false; // a play-list marker is there, or room for the play lists' 320
                               // bytes behind the program data, but no readable section
};

// Where the two sections of an all-banks data content lie (the program data of the four user
// banks, "Vuzez12 Data>" ... "<Vuzez12 Data", and the play lists, "Vuzez12pList>" ...
// "<Vuzez12pList") and the bytes of the content outside them, which a save writes back in their
// places. Only those outside bytes are kept, not the sections.
class AllBanksLayout {
public:
    // A content of the two sections alone, program data first.
    AllBanksLayout() = default;
    // The layout of a content, and what its sections hold into *sections when given. The
    // program data is read by banksPayload; the play lists are the first section outside the
    // program data whose markers frame exactly 320 bytes. Without whole program data the places
    // of the content's bytes are not known, and the layout is that of the sections alone.
    explicit AllBanksLayout(const QByteArray& content, AllBanksSections* sections = nullptr);
    // The layout of a content whose one section is the program data (the factory-bank file):
    // everything around it, a play-list section too, is kept as it stands. Without whole
    // program data, that of the program data alone.
    static AllBanksLayout ofProgramData(const QByteArray& content);

    // The program data of an all-banks or factory content: the four banks behind the first
    // start marker when the end marker closes them where the format puts it (405,504 bytes
    // behind the start marker); otherwise nothing, however many bytes follow the start marker.
    static QByteArray banksPayload(const QByteArray& content);

    // A content of the given section frames: the bytes outside the sections stay where they
    // were; a damaged play-list section is replaced, and one the content lacked follows the
    // program data. A layout ofProgramData takes an empty listsFrame.
    QByteArray compose(const QByteArray& banksFrame, const QByteArray& listsFrame) const;

private:
    QByteArray before_; // the bytes before the first section
    QByteArray middle_; // the bytes between the two sections
    QByteArray after_;  // the bytes after the last section
    bool listsFirst_ = false;
};
