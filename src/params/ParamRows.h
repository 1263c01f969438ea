#pragma once
// Rows of the parameter tables as constant data, shared by the table files of ParameterMap.
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

#include <array>

namespace ParameterMap::detail {

// Where a shown parameter's control sits on its group panel, in pixels.
struct PanelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One row: a shown parameter (describeShown) or a hidden reserved byte (Reserved).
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
constexpr ParamRow shownRow(int offset, int nrpn, ParamGroup group, const char* caption, int min, int max,
                            ControlKind kind, DisplayStyle style, PanelPlace place)
{
    return {offset, nrpn, group, caption, min, max, kind, style, place, false};
}

// A reserved byte: hidden, no parameter number, no place on a panel.
constexpr ParamRow reservedRow(int offset, ParamGroup group, const char* caption, int min, int max)
{
    return {offset, 0, group, caption, min, max, KindValueBox, StyleNumber, PanelPlace{}, true};
}

// The parameter map under construction: the description of every program byte.
using ParamTable = std::array<ParamDescription, EntryUpper>;

// Describes the byte of each row (a shown parameter or a hidden reserved byte).
void applyRows(ParamTable& table, const ParamRow* rows, int count);

template <int N>
void applyRows(ParamTable& table, const ParamRow (&rows)[N])
{
    applyRows(table, rows, N);
}

// The rows of each part of the record: bytes 0-75, 76-286, 287-397 and 398-1023.
void constructOscillatorRows(ParamTable& table);
void constructVoiceRows(ParamTable& table);
void constructModulationRows(ParamTable& table);
void constructSeqRows(ParamTable& table);

} // namespace ParameterMap::detail
