#pragma once
#include "controls/ui/PictureScrollBar.h"

#include <QObject>

class QTableView;

// Puts a picture-drawn scroll bar beside a table that has no scroll bar of its own: the bar is
// bound to the table (it fits its rows and scrolls it a row at a time), follows the table
// however it scrolls (keys, selection), and takes the wheel turned over the table, so the rows
// move by the bar's wheel step: one row per notch, down to later rows. Unbinds the bar when it
// goes; the host keeps table and bar alive while it lives.
class ListViewBar : public QObject, public PictureScrollBar::ListBox {
public:
    ListViewBar(QTableView* view, PictureScrollBar* bar);
    ~ListViewBar() override;
    ListViewBar(const ListViewBar&) = delete;
    ListViewBar& operator=(const ListViewBar&) = delete;

    // PictureScrollBar::ListBox
    int listRowCount() const override;
    int listHeight() const override;
    int defaultListRowHeight() const override;
    void setScrollPosition(int topRow) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* view_;
    PictureScrollBar* bar_;
};
