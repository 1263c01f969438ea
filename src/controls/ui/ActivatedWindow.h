#pragma once
#include "controls/ui/KeyboardLoan.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <utility>

// A window whose work on its activation and deactivation has one door. activated() runs once
// each time the user activates the window (brings it to the front), before Base handles the
// activation as usual, and deactivated() each time the window stops being the active one. Base
// is the widget class the window is. A window that shows ready to use (activateOnShow) runs
// activated() as it shows and asks for its activation, and the activation its showing brings is
// that same activation. The keyboard coming back from a window that borrowed it (KeyboardLoan) is
// no activation of the user's: activated() does not run, keysReturned() runs instead.
template <class Base>
class ActivatedWindow : public Base {
public:
    using Base::Base;

    virtual void activated() = 0;
    // The keys came back from a window that borrowed them.
    virtual void keysReturned() {}
    virtual void deactivated() {}

protected:
    // From now on showing the window runs activated() at once and asks for the window's
    // activation. Should the keyboard go to another window (or application) before the showing's
    // activation arrives, the next activation is the user's own again.
    void activateOnShow()
    {
        if (std::exchange(activatesOnShow_, true))
            return;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (now != this->windowHandle())
                shownActivation_ = false;
        });
    }

    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
            if (std::exchange(shownActivation_, false))
                break;
            if (KeyboardLoan::isLentFrom(this))
                keysReturned();
            else
                activated();
            break;
        case QEvent::WindowDeactivate:
            shownActivation_ = false;
            deactivated();
            break;
        case QEvent::Hide:
            shownActivation_ = false;
            break;
        default:
            break;
        }
        const bool handled = Base::event(e);
        if (e->type() == QEvent::Show && activatesOnShow_) {
            shownActivation_ = true;
            activated();
            // The showing asks for its activation itself: nothing else need give a showing window
            // the keyboard (on X11 without a window manager, or with one that activates no new
            // window), and an activation still to come would be taken for the user's next one.
            // The X11 platform counts the request as the activation even where the window
            // manager refuses it.
            this->activateWindow();
        }
        return handled;
    }

private:
    bool activatesOnShow_ = false;
    bool shownActivation_ = false; // activated() ran as the window showed, and its activation is to come
};
