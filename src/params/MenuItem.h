#pragma once
#include <QString>

#include <vector>

namespace ParameterMap {

// One item of a pop-up menu held as plain data: a selectable item has a text and an integer tag
// (the value a choice returns); a submenu has a title, tag -1 and the items appended to it. The
// root of a menu is an untitled submenu. Widgets turn this tree into a real menu.
struct MenuItem {
    QString text;
    int tag = -1;
    std::vector<MenuItem> children;
    bool submenu = false;

    static MenuItem item(const QString& text, int tag) { return MenuItem{text, tag, {}, false}; }
    static MenuItem menu(const QString& title) { return MenuItem{title, -1, {}, true}; }

    bool isSubmenu() const { return submenu; }
    // Every selectable tag in the tree, depth first, in menu order.
    std::vector<int> tags() const;
    // True when some selectable item carries `value`.
    bool offers(int value) const;
    // A copy that keeps only the selectable items with min <= tag <= max; submenus left empty
    // disappear.
    MenuItem limitedTo(int min, int max) const;
};

// Shows a menu and waits for the user's choice. Widgets implement it; core code never needs a
// window to run.
class ValueMenuPresenter {
public:
    virtual ~ValueMenuPresenter() = default;
    // Pops `root` up at the mouse pointer moved `shift` pixels to the left and returns the tag of
    // the chosen item, or -1 when the menu is dismissed.
    virtual int popUp(const MenuItem& root, int shift) = 0;
};

// The presenter of no window: dismisses every menu (-1).
class DismissingMenus final : public ValueMenuPresenter {
public:
    int popUp(const MenuItem&, int) override { return -1; }
};

} // namespace ParameterMap
