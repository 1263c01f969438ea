/*
 * Each ParameterEntry is the control of one program byte: it points at a constant description or
 * at a copy it owns, and keeps what it shows, its rectangle, its press and drag state and its knob
 * frame. Values come in through show, which clamps them, derives the knob frame and the text, and
 * repaints through the ParameterEntries it is shown through. The user's values go out through edit
 * to ProgramEdits, reached by sendChange, toggle and requestValueMenu. describe resets the shown
 * value, visibility, place and knob range from a description.
 */
#include "params/ParameterEntry.h"

#include "params/ParameterEntries.h"
#include "params/ProgramEdits.h"
#include "params/ParameterMap.h"

namespace {

// What an entry describes before it is made the control of a parameter.
const ParamDescription emptyDescription{};

} // namespace

ParameterEntry::ParameterEntry() : description_(&emptyDescription) {}

void ParameterEntry::describe(const ParamDescription& description)
{
    // An owned description is released once another one is described; describeOwn stores its new
    // copy after this call, so the copy lives as long as description_ points at it.
    if (own_.get() != &description)
        own_.reset();
    description_ = &description;
    shownValue_ = 0;
    visible_ = description.hasPlace;
    // A hidden byte keeps its former rectangle, picture and knob range.
    if (!description.hasPlace)
        return;
    rectLeft_ = static_cast<int>(description.placeLeft);
    rectTop_ = static_cast<int>(description.placeTop);
    rectWidth_ = static_cast<int>(description.placeWidth);
    rectHeight_ = static_cast<int>(description.placeHeight);
    picture_ = QImage(); // a fresh picture: the painter draws it anew
    hasPicture_ = true;
    if (description.controlKind == ParameterMap::KindKnob) {
        knobFrame_ = 0;
        knobRange_ = description.maxValue - description.minValue;
    }
}

void ParameterEntry::setRect(int left, int top, int width, int height)
{
    rectLeft_ = left;
    rectTop_ = top;
    rectWidth_ = width;
    rectHeight_ = height;
}

void ParameterEntry::setParentOffset(int left, int top)
{
    parentLeft_ = left;
    parentTop_ = top;
}

void ParameterEntry::startPress(int x, int y)
{
    pressX_ = x;
    pressY_ = y;
}

void ParameterEntry::startDrag()
{
    dragging_ = true;
    dragStartValue_ = shownValue_;
}

void ParameterEntry::endPress()
{
    dragging_ = false;
    boxPressed_ = false;
}

void ParameterEntry::describeOwn(const ParamDescription& description)
{
    auto own = std::make_shared<const ParamDescription>(description);
    describe(*own);
    own_ = std::move(own);
}

void ParameterEntry::describeShown(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top,
                                   int width, int height, int min, int max, ParameterMap::ControlKind kind,
                                   ParameterMap::DisplayStyle style, int nrpn)
{
    // The place's top is 16 pixels above the given top, so a top of 40 becomes 24.
    describeOwn(ParamDescription::shown(index, group, caption,
                                        QRect(left, top - 16, width, height), min, max, kind,
                                        style, nrpn));
}

void ParameterEntry::describe(int index, ParameterMap::ParamGroup group, const QString& caption, const QRect& place,
                              int min, int max, ParameterMap::ControlKind kind, int nrpn)
{
    // The display style stays the one already described, which is the default StyleNumber before
    // any description.
    describeOwn(ParamDescription::shown(index, group, caption, place, min, max, kind,
                                        description().displayStyle, nrpn));
}

int ParameterEntry::limited(int value) const
{
    const ParamDescription& d = description();
    // With a range of 0-127, 200 gives 127 and -3 gives 0.
    int v = value > d.maxValue ? d.maxValue : value;
    return v < d.minValue ? d.minValue : v;
}

void ParameterEntry::edit(int value)
{
    if (edits_)
        edits_->userSet(description().offset, value);
}

void ParameterEntry::show(int value)
{
    // The control shows what it can show: a byte outside the range (a received NRPN of 200 for
    // a 0-127 parameter) reads as the limit, as the knob stands; the record keeps the byte.
    const int v = limited(value);
    shownValue_ = v;
    if (description().controlKind == ParameterMap::KindKnob)
        knobFrame_ = knobFrameOf(v);
    valueText_ = valueTextOf(v);
    repaintShown();
}

QString ParameterEntry::valueTextOf(int value) const { return ParameterMap::valueText(description().displayStyle, value); }

void ParameterEntry::sendChange(int value)
{
    const int v = limited(value);
    // A value equal to the shown one sends no edit.
    if (v != shownValue_)
        edit(v);
}

void ParameterEntry::requestValueMenu()
{
    // Only the values of the byte's own range are offered; a dismissed menu changes nothing.
    const int index = description().offset;
    const ParameterEntry* entry = edits_ ? edits_->mapEntry(index) : nullptr;
    // The offered range comes from the map's entry at this offset and the style from this entry's
    // own description. An offset past the map, no edits, or no ParameterEntries means no menu is
    // shown.
    if (!entry || index >= ParameterMap::EntryUpper || !shownThrough_)
        return;
    const ParamDescription& d = entry->description();
    const int v = ParameterMap::popUpStyleMenu(shownThrough_->valueMenus(), description().displayStyle, 0,
                                             d.minValue, d.maxValue);
    if (v >= 0)
        edit(v);
}

void ParameterEntry::toggle()
{
    const ParamDescription& d = description();
    // At the minimum it goes to the maximum, and from any other value to the minimum: on 0-1, 0
    // gives 1, and 5 on 0-10 gives 0.
    sendChange(shownValue_ == d.minValue ? d.maxValue : d.minValue);
}

int ParameterEntry::knobFrameOf(int value) const
{
    if (knobRange_ <= 0)
        return 0; // an empty range has nothing to turn through
    // Single precision where the knob's arithmetic rounds, so frames fall where they always have.
    const float s = static_cast<float>(290.0 / knobRange_);
    // a runs from 0 at the minimum to 290 at the maximum in steps of 290 / range. With a range of
    // 127, value 64 gives 290 - 63 x 2.2835 = 146.1, frame 27, and value 127 gives 290 / 5.3 =
    // 54.7, kept at 54.
    const float a = static_cast<float>(
        290.0 - static_cast<double>(knobRange_ - (value - description().minValue)) * s);
    float f = static_cast<float>(a / 5.3);
    if (f > 54.0f)
        f = 54.0f;
    if (f < 0.0f)
        f = 0.0f;
    return static_cast<int>(f);
}

void ParameterEntry::repaintShown()
{
    // Hidden entries, and entries not yet shown through a ParameterEntries, draw nothing.
    if (visible_ && shownThrough_)
        shownThrough_->paint(*this);
}
