/*
 * Checks the assembler that builds NRPN changes from controllers 99 and 98 (parameter number high
 * and low bytes) and 6 and 38 (value high and low bytes). It keeps the last value of each of the
 * four, and only a 38 returns a Change. Both numbers are formed as high * 128 + low; for example
 * 99=2, 98=5, 6=1, 38=44 gives parameter 261 and value 172. A fresh assembler holds zeros, so a
 * lone 38=4 gives {0, 4}.
 */
#include "protocol/NrpnAssembler.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Change = protocol::NrpnAssembler::Change;

// Controllers as they arrive, and the changes they complete.
TEST(NrpnAssembler, TheValueLsbCompletesAChangeFromTheLastOfEachByte)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> controllers;
        std::vector<Change> changes;
    };
    const Case cases[] = {
        {"one change", {{99, 2}, {98, 5}, {6, 1}, {38, 44}}, {{261, 172}}},
        {"nothing before the LSB", {{99, 2}, {98, 5}, {6, 1}}, {}},
        {"the bytes in any order", {{6, 3}, {98, 1}, {99, 0}, {38, 127}}, {{1, 511}}},
        {"a second LSB repeats the rest", {{99, 0}, {98, 7}, {6, 0}, {38, 1}, {38, 2}}, {{7, 1}, {7, 2}}},
        {"only the new parameter LSB changes",
         {{99, 1}, {98, 0}, {6, 0}, {38, 9}, {98, 3}, {38, 9}},
         {{128, 9}, {131, 9}}},
        {"other controllers change nothing", {{99, 1}, {7, 100}, {98, 2}, {32, 4}, {6, 0}, {38, 5}}, {{130, 5}}},
        {"from a fresh value", {{38, 4}}, {{0, 4}}},
    };
    // A fresh assembler per case, so each case starts from zeros; take returns an empty optional
    // for every controller except 38.
    for (const Case& c : cases) {
        protocol::NrpnAssembler assembler;
        std::vector<Change> got;
        for (auto [controller, value] : c.controllers)
            if (const auto change = assembler.take(controller, value))
                got.push_back(*change);
        EXPECT_EQ(got, c.changes) << c.what;
    }
}

// forgetParameter makes the next 38 name parameter 255 * 128 + 255 = 32895, while the value high
// byte stays 0; setting 99 and 98 again restores a real number, here 0 * 128 + 4 = 4.
TEST(NrpnAssembler, AForgottenParameterNamesNoneOfTheInstrumentsUntilItArrivesAgain)
{
    protocol::NrpnAssembler assembler;
    assembler.take(99, 1);
    assembler.take(98, 1);
    assembler.forgetParameter();
    EXPECT_EQ(assembler.take(38, 16), (Change{255 * 128 + 255, 16}));
    assembler.take(99, 0);
    assembler.take(98, 4);
    EXPECT_EQ(assembler.take(38, 16), (Change{4, 16}));
}

} // namespace
