/*
 * Builds ParamSpec values. hidden sets the index, group, caption and range. shown sets the same
 * fields plus the NRPN, kind, style, the place as floats, and Shown. Group, kind and style are
 * plain ints here.
 */
#include "params/ParamSpec.h"

ParamSpec ParamSpec::shown(int index, int group, const QString& caption, const QRect& place,
                           int min, int max, int kind, int style, int nrpn)
{
    ParamSpec s;
    s.xIndex = index;
    s.NRPN = nrpn;
    s.Group = group;
    s.Caption = caption;
    s.Min = min;
    s.Max = max;
    s.CntType = kind;
    s.Param = style;
    s.mLeft = static_cast<float>(place.left());
    s.mTop = static_cast<float>(place.top());
    s.mWidth = static_cast<float>(place.width());
    s.mHeight = static_cast<float>(place.height());
    s.Shown = true;
    return s;
}

ParamSpec ParamSpec::hidden(int index, int group, const QString& caption, int min, int max)
{
    ParamSpec s;
    s.xIndex = index;
    s.Group = group;
    s.Caption = caption;
    s.Min = min;
    s.Max = max;
    return s;
}
