#pragma once

// The small state that windows and handlers hand each other while the editor runs: the current
// bank slot and the link's state.
class SessionFlags {
public:
    // --- messages and choices ---
    // Whether program lists also show what they send to the edit buffer.
    bool liveEdit() const { return liveEdit_; }
    void setLiveEdit(bool live) { liveEdit_ = live; }

    // --- the current slot and the edit path ---
    // The current bank 0-7 and program 0-98 of that bank: the slot last selected, or named by a
    // received bank select, program change or program dump.
    int currentBank() const { return currentBank_; }
    int currentProgram() const { return currentProgram_; }
    void setCurrentBank(int bank) { currentBank_ = bank; }
    void setCurrentProgram(int program) { currentProgram_ = program; }
    // Group code of the parameter last stored in the edit buffer (0 unused byte, 100 name
    // character, 101 category), whether the change came from the user or from the instrument.
    int lastParameterGroup() const { return lastParameterGroup_; }
    void setLastParameterGroup(int group) { lastParameterGroup_ = group; }

    // --- transfers and link state ---
    // The pacing of a bank receive and the interval of a bank transmit, as last chosen.
    int bankReceivePacing() const { return bankReceivePacing_; }
    void setBankReceivePacing(int pacing) { bankReceivePacing_ = pacing; }
    int bankSendInterval() const { return bankSendInterval_; }
    void setBankSendInterval(int interval) { bankSendInterval_ = interval; }

    // Whether the instrument is connected: it has answered since the last request went
    // unanswered.
    bool instrumentConnected() const { return connected_; }
    void setInstrumentConnected(bool connected) { connected_ = connected; }

private:
    bool liveEdit_ = false;
    int currentBank_ = 0;
    int currentProgram_ = 0;
    int lastParameterGroup_ = 0;
    int bankReceivePacing_ = 0;
    int bankSendInterval_ = 0;
    bool connected_ = false;
};
