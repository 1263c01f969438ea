/*
 * Routes every edit-buffer change through one store step, which writes the byte and then tells
 * each registered observer. A scoped origin override keeps changes made while data is applied from
 * counting as the user's. Whole-record replaces keep the taken record and notify observers under a
 * Stored guard.
 */
#include "model/EditSession.h"

#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <algorithm>

namespace {

// The arpeggiator and the step sequencer are never on together.
int excludedBy(int offset)
{
    // Returns the partner byte that a positive user value must clear first; -1 means the offset
    // has no partner.
    if (offset == Program::ArpOnByte)
        return Program::SeqOnByte;
    if (offset == Program::SeqOnByte)
        return Program::ArpOnByte;
    return -1;
}

} // namespace

// --- observers ---

EditObserver::~EditObserver() { leave(); }

void EditObserver::observe(EditSession& session)
{
    leave();
    session_ = &session;
    session.observers_.push_back(this);
}

void EditObserver::leave()
{
    if (!session_)
        return;
    auto& list = session_->observers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    session_ = nullptr;
}

// --- the session ---

EditSession::EditSession()
{
    buffer_.initialise();
    buffer_.keepWholeRecord();
}

EditSession::~EditSession()
{
    // Clears each back pointer, so an observer destroyed later does not reach into the ended
    // session.
    for (EditObserver* o : observers_)
        o->session_ = nullptr;
}

EditSession::Applying::Applying(EditSession& session, Origin origin)
    : session_(session), outer_(session.applying_)
{
    // Only the outermost scope sets the origin; an inner one records the outer value, so its
    // destructor restores that value unchanged.
    if (!outer_)
        session_.applying_ = origin;
}

EditSession::Applying::~Applying() { session_.applying_ = outer_; }

Origin EditSession::effective(Origin origin) const
{
    // E.g. a User change inside a Stored scope becomes Stored; Instrument and Stored origins pass
    // through as given.
    return origin == Origin::User && applying_ ? *applying_ : origin;
}

const ParameterEntry* EditSession::mapEntry(int offset) const
{
    return entries_ ? entries_->entry(offset) : nullptr;
}

void EditSession::set(int offset, int value, Origin origin)
{
    if (origin == Origin::User) {
        const ParameterEntry* entry = mapEntry(offset);
        if (!entry || offset >= ParameterMap::EntryUpper)
            return;
        // Nothing outside the entry's range is stored or sent.
        value = entry->limited(value);
    }
    const Origin o = effective(origin);
    const int other = excludedBy(offset);
    // The partner is cleared before the byte itself, so observers hear the switch-off first; e.g.
    // arp on with value 1 stores seq 0, then arp 1.
    if (o == Origin::User && other >= 0 && value > 0)
        store(other, 0, o);
    store(offset, value, o);
}

void EditSession::setAsIs(int offset, int value, Origin origin)
{
    store(offset, value, effective(origin));
}

void EditSession::store(int offset, int value, Origin origin)
{
    // When the buffer refuses the change, no observer is told.
    if (!buffer_.applyParameterChange(flags_, offset, value, entries_))
        return;
    // Iterates a snapshot and rechecks membership, so an observer that leaves during a callback is
    // not told afterwards. One that joins during a callback is not told this change.
    const std::vector<EditObserver*> observers = observers_;
    for (EditObserver* o : observers)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->changed(offset, value, origin);
}

bool EditSession::replace(const QByteArray& record, Origin origin)
{
    Program program;
    program.setRecord(record);
    return replace(program, origin);
}

bool EditSession::replace(const Program& program, Origin origin)
{
    if (!program.isUsable() || !buffer_.copyFrom(program))
        return false;
    taken_ = buffer_.recordCopy();
    display(origin);
    return true;
}

void EditSession::show(Origin origin)
{
    taken_ = buffer_.recordCopy();
    display(origin);
}

void EditSession::display(Origin origin)
{
    // Repainting controls can run code that would send parameter changes; the guard keeps all
    // of it from reaching the instrument, and is put back whatever happens below.
    Applying guard(*this, Origin::Stored);
    notifyReplaced(origin);
}

void EditSession::notifyReplaced(Origin origin)
{
    const std::vector<EditObserver*> observers = observers_;
    for (EditObserver* o : observers)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->replaced(origin);
}
