#pragma once
#include "params/ParameterMap.h"

#include <QRect>
#include <QString>

// The constant description of one parameter: the program byte it is, the instrument's number for
// it, its group, caption, range, control kind, display style and where its control sits on its
// group panel. The parameter map holds one for every program byte, built once and never changed
// (ParameterMap::Description); a control (ParameterEntry) refers to one and adds the state of what it
// shows. The names are those the controls have always used.
struct ParamDescription {
    int offset = 0;   // program offset of the byte
    int nrpnNumber = 0;     // the instrument's parameter number of this byte
    ParameterMap::ParamGroup groupCode = ParameterMap::GroupUnused; // the group the byte belongs to
    QString captionText;  // parameter name printed on the panel
    int minValue = 0;
    int maxValue = 0;
    ParameterMap::ControlKind controlKind = ParameterMap::KindValueBox;
    ParameterMap::DisplayStyle displayStyle = ParameterMap::StyleNumber; // how the value is shown
    // Where the control sits on its group panel; a panel may move the control, never this.
    float placeLeft = 0, placeTop = 0, placeWidth = 0, placeHeight = 0;
    bool hasPlace = false; // described as a shown control: it has a place and a picture
    int seqMode = 0, seqTrack = 0, seqIndex = 0; // sequencer step bytes only

    // A shown parameter at `place` in its panel.
    static ParamDescription shown(int index, ParameterMap::ParamGroup group, const QString& caption,
                                  const QRect& place, int min, int max, ParameterMap::ControlKind kind,
                                  ParameterMap::DisplayStyle style, int nrpn);
    // A hidden byte: nothing but index, caption, group and range.
    static ParamDescription hidden(int index, ParameterMap::ParamGroup group, const QString& caption, int min,
                                   int max);
};
