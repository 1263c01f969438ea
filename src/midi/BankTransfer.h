#pragma once
#include "midi/BankSendQueue.h"
#include "midi/TransferKind.h"

#include <optional>
#include <utility>

// A bank transfer between the bank image and the instrument. Whoever opens the receive or
// transmit window first chooses what it moves (and, for a transmit, fills the send queue); the
// window's Start starts the transfer and its closing finishes it. While a transfer runs, a
// received program dump is taken only as a step of a running receive (ProgramDumps).
class BankTransfer {
public:
    TransferKind kind() const { return kind_; }
    // What the window about to open moves; nothing runs yet.
    void choose(TransferKind kind) { kind_ = kind; }

    // Whether a transfer (receive or transmit) runs: from a window's Start until it closes.
    bool running() const { return running_; }
    void start() { running_ = true; }
    // The window closed: nothing runs and nothing is chosen any more.
    void finish()
    {
        running_ = false;
        kind_ = TransferKind::None;
    }

    // The program dumps a transmit sends, in slot order.
    BankSendQueue& sendQueue() { return sendQueue_; }
    const BankSendQueue& sendQueue() const { return sendQueue_; }

    // The slot (bank, program) of the last program request that no dump has answered yet (a
    // bank receive takes only that one); none once its dump has been taken.
    std::optional<std::pair<int, int>> requestedSlot() const { return requestedSlot_; }
    // A program request went out for the slot.
    void noteRequest(int bank, int program) { requestedSlot_ = std::make_pair(bank, program); }
    // Its dump was taken, or the receive ended: a dump still on its way is no step any more.
    void forgetRequest() { requestedSlot_.reset(); }
    // Puts back a request noted earlier (none forgets it): a program selection made while a bank
    // receive runs must not become the slot the receive takes next.
    void restoreRequest(std::optional<std::pair<int, int>> request) { requestedSlot_ = request; }

private:
    TransferKind kind_ = TransferKind::None;
    bool running_ = false;
    BankSendQueue sendQueue_;
    std::optional<std::pair<int, int>> requestedSlot_;
};
