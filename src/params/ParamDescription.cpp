/*
 * Builds constant parameter descriptions. hidden fills in the byte's offset, group, caption and
 * range. shown starts from the same fields, then adds the parameter number, control kind, display
 * style and the panel place copied into floats, and sets hasPlace so an entry treats it as a drawn
 * control.
 */
#include "params/ParamDescription.h"

ParamDescription ParamDescription::shown(int index, ParameterMap::ParamGroup group, const QString& caption,
                                         const QRect& place, int min, int max, ParameterMap::ControlKind kind,
                                         ParameterMap::DisplayStyle style, int nrpn)
{
    ParamDescription s = hidden(index, group, caption, min, max);
    s.nrpnNumber = nrpn;
    s.controlKind = kind;
    s.displayStyle = style;
    s.placeLeft = static_cast<float>(place.left());
    s.placeTop = static_cast<float>(place.top());
    s.placeWidth = static_cast<float>(place.width());
    s.placeHeight = static_cast<float>(place.height());
    s.hasPlace = true;
    return s;
}

ParamDescription ParamDescription::hidden(int index, ParameterMap::ParamGroup group, const QString& caption, int min,
                                          int max)
{
    ParamDescription s;
    s.offset = index;
    s.groupCode = group;
    s.captionText = caption;
    s.minValue = min;
    s.maxValue = max;
    return s;
}
