#pragma once
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "Recorders.h"
#include "SessionView.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "model/EditSession.h"
#include "model/PlayLists.h"
#include "midi/CC_Slider_Module.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/PianoMirror.h"
#include "midi/Program_Module_midi.h"
#include "midi/ReceiveSink.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "model/EditorView.h"
#include "model/Program_Module.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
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
    void Set_OnOffLine(bool online) override { onlineMarks << (online ? "ON-LINE" : "OFF-LINE"); }
    // The controls that show a byte show it: its group's panel, the sequencer settings and the
    // tempo a second time on panel 20.
    void changed(int offset, int value, Origin) override
    {
        const QrvVirCont* e = testCore().parameters.ParV(offset);
        const int group = e ? e->description().Group : 0;
        if (group >= 1 && group <= 21) {
            Par_SetValue(group, offset, value);
            if (group == Vir2Module::GroupSeqSettings)
                Par_SetValue(20, offset, value);
        }
        if (offset == P2_program::TempoByte)
            Par_SetValue(20, offset, value);
    }
    void Par_SetValue(int panel, int offset, int value)
    {
        changes << QStringLiteral("%1:%2=%3").arg(panel).arg(offset).arg(value);
        if (!testCore().editSession.applying())
            if (QrvVirCont* e = testCore().parameters.ParV(offset))
                MIDI_Module::Send_NRPN(testCore().midi, e->description().NRPN, value);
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
    bool Receiving() const override { return receiving; }
    void SetStat(const QString& text) override { stat = text; }
    void SetPBar(int value) override { pbar = value; }
    void Fire_Req(int type, int bank, int program) override
    {
        requests << QStringLiteral("%1 %2 %3").arg(type).arg(bank).arg(program);
    }
    void Close() override
    {
        ++closed;
        receiving = false;
    }
    bool receiving = false;
    QString stat;
    int pbar = 0;
    QStringList requests;
    int closed = 0;
};

class FakeBankViews final : public BankViews {
public:
    FakeBankViews() { testCore().editSession.bankImage().setViews(this); }
    ~FakeBankViews() override { testCore().editSession.bankImage().setViews(nullptr); }
    void BankList(int bank, int slot) override { refreshed << QStringLiteral("%1/%2").arg(bank).arg(slot); }
    int GridRow(int bank) const override { return rows[bank]; }
    void GridListIndex(int bank, int row) override
    {
        rows[bank] = row < 0 ? -1 : row;
        gridCalls << QStringLiteral("%1:%2").arg(bank).arg(row);
    }
    void DisplayPlayList() override { ++playListShown; }
    QStringList refreshed;
    int rows[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    QStringList gridCalls;
    int playListShown = 0;
};

class FakePianoMirror final : public PianoMirror {
public:
    FakePianoMirror() { testCore().midi.setPianoMirror(this); }
    ~FakePianoMirror() override { testCore().midi.setPianoMirror(nullptr); }
    void NoteON(int note) override { keys << QStringLiteral("on %1").arg(note); }
    void NoteOFF(int note) override { keys << QStringLiteral("off %1").arg(note); }
    QStringList keys;
};

// Fresh MIDI, program and protocol state, the parameter map built, and every window faked.
class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest()
    {
        if (!testCore().parameters.ParV(0))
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
            if (const QrvVirCont* e = testCore().parameters.ParV(offset))
                if (e->description().NRPN > 0 && e->description().NRPN < 1024 && Vir2Module::PAMP(e->description().NRPN) == offset)
                    return {e->description().NRPN, offset};
        return {-1, -1};
    }
    // An NRPN number below 1024 that the map does not know.
    static int unknownParameter()
    {
        for (int n = 1023; n > 0; --n)
            if (Vir2Module::PAMP(n) == 0)
                return n;
        return -1;
    }
    // A whole record recognisable by its name.
    static QByteArray record(const char* name)
    {
        QByteArray r = Declaration_Module::makeBasicProgram();
        r.replace(378, 20, QByteArray(name).leftJustified(20, ' ', true));
        return r;
    }

    void receive(const char* hexPacket) { MIDI_Module::SysexFilter(testRoad(), bytesFromHex(hexPacket)); }

    TestMidi midi;
    FakeEditorView view;
    FakeReceiveSink window;
    FakeBankViews grids;
    FakePianoMirror piano;
    RecordingSetupStatus status;
    RecordingNotice notice;
};
