#include "model/EditSession.h"

#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

#include <algorithm>

namespace {

// The arpeggiator and the step sequencer are never on together.
int excludedBy(int offset)
{
    if (offset == P2_program::ArpOnByte)
        return P2_program::SeqOnByte;
    if (offset == P2_program::SeqOnByte)
        return P2_program::ArpOnByte;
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
    buffer_.INITIALIZE();
    buffer_.keepWholeRecord();
}

EditSession::~EditSession()
{
    for (EditObserver* o : observers_)
        o->session_ = nullptr;
}

EditSession::Applying::Applying(EditSession& session, Origin origin) : session_(session)
{
    if (!session_.applying_)
        session_.applying_ = origin;
}

EditSession::Applying::~Applying() { session_.applying_.reset(); }

Origin EditSession::effective(Origin origin) const
{
    return origin == Origin::User && applying_ ? *applying_ : origin;
}

const QrvVirCont* EditSession::mapEntry(int offset) const
{
    return entries_ ? entries_->ParV(offset) : nullptr;
}

void EditSession::set(int offset, int value, Origin origin)
{
    if (origin == Origin::User) {
        const QrvVirCont* entry = mapEntry(offset);
        if (!entry || offset >= Vir2Module::ParVUpper)
            return;
        // Nothing outside the entry's range is stored or sent.
        value = entry->limited(value);
    }
    const Origin o = effective(origin);
    const int other = excludedBy(offset);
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
    if (!buffer_.SetParamChange(flags_, offset, value, entries_))
        return;
    const std::vector<EditObserver*> observers = observers_;
    for (EditObserver* o : observers)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->changed(offset, value, origin);
}

bool EditSession::replace(const QByteArray& record, Origin origin)
{
    P2_program program;
    program.SetData(record);
    return replace(program, origin);
}

bool EditSession::replace(const P2_program& program, Origin origin)
{
    if (!program.OK() || !buffer_.CopyFrom(program))
        return false;
    taken_ = buffer_.GetData();
    display(origin);
    return true;
}

void EditSession::show(Origin origin)
{
    taken_ = buffer_.GetData();
    display(origin);
}

void EditSession::display(Origin origin)
{
    // Repainting controls can run code that would send parameter changes; the guard keeps all
    // of it from reaching the instrument, and is put back whatever happens below.
    Applying guard(*this, Origin::Stored);
    buffer_.showInEntries(entries_);
    notifyReplaced(origin);
}

void EditSession::notifyReplaced(Origin origin)
{
    const std::vector<EditObserver*> observers = observers_;
    for (EditObserver* o : observers)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->replaced(origin);
}
