#pragma once
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "Recorders.h"
#include "SessionView.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "model/BankSlotWatch.h"
#include "model/DeviceLines.h"
#include "model/EditSession.h"
#include "model/PlayLists.h"
#include "midi/TouchSliders.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/PianoMirror.h"
#include "midi/ProgramDumps.h"
#include "midi/ReceiveSink.h"
#include "midi/InstrumentSysex.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/InitialProgram.h"
#include "model/EditorView.h"
#include "model/DragList.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "midi/MidiSession.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The editor as the protocol sees it: it watches the edit session and shows the on-line mark.
// Every panel counts as shown; a panel control that is moved by code sends its parameter like a
// control the user moved, unless the echo guard is up, so an echo of received data shows up as a
// sent NRPN.
class FakeEditorView final : public SessionView {
public:
    // The device display shows the program the edit buffer took.
    void replaced(Origin) override
    {
        const DeviceLines lines = deviceLinesOf(*observed());
        name = lines.name;
        category = lines.category;
        slot = lines.slot;
        ++shown;
    }
    void setOnline(bool online) override { onlineMarks << (online ? "ON-LINE" : "OFF-LINE"); }
    // The controls that show a byte show it: its group's panel, the sequencer settings and the
    // tempo a second time on panel 20.
    void changed(int offset, int value, Origin) override
    {
        const ParameterEntry* e = testCore().parameters.entry(offset);
        const int group = e ? e->description().groupCode : 0;
        if (group >= 1 && group <= 21) {
            showValue(group, offset, value);
            if (group == ParameterMap::GroupSeqSettings)
                showValue(20, offset, value);
        }
        if (offset == Program::TempoByte)
            showValue(20, offset, value);
    }
    void showValue(int panel, int offset, int value)
    {
        changes << QStringLiteral("%1:%2=%3").arg(panel).arg(offset).arg(value);
        if (!testCore().editSession.applying())
            if (ParameterEntry* e = testCore().parameters.entry(offset))
                MidiTraffic::sendNrpn(testCore().midi, e->description().nrpnNumber, value);
    }
    QString name, category, slot;
    int shown = 0;
    QStringList onlineMarks; // the device display's mark, each time it is set
    QStringList changes;
};

class FakeReceiveSink final : public ReceiveSink {
public:
    FakeReceiveSink() { testCore().midi.setReceiveSink(this); }
    ~FakeReceiveSink() override { testCore().midi.setReceiveSink(nullptr); }
    bool receiving() const override { return isReceiving; }
    void setStatus(const QString& text) override { stat = text; }
    void setProgress(int value) override { pbar = value; }
    // "Program <bank> <program>" for each program request; "Other" for any other request.
    void requestNext(DumpRequest request, int bank, int program) override
    {
        const QString what = request == DumpRequest::Program ? QStringLiteral("Program") : QStringLiteral("Other");
        requests << QStringLiteral("%1 %2 %3").arg(what).arg(bank).arg(program);
    }
    void finishReceive() override
    {
        ++closed;
        isReceiving = false;
    }
    bool isReceiving = false;
    QString stat;
    int pbar = 0;
    QStringList requests;
    int closed = 0;
};

class FakeBankViews final : public BrowserSelectionAndPlayList {
public:
    FakeBankViews() { testCore().editSession.bankImage().setBrowser(this); }
    ~FakeBankViews() override { testCore().editSession.bankImage().setBrowser(nullptr); }
    int selectedRow(int bank) const override { return rows[bank]; }
    void selectRow(int bank, int row) override
    {
        rows[bank] = row < 0 ? -1 : row;
        gridCalls << QStringLiteral("%1:%2").arg(bank).arg(row);
    }
    void showPlayList() override { ++playListShown; }
    QStringList refreshed; // the slots the bank image told its lists of
    int rows[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    QStringList gridCalls;
    int playListShown = 0;

private:
    BankSlotWatch watch_{testCore().editSession.bankImage(),
                         [this](int bank, int slot) { refreshed << QStringLiteral("%1/%2").arg(bank).arg(slot); }};
};

class FakePianoMirror final : public PianoMirror {
public:
    FakePianoMirror() { testCore().midi.setPianoMirror(this); }
    ~FakePianoMirror() override { testCore().midi.setPianoMirror(nullptr); }
    void noteOn(int note) override { keys << QStringLiteral("on %1").arg(note); }
    void noteOff(int note) override { keys << QStringLiteral("off %1").arg(note); }
    QStringList keys;
};

// Fresh MIDI, program and protocol state, the parameter map built, and every window faked.
class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest()
    {
        if (!testCore().parameters.entry(0))
            App::loadParameterMap(testCore());
        // The MIDI session is fresh: `midi` made it before the fakes registered on it.
    }
    ~ProtocolTest() override
    {
        QCoreApplication::processEvents(); // deferred notices of this test stay in it
    }

    // A parameter the map knows: its NRPN number and its program byte.
    static std::pair<int, int> knownParameter(int from = 1)
    {
        for (int offset = from; offset < 377; ++offset)
            if (const ParameterEntry* e = testCore().parameters.entry(offset))
                if (e->description().nrpnNumber > 0 && e->description().nrpnNumber < 1024 && ParameterMap::offsetOfNrpn(e->description().nrpnNumber) == offset)
                    return {e->description().nrpnNumber, offset};
        return {-1, -1};
    }
    // An NRPN number below 1024 that the map does not know.
    static int unknownParameter()
    {
        for (int n = 1023; n > 0; --n)
            if (ParameterMap::offsetOfNrpn(n) == 0)
                return n;
        return -1;
    }
    // A whole record recognisable by its name.
    static QByteArray record(const char* name)
    {
        QByteArray r = InitialProgram::makeBasicProgram();
        r.replace(378, 20, QByteArray(name).leftJustified(20, ' ', true));
        return r;
    }

    void receive(const char* hexPacket) { MidiTraffic::handleInstrumentMessage(testRoad(), bytesFromHex(hexPacket)); }

    TestMidi midi;
    FakeEditorView view;
    FakeReceiveSink window;
    FakeBankViews grids;
    FakePianoMirror piano;
    RecordingSetupStatus status;
    CoreNotice notice;
};
