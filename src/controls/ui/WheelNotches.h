#pragma once

class QObject;
class QWheelEvent;

// The wheel as every control counts it: in whole notches, a notch being 120 eighths of a degree
// of the event's vertical angle, up (away from the user) positive. A value control adds the
// notches (times the user's wheel step) to its value, so up raises it; a scroll bar or list
// moves down by them, so turning down shows later items.
//
// A high-resolution wheel or a touchpad sends parts of a notch: they add up for the control that
// receives them until they make a whole notch. Another control, or a turn the other way, starts
// afresh.
namespace WheelNotches {

int take(const QWheelEvent& event, QObject* receiver);

} // namespace WheelNotches
