#include "controls/ui/KeyboardLoan.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

KeyboardLoan::KeyboardLoan(QWidget* lender, QWidget* borrower)
    : QObject(lender), lender_(lender), borrower_(borrower), focused_(lender->focusWidget())
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardLoan::keyboardMoved);
}

KeyboardLoan* KeyboardLoan::of(const QWidget* lender)
{
    return lender ? lender->findChild<KeyboardLoan*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void KeyboardLoan::lend(QWidget* lender, QWidget* borrower)
{
    if (!lender || !borrower || lender == borrower)
        return;
    if (KeyboardLoan* open = of(lender)) {
        if (open->borrower_ == borrower)
            return;
        delete open;
    }
    new KeyboardLoan(lender, borrower);
}

bool KeyboardLoan::isLentFrom(const QWidget* window) { return of(window) != nullptr; }

void KeyboardLoan::keyboardMoved(QWindow* now)
{
    if (borrower_ && now && now == borrower_->windowHandle())
        return;
    // The keys are back: the control that had them has them again (a control the window disabled
    // while it was not active gave the focus away meanwhile).
    if (now && now == lender_->windowHandle() && focused_ && focused_->window() == lender_ && focused_->isEnabled()
        && focused_->isVisible() && QApplication::focusWidget() != focused_)
        focused_->setFocus(Qt::ActiveWindowFocusReason);
    // Over: nothing finds it from now on.
    disconnect(qApp, nullptr, this, nullptr);
    setParent(nullptr);
    deleteLater();
}
