#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "generator/GeneratParClass.h"
#include "FreshCore.h"
#include "generator/Generator.h"
#include "model/Declaration_Module.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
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
    void Notice(const QString& text) override { notices << text; }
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

    static const QrvVirCont& entry(qint64 param) { return *testCore().parameters.ParV(int(param)); }

    // The first table row whose parameter's range is exactly min..max.
    qint64 rowWithRange(int min, int max) const
    {
        for (qint64 r = 0; r <= gen.GenPar_Count; ++r) {
            const QrvVirCont& e = entry(gen.GenPar_Inx[r]);
            if (e.description().Min == min && e.description().Max == max)
                return r;
        }
        ADD_FAILURE() << "no row with range " << min << ".." << max;
        return 0;
    }

    // A record with every byte inside its parameter's range (differing from byte to byte).
    static QByteArray recordWithin(int seed)
    {
        QByteArray r(P2_program::RecordSize, '\0');
        for (int i = 0; i < r.size(); ++i) {
            const QrvVirCont* e = testCore().parameters.ParV(i);
            r[i] = char(e->description().Min + (i * 7 + seed) % (e->description().Max - e->description().Min + 1));
        }
        return r;
    }

    // A program holding exactly this record (a first byte of 255 included).
    static std::shared_ptr<P2_program> program(const QByteArray& record)
    {
        auto p = std::make_shared<P2_program>();
        QByteArray r = record;
        r[0] = 0;
        p->SetData(r);
        p->SetByte(0, quint8(record.at(0)));
        return p;
    }

    static void excludeAllRows(GeneratParClass& g)
    {
        for (int r = 0; r <= g.GenPar_Count; ++r)
            g.set_ParFilter(r, true);
    }

    GeneratParClass gen;
    RecordingNotice notice;
    // The session's offspring and morph steps.
    std::array<P2_programPtr, 100>& MW_Kid = generator().MW_Kid;
    std::array<P2_programPtr, Generator::MorphersUpper + 1>& Morphers = generator().Morphers;
};
