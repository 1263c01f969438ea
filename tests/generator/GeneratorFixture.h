#pragma once
#include "RecordingNotice.h"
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
#include <set>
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

    static const ParameterEntry& entry(int param) { return *testCore().parameters.entry(int(param)); }

    // The first table row whose parameter's range is exactly min..max.
    int rowWithRange(int min, int max) const
    {
        for (int r = 0; r <= gen.lastRow(); ++r) {
            const ParameterEntry& e = entry(gen.rowByte(r));
            if (e.description().minValue == min && e.description().maxValue == max)
                return r;
        }
        ADD_FAILURE() << "no row with range " << min << ".." << max;
        return 0;
    }

    // The program bytes the table's rows name.
    std::set<int> namedBytes() const
    {
        std::set<int> named;
        for (const BreedingTable::Row& row : gen.rows())
            named.insert(row.byte);
        return named;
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
        for (int r = 0; r <= g.lastRow(); ++r)
            g.setRowExcluded(r, true);
    }

    BreedingTable gen;
    CoreNotice notice;
    // The session's offspring and morph steps.
    const Generator::Offspring& offspring = generator().offspring();
    const Generator::MorphSteps& Morphers = generator().morphSteps();
};
