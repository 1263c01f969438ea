#pragma once
// Rows of the parameter tables as constant data, shared by the table files of Vir2Module.

namespace Vir2Module::detail {

// One row: a shown parameter (InitializeMe) or a hidden reserved byte (Reserved).
struct ParamRow {
    int offset;
    int nrpn;
    int group;
    const char* caption;
    int min;
    int max;
    int kind;
    int style;
    int left;
    int top;
    int width;
    int height;
    bool reserved;
};

// A shown parameter, its fields in the order of the tables.
constexpr ParamRow P(int offset, int nrpn, int group, const char* caption, int min, int max,
                     int kind, int style, int left, int top, int width, int height)
{
    return {offset, nrpn, group, caption, min, max, kind, style, left, top, width, height, false};
}

// A reserved byte: hidden, no parameter number, no place on a panel.
constexpr ParamRow R(int offset, int group, const char* caption, int min, int max)
{
    return {offset, 0, group, caption, min, max, 0, 0, 0, 0, 0, 0, true};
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
