#pragma once
#include "model/EditSession.h"

// Sends the user's changes of the edit buffer to the instrument, and nothing else: a changed
// byte that has a parameter number of its own goes out as that NRPN, a replaced edit buffer as
// one edit-buffer dump. Changes from the instrument or from a store are never sent back.
class EditSender final : public EditObserver {
public:
    explicit EditSender(EditSession& session) { observe(session); }

    void changed(int offset, int value, Origin origin) override;
    void replaced(Origin origin) override;
};
