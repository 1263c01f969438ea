#pragma once

// What the global settings code asks of the windows that show globals. The global windows
// install it; until then (and in tests that install none) the default shows a value on the
// table entry alone and refreshes nothing.
class GlobalsView {
public:
    virtual ~GlobalsView() = default;
    // Shows `value` on the control of table slot `index` (the global settings panel), sends
    // nothing.
    virtual void Par_SetValue(int index, int value);
    // The editor's MIDI channel changed: the windows that show it follow.
    virtual void ChannelChanged() {}

    static GlobalsView& current();
    // nullptr puts the default back. The caller keeps ownership.
    static void install(GlobalsView* view);
};
