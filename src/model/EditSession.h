#pragma once
#include "model/BankImage.h"
#include "model/EditorView.h"
#include "model/InstrumentLink.h"
#include "model/Program.h"
#include "model/ProgramCategories.h"
#include "model/PlayLists.h"
#include "model/ProgramClipboards.h"
#include "model/SessionFlags.h"
#include "model/SlotExchange.h"
#include "params/ProgramEdits.h"

#include <QByteArray>

#include <optional>
#include <vector>

class EditSession;
class ParameterEntries;

// Where a change of the edit buffer comes from: the user's hand (a control, a menu, a paste),
// the instrument (a received dump or parameter change) or a store of the editor (a file, a bank
// slot, a program list: shown, not sent).
enum class Origin { User, Instrument, Stored };

// What follows the edit buffer: panels, envelope editors, the step sequencer, the device display
// and the edit sender. An observer watches one session at a time and leaves it when either ends.
// Observers are told in the order they started watching; a panel decides from the offset
// whether it shows the byte.
class EditObserver {
public:
    EditObserver() = default;
    virtual ~EditObserver();
    EditObserver(const EditObserver&) = delete;
    EditObserver& operator=(const EditObserver&) = delete;

    // Starts watching `session` (leaving the one watched before, if any).
    void observe(EditSession& session);
    // Stops watching.
    void leave();
    // The session watched, or null.
    EditSession* observed() const { return session_; }

    // One byte of the edit buffer changed to `value` (stored; never told for a byte that was
    // not stored). The panels' view gives the byte's parameter entry its value.
    virtual void changed(int offset, int value, Origin origin)
    {
        (void)offset;
        (void)value;
        (void)origin;
    }
    // The edit buffer took a whole record (or is shown again as it stands). Told while the data
    // is applied (applying() is true), so what an observer shows is never sent back.
    virtual void replaced(Origin origin) { (void)origin; }

private:
    friend class EditSession;
    EditSession* session_ = nullptr;
};

// The edit session: the edit buffer and the one path every change of it takes, and the program
// state the editor keeps beside it (the bank image, the clipboards, the play lists, the slot
// exchange and the small flags windows hand each other). A change is stored, then every observer
// is told, with the change's origin: the panels' view shows it and the edit sender sends the
// user's changes. A user's change of one byte made while data is being applied (a control that
// repaints while a received program is shown) takes the origin of what is applied, so nothing
// shown is ever sent back.
class EditSession : public ProgramEdits {
public:
    EditSession();
    ~EditSession() override;
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // The edit buffer: the program the editor shows and every edit changes. It always holds a
    // 1024-byte record (it refuses records of any other size).
    Program& buffer() { return buffer_; }
    const Program& buffer() const { return buffer_; }

    // One byte. A user's change is taken only for a byte with an entry in the parameter map, is
    // limited to the entry's range, and switching the arpeggiator (byte 283) or the step
    // sequencer (byte 417) on first switches the other off, as a user's change of its own.
    // Any other change is stored as given (a value above 255 is not applied).
    void set(int offset, int value, Origin origin);
    // The same byte stored as given, with no range limit and no arpeggiator/sequencer exclusion.
    void setAsIs(int offset, int value, Origin origin);
    // The edit buffer takes the record and shows it; a record whose first byte is 255 (an empty
    // slot) brings the initial program instead. False, changing nothing and telling no one, for
    // a record that is not 1024 bytes long.
    bool replace(const QByteArray& record, Origin origin);
    // The edit buffer takes a copy of the program's record exactly as it is, and shows it.
    bool replace(const Program& program, Origin origin);
    // Shows the edit buffer as it stands, as a replace of that origin does.
    void show(Origin origin);
    // The record the edit buffer took at the last replace, as it was taken (showing may mend a
    // byte of the buffer, such as a category out of range; what was taken is what is sent).
    const QByteArray& replacedRecord() const { return taken_; }

    // True while received or stored data is being applied: a window's own reaction to what it
    // shows then is not the user's, and a user's change of one byte takes the origin of what is
    // applied (it is stored and shown, not sent).
    bool applying() const { return applying_.has_value(); }
    // Applies what follows in the scope as data of `origin`. Scopes nest: one opened inside
    // another keeps the outer origin, and its end gives back the state it found, so an inner
    // scope (a shown program inside a received message) never lowers the outer one and the rest
    // of the outer work stays guarded. The end of a scope restores that state also when it is
    // left by an exception, so a failure never leaves every later edit unsent.
    class Applying {
    public:
        Applying(EditSession& session, Origin origin);
        ~Applying();
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

    private:
        EditSession& session_;
        std::optional<Origin> outer_;
    };

    // The window's view of what is not an edit-buffer change (the on-line mark); the default
    // shows nothing. nullptr puts the default back. The caller keeps ownership.
    void setView(EditorView* view) { view_ = view; }
    EditorView& view() { return view_ ? *view_ : defaultView_; }

    // Where what is sent beside the edit buffer's changes goes (auditions and writes); the
    // default sends nothing. nullptr puts the default back. The caller keeps ownership.
    void setLink(InstrumentLink* link) { link_ = link; }
    InstrumentLink& link() { return link_ ? *link_ : defaultLink_; }

    // The image of the instrument's banks and the views that show its slots.
    BankImage& bankImage() { return bankImage_; }
    // What the Copy commands keep for a later Paste, and the programs of a drag.
    ProgramClipboards& clipboards() { return clipboards_; }
    // The small state windows and handlers hand each other.
    SessionFlags& flags() { return flags_; }
    // The instrument's four play lists.
    PlayLists& playLists() { return playLists_; }
    // The slot exchange of a row drag between bank grids.
    SlotExchange& slotExchange() { return slotExchange_; }
    // The category names the windows, the menus and the settings file use.
    ProgramCategories::CategoryNames& categoryNames() { return categoryNames_; }
    const ProgramCategories::CategoryNames& categoryNames() const { return categoryNames_; }

    // ProgramEdits: a control's change is the user's.
    void userSet(int offset, int value) override { set(offset, value, Origin::User); }
    // ProgramEdits: the entry of the byte in the entries the buffer is shown in.
    const ParameterEntry* mapEntry(int offset) const override;

    // The parameter entries the edit buffer is shown in (App::loadParameterMap hands the Core's,
    // which outlive the session); none before, when no byte has an entry. The caller keeps
    // ownership.
    void setEntries(ParameterEntries* entries) { entries_ = entries; }
    ParameterEntries* entries() const { return entries_; }

private:
    friend class EditObserver;
    Origin effective(Origin origin) const;
    void store(int offset, int value, Origin origin);
    void display(Origin origin);
    void notifyReplaced(Origin origin);

    Program buffer_;
    QByteArray taken_;
    std::vector<EditObserver*> observers_;
    std::optional<Origin> applying_;
    EditorView defaultView_;
    EditorView* view_ = nullptr;
    InstrumentLink defaultLink_;
    InstrumentLink* link_ = nullptr;
    BankImage bankImage_;
    ProgramClipboards clipboards_;
    SessionFlags flags_;
    PlayLists playLists_;
    SlotExchange slotExchange_;
    ParameterEntries* entries_ = nullptr;
    ProgramCategories::CategoryNames categoryNames_;
};
