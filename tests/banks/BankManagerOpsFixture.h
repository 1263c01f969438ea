/*
 * Sets up the bank manager tests: the constructor fills every slot of eight banks with a record
 * built from its bank and slot, opens the window on the bank pane and connects the simulated
 * instrument, so writes to the bank arrive as MIDI dumps. Tests rebuild expected records with
 * slotRecord and the same record() arguments. The helpers select grid rows, fill a library
 * category and read names back trimmed, so they compare equal to plain strings.
 */
#pragma once
#include "TestLibrary.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "BankManagerFixture.h"
#include "TestMidi.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "sim/SimulatedInstrument.h"

#include <QItemSelectionModel>

// The bank manager open over eight filled banks, talking to the simulated instrument.
class BankManagerOps : public BankManagerTest {
protected:
    BankManagerOps()
    {
        // Fills banks 0 to 7 with 99 slots each, so any slot a test touches starts with a record
        // that slotRecord can rebuild.
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 99; ++s)
                testCore().editSession.bankImage().setSlot(b, s, programOf(slotRecord(b, s)));
        w = open();
        w->bankPane().showBank();
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }

    // The record that slot s of bank b holds at the start.
    static QByteArray slotRecord(int bank, int slot)
    {
        // The record number is unique across banks and the category cycles through 26 values: bank
        // 1, slot 30 gives record(129, 4, "Slot30").
        return record(bank * 99 + slot, slot % 26, "Slot" + QByteArray::number(slot));
    }

    static void select(BankManagerGrid* grid, const QList<int>& rows)
    {
        // The selection is made inside an EditSession::Applying scope with Origin::Stored, which
        // ends when quiet goes out of scope after the loop.
        const EditSession::Applying quiet(testCore().editSession, Origin::Stored);
        grid->clearSelection();
        for (int r : rows)
            grid->selectionModel()->select(grid->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void fillCategory(int category, int count, const char* prefix)
    {
        // Record numbers start at 500, so program i of the category is record(500 + i, category,
        // prefix + i), and tests rebuild it with those arguments.
        for (int i = 0; i < count; ++i)
            testLibrary().addQuietly(*programOf(record(500 + i, category, prefix + QByteArray::number(i))), category);
        w->libraryPane().showCategoryFromTop(category);
    }

    static QStringList names(int category)
    {
        QStringList out;
        for (int j = 0; j < testLibrary().count(category); ++j)
            out << QString::fromLatin1(testLibrary().programAt(category, j)->nameBytes()).trimmed();
        return out;
    }

    static QString slotName(int bank, int slot) { return QString::fromLatin1(testCore().editSession.bankImage().slot(bank, slot)->nameBytes()).trimmed(); }

    TestMidi midi;
    BankManagerWindow* w = nullptr;
};
