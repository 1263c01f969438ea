#pragma once
#include <QEvent>

// A window that runs activated() each time it becomes the active window (comes to the front),
// before Base handles the activation as usual. Base is the widget class the window is.
template <class Base>
class ActivatedWindow : public Base {
public:
    using Base::Base;

    virtual void activated() = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            activated();
        return Base::event(e);
    }
};
