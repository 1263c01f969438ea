#pragma once
#include "commands/ProgramCommands.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// Answers pop-up menus from a queue (nothing queued: dismissed) and keeps what each showed. A
// value menu takes the answer as the chosen tag; a menu of commands as the place of the chosen
// item among the items that carry a command, counting from 1.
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
        return takeAnswer();
    }
    std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint>) override
    {
        QStringList texts;
        for (const CommandMenuItem& item : menu)
            texts << item.text;
        shown.push_back(texts);
        int place = takeAnswer();
        for (const CommandMenuItem& item : menu)
            if (item.run && --place == 0)
                return item.run;
        return {};
    }

private:
    int takeAnswer()
    {
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
