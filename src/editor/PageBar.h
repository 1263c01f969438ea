#pragma once
#include <QWidget>

#include <array>
#include <functional>

class PictureButton;
class PageBarScrollBar;

// The page bar along the bottom of the editor's header: "BANKS", five page buttons and a
// scroller that chooses any of the editor pages 0 to 7. The bar knows nothing about pages: the
// editor window hands it what its buttons do (Actions); the scroller clicks the button of the
// chosen page. Until the window hands them, a click does nothing.
class PageBar : public QWidget {
    Q_OBJECT
public:
    // What the bar's buttons and scroller do.
    struct Actions {
        std::function<void(int page)> showPage; // a page button: editor page 0-7
        std::function<void()> showBanks;        // "BANKS": the program-bank pane
        std::function<void()> showLastChanged;  // "CHANGED": the page of the last changed group
        std::function<void()> showEditor;       // the scroller, before its page: the parameter editor back
    };

    explicit PageBar(QWidget* parent = nullptr);

    void setActions(Actions actions);

    // The bar's buttons and scroller.
    PictureButton* pageButton(int page) const { return pageButtons_.at(std::size_t(page)); } // page 0-7
    PictureButton* banksButton() const { return banksButton_; }     // "BANKS"
    PictureButton* changedButton() const { return changedButton_; } // "CHANGED" (lies outside the visible strip)
    PageBarScrollBar* scroller() const { return scroller_; }

    static constexpr int ScrollerLeft = 574;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollerMoved();
    // Runs an action of the bar, if it has been handed one.
    template <typename Action, typename... Args>
    static void run(const Action& action, Args... args)
    {
        if (action)
            action(args...);
    }

    Actions actions_;
    std::array<PictureButton*, 8> pageButtons_{}; // index = page
    PictureButton* banksButton_ = nullptr;
    PictureButton* changedButton_ = nullptr;
    PageBarScrollBar* scroller_ = nullptr;
};
