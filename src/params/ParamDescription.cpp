#include "params/ParamDescription.h"

ParamDescription ParamDescription::shown(int index, int group, const QString& caption,
                                         const QRect& place, int min, int max, int kind, int style,
                                         int nrpn)
{
    ParamDescription s = hidden(index, group, caption, min, max);
    s.NRPN = nrpn;
    s.CntType = kind;
    s.Param = style;
    s.mLeft = static_cast<float>(place.left());
    s.mTop = static_cast<float>(place.top());
    s.mWidth = static_cast<float>(place.width());
    s.mHeight = static_cast<float>(place.height());
    s.Shown = true;
    return s;
}

ParamDescription ParamDescription::hidden(int index, int group, const QString& caption, int min,
                                          int max)
{
    ParamDescription s;
    s.xIndex = index;
    s.Group = group;
    s.Caption = caption;
    s.Min = min;
    s.Max = max;
    return s;
}
