/*
 * Shows one parameter through an entry it owns, XarV, which InitializeMe creates and ties to the
 * edit session for sending and to entries_ for reading. Widget mouse events are turned into
 * control coordinates and passed on. The Event_ methods shift them to the entry's own origin, hand
 * them to ParamControl, then show the stored value through readBack and raise Changed. tracking_
 * holds whether the last left press was kept, so moves and the release go through only while it is
 * set. Until InitializeMe runs, every handler and paint returns at once.
 */
#include "patchmaker/Single_Class.h"
#include "platform/Settings.h"

#include "controls/WheelNotches.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QMenuPresenter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Single_Class::Single_Class(ProgramEdits& edits, const ParameterEntries& entries, const Settings& settings,
                           QWidget* parent)
    : CanvasControl(parent), edits_(edits), entries_(entries), settings_(settings)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

Single_Class::~Single_Class() = default;

void Single_Class::InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                                int height, int min, int max, int kind, int display, int nrpn)
{
    // Assigning the new entry destroys any previous one, so describing again replaces the entry.
    XarV = std::make_unique<QrvVirCont>();
    XarV->InitializeMe(index, group, caption, left, top, width, height, min, max, kind, display, nrpn);
    XarV->sendEditsTo(edits_);
    XarV->showThrough(entries_);
}

// n is ignored; send decides whether setValue passes the value on, and the repaint does not erase
// first.
void Single_Class::Par_SetValue(int n, int value, bool send)
{
    (void)n;
    if (!XarV)
        return;
    XarV->setValue(value, send);
    reDraw(false);
}

void Single_Class::reDraw(bool erase) { CanvasControl::reDraw(erase); }

bool Single_Class::readBack()
{
    // Callers check XarV before calling, since readBack uses it unchecked.
    const QrvVirCont* stored = entries_.ParV(XarV->description().xIndex);
    if (!stored)
        return false;
    // Shown with send false, so the read-back never sends the value again.
    Par_SetValue(0, stored->xValue, false);
    return true;
}

bool Single_Class::Event_MouseDown(int x, int y)
{
    if (!XarV)
        return false;
    // Relative to the entry's corner: a press at (130, 45) with Left 100 and Top 40 reaches
    // ParamControl as (30, 5). The result decides whether the press is tracked.
    const bool keep = ParamControl::MouseDown(*XarV, x - XarV->Left, y - XarV->Top);
    if (readBack())
        emit Changed();
    return keep;
}

void Single_Class::Event_MouseDrag(int x, int y)
{
    if (!XarV)
        return;
    ParamControl::MouseDrag(settings_, *XarV, x - XarV->Left, y - XarV->Top);
    if (readBack())
        emit Changed();
}

void Single_Class::Event_MouseUp(int x, int y)
{
    if (!XarV)
        return;
    ParamControl::MouseUp(*XarV, x - XarV->Left, y - XarV->Top);
    if (readBack())
        emit Changed();
}

bool Single_Class::Event_MouseWheel(int deltaY)
{
    if (!XarV)
        return false;
    const bool r = ParamControl::MouseWheel(settings_, *XarV, deltaY);
    // Without a stored entry, neither signal is raised; with one, WheelStepped follows even when
    // the wheel was not handled.
    if (!readBack())
        return r;
    if (r)
        emit Changed();
    // The parameter path may have switched another parameter too: the host can show it.
    emit WheelStepped();
    return r;
}

void Single_Class::paintEvent(QPaintEvent*)
{
    if (!XarV)
        return;
    QPainter p(this);
    ParamControl::GetImage(p, *XarV);
}

void Single_Class::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    // Holds the press's global position for as long as the handler runs.
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    tracking_ = Event_MouseDown(at.x(), at.y());
}

void Single_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    const QPoint at = pixelPosition(event->position());
    Event_MouseDrag(at.x(), at.y());
}

void Single_Class::mouseReleaseEvent(QMouseEvent* event)
{
    // A release ends tracking only if a kept left press started it; other buttons leave tracking
    // as it is.
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    const QPoint at = pixelPosition(event->position());
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    Event_MouseUp(at.x(), at.y());
}

void Single_Class::wheelEvent(QWheelEvent* event)
{
    const int notches = WheelNotches::take(*event, this);
    // Ignoring a zero or unhandled step lets the parent widget receive the wheel event.
    if (notches == 0 || !Event_MouseWheel(notches))
        event->ignore();
    else
        event->accept();
}
