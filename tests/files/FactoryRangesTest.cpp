/*
 * Checks every byte of the 396 generated factory records against the value range of the parameter
 * mapped to its offset, after loading the parameter map into the test core. It also requires that
 * no record starts with 255, and that the highest category byte among them is 25.
 */
#include "app/App.h"
#include "FreshCore.h"
#include "files/FactoryData.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <gtest/gtest.h>

#include <set>

TEST(FactoryData, EveryByteLiesInItsParametersRange)
{
    // The ranges come from the parameter map, so it must be loaded before any entry is read.
    App::loadParameterMap(testCore());
    const QByteArray data = FactoryData::makeFactoryBanks();
    std::set<int> categories;
    for (int i = 0; i < 396; ++i) {
        const QByteArray record = data.mid(i * 1024, 1024);
        // A first byte of 255 would be read as an empty slot.
        ASSERT_NE(quint8(record[0]), 255) << "program " << i << " would read as an empty slot";
        for (int n = 0; n < 1024; ++n) {
            const ParameterEntry* entry = testCore().parameters.entry(n);
            // Offsets without an entry, or whose minimum lies above its maximum, are left
            // unchecked.
            if (!entry || entry->description().minValue > entry->description().maxValue)
                continue;
            const int value = quint8(record[n]);
            ASSERT_TRUE(value >= entry->description().minValue && value <= entry->description().maxValue)
                << "program " << i << " byte " << n << " = " << value << " outside " << entry->description().minValue
                << ".." << entry->description().maxValue;
        }
        categories.insert(quint8(record[377]));
    }
    // The set is ordered, so rbegin gives the highest category used.
    EXPECT_EQ(*categories.rbegin(), 25);
}

