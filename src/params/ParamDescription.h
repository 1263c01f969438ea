#pragma once
#include <QRect>
#include <QString>

// The constant description of one parameter: the program byte it is, the instrument's number for
// it, its group, caption, range, control kind, display style and where its control sits on its
// group panel. The parameter map holds one for every program byte, built once and never changed
// (Vir2Module::Description); a control (QrvVirCont) refers to one and adds the state of what it
// shows. The names are those the controls have always used.
struct ParamDescription {
    int xIndex = 0;   // program offset of the byte
    int NRPN = 0;     // the instrument's parameter number of this byte
    int Group = 0;    // parameter-group code
    QString Caption;  // parameter name printed on the panel
    int Min = 0;
    int Max = 0;
    int CntType = 0;  // control kind: 0 value box, 1 LED button, 3 knob, 101 switch
    int Param = 0;    // display style of the value
    // Where the control sits on its group panel; a panel may move the control, never this.
    float mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
    bool Shown = false; // described as a shown control: it has a place and a picture
    int seq_mode = 0, seq_track = 0, seq_index = 0; // sequencer step bytes only

    // A shown parameter at `place` in its panel.
    static ParamDescription shown(int index, int group, const QString& caption,
                                  const QRect& place, int min, int max, int kind, int style,
                                  int nrpn);
    // A hidden byte: nothing but index, caption, group and range.
    static ParamDescription hidden(int index, int group, const QString& caption, int min,
                                   int max);
};
