#pragma once
#include "controls/ui/KeyboardLoan.h"

#include <QEvent>

// A window that runs activated() each time the user activates it (brings it to the front),
// before Base handles the activation as usual. Base is the widget class the window is. The
// keyboard coming back from a window that borrowed it (KeyboardLoan) is no activation of the
// user's: activated() does not run, and the control that had the focus has it again;
// keysReturned() runs instead.
template <class Base>
class ActivatedWindow : public Base {
public:
    using Base::Base;

    virtual void activated() = 0;
    // The keys came back from a window that borrowed them.
    virtual void keysReturned() {}

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate) {
            if (KeyboardLoan::isLentFrom(this))
                keysReturned();
            else
                activated();
        }
        return Base::event(e);
    }
};
