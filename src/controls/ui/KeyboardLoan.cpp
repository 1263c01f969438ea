/*
 * Records a keyboard loan as an object parented to the lender, found by of among its direct
 * children and retired once the focus goes anywhere but the borrower's window.
 */
#include "controls/ui/KeyboardLoan.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

KeyboardLoan::KeyboardLoan(QWidget* lender, QWidget* borrower)
    : QObject(lender), borrower_(borrower)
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
    // The focus moving onto the borrower's own window is the loan starting, not ending.
    if (borrower_ && now && now == borrower_->windowHandle())
        return;
    // Over: nothing finds it from now on.
    disconnect(qApp, nullptr, this, nullptr);
    // Unparented at once so of stops finding it before the deferred deletion runs.
    setParent(nullptr);
    deleteLater();
}
