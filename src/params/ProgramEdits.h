#pragma once

class ParameterEntry;

// Where a parameter entry hands the user's change (ParameterEntry::sendEditsTo), the one road of
// every control's edit: the edit session takes the change of a program byte (the application
// hands it to the entries when it loads the parameter map), the global settings the change of a
// global of the instrument, which is no program byte. This default takes the change nowhere.
class ProgramEdits {
public:
    virtual ~ProgramEdits() = default;
    // The user changes program byte `offset` (a global's slot) to `value` (the session limits it
    // to the range).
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
