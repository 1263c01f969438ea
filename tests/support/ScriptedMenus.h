#pragma once
#include "commands/ProgramCommands.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

// Answers pop-up menus from a queue of item texts (nothing queued: dismissed) and keeps what each
// showed. The item whose text is the answer is chosen: a value menu answers its tag, a menu of
// commands its command. A text the menu does not hold fails the test and dismisses the menu.
class ScriptedMenus : public ProgramCommands::MenuPresenter {
public:
    std::deque<QString> answers;
    std::vector<QStringList> shown;
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint>) override
    {
        const ParameterMap::MenuItem* chosen = pick(root.children);
        return chosen ? chosen->tag : -1;
    }
    std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint>) override
    {
        const CommandMenuItem* chosen = pick(menu);
        return chosen ? chosen->run : std::function<void()>();
    }

private:
    template <class Item>
    const Item* pick(const std::vector<Item>& items)
    {
        QStringList texts;
        for (const Item& item : items)
            texts << item.text;
        shown.push_back(texts);
        if (answers.empty())
            return nullptr;
        const QString answer = answers.front();
        answers.pop_front();
        for (const Item& item : items)
            if (item.text == answer)
                return &item;
        ADD_FAILURE() << "no item \"" << answer.toStdString() << "\" in the menu: "
                      << texts.join(QStringLiteral(" | ")).toStdString();
        return nullptr;
    }
};
