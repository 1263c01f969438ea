#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "generator/BreedingTable.h"
#include "FreshCore.h"
#include "generator/Generator.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "platform/UserNotice.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

// Keeps every message the generator gives the user, handed directly or through the session's
// notices.
class RecordingNotice : public platform::UserNotice {
public:
    RecordingNotice() { testCore().notices.setTarget(this); }
    ~RecordingNotice() override { testCore().notices.setTarget(nullptr); }
    void tell(const QString& text) override { notices << text; }
    QStringList notices;
};

// The parameter map built, no programs, no offspring, no morph, and breeding seeded.
class GeneratorTest : public ::testing::Test {
protected:
    GeneratorTest()
    {
        App::loadParameterMap(testCore());
        generator().setSeedForTests(12345);
    }
    ~GeneratorTest() override
    {
    }

    // The session's generator: offspring, morph steps and the random source of breeding.
    static Generator& generator() { return testCore().generator; }

    static const ParameterEntry& entry(qint64 param) { return *testCore().parameters.entry(int(param)); }

    // The first table row whose parameter's range is exactly min..max.
    qint64 rowWithRange(int min, int max) const
    {
        for (qint64 r = 0; r <= gen.lastRow; ++r) {
            const ParameterEntry& e = entry(gen.rowByte[r]);
            if (e.description().minValue == min && e.description().maxValue == max)
                return r;
        }
        ADD_FAILURE() << "no row with range " << min << ".." << max;
        return 0;
    }

    // A record with every byte inside its parameter's range (differing from byte to byte).
    static QByteArray recordWithin(int seed)
    {
        QByteArray r(Program::RecordSize, '\0');
        for (int i = 0; i < r.size(); ++i) {
            const ParameterEntry* e = testCore().parameters.entry(i);
            r[i] = char(e->description().minValue + (i * 7 + seed) % (e->description().maxValue - e->description().minValue + 1));
        }
        return r;
    }

    // A program holding exactly this record (a first byte of 255 included).
    static std::shared_ptr<Program> program(const QByteArray& record)
    {
        auto p = std::make_shared<Program>();
        QByteArray r = record;
        r[0] = 0;
        p->setRecord(r);
        p->setByteAt(0, quint8(record.at(0)));
        return p;
    }

    static void excludeAllRows(BreedingTable& g)
    {
        for (int r = 0; r <= g.lastRow; ++r)
            g.setRowExcluded(r, true);
    }

    BreedingTable gen;
    RecordingNotice notice;
    // The session's offspring and morph steps.
    std::array<ProgramPtr, 100>& offspring = generator().offspring;
    std::array<ProgramPtr, Generator::MorphStepsUpper + 1>& Morphers = generator().morphSteps;
};
