#pragma once
#include "model/ProgramCategories.h"

#include <QByteArray>
#include <QString>

#include <memory>

class EditSession;
class ParameterEntries;
struct ProgramClipboards;
class SessionFlags;

// One sound of the instrument: a 1024-byte program record.
//
// Byte n of the record holds the parameter whose entry is ParameterEntries::entry(n): 0-376 the voice,
// 377 the category (0-25), 378-397 the name (20 single-byte characters, blank-padded) and
// 398-1023 the step sequencer. A program is usable (OK) only when its record is exactly 1024
// bytes long; every byte read or written through this class is bounds-checked, so a short or
// empty record reads as zeros and ignores writes past its end.
//
// Programs are copied, never shared: every block that goes in or out is a copy.
class Program {
public:
    static constexpr int RecordSize = 1024;
    static constexpr int LayerSize = 512;
    static constexpr int CategoryByte = 377;
    static constexpr int NameFirstByte = 378;
    static constexpr int NameLength = 20;
    static constexpr int CategoryCount = 26; // categories 0-25
    static constexpr int EmptySlotMarker = 255;

    // Record bytes read by the readings and switches.
    static constexpr int FilterRouteByte = 85;
    static constexpr int SerialParallelMixByte = 86;
    static constexpr int TempoByte = 276;
    static constexpr int ArpModeByte = 281;
    static constexpr int ArpOnByte = 283;
    static constexpr int ArpClockDivByte = 285;
    static constexpr int SeqLayoutByte = 414;
    static constexpr int SeqOnByte = 417;

    // --- the whole record ---

    // The record as held (read only; change it through setRecord, copyFrom, setByteAt).
    const QByteArray& record() const { return data_; }
    // True when the record holds exactly 1024 bytes.
    bool isUsable() const { return data_.size() == RecordSize; }
    // A copy of the record.
    QByteArray recordCopy() const { return QByteArray(data_.constData(), data_.size()); }
    // The record becomes the initial program. Returns whether the record was taken.
    bool initialise();
    // The record becomes a copy of the source's record. Returns whether the record was taken.
    bool copyFrom(const Program& source);
    // The record becomes a copy of block; a block whose first byte is 255 (an empty slot)
    // becomes the initial program instead. Returns whether the record was taken.
    bool setRecord(const QByteArray& block);

    // Byte access: 0 for an offset outside the record; a write outside it changes nothing.
    int byteAt(int offset) const;
    void setByteAt(int offset, int value);

    // Marks this program as one that must always hold a usable record (the edit buffer):
    // setRecord and copyFrom then refuse any record that is not 1024 bytes and keep the old one.
    void keepWholeRecord() { wholeRecordOnly_ = true; }
    bool keepsWholeRecord() const { return wholeRecordOnly_; }

    // --- name and category ---

    // Bytes 378-397 exactly as stored (20 bytes, trailing blanks kept); 20 blanks for a
    // program that is not OK.
    QByteArray nameBytes() const;
    // Stores the name as 20 printable ASCII characters: other characters become '?', a longer
    // text is cut after 20 characters and a shorter one is padded with blanks.
    void setName(const QString& name);
    // Byte 377; a value above 25 is mended to 0 in the record. 0 for a program that is not OK.
    int category();
    // Byte 377 as read: 0 for a value above 25 or a program that is not OK; the record keeps its
    // byte (a program handed out to read only, such as a slot of the bank image).
    int category() const;
    // Byte 377 := c for c in 0-25, otherwise 0.
    void setCategory(int c);
    // Name of the category among the names given (names[Cat()]).
    QString categoryName(const ProgramCategories::CategoryNames& names);
    QString categoryName(const ProgramCategories::CategoryNames& names) const;

    // --- showing (model/Program_show.cpp) ---

    // Shows this program, which is always the session's edit buffer, as stored data: the session
    // shows its buffer (EditSession::show with Origin::Stored), so every observer (panels,
    // envelope editors, the step sequencer, the device display) shows it; nothing shown is sent.
    void showAsStored(EditSession& session);

    // --- sections (model/Program_sections.cpp) ---

    // Parameter-group clipboard: ProgramClipboards::groups[group] becomes a copy of this
    // program (groups 0-20; others are ignored).
    void copyGroup(ProgramClipboards& clipboards, int group);
    // Copies the bytes of a parameter group (1-18) from block into this program, then shows
    // (show) and sends the whole program as one edit-buffer dump (send). Nothing happens for a
    // block that is not a whole record, a program that is not OK, or a group without bytes.
    void pasteGroup(EditSession& session, const QByteArray& block, int group, bool show, bool send);
    // The Edit menu's "Paste Arp": pastes the arpeggiator group (14) from its group clipboard,
    // shown (show) and sent as one edit-buffer dump (send); nothing when nothing was copied.
    void pasteArpGroup(EditSession& session, bool show, bool send);

