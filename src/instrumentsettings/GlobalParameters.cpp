/*
 * Turns a global slot and a raw value into the text the panel shows. Some slots use a fixed offset
 * or a formatted number, and the rest use a list of value names. The value menu is built from
 * these same texts, so a value with no text gets no row. The two status messages explain why an
 * edit is not sent.
 */
#include "instrumentsettings/GlobalParameters.h"

#include "params/MenuItem.h"
#include "params/ParameterMap.h"

#include <QStringList>

namespace GlobalParameters {

namespace {

// Value-list texts by slot.
QStringList listOf(int index)
{
    // A slot with no case here gets an empty list, so fromList gives "" for every value of it.
    switch (index) {
    case 4: return {"OFF", "Out Master", "Slave", "Slave Thru", "Slave No S/S"};
    case 5: return {"MIDI port", "USB"};
    case 6: return {"MIDI 1 port", "MIDI 2 port", "USB"};
    case 7:
    case 9: return {"OFF", "CC", "NRPN"};
    case 12: return {"MIDI", "USB"};
    case 13: return {"OFF", "MIDI 1", "MIDI 2", "USB", "MIDI ALL"};
    case 18: return {"All Off", "Key/Wheels Off", "ON"};
    case 19: return {"Stereo", "Mono"};
    case 20: return {"Relative", "PassThru", "Jump"};
    case 21: return {"Breath CC2", "Foot CC4", "Exp CC11", "Volume", "LPF Full", "LPF Half"};
    case 22:
    case 25: return {"Normal", "Reversed"};
    case 26: return {"Sustain", "Arp Hold", "Arp Hold Mom", "Gate+Trigger"};
    case 33: return {"Off", "Quantize"};
    default: return {};
    }
}

QString fromList(const QStringList& list, int value)
{
    // Negative values and values past the end of the list both give "".
    return value >= 0 && value < list.size() ? list[value] : QString();
}

} // namespace

QString valueText(int index, int value)
{
    const auto number = [](int n) { return QString::number(n); };
    switch (index) {
    // Coarse tuning: 0 gives "-12", 12 gives "0" and 24 gives "12".
    case 1: return number(value - 12);
    // Fine tuning: 0 gives "-50" and 100 gives "50".
    case 2: return number(value - 50);
    case 3:
        if (value == 0)
            return QStringLiteral("All Channels");
        // 1-16 give "Channel 1" to "Channel 16"; 17 and above give "".
        return value < 17 ? QStringLiteral("Channel ") + number(value) : QString();
    case 27: return tuningName(value);
    // The menu numbers curves from 1: value 0 gives "Curve 1", and values 4 and above give "".
    case 29: return value < 4 ? QStringLiteral("Curve ") + number(value + 1) : QString();
    case 30: return value < 8 ? QStringLiteral("Curve ") + number(value + 1) : QString();
    default:
        // The CV slots are centred on 127: 0 gives "-127", 127 gives "0" and 255 gives "128".
        if (index >= 34)
            return number(value - 127);
        return fromList(listOf(index), value);
    }
}

QString tuningName(int value)
{
    static const QStringList names = {
        "Equal Temperam.",      "HrmA1-60",   "HrmA-12T",    "Meantone",   "1/4 Tone Equal Temp.",
        "19 Tone Equal Temp.",  "31 Tone Equal Temp.", "Pythagorean C", "JI A7/5D", "3-5 Latt A",
        "3-7 Latt A",           "7 Lim Blk C", "Pel Slen B", "JI Maj Yam", "JI Min Yam",
        "Partch 11",            "Arabian C",
    };
    return fromList(names, value);
}

int popUpValueMenu(ParameterMap::ValueMenuPresenter& presenter, int index, int offset, int /*extra*/)
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    // Rows run from 0 up to the first value without a text. A slot whose every value has a text,
    // such as 1, 2 or any slot from 34 up, stops at the cap with 102 rows (0-101). Slot 3 gets 17
    // rows.
    for (int v = 0; v <= 101; ++v) {
        const QString text = valueText(index, v);
        if (text.isEmpty())
            break;
        // Each row carries its value as its tag, so the presenter's answer is the value itself.
        root.children.push_back(ParameterMap::MenuItem::item(text, v));
    }
    return presenter.popUp(root, offset);
}

QString windowEdit(int index, int /*value*/)
{
    // The edit's value plays no part; only whether the window's number is a link setting picks the
    // message.
    if (isLinkWindowGlobal(index))
        return QStringLiteral("not sent - change this setting on the instrument");
    return QStringLiteral("not sent - use the Global panel or the instrument");
}

bool isLinkWindowGlobal(int index)
{
    return index == 6 || index == 7 || index == 8 || index == 9 || index == 10;
}

QString dontChangeText(const QString& caption)
{
    return QStringLiteral("Changing ") + caption
        + QStringLiteral(" may affect operation of the editor. Change this settting manually.");
}

} // namespace GlobalParameters
