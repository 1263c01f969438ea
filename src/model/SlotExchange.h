#pragma once
#include "model/Program.h"

#include <QObject>
#include <QPointer>

// The slot exchange a row drag between bank grids performs: slot A (the source) and slot B (the
// target), each bank 0-7 and program 0-98; a negative bank means not set.
struct SlotExchange {
    int bankA = -1;
    int programA = 0;
    int bankB = -1;
    int programB = 0;
    // Copies of the two programs taken by the last exchange.
    ProgramPtr takenA;
    ProgramPtr takenB;
    // True after an exchange ran, false after one was refused because both slots were the same.
    bool ran = false;
    // The exchange drag under way (its drag object while it lives); only the program grid sets it.
    QPointer<QObject> drag;
};
