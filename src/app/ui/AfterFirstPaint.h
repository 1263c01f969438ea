#pragma once
#include <functional>

class QWidget;

namespace AfterFirstPaint {

// Runs `work` once, right after `window` has painted its first frame (queued behind the paint, so
// the frame is on the screen first), or after `latestMs` when the window has not painted by then
// (hidden, minimised, a screen that shows nothing). Nothing runs when the window goes first.
void run(QWidget* window, std::function<void()> work, int latestMs);

} // namespace AfterFirstPaint
