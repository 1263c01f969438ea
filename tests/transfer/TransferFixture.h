#pragma once
#include "app/App.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "../midi/Recorders.h"
#include "Waits.h"
#include "TestMidi.h"
#include "files/DataFiles.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midi/ProgramDumps.h"
#include "midi/BankSendQueue.h"
#include "midi/InstrumentSysex.h"
#include "model/BankSlotWatch.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/DragList.h"
#include "params/ParameterEntries.h"
#include "params/ParameterMap.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "sim/SimulatedInstrument.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/BankLoaderWindow.h"
#include "ui/ModalAnswerer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Records what the session's bank image told its lists of: single slots and whole banks.
class RecordingBankViews final : public BrowserSelectionAndPlayList {
public:
    RecordingBankViews() { testCore().editSession.bankImage().setBrowser(this); }
    ~RecordingBankViews() override { testCore().editSession.bankImage().setBrowser(nullptr); }
    QStringList redrawnSlots;
    QList<int> redrawnBanks;

private:
    BankSlotWatch watch_{testCore().editSession.bankImage(), [this](int bank, int slot) {
                             if (slot == BankSlotWatch::WholeBank)
                                 redrawnBanks << bank;
                             else
                                 redrawnSlots << QStringLiteral("%1/%2").arg(bank).arg(slot);
                         }};
};

// The transfer windows against the simulated instrument over the in-memory backend. A pump
// moves the MIDI clock with real time (times `speed`, so that a bank's worth of pacing gaps
// passes quickly where a test needs it) and lets the instrument's due replies arrive.
class TransferTest : public ::testing::Test {
protected:
    TransferTest() : sim(midi.backend(), midi.clock())
    {
        if (!testCore().parameters.entry(0))
            App::loadParameterMap(testCore());
        resetState();
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        midi.clear();
        sim.sysexPackets = 3; // the dumps arrive in several packets
        // Every slot of the bank image holds a program of its own, distinct from the instrument's.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                putOldProgram(b, p);
        views.redrawnSlots.clear(); // the fill above is no change a test looks at
        real.start();
        QObject::connect(&pump, &QTimer::timeout, [this] { pumpOnce(); });
        pump.start(1);
    }
    ~TransferTest() override
    {
        pump.stop();
        resetState();
    }

    static void resetState()
    {
    }

    static QByteArray named(const QString& name)
    {
        QByteArray r = InitialProgram::makeBasicProgram();
        r.replace(Program::NameFirstByte, Program::NameLength,
                  name.toLatin1().leftJustified(Program::NameLength, ' ', true));
        return r;
    }
    // The slot's own program, named "OLD bank/program", goes (back) into the bank image.
    static void putOldProgram(int bank, int program)
    {
        auto old = std::make_shared<Program>();
        old->setRecord(named(QStringLiteral("OLD %1/%2").arg(bank).arg(program)));
        testCore().editSession.bankImage().setSlot(bank, program, std::move(old));
    }
    static QByteArray slot(int bank, int program)
    {
        const ConstProgramPtr p = testCore().editSession.bankImage().slot(bank, program);
        return p ? p->record() : QByteArray();
    }

    void pumpOnce()
    {
        const qint64 now = real.elapsed();
        if (!frozen)
            midi.clock().advance(std::max<qint64>(0, (now - lastReal) * speed));
        lastReal = now;
        sim.deliverDue();
        if (onPump)
            onPump();
    }

    // Runs the event loop until the condition holds; false when `ms` pass first.
    static bool waitFor(const std::function<bool()>& done, int ms = GenerousWaitMs) { return QTest::qWaitFor(done, ms); }

    // Program requests the instrument received for a slot.
    int requestsFor(int bank, int program) const
    {
        const QByteArray request = bytesFromHex("F0 01 2C 05") + char(bank) + char(program) + char(0xF7);
        return int(sim.received.count(request));
    }
    int programRequests() const
    {
        int n = 0;
        for (const QByteArray& m : sim.received)
            n += m.size() == 7 && m.startsWith(bytesFromHex("F0 01 2C 05"));
        return n;
    }

    TestMidi midi;
    SimulatedInstrument sim;
    CoreNotice notices;
    RecordingBankViews views;
    QTimer pump;
    QElapsedTimer real;
    qint64 lastReal = 0;
    qint64 speed = 1;
    bool frozen = false;
    std::function<void()> onPump;
};
