#pragma once
#include "params/MenuItem.h"

#include <QPoint>

class QMenu;

namespace ParamControl {

// Shows the value menus, the destination and source menus and the category menu as real
// pop-up menus: a QMenu built afresh from the menu data at each call, opened at the pointer,
// waiting for the user. A chosen item gives its tag; a dismissed menu gives -1.
class QtValueMenuPresenter final : public ParameterMap::ValueMenuPresenter {
public:
    int popUp(const ParameterMap::MenuItem& root, int shift) override;
};

// Fills `menu` with the items of `root`: a QAction per selectable item (its tag in data()),
// a submenu per titled group, a separator for an untagged "-". Every text shows as written (an
// "&" in a category name is an "&", not the mark of a letter to underline).
void buildMenu(QMenu& menu, const ParameterMap::MenuItem& root);

// The screen position where the next pop-up menu opens: the position of the mouse event that
// asks for it. It is used once. Without one the menu opens at the mouse pointer's current
// position.
void setPopupPosition(QPoint globalPosition);
void clearPopupPosition();
// The position the next menu would open at (and forgets a position that was set).
QPoint takePopupPosition();

// Sets the pop-up position for the time a host hands one mouse event to an entry, and forgets
// it afterwards, so a menu opened later from elsewhere never opens at a stale place.
class PopupPositionScope {
public:
    explicit PopupPositionScope(QPoint globalPosition) { setPopupPosition(globalPosition); }
    ~PopupPositionScope() { clearPopupPosition(); }
    PopupPositionScope(const PopupPositionScope&) = delete;
    PopupPositionScope& operator=(const PopupPositionScope&) = delete;
};

} // namespace ParamControl