    // Layer clipboard: ProgramClipboards::layer := bytes 512 * layer .. + 511 (layer 0 or
    // 1; any other layer, or a program that is not OK, changes nothing).
    void copyLayer(ProgramClipboards& clipboards, int layer);
    // Group transfers from source at the same offsets, chosen by each byte's parameter group.
    // Nothing changes without a source, or when source or this program is not OK.
    void takeGroupFrom(int group, const Program* source); // bytes of that group
    void takeVoiceFrom(const Program* source);   // all but name and category
    void takeAllButSequencerFrom(const Program* source); // all but the step sequencer

    // Section clipboards: each becomes a copy of this program (the clipboard object is created
    // by the first copy and kept).
    void copySequencer(ProgramClipboards& clipboards); // ProgramClipboards::sequencer
    void copyArpeggiator(ProgramClipboards& clipboards);       // ProgramClipboards::arpeggiator
    void copyFilter(ProgramClipboards& clipboards);       // ProgramClipboards::filter
    // The source's step sequencer (groups 17 and 19) into this program; switchOn turns the
    // sequencer on and the arpeggiator off; send sends this program as one edit-buffer dump
    // (with show also making it the edit buffer and showing it); show alone shows it.
    void pasteSequencer(EditSession& session, const Program* source, bool switchOn, bool show, bool send);
    // The source's arpeggiator settings into the session's edit buffer, parameter by parameter, each as
    // the user's change (sent as an NRPN unless data is being applied); switchOn first turns
    // this program's arpeggiator on and its sequencer off. The tempo is not pasted.
    void pasteArpeggiator(EditSession& session, const Program* source, bool switchOn, bool second, bool third);
    // The source's 27 filter parameters into the edit buffer, parameter by parameter.
    void pasteFilter(EditSession& session, const Program* source, bool first, bool second, bool third);

    // Reset sections of this program to the initial program (record only).
    void initialiseSequencer();    // sequencer settings from byte 414 on, and the step rows
    void initialiseSteps(); // the step rows only
    void initialiseVoice();  // every voice parameter (bytes 0-376 that carry a parameter)

    // --- applying one parameter change (model/Program_edit.cpp) ---

    // Stores value as byte offset and notes the group of the byte's entry among `entries` (0
    // without one) as the last changed (SessionFlags::lastParameterGroup). Shows and sends
    // nothing: the edit session tells its observers, and the panels' view shows the byte. False,
    // changing nothing, for an offset outside the record or a value outside 0-255.
    bool applyParameterChange(SessionFlags& flags, int offset, int value, const ParameterEntries* entries);

    // --- readings and switches ---

    bool arpeggiatorOn() const { return byteAt(ArpOnByte) > 0; }
    bool sequencerOn() const { return byteAt(SeqOnByte) > 0; }
    bool sixteenStepLayout() const { return byteAt(SeqLayoutByte) == 0; }
    // Index of the last sequencer step: 15 in the 16 x 16 layout, 31 in the 32 x 8 layout.
    int lastStep() const { return sixteenStepLayout() ? 15 : 31; }
    QString sequencerTag() const;   // "S-16" / "S-32"
    QString sequencerLayoutText() const; // "Seq : 16 x 16" / "Seq : 32 x 8"
    QString tempoText() const;  // e.g. "120 BPM"
    // Sequencer on, arpeggiator off (record only; nothing shown or sent).
    void switchToSequencer();
    // Arpeggiator on, sequencer off (record only; nothing shown or sent).
    void switchToArpeggiator();
    // Value texts of single bytes (Program_edit.cpp): "Mode: Up", " : 1/16", "Route: Flt 1",
    // "Mix: S: 127 P: 0".
    QString arpModeText() const;
    QString arpClockDivText() const;
    QString filterRouteText() const;
    QString filterMixText() const;

private:
    bool takeRecord(const QByteArray& block);

    QByteArray data_;
    bool wholeRecordOnly_ = false;
};

using ProgramPtr = std::shared_ptr<Program>;
// A program to read only, as the bank image hands out its slots.
using ConstProgramPtr = std::shared_ptr<const Program>;
