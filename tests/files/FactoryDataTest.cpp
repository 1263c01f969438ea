/*
 * Checks the generated factory banks: four banks of 99 records of 1024 bytes that match the
 * single-program generator slot by slot, with 396 distinct printable 20-byte names at byte 378,
 * and a built-in all-banks file whose payload is exactly those banks and which comes out the same
 * on every call.
 */
#include "FilesFixture.h"

#include "files/AllBanksLayout.h"
#include "files/FactoryData.h"

#include <set>

using namespace DataFiles;

TEST(FactoryData, FourFullBanksOfCompletePrograms)
{
    const QByteArray data = FactoryData::makeFactoryBanks();
    // 4 banks * 99 slots * 1024 bytes = 405504.
    ASSERT_EQ(data.size(), 405504);
    for (int bank = 0; bank < 4; ++bank)
        for (int slot = 0; slot < 99; ++slot)
            ASSERT_EQ(FactoryData::makeFactoryProgram(bank, slot),
                      data.mid((bank * 99 + slot) * 1024, 1024));
}

TEST(FactoryData, EveryNameIsDistinctAndPrintable)
{
    const QByteArray data = FactoryData::makeFactoryBanks();
    std::set<QByteArray> names;
    for (int i = 0; i < 396; ++i) {
        // The 20 name bytes of record i, starting at byte 378.
        const QByteArray name = data.mid(i * 1024 + 378, 20);
        for (const char ch : name)
            ASSERT_TRUE(ch >= 0x20 && ch <= 0x7E) << name.constData();
        names.insert(name);
    }
    // A std::set keeps one copy of each name, so 396 entries means no two programs share a name.
    EXPECT_EQ(names.size(), 396u);
}

TEST(FactoryData, BuiltInContentIsAWholeAllBanksFile)
{
    const QByteArray content = builtInFactoryContent();
    EXPECT_EQ(content.size(), AllBanksFileBytes);
    EXPECT_EQ(recordSection("Vuzez12 Data>", "<Vuzez12 Data", content), FactoryData::makeFactoryBanks());
    // The marker-bounded section and the layout's payload must both give the same bytes.
    EXPECT_EQ(AllBanksLayout::banksPayload(content), FactoryData::makeFactoryBanks());
    // Made anew by each call, always the same.
    EXPECT_EQ(builtInFactoryContent(), content);
}
