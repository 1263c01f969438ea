#pragma once
#include <QImage>
#include <QPoint>
#include <QRectF>

class ParameterEntries;
class QPainter;
class QPixmap;
class ParameterEntry;
namespace platform {
class Settings;
}

// The self-drawn parameter controls: the value box, LED button, knob and switch that every
// parameter entry paints and operates. An entry is not a widget. Whatever shows it (a group
// panel, a sequencer track label, a patch-maker control, ParamEntryHost) copies the entry's
// picture into its own painter and hands the mouse over in entry coordinates, x and y relative
// to the entry's rectLeft and rectTop. Every edit leaves the entry as the user's change of its byte in
// the edit session; the entry shows the new value when it comes back through show(value).
namespace ParamControl {

// Makes the entries shown through `entries` draw themselves (sets the entry painter) and makes
// their pop-up menus real menus (sets the menu presenter). The shell calls it once at start-up;
// calling it again is harmless.
void install(ParameterEntries& entries);

// --- the user's control preferences, read at each use ---

// Settings::preferences, the preferences window's choices: entry 0 the wheel step
// (1 "Scroll Up to Increase values", -1 "Scroll Down to Increase values"), entry 1 the knob
// motion (0 circular, 1 linear vertical, 2 linear vertical and horizontal). The drag and the
// wheel read them from the settings the host hands over.

// Knob motions of preferences(1).
constexpr int KnobCircular = 0;
constexpr int KnobVertical = 1;
constexpr int KnobVerticalHorizontal = 2;

// --- painting ---

// Draws the whole control in entry coordinates: the panel background under the entry, the
// control of its kind with its value text, and its caption. Draws nothing for an entry without
// a picture (hidden, or never described as a shown control).
void drawControl(QPainter& painter, const ParameterEntry& entry);
// Draws the piece `source` (in the picture's own units, whatever its pixel ratio) of a picture
// into `target`; nothing for a null picture.
void drawPiece(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& source);
// Draws, in entry coordinates, the piece of the panel background under the entry (its place on
// its panel, moved by the panel's place in its window), so the control sits on the panel without
// a seam. Where the background picture does not reach, the panel's brushed ground is drawn at
// the same panel coordinates.
void drawBackground(QPainter& painter, const ParameterEntry& entry);
// The entry's picture as it stands (rectWidth x rectHeight, at the screens' pixel ratio), kept in the
// entry (picture) until its value is shown again; null for an entry without a picture.
const QImage& picture(ParameterEntry& entry);
// Draws the entry's picture onto g at the entry's rectLeft and rectTop, if the entry is shown; nothing
// is kept.
void drawEntry(QPainter& g, const ParameterEntry& entry);
// Draws the entry at another place of g, shown or not, with the background of that place
// (nothing is sent or kept); rectLeft and rectTop stay as they were.
void drawEntryAt(QPainter& g, ParameterEntry& entry, int left, int top);

// --- mouse input, in entry coordinates ---

// A press. True asks the host to deliver the drag and the release of this press to the entry.
bool pressAt(ParameterEntry& entry, int x, int y);
// A pointer move while the button is held after a press that returned true.
void dragTo(const platform::Settings& settings, ParameterEntry& entry, int x, int y);
// The release after a press that returned true. A value box opens its value menu here; a host
// that hands over the release inside a ParamControl::PopupPositionScope of the event's global
// position (QtValueMenuPresenter.h) has the menu open exactly there, else at the pointer.
void releaseAt(ParameterEntry& entry, int x, int y);
// A turn of the wheel by `notches` (WheelNotches, up positive): the value moves one wheel step
// per notch, up raising it (the sequencer's "Notes On/Off" goes to its Max or Min). Always false:
// the entry never claims the wheel event.
bool turnWheel(const platform::Settings& settings, ParameterEntry& entry, int notches);
// The centre of a knob's cap as the entry draws it, in entry coordinates: (Width / 2, 32), for a
// knob 65 pixels wide (32, 32). A circular drag measures the pointer's angle around it.
QPoint knobCentre(const ParameterEntry& entry);
// The value offset (0 to Max - Min) that a pointer position means on a knob whose centre is at
// `centre`: a sweep of 290 degrees from lower left (Min) to lower right (Max), the gap at the
// bottom mapping to the ends. -1 for the centre point itself, where there is no angle.
int knobOffsetAt(const ParameterEntry& entry, int x, int y, QPoint centre);

} // namespace ParamControl
