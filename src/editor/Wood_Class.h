#pragma once
#include <QWidget>

class LscrollClass;

namespace Declaration_Module {
constexpr int Wood_Width = 22; // width of the editor's wood side panels
} // namespace Declaration_Module

// One of the two wood side panels of the editor window. The right one also holds a small
// vertical scroller, shown when the window is too low for the editor page (counting the editor
// page's horizontal scroll bar, where that shows, as taken from the window's height): its lower
// position shifts the rows of the editor page up so the lower panels come into view.
class Wood_Class : public QWidget {
    Q_OBJECT
public:
    explicit Wood_Class(QWidget* parent = nullptr);

    int woodType = 0; // 0 left panel, any other value right panel
    LscrollClass* LS = nullptr;

    // Places the panel at its edge of the editor window over the window's height, and cancels
    // any page shift.
    void ScaleMe();
    void reDraw(bool erase);
    // Shows the right panel's scroller exactly while the window is too low for the editor page.
    void fitScroller();

    static constexpr int DesignHeight = 740;
    static constexpr int ScrollerTop = 100;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LS_Changed();
    void rearrangePage();
};
