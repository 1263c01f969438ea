#pragma once
#include "Waits.h"
#include "controls/ui/ActivatedWindow.h"

#include <QTest>
#include <QWidget>

// A window that shows ready (as the transfer windows, the write dialog and the preferences
// window do) and counts the times its activation work runs.
class ReadyOnShow : public ActivatedWindow<QWidget> {
public:
    ReadyOnShow()
    {
        resize(200, 100);
        activateOnShow();
    }
    void activated() override { ++activations; }
    int activations = 0;
};

// The keyboard goes to the window, as when the user brings it to the front.
inline bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, GenerousWaitMs);
}
