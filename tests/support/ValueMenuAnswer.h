#pragma once
#include "params/MenuItem.h"

#include <QStringList>

#include <vector>

// Answers every value menu with the row tagged `choice` (-1: dismissed) and keeps the rows
// it was shown.
class ValueMenuAnswer : public Vir2Module::ValueMenuPresenter {
public:
    ValueMenuAnswer() { Vir2Module::setValueMenuPresenter(this); }
    ~ValueMenuAnswer() override { Vir2Module::setValueMenuPresenter(nullptr); }
    int popUp(const Vir2Module::MenuItem& root, int) override
    {
        ++shown;
        rows.clear();
        tags.clear();
        for (const Vir2Module::MenuItem& item : root.children) {
            rows << item.text;
            tags.push_back(item.tag);
        }
        return choice;
    }
    int choice = -1;
    int shown = 0;
    QStringList rows;
    std::vector<int> tags;
};
