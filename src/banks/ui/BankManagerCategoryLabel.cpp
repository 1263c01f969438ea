/*
 * Turns a category label's presses and the pointer entering or leaving it into signals that carry
 * the label's category index. It does the same for drops of the application's own program drags,
 * and refuses drags of anything else.
 */
#include "banks/ui/BankManagerCategoryLabel.h"

#include "banks/ui/BankManagerGrid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

BankManagerCategoryLabel::BankManagerCategoryLabel(int index, QWidget* parent) : QLabel(parent), categoryIndex_(index) {}

void BankManagerCategoryLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(categoryIndex_);
    // Accepting the press keeps it from going on to the label's parent.
    event->accept();
}

void BankManagerCategoryLabel::enterEvent(QEnterEvent*) { emit entered(categoryIndex_); }

void BankManagerCategoryLabel::leaveEvent(QEvent*) { emit left(categoryIndex_); }

void BankManagerCategoryLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Only an accepted drag enter lets the drop event arrive, so a drag whose text is empty is
    // never dropped here.
    if (!BankManagerGrid::programDragText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void BankManagerCategoryLabel::dropEvent(QDropEvent* event)
{
    const QString text = BankManagerGrid::programDragText(event->mimeData());
    if (text.isEmpty())
        return;
    event->acceptProposedAction();
    emit dropped(categoryIndex_, text);
}
