#pragma once
#include <QString>

class EditSession;

// The three lines the device display shows of a program: its name as stored (blanks included),
// its category's name and the label of the current slot (SessionFlags::currentBank, currentProgram).
// deviceLinesOf gives those of the session's edit buffer.
struct DeviceLines {
    QString name;
    QString category;
    QString slot;
};
DeviceLines deviceLinesOf(EditSession& session);
