#pragma once

class ParameterEntry;

// Where a parameter entry hands the user's change of its program byte: the edit session
// implements it and the application hands the session to the entries when it loads the
// parameter map (ParameterEntry::sendEditsTo). This default takes the change nowhere.
class ProgramEdits {
public:
    virtual ~ProgramEdits() = default;
    // The user changes program byte `offset` to `value` (the session limits it to the range).
    virtual void userSet(int offset, int value)
    {
        (void)offset;
        (void)value;
    }
    // The parameter map's entry of program byte `offset`, whose range a value menu offers; the
    // edit session answers from the entries it shows its buffer in. Nothing by default.
    virtual const ParameterEntry* mapEntry(int offset) const
    {
        (void)offset;
        return nullptr;
    }
};
