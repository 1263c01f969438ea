#pragma once
// Rows of the parameter tables as constant data, shared by the table files of Vir2Module.
#include "params/Vir2Module.h"

namespace Vir2Module::detail {

// Where a shown parameter's control sits on its group panel, in pixels.
struct PanelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One row: a shown parameter (InitializeMe) or a hidden reserved byte (Reserved).
struct ParamRow {
    int offset;
    int nrpn;
    ParamGroup group;
    const char* caption;
    int min;
    int max;
    ControlKind kind;
    DisplayStyle style;
    PanelPlace place;
    bool reserved;
};

// A shown parameter, its fields in the order of the tables. Group, kind and style take their
// names only, so a row never carries a bare code.
constexpr ParamRow P(int offset, int nrpn, ParamGroup group, const char* caption, int min, int max,
                     ControlKind kind, DisplayStyle style, PanelPlace place)
{
    return {offset, nrpn, group, caption, min, max, kind, style, place, false};
}

// A reserved byte: hidden, no parameter number, no place on a panel.
constexpr ParamRow R(int offset, ParamGroup group, const char* caption, int min, int max)
{
    return {offset, 0, group, caption, min, max, KindValueBox, StyleNumber, PanelPlace{}, true};
}

// Describes the entry of each row (InitializeMe or Reserved).
void applyRows(const ParamRow* rows, int count);

template <int N>
void applyRows(const ParamRow (&rows)[N])
{
    applyRows(rows, N);
}

// Rows of the voice bytes 76-286 and 373-377.
void constructVoiceRows();
void constructModulationRows();

} // namespace Vir2Module::detail
