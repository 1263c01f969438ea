#pragma once
#include "params/ParamDescription.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class ParameterEntries;
class ProgramEdits;
class ParameterEntry;

// Draws a parameter entry into its own picture. The widgets library sets the real painter on the
// parameter entries (ParameterEntries::setPainter); without one an entry keeps its value and
// text but draws nothing.
class ParameterEntryPainter {
public:
    virtual ~ParameterEntryPainter() = default;
    virtual void paint(ParameterEntry& entry) = 0;
};

// The control of one device parameter: it refers to the constant description it was made from
// (ParamDescription, read through description()) and holds the state of what it shows and how
// the user handles it. A control of the parameter map refers to the map's row of its byte; a
// control outside the map owns a description of its own (describeOwn). The entry never changes
// the program itself: every edit leaves it as the user's change of its byte, handed to the edit
// target it was told of (sendEditsTo), and comes back to the screen through show.
class ParameterEntry {
public:
    // An entry of an empty hidden byte that sends nowhere.
    ParameterEntry();
    virtual ~ParameterEntry() = default;
    // A copy refers to the same description and sends to the same target.
    ParameterEntry(const ParameterEntry&) = default;
    ParameterEntry& operator=(const ParameterEntry&) = default;

    // The description this control was made from.
    const ParamDescription& description() const { return *description_; }

    // --- what the control shows ---
    // The value shown, within Min..Max once set by show.
    int shownValue() const { return shownValue_; }
    // Takes `value` as the value shown, as it stands, without drawing it or passing it on (a
    // panel holding its byte while hidden).
    void holdValue(int value) { shownValue_ = value; }
    // Knob: the film-strip frame of the value shown, 0-54, and Max - Min (0 for other kinds).
    int knobFrame() const { return knobFrame_; }
    int knobRange() const { return knobRange_; }
    // The value text shown by the control.
    const QString& valueText() const { return valueText_; }
    // The rectangle in the hosting panel.
    int rectLeft() const { return rectLeft_; }
    int rectTop() const { return rectTop_; }
    int rectWidth() const { return rectWidth_; }
    int rectHeight() const { return rectHeight_; }
    void setRect(int left, int top, int width, int height);
    // Shown now (a shown parameter's panel may hide it).
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The place of the panel the control is drawn on in the window that draws it (the patch
    // maker's), where the panel's background under the control is taken from.
    int parentLeft() const { return parentLeft_; }
    int parentTop() const { return parentTop_; }
    void setParentOffset(int left, int top);
    // The caption is not drawn with the control: its host writes it.
    bool captionByHost() const { return captionByHost_; }
    void setCaptionByHost(bool byHost) { captionByHost_ = byHost; }

    // The control's own drawing (Width x Height, 32 bits). Controls described as shown have a
    // picture (hasPicture); the painter draws it on first use and keeps it here until it drops it.
    bool hasPicture() const { return hasPicture_; }
    const QImage& picture() const { return picture_; }
    void keepPicture(const QImage& picture) { picture_ = picture; }

    // --- a press the control took (the painter's input, in entry coordinates) ---
    void startPress(int x, int y);
    int pressX() const { return pressX_; }
    int pressY() const { return pressY_; }
    // A value box pressed on its box.
    void pressBox() { boxPressed_ = true; }
    bool boxPressed() const { return boxPressed_; }
    // A knob drag, from the value shown.
    void startDrag();
    bool dragging() const { return dragging_; }
    int dragStartValue() const { return dragStartValue_; }
    // The release: no box pressed, no drag.
    void endPress();

    // Makes this the control of `description`, value 0: a shown parameter gets its place and
    // its picture. The description must outlive the entry (the parameter map's rows do).
    void describe(const ParamDescription& description);
    void describe(ParamDescription&&) = delete; // a temporary would leave the entry dangling
    // As describe, with a description the entry keeps itself: a control outside the map.
    void describeOwn(const ParamDescription& description);
    // Makes the entry a shown control of its own (every control sits 16 pixels above its table
    // row).
    void describeShown(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top, int width,
                       int height, int min, int max, ParameterMap::ControlKind kind, ParameterMap::DisplayStyle style,
                       int nrpn);

    // Where the entry hands the user's changes (the edit session). Until told, it drops them.
    void sendEditsTo(ProgramEdits& edits) { edits_ = &edits; }
    // The parameter entries whose painter draws this entry and whose presenter pops its value
    // menu up. Until told, the entry draws nothing and its value menu is dismissed.
    void showThrough(const ParameterEntries& entries) { shownThrough_ = &entries; }
    const ParameterEntries* shownThrough() const { return shownThrough_; }

    // Shows `value` limited to Min..Max (frame and text alike); passes nothing on. The edit
    // target's view shows each change through it.
    void show(int value);
    // The user's change of the value: hands `value` to the edit target (the edit session limits,
    // stores and sends it, and its view shows it); the entry itself shows nothing yet.
    void edit(int value);
    // Hands `value` (limited to Min..Max) on as edit does when it differs from the value shown.
    void sendChange(int value);
    // A value box's release: asks for the value menu, within the range of its byte's entry in
    // the parameter map (which the edit target knows; none without a target), and passes the
    // choice on.
    virtual void requestValueMenu();
    // Flips the value between Min and Max and passes it on.
    void toggle();
    // Knob film frame (0-54) of `value`; 0 for an entry whose range is empty.
    int knobFrameOf(int value) const;
    // Redraws the picture of a shown entry through the painter of the entries it is shown
    // through.
    void repaintShown();

    // Limits a value to Min..Max: above Max gives Max, then below Min gives Min.
    int limited(int value) const;

protected:
    // Makes the entry a shown control of its own of the given kind at `place` in its panel,
    // value 0, keeping the display style it has.
    void describe(int index, ParameterMap::ParamGroup group, const QString& caption, const QRect& place, int min,
                  int max, ParameterMap::ControlKind kind, int nrpn);
    // The text the control shows for `value` (within Min..Max): the parameter map's text of the
    // display style.
    virtual QString valueTextOf(int value) const;

private:

    // The description of a control outside the map; shared by copies of the entry.
    std::shared_ptr<const ParamDescription> own_;
    const ParamDescription* description_;
    ProgramEdits* edits_ = nullptr;
    const ParameterEntries* shownThrough_ = nullptr;

    int knobFrame_ = 0;       // knob: film-strip frame of the value shown, 0-54
    int pressY_ = 0;          // last press, entry coordinates
    int pressX_ = 0;
    int knobRange_ = 0;       // knob: Max - Min
    bool dragging_ = false;   // a knob is being dragged
    bool boxPressed_ = false; // a value box has been pressed on its box
    QString valueText_;
    int shownValue_ = 0;
    int dragStartValue_ = 0; // value at the start of a knob drag
    int rectLeft_ = 0, rectTop_ = 0, rectWidth_ = 0, rectHeight_ = 0;
    QImage picture_;
    bool hasPicture_ = false;
    bool visible_ = false;
    int parentTop_ = 0, parentLeft_ = 0;
    bool captionByHost_ = false;
};
