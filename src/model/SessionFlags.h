#pragma once

// The small state that windows and handlers hand each other while the editor runs: which windows have been opened, the current bank slot and the link's
// state.
class SessionFlags {
public:
    // --- messages and choices ---
    bool liveEdit = false;  // program lists also show what they send to the edit buffer

    // --- the current slot and the edit path ---
    // The current bank 0-7 and program 0-98 of that bank: the slot last selected, or named by a
    // received bank select, program change or program dump.
    int currentBank = 0;
    int currentProgram = 0;
    // Group code of the parameter last stored in the edit buffer (0 unused byte, 100 name
    // character, 101 category), whether the change came from the user or from the instrument.
    int lastParameterGroup = 0;
    // Width in pixels of the editing area between the main window's two side panels: the
    // window's width less twice a side panel's width, less 1. Written by the display modes and
    // the layout.
    int editWidth = 0;

    // --- windows and link state ---
    int bankReceivePacing = 0;    // bank receive pacing
    int bankSendInterval = 0;     // bank transmit interval
    int bankManagerOpen = 0;      // 1 while the bank manager window is open
    int globalsWindowOpen = 0;    // 1 while the global settings window is open
    int snapshotWindowOpened = 0; // 1 once the snapshot window has been opened
    bool xyPadOpened = false;     // the XY pad window has been opened

    // Whether the instrument is connected: it has answered since the last request went
    // unanswered.
    bool instrumentConnected() const { return connected_; }
    void setInstrumentConnected(bool connected) { connected_ = connected; }

private:
    bool connected_ = false;
};
