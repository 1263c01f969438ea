#pragma once
#include "RecordingNotice.h"
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "sim/SimulatedInstrument.h"
#include "templates/TemplateLibrary.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
// A record whose byte i holds (i * 7 + seed) & 0xFF (byte 0 never 255), with a category, a
// name, and its sequencer switched on or off.
inline QByteArray templateRecord(int seed, bool seqOn = true, const QByteArray& name = "Template")
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 7 + seed) & 0x7F);
    r[377] = char(seed % 26);
    const QByteArray padded = name.leftJustified(20, ' ', true);
    for (int k = 0; k < 20; ++k)
        r[378 + k] = padded[k];
    r[417] = char(seqOn ? 1 : 0);
    return r;
}

// The initial program with every voice parameter set to a value of its range that depends on
// seed (what a filter template sends must lie in range to arrive as stored).
inline QByteArray voiceRecord(int seed)
{
    QByteArray r = InitialProgram::initialProgram();
    for (int n = 0; n < Program::CategoryByte; ++n) {
        const ParameterEntry* e = testCore().parameters.entry(n);
        if (e && e->description().maxValue > e->description().minValue)
            r[n] = char(e->description().minValue + (n * 7 + seed) % (e->description().maxValue - e->description().minValue + 1));
    }
    return r;
}

// The parameter map built, empty template sets, an empty application folder and a simulated
// instrument on the in-memory link.
class TemplateTest : public ::testing::Test {
protected:
    // The session's template sets.
    TemplateSets& sets = testCore().templates;

    TemplateTest() : sim(midi.backend(), midi.clock())
    {
        App::loadParameterMap(testCore());
        QDir(platform::appFolder()).removeRecursively();
        testCore().notices.setTarget(&notice);
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        midi.clear();
    }
    ~TemplateTest() override
    {
        testCore().notices.setTarget(nullptr);
        QDir(platform::appFolder()).removeRecursively();
    }

    // Everything queued leaves and reaches the instrument.
    void settle()
    {
        midi.flush();
        sim.deliverDue();
    }
    static Program& edit() { return testCore().editSession.buffer(); }
    // The edit buffer as the editor shows it: record and parameter entries.
    static void setEdit(const QByteArray& record)
    {
        edit().setRecord(record);
        for (int n = 0; n < 1024; ++n)
            if (ParameterEntry* e = testCore().parameters.entry(n))
                e->holdValue(quint8(record.at(n)));
    }
    static QString appPath(const char* name) { return platform::appFile(QString::fromLatin1(name)); }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(platform::appFolder());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    TestMidi midi;
    SimulatedInstrument sim;
    RecordingNotice notice;
};
