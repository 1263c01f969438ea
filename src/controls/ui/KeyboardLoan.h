#pragma once
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// The keyboard lent for a moment by the window the user types in to a window that takes the keys
// while it shows (the piano's status window), and given back as that window goes. The keys coming
// back are no new activation of the lender: ActivatedWindow runs none of its activation work for
// them, and the control that had the focus has it still. The loan is over as soon as the keyboard
// is anywhere else: back with the lender, with another window, or with another application while
// the borrower still shows. It lives beside the lender, and goes with it.
class KeyboardLoan : public QObject {
    Q_OBJECT
public:
    // The borrower takes the keyboard from the lender; nothing when either is missing or they are
    // one window. A loan the lender has out to the same borrower goes on.
    static void lend(QWidget* lender, QWidget* borrower);
    // Whether the window's keyboard is lent out, so that its activation now is the keys coming
    // back: from the loan until the keyboard goes anywhere but the borrower.
    static bool isLentFrom(const QWidget* window);

private:
    KeyboardLoan(QWidget* lender, QWidget* borrower);
    static KeyboardLoan* of(const QWidget* lender);
    // The keyboard went to `now` (null: to no window of this application).
    void keyboardMoved(QWindow* now);

    QPointer<QWidget> borrower_;
};
