#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "RecordingObserver.h"
#include "ModelFixture.h"
#include "model/GroupClipboard.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <utility>
#include <vector>

// A model test with the parameter map built and a recording observer watching the edit session.
class MapTest : public ModelTest {
protected:
    MapTest()
    {
        App::loadParameterMap(testCore());
    }

    // The (number, value) pairs of the NRPN messages sent, in order; any other message is
    // reported as number -1.
    std::vector<std::pair<int, int>> nrpnsSent()
    {
        std::vector<std::pair<int, int>> out;
        const auto messages = sent();
        for (qsizetype i = 0; i < messages.size();) {
            const auto cc = [&](qsizetype k, int controller) {
                return k < messages.size() && messages[k].size() == 3
                       && (quint8(messages[k][0]) & 0xF0) == 0xB0 && messages[k][1] == controller;
            };
            if (cc(i, 99) && cc(i + 1, 98) && cc(i + 2, 6) && cc(i + 3, 38)) {
                out.emplace_back(messages[i][2] * 128 + messages[i + 1][2],
                                 messages[i + 2][2] * 128 + messages[i + 3][2]);
                i += 4;
            } else {
                out.emplace_back(-1, 0);
                ++i;
            }
        }
        return out;
    }

    std::vector<int> nrpnNumbersSent()
    {
        std::vector<int> numbers;
        for (auto [n, v] : nrpnsSent())
            numbers.push_back(n);
        return numbers;
    }

    // A record whose every byte lies within its parameter's range and mostly differs from the
    // initial program's.
    static QByteArray makeRecordWithin()
    {
        QByteArray r(1024, '\0');
        for (int i = 0; i < r.size(); ++i) {
            const ParameterEntry* e = testCore().parameters.entry(i);
            r[i] = char(e->description().minValue + (i * 7 + 3) % (e->description().maxValue - e->description().minValue + 1));
        }
        return r;
    }

    RecordingEditorView view;
};

// Offsets whose bytes differ between two records.
inline std::vector<int> changedBytes(const QByteArray& a, const QByteArray& b)
{
    std::vector<int> out;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            out.push_back(i);
    return out;
}

inline std::vector<int> runs(std::initializer_list<std::pair<int, int>> list)
{
    std::vector<int> out;
    for (auto [first, last] : list)
        for (int i = first; i <= last; ++i)
            out.push_back(i);
    return out;
}
