#pragma once

// Where a parameter entry hands the user's change of its program byte: the edit session
// implements it and the application hands the session to the entries (QrvVirCont::setEdits).
// Until then, and in tests that hand none, the change goes nowhere.
class ProgramEdits {
public:
    virtual ~ProgramEdits() = default;
    // The user changes program byte `offset` to `value` (the session limits it to the range).
    virtual void userSet(int offset, int value)
    {
        (void)offset;
        (void)value;
    }
};
