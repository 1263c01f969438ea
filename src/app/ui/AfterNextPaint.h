#pragma once
#include <functional>

class QWidget;

namespace AfterNextPaint {

// Runs `work` once, right after `window` has painted its next frame (queued behind the paint, so
// the frame is on the screen first), or after `latestMs` when the window has not painted by then
// (hidden, minimised, a screen that shows nothing, nothing left to repaint). Nothing runs when the
// window goes first.
void run(QWidget* window, std::function<void()> work, int latestMs);

} // namespace AfterNextPaint
