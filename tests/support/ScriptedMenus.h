#pragma once
#include "commands/ProgramCommands.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// Answers pop-up menus from a queue (nothing queued: dismissed) and keeps what each showed.
class ScriptedMenus : public ProgramCommands::MenuPresenter {
public:
    std::deque<int> answers;
    std::vector<QStringList> shown;
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint>) override
    {
        QStringList texts;
        for (const ParameterMap::MenuItem& item : root.children)
            texts << item.text;
        shown.push_back(texts);
        if (answers.empty())
            return -1;
        const int tag = answers.front();
        answers.pop_front();
        return tag;
    }
};
