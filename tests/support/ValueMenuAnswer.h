#pragma once
#include "FreshCore.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"

#include <QStringList>

#include <vector>

// Answers every value menu of `entries` (the test's session's by default) with the row tagged
// `choice` (-1: dismissed) and keeps the rows it was shown.
class ValueMenuAnswer : public ParameterMap::ValueMenuPresenter {
public:
    explicit ValueMenuAnswer(ParameterEntries& entries = testCore().parameters) : entries_(entries)
    {
        entries_.setValueMenuPresenter(this);
    }
    ~ValueMenuAnswer() override { entries_.setValueMenuPresenter(nullptr); }
    ValueMenuAnswer(const ValueMenuAnswer&) = delete;
    ValueMenuAnswer& operator=(const ValueMenuAnswer&) = delete;
    int popUp(const ParameterMap::MenuItem& root, int) override
    {
        ++shown;
        rows.clear();
        tags.clear();
        for (const ParameterMap::MenuItem& item : root.children) {
            rows << item.text;
            tags.push_back(item.tag);
        }
        return choice;
    }
    int choice = -1;
    int shown = 0;
    QStringList rows;
    std::vector<int> tags;

private:
    ParameterEntries& entries_;
};
