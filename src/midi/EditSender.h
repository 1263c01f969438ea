#pragma once
#include "model/EditSession.h"

class MidiSession;

// Sends the user's changes of the edit buffer to the instrument, and nothing else: a changed
// byte that has a parameter number of its own goes out as that NRPN, a replaced edit buffer as
// one edit-buffer dump. Changes from the instrument or from a store are never sent back. It is
// also the session's link for what the model sends beside the edit buffer's changes (a program
// auditioned without being shown, a program written to a slot). Everything goes out through the
// MIDI session it is handed.
class EditSender final : public EditObserver, public InstrumentLink {
public:
    EditSender(EditSession& session, MidiSession& midi);
    ~EditSender() override;
    EditSender(const EditSender&) = delete;
    EditSender& operator=(const EditSender&) = delete;

    void changed(int offset, int value, Origin origin) override;
    void replaced(Origin origin) override;
    void sendSysex(const QByteArray& message) override;

private:
    MidiSession& midi_;
};
