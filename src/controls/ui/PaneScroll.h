#pragma once
#include <QObject>

#include <functional>

class PictureScrollBar;
class QWidget;

// The horizontal scroll bar of a pane whose content may be wider than the part of the
// pane the window shows (the editor's panel columns, the program browser's bank columns, the
// generator panes): a bar along the bottom of that part, shown exactly while the content reaches
// beyond it, so nothing looks cut off, and moving the content across it. The pane says how wide
// its content is and moves the content to an offset; the bar measures again whenever the pane is
// resized or shown, and whenever the pane asks (refresh) after its content changed.
class PaneScroll : public QObject {
    Q_OBJECT
public:
    static constexpr int Step = 10;      // pixels per position of the bar
    static constexpr int BarHeight = 16;

    PaneScroll(QWidget* pane, std::function<int()> contentWidth, std::function<void(int offset)> scrollTo);

    // Measures the content again: shows or hides the bar and keeps the offset within the content.
    void refresh();
    // How far the content is moved to the left, in pixels.
    int offset() const { return offset_; }
    // Moves the content to that offset (limited to the content); `apply` false only records it,
    // for a pane that is about to lay its content out anyway.
    void setOffset(int pixels, bool apply = true);
    PictureScrollBar* bar() const { return bar_; }
    // The part of the pane the window shows (the pane may reach below its window).
    int shownWidth() const;
    int shownHeight() const;

signals:
    // The bar came up or went away.
    void barShownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int excess() const;
    // Shows the bar along the bottom of the shown part while the content reaches beyond it.
    void fitBar();

    QWidget* pane_;
    PictureScrollBar* bar_;
    std::function<int()> contentWidth_;
    std::function<void(int)> scrollTo_;
    int offset_ = 0;
};
