/*
 * Couples a table to a picture scroll bar: the bar drives the table through setScrollPosition, the
 * table's hidden scroll bar reports back through valueChanged, and wheel turns over the viewport
 * go to the bar instead of the table.
 */
#include "controls/ui/ListViewBar.h"

#include "controls/ui/WheelNotches.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

ListViewBar::ListViewBar(QTableView* view, PictureScrollBar* bar) : view_(view), bar_(bar)
{
    // The table's own bar stays out of sight; it still holds the top row the drawn bar shows.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per item, so the hidden bar's value is a row index that the picture bar can show as its
    // position.
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->viewport()->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, bar_, [this](int top) { bar_->setPosition(top); });
    bar_->bindList(this);
    bar_->fitToList();
}

ListViewBar::~ListViewBar()
{
    // Only when still bound here, so a bar since bound to another list keeps that binding.
    if (bar_->boundList() == this)
        bar_->bindList(nullptr);
}

int ListViewBar::listRowCount() const { return view_->model() ? view_->model()->rowCount() : 0; }

int ListViewBar::listHeight() const { return view_->height(); }

int ListViewBar::defaultListRowHeight() const { return view_->verticalHeader()->defaultSectionSize(); }

void ListViewBar::setScrollPosition(int topRow) { view_->verticalScrollBar()->setValue(topRow); }

bool ListViewBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
        bar_->wheel(0, WheelNotches::take(*static_cast<QWheelEvent*>(event), view_));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
