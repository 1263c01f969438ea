#pragma once
#include <QByteArray>

// What the MIDI settings file held when it was last read or written, so a save writes only a
// changed text, and whether the file read at start-up was damaged, so the first write keeps it
// as a backup (MidiSettingsFile).
class MidiSettingsRecord {
public:
    // Whether the text differs from what the file held at its last read or write.
    bool differs(const QByteArray& text) const { return text != lastKnownText_; }
    // The file was read whole and held the text.
    void read(const QByteArray& text) { lastKnownText_ = text; }
    // The file could not be read, or is not this file.
    void markDamaged() { damagedOnDisk_ = true; }
    // The damaged file read at start-up is still on disk.
    bool damagedOnDisk() const { return damagedOnDisk_; }
    // The file now holds the text.
    void written(const QByteArray& text)
    {
        lastKnownText_ = text;
        damagedOnDisk_ = false;
    }

private:
    QByteArray lastKnownText_;
    bool damagedOnDisk_ = false;
};
