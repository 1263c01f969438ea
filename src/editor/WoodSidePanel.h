#pragma once
#include <QWidget>

class EditStrip;
class EditorWindow;
class PictureScrollBar;
class QPainter;


// One of the two wood side panels of the editor window, handed the window it sits in. The right one also holds a small
// vertical scroller, shown when the window is too low for the editor page's rows (counting the
// editor page's horizontal scroll bar, where that shows, as taken from the window's height; while
// another pane is up, too low for DesignHeight): its lower position shifts the rows of the
// editor page up so the lowest comes into view right above that bar.
class WoodSidePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 22; // width of the editor's wood side panels
    WoodSidePanel(EditorWindow& window, QWidget* parent);

    // 0 left panel, any other value right panel.
    void setSide(int side) { side_ = side; }
    // The right panel's scroller.
    PictureScrollBar* scroller() const { return scroller_; }

    // Places the panel at its edge of the editor window over the window's height, and cancels
    // any page shift.
    void placeAtEdge();
    void redraw(bool erase);
    // Shows the right panel's scroller exactly while the window is too low for the editor page.
    void fitScroller();

    // The picture's height, and the height the editor page's header and rows are laid out in.
    static constexpr int DesignHeight = 740;
    static constexpr int ScrollerTop = 100;

    // The panel's picture (the right one's when `right`): warm wood with its grain running down,
    // a darker inner edge toward the body, over (0, 0, size) of the painter.
    static void drawWood(QPainter& painter, QSize size, bool right);
    // Registers the drawings of the two panels' pictures (Pictures::woodSideLeft, woodSideRight:
    // Width x DesignHeight) with the picture factory. Done once (a panel's construction does it);
    // later calls do nothing.
    static void registerPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollerMoved();
    void rearrangePage();
    // The page's row shift the scroller's position asks for.
    int shiftForScroller() const;
    // The editor page while it is up, else null.
    const EditStrip* pageUp() const;
    // The height the editor page has: the window's, less the page's horizontal scroll bar.
    int pageRoom() const;
    // The height the editor page needs: down to the lowest of its rows; while another pane is
    // up, the page's full height as laid out (DesignHeight).
    int pageNeeds() const;

    EditorWindow& window_;
    int side_ = 0;
    PictureScrollBar* scroller_ = nullptr;
};
