#pragma once
#include "FreshCore.h"
#include "TestMidi.h"
#include "model/BankSlotWatch.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// A fresh program state and an in-memory MIDI output for each test.
class ModelTest : public ::testing::Test {
protected:
    ~ModelTest() override { testCore().editSession.bankImage().setBrowser(nullptr); }

    // Whole messages that reached the output, after every pacing gap has passed.
    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }

    TestMidi midi;
};

// A usable record whose byte i holds (i * 7 + seed) & 0xFF, so every byte differs from its
// neighbours and high bits occur throughout; the category byte holds a valid category,
// seed % 26.
inline QByteArray patternRecord(int seed = 0)
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 7 + seed) & 0xFF);
    r[Program::CategoryByte] = char(seed % 26);
    return r;
}

inline std::shared_ptr<Program> programWith(const QByteArray& record)
{
    auto p = std::make_shared<Program>();
    p->setRecord(record);
    return p;
}

// Records the slots the session's bank image told its lists of (whole banks left out).
class RecordingBankViews : public BrowserSelectionAndPlayList {
public:
    std::vector<std::pair<int, int>> refreshed;

private:
    BankSlotWatch watch_{testCore().editSession.bankImage(), [this](int bank, int slot) {
                             if (slot != BankSlotWatch::WholeBank)
                                 refreshed.emplace_back(bank, slot);
                         }};
};
